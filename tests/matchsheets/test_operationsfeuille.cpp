// The shirt-number lookup, the name case option and the minute text of the
// match sheet window, on a championship with a players file.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "core/fichiersdonnees.h"
#include "core/globales.h"
#include "core/parametres.h"
#include "fixtures/championnat.h"
#include "matchsheets/conventionsfeuille.h"
#include "matchsheets/operationsfeuille.h"
#include "support/repondeur.h"

namespace {

class OperationsFeuille : public fixtures::TestChampionnat {
 protected:
  void SetUp() override {
    fixtures::TestChampionnat::SetUp();
    fixtures::Championnat c({"NICE", "LENS", "METZ", "BREST"});
    auto joueur = [&](int k, const char* nom, const char* prenom, int dossard) {
      JoueursRec& j = c.joueur("LENS", k);
      j.nom = nom;
      j.prenom = prenom;
      j.dossard = int16_t(dossard);
    };
    joueur(1, "MARTIN", "Paul", 9);
    joueur(2, "DURAND", "", 0);
    joueur(66, "COACH", "", 5);  // an official
    c.ouvrir(d.racine());
    G().nomequipe = "LENS";
    G().numequipe = 2;
    ASSERT_TRUE(ouvrirjoueurs(2));
  }
};

TEST_F(OperationsFeuille, FndoDonneLeDossardDuFichierSinonLeNumeroStockeSinonLaLigne) {
  struct Cas {
    const char* nom;
    int defaut, stocke, attendu;
  } cas[] = {
      {" martin p. ", 4, 0, 9},  // the player's number wins
      {"MARTIN P.", 4, 12, 9},
      {"DURAND", 4, 0, 4},       // a player without a number, a line without one: the row
      {"DURAND", 4, 7, 7},
      {"INCONNU", 4, 7, 7},      // nobody: the stored number, blank when 0
      {"INCONNU", 4, 0, 0},
      {"", 4, 3, 3},             // an empty name matches nobody
      {"COACH", 4, 0, 0},        // officials are never matched
  };
  // The lookup of one name, and the one a sheet shown makes for all its names.
  const operationsfeuille::NumerosJoueurs numeros;
  const std::pair<const char*, std::function<int(QString&, int, int)>> recherches[] = {
      {"fndo", operationsfeuille::fndo},
      {"NumerosJoueurs", [&](QString& n, int d, int s) { return numeros(n, d, s); }},
  };
  for (const auto& [quoi, chercher] : recherches) {
    SCOPED_TRACE(quoi);
    for (const Cas& k : cas) {
      QString nom = QString::fromUtf8(k.nom);
      EXPECT_EQ(chercher(nom, k.defaut, k.stocke), k.attendu) << k.nom;
      EXPECT_EQ(nom, QString::fromUtf8(k.nom).trimmed().toUpper());
    }
    // The player found is left whole in the players record, as callers read it.
    QString trouve = "MARTIN P.";
    chercher(trouve, 4, 0);
    EXPECT_EQ(G().enrjoueurs.prenom.trimmed(), "Paul");
    EXPECT_EQ(G().enrjoueurs.dossard, 9);
    QString inconnu = "INCONNU";
    chercher(inconnu, 4, 0);
    // Nobody: the last record read is left, not the player found before.
    EXPECT_NE(G().enrjoueurs.prenom.trimmed(), "Paul");
    EXPECT_EQ(G().enrjoueurs.dossard, 0);
  }
  fichier(numero::joueurs).fermer();
  QString nom = "MARTIN P.";
  EXPECT_EQ(operationsfeuille::fndo(nom, 4, 0), 0);
  EXPECT_EQ(operationsfeuille::NumerosJoueurs()(nom, 4, 0), 0);
}

TEST_F(OperationsFeuille, TranscapSuitLOptionEtRepareUneOptionHorsLimites) {
  const struct {
    int option;
    const char* attendu;
  } cas[] = {{0, "jean DUPONT"}, {1, "JEAN DUPONT"}, {2, "jean dupont"}, {3, "Jean Dupont"}};
  for (const auto& k : cas) {
    fixtures::ecrireslotpara(1, 38, Valeur::entier(int16_t(k.option)));
    QString t = "  jean DUPONT ";
    EXPECT_EQ(operationsfeuille::transcap(t), QString::fromUtf8(k.attendu));
    EXPECT_EQ(t, QString::fromUtf8(k.attendu));
  }
  for (const Valeur& v : {Valeur(), Valeur::entier(7), Valeur::entier(-1)}) {
    fixtures::ecrireslotpara(1, 38, v);
    const Valeur autre = enregistrementparametres(2)[1];  // the repair writes record 1 alone
    QString t = "JEAN";
    EXPECT_EQ(operationsfeuille::transcap(t), "Jean");
    lireparametres();
    EXPECT_EQ(G().enrpara[38].versentier(), 3);
    EXPECT_EQ(enregistrementparametres(2)[1], autre);
  }
}

TEST(OperationsFeuilleSansFichier, ForminutEtConventions) {
  EXPECT_EQ(operationsfeuille::forminut(1), QString::fromUtf8(" à la 1ère Mn"));
  EXPECT_EQ(operationsfeuille::forminut(23), QString::fromUtf8(" à la 23ème Mn"));
  using namespace conventionsfeuille;
  EXPECT_TRUE(estcartonrouge("C"));
  EXPECT_FALSE(estcartonrouge("c"));
  EXPECT_TRUE(estblessure("B"));
  EXPECT_FALSE(estblessure("b"));
  EXPECT_TRUE(estblanc(QString(25, QChar(0))));
  EquipRec f;  // a gap never written: NULs
  f.sortants[0] = QString(25, QChar(0));
  f.entrants[1] = "X";
  f.avertis[2] = " Y";
  EXPECT_FALSE(changementutilise(f, 1));
  EXPECT_TRUE(changementutilise(f, 2));
  EXPECT_TRUE(avertissementutilise(f, 3));
  EXPECT_FALSE(avertissementutilise(f, 1));
}

TEST_F(OperationsFeuille, VerijoCompteLesJoueursDesCinquantePremiersEnregistrements) {
  EXPECT_TRUE(operationsfeuille::verijo());
  fixtures::Championnat c({"NICE", "LENS"});
  c.joueur("NICE", 51).nom = "TARDIF";
  c.ecrire(d.racine());
  ASSERT_TRUE(ouvrirjoueurs(1));
  RepondeurScripte r;
  r.message(QString::fromUtf8("n'a pas été saisi"));
  EXPECT_FALSE(operationsfeuille::verijo());
}

}  // namespace
