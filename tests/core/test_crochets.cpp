// The two hooks to the standings engine and to the championship window.
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/fenetrechampionnat.h"
#include "core/fenetres.h"
#include "core/moteurclassement.h"

// A hook nobody installed throws at its call; the others stay installed.
TEST(Crochets, UnCrochetNonInstalleLeveUneErreurASonAppel) {
  const MoteurClassement moteur = moteurclassement();
  const FenetreChampionnat fenetre = fenetrechampionnat();
  int tries = 0;
  installermoteurclassement({[&](int16_t) { ++tries; }, {}});
  installerfenetrechampionnat({});
  int16_t premier = 1;
  QString ancien = "A";
  moteurclassement().trier(0);
  EXPECT_EQ(tries, 1);
  EXPECT_THROW(moteurclassement().calculer(premier, 1, -1), std::logic_error);
  EXPECT_THROW(fenetrechampionnat().reinscrire(), std::logic_error);
  EXPECT_THROW(fenetrechampionnat().couldom(5), std::logic_error);
  EXPECT_THROW(fenetrechampionnat().modinom(ancien, "B"), std::logic_error);
  EXPECT_THROW(fenetrechampionnat().retourchoix(), std::logic_error);
  installermoteurclassement(moteur);
  installerfenetrechampionnat(fenetre);
}

// Installed by the program's catalogue: without the championship window loaded, nothing happens.
TEST(Crochets, InstallesIlsNeFontRienSansLaFenetreDuChampionnat) {
  ASSERT_EQ(fenetres::trouver("jx"), nullptr);
  QString ancien = "LENS";
  EXPECT_NO_THROW(fenetrechampionnat().reinscrire());
  EXPECT_NO_THROW(fenetrechampionnat().couldom(5));
  EXPECT_NO_THROW(fenetrechampionnat().modinom(ancien, "NICE"));
  EXPECT_NO_THROW(fenetrechampionnat().retourchoix());
  EXPECT_EQ(ancien, "LENS");
  EXPECT_EQ(fenetres::trouver("jx"), nullptr);
}
