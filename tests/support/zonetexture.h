#pragma once
// The background choice of a zone, asked as the user asks it: the mouse
// released with Shift and Ctrl on `sous`. The textures window must open on
// zone `zone`, of kind `genre`, for `cible` (kind 2).
#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include "core/globales.h"
#include "support/repondeur.h"

inline void verifierzonetexture(QWidget* sous, int zone, int genre, QWidget* cible) {
  ASSERT_NE(sous, nullptr);
  G().enrreglages.memoireseule().textures() = 1;
  RepondeurScripte r;
  // Built field by field: GCC 12 at -O2 takes the braced temporary's empty
  // font answer for one read uninitialised.
  RepondeurScripte::Attendu texture;
  texture.genre = ui::Boite::Modale;
  texture.contient = QStringLiteral("texture");
  texture.action = [&](const ui::Boite&, QDialog*) {
    EXPECT_EQ(G().numzone, zone);
    EXPECT_EQ(G().typezone, genre);
    if (genre == 2) { EXPECT_EQ(G().controleactif.data(), cible); }
  };
  r.attendre(std::move(texture));
  const QPointF p(2, 2);
  QMouseEvent relache(QEvent::MouseButtonRelease, p, sous->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                      Qt::ControlModifier | Qt::ShiftModifier);
  QApplication::sendEvent(sous, &relache);
  EXPECT_EQ(r.vues.size(), 1u);
}
