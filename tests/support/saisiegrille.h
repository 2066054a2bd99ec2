#pragma once
// A text given a grid's cell as the user gives it: typed (its keys into the cell, then Enter),
// or pasted on the closed cell (Ctrl+V).
#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include "platform/grille/grille.h"
#include "support/collage.h"

inline void donneracellule(Grille* g, int col, int row, const QString& texte, bool colle) {
  if (!g->window()->isActiveWindow()) {
    g->window()->activateWindow();
    (void)QTest::qWaitForWindowActive(g->window());
  }
  g->SetActiveCell(col, row);
  g->vue()->setFocus();
  if (colle) {
    colleraucontrole(texte);
    return;
  }
  for (QChar c : texte) {
    QKeyEvent appui(QEvent::KeyPress, c.isLetter() ? int(c.toUpper().unicode()) : int(c.unicode()), Qt::NoModifier,
                    QString(c));
    QApplication::sendEvent(QApplication::focusWidget(), &appui);
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

// Esc in the editor that kept a refused text: the cell's value back.
inline void abandonnersaisie() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }
