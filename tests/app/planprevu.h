#pragma once
// A new planned line-up of two teams, built as its panel builds it: its
// player lines start at row 7.
#include "core/boutonimage.h"
#include "platform/grille/grille.h"
#include "squad/previ.h"

inline void nouveauplan(previ& p) {
  p.commande(1);
  Grille& q = *p.g2();
  q.SetText(2, 1, QStringLiteral("Moins de 15 ans"));
  q.SetText(3, 2, QStringLiteral("2"));
  q.SetText(3, 3, QStringLiteral("15"));
  q.SetText(3, 4, QStringLiteral("1"));
  q.SetText(3, 5, QStringLiteral("3"));
  Q_EMIT p.cmd(0)->relache(Qt::LeftButton, Qt::NoModifier);
}
