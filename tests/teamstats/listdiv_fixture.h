#pragma once
// The user's drags in listdiv: a player from the player list onto the name
// box, a team of list 2 onto a row of list 3.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QTableView>
#include <memory>

#include "platform/glisser/glisser.h"
#include "platform/grille/grille.h"
#include "teamstats/listdiv.h"

namespace listdivessai {

// The name dragged from the player list onto the name box.
inline void glisserjoueur(listdiv* w, const QString& nom) {
  const auto trouves = w->l1()->findItems(nom, Qt::MatchExactly);
  ASSERT_EQ(trouves.size(), 1);
  w->l1()->setCurrentItem(trouves[0]);
  trouves[0]->setSelected(true);
  std::unique_ptr<QMimeData> m(glisser::donnees(QStringLiteral("l1"), nom));
  QDragEnterEvent entre(QPoint(5, 5), Qt::CopyAction, m.get(), Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w->tx(), &entre);
  ASSERT_TRUE(entre.isAccepted());
  QDropEvent e(QPointF(5, 5), Qt::CopyAction, m.get(), Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w->tx(), &e);
}

inline void choisir(QListWidget* l, const QString& texte) {
  const auto trouves = l->findItems(texte, Qt::MatchExactly);
  ASSERT_EQ(trouves.size(), 1) << texte.toStdString();
  l->setCurrentItem(trouves[0]);
  trouves[0]->setSelected(true);
}

// Team `equipe` of championship `championnat` (or of the item at `rangl2` of
// list 1, when several bear that name) dragged from list 2 onto row `row` of
// list 3; row 0 drops it on the heads.
inline void deposerpaire(listdiv* w, const QString& championnat, const QString& equipe, int row, int rangl2 = -1) {
  if (rangl2 < 0) {
    choisir(w->l2(), championnat);
  } else {
    w->l2()->setCurrentRow(rangl2);
    ASSERT_EQ(w->l2()->currentItem()->text(), championnat);
    w->l2()->currentItem()->setSelected(true);
  }
  choisir(w->l3(), equipe);
  std::unique_ptr<QMimeData> m(glisser::donnees(QStringLiteral("l3"), equipe));
  if (row == 0) {
    w->g2_DragDrop(300, 30, m.get());
    return;
  }
  QTableView* v = w->g2()->vue();
  const QPoint p = v->visualRect(v->model()->index(row - 1, 0)).center();
  QDragEnterEvent entre(p, Qt::CopyAction, m.get(), Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(v->viewport(), &entre);
  QDragMoveEvent survol(p, Qt::CopyAction, m.get(), Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(v->viewport(), &survol);
  QDropEvent depot(p, Qt::CopyAction, m.get(), Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(v->viewport(), &depot);
}

}  // namespace listdivessai
