#pragma once
// The match dates window and the fixture list on a championship of their own,
// loaded, shown and active so that keys reach their grids.
#include <QKeyEvent>
#include <QTest>

#include "core/tables.h"
#include "matchdays/jx_fixture.h"

class FenetreJournees : public FenetreJx {
 protected:
  void SetUp() override {
    FenetreJx::SetUp();
    remplirtables();
  }
  template <class W>
  W* afficherfenetre(const char* nom) {
    auto* w = qobject_cast<W*>(fenetres::afficher(nom));
    EXPECT_NE(w, nullptr);
    if (w) {
      w->activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    }
    return w;
  }
  // Keys into a cell as the user types them, then Enter; beyond ASCII a key
  // carries only its text, as a French keyboard's é does.
  static void taper(Grille* g, int col, int row, const QString& texte) {
    g->SetActiveCell(col, row);
    g->vue()->setFocus();
    for (QChar c : texte) {
      if (c.unicode() < 128) {
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        continue;
      }
      QKeyEvent appui(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QApplication::sendEvent(QApplication::focusWidget(), &appui);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  }
};
