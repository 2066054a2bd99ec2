/*
 * Checks the label tables that remplirtables writes into the shared Globales: the test resets that
 * state, fills it, reads it back through G(), then resets it so that nothing is left for the next
 * test.
 */
#include <gtest/gtest.h>

#include "core/globales.h"
#include "core/tables.h"

TEST(Tables, RempliesAuDemarrage) {
  reinitialiserGlobales();
  remplirtables();
  const Globales& g = G();
  // Asserted first, since index 12 below needs thirteen entries.
  ASSERT_EQ(g.nommois.size(), 13);
  EXPECT_TRUE(g.nommois[0].isEmpty());
  EXPECT_EQ(g.nommois[2], "Février");
  EXPECT_EQ(g.nommois[8], "Août");
  EXPECT_EQ(g.nommois[12], "Décembre");
  ASSERT_EQ(g.libellestats.size(), 15);
  EXPECT_EQ(g.libellestats[0], "Marqués");
  EXPECT_EQ(g.libellestats[8], "Nuls à l'extérieur");
  EXPECT_EQ(g.libellestats[12], "Matchs nuls");
  EXPECT_EQ(g.libellestats[13], "Défaites");
  EXPECT_EQ(g.libellestats[14], "Victoires");
  EXPECT_TRUE(g.typesbuts[1][0].isEmpty() && g.typesbuts[1][1].isEmpty());
  EXPECT_EQ(g.typesbuts[4][0], "Tête");
  EXPECT_EQ(g.typesbuts[4][1], "de la ");
  EXPECT_EQ(g.typesbuts[9][1], "");
  EXPECT_EQ(g.typesbuts[13][1], "sur un ");
  EXPECT_EQ(g.typesbuts[17][0], "Balle piquée");
  EXPECT_EQ(g.listenoms.size(), 61);
  reinitialiserGlobales();
}
