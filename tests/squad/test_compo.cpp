// The line-up file and the rules of the line-up window without widgets: the
// record against bytes written from its table, the file brought to its size,
// the label texts, the alignment of a line, and the game-system drawing.
#include <cmath>
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "core/comporec.h"
#include "socle/erreur.h"
#include "squad/compo.h"
#include "squad/systemes.h"
#include "squad/initial.h"
#include "support/dossiertemp.h"
#include "support/impression.h"
#include "support/panne.h"

namespace {

TEST(Compo, LEnregistrementInitialSuitSaTable) {
  static_assert(CompoRec::longueur == 800);
  QByteArray b(800, '\0');
  compo::initial().ecrire(b.data());
  EXPECT_EQ(b.toHex(' '), recordinitial().toHex(' '));
  CompoRec r;
  r.lire(recordinitial().constData());
  EXPECT_EQ(r.haut(6), 1200);
  EXPECT_EQ(r.gauche(6), 5700);
  EXPECT_EQ(r.polices[3].trimmed(), "MS Sans Serif");
}

class FichierCompo : public ::testing::Test {
 protected:
  DossierTemp d;
  QString chemin() const { return d.chemin("Compo05.BRL"); }
};

TEST_F(FichierCompo, CreeRetailleEtGardeUnFichierEndommage) {
  // Created whole: 2 × 7 + 2 records.
  EXPECT_EQ(compo::preparer(chemin(), 7).etat, compo::Ouverture::cree);
  QByteArray sept = d.lire("Compo05.BRL");
  ASSERT_EQ(sept.size(), 12800);
  for (int r = 0; r < 16; ++r) EXPECT_EQ(sept.mid(r * 800, 800), recordinitial()) << r;
  EXPECT_EQ(compo::preparer(chemin(), 7).etat, compo::Ouverture::intact);

  // A day changed, then an eighth team: every record kept, two more with the defaults.
  sept[2 * 800 + 568] = 0x7B;
  d.ecrire("Compo05.BRL", sept);
  EXPECT_EQ(compo::preparer(chemin(), 8).etat, compo::Ouverture::retaille);
  const QByteArray huit = d.lire("Compo05.BRL");
  ASSERT_EQ(huit.size(), 14400);
  EXPECT_EQ(huit.left(12800), sept);
  EXPECT_EQ(huit.mid(16 * 800, 800), recordinitial());
  EXPECT_EQ(huit.mid(17 * 800, 800), recordinitial());

  // Cut inside a record: kept beside it, its whole records kept.
  const QByteArray abime = sept + QByteArray(1, 'x');
  d.ecrire("Compo05.BRL", abime);
  const compo::Ouverture o = compo::preparer(chemin(), 7);
  EXPECT_EQ(o.etat, compo::Ouverture::endommage);
  EXPECT_EQ(o.copie, "Compo05.BRL.ANC");
  EXPECT_EQ(d.lire("Compo05.BRL.ANC"), abime);
  EXPECT_EQ(d.lire("Compo05.BRL"), sept);
  EXPECT_TRUE(compo::messageendommage("Compo05.BRL", o.copie).contains("Compo05.BRL.ANC"));
}

TEST_F(FichierCompo, UneEcritureRefuseeLaisseLeFichier) {
  compo::preparer(chemin(), 7);
  const QByteArray avant = d.lire("Compo05.BRL");
  {
    LimiteTaille limite(13000);
    EXPECT_THROW(compo::preparer(chemin(), 8), ErreurExecution);
  }
  EXPECT_EQ(d.lire("Compo05.BRL"), avant);
}

// A sheet with eleven starters and five substitutes, numbered.
EquipRec feuilletype() {
  EquipRec f;
  f.vider();
  f.titulaires[0] = "FABRE (CAP.)";
  f.titulaires[1] = "MOREL";
  f.titulaires[2] = "garcia";
  f.dossardstitulaires[2] = 5;
  f.titulaires[3] = "";
  f.titulaires[4] = "NOIR";
  f.dossardstitulaires[4] = 0;
  f.titulaires[11] = "DOUZIEME";
  f.remplacants[0] = "LEROY";
  f.remplacants[1] = "SIMON";
  f.remplacants[5] = "SIXIEME";
  f.sortants[0] = "MOR";
  f.minutessortie[0] = 30;
  f.sortants[1] = "GARCIA";
  f.entrants[3] = "LEROY";
  f.minutessortie[3] = 70;
  f.entrants[5] = "SIMON";  // line 6: not looked at
  f.minutessortie[5] = 80;
  return f;
}

TEST(Compo, TextesDesEtiquettes) {
  struct Cas {
    const char* quoi;
    double casse, numeros, mouvements;
    int etiquette;
    QString attendu;
  } cas[] = {
      {"majuscules, sortie sans minute", 0, 1, 1, 2, "5 - GARCIA\r\nSorti "},
      {"minuscules, capitaine", 1, 1, 1, 0, "1 - fabre (cap.)"},
      {"sortie par sous-chaîne, minute", 2, 1, 1, 1, "2 - Morel\r\nSorti 30 ème Mn "},
      {"entrée de la ligne 4", 2, 1, 1, 11, "16 - Leroy\r\nEntré 70 ème Mn "},
      {"la ligne 6 ne compte pas", 2, 1, 1, 12, "17 - Simon"},
      {"sans numéros", 0, 0, 1, 1, "MOREL\r\nSorti 30 ème Mn "},
      {"sans entrées ni sorties", 2, 1, 0, 1, "2 - Morel"},
      {"nom vide", 2, 1, 1, 3, ""},
      {"dossard 0", 2, 1, 1, 4, "0 - Noir"},
      {"pas de sixième remplaçant", 2, 1, 1, 15, ""},
      // A stored option beyond any case (a damaged file) is held to the cases, never converted as it is.
      {"option de casse 3e231", 3.0e231, 1, 1, 2, "5 - Garcia\r\nSorti "},
      {"option de casse négative", -1.0e300, 0, 0, 1, "MOREL"},
      {"option de casse qui n'est pas un nombre", std::nan(""), 0, 0, 1, "Morel"},
  };
  const EquipRec f = feuilletype();
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    CompoRec o = compo::initial();
    o.options[0] = c.casse;
    o.options[1] = c.numeros;
    o.options[2] = c.mouvements;
    EXPECT_EQ(compo::inscrit(f, o)[size_t(c.etiquette)], c.attendu);
  }
  // A sheet never written (zero bytes) gives empty labels, not a row of NULs.
  EquipRec zeros;
  zeros.lire(QByteArray(EquipRec::longueur, '\0').constData());
  for (const QString& t : compo::inscrit(zeros, compo::initial())) EXPECT_EQ(t, "");
}

TEST(Compo, AlignerPuisEspacerUneLigne) {
  std::array<compo::Etiquette, compo::nb> e{};
  for (auto& x : e) x = {9000, 0, 100, false};
  // Reference 0 at 1000; 1 and 2 within 300 (one exactly), 3 at 301, 4 empty.
  e[0] = {1000, 3000, 400, false};
  e[1] = {1300, 500, 600, false};
  e[2] = {700, 6000, 200, false};
  e[3] = {1301, 100, 300, false};
  e[4] = {1000, 50, 0, true};
  compo::alignerhauts(e, 0);
  EXPECT_EQ(e[1].haut, 1000);
  EXPECT_EQ(e[2].haut, 1000);
  EXPECT_EQ(e[3].haut, 1301);
  compo::justifi(e, 0, 8200, 0);
  // Gap (8200 - 1200) / 4 = 1750, in the players' left-to-right order 1, 0, 2.
  EXPECT_EQ(e[1].gauche, 1750);
  EXPECT_EQ(e[0].gauche, 1750 + 600 + 1750);
  EXPECT_EQ(e[2].gauche, 1750 + 600 + 1750 + 400 + 1750);
  EXPECT_EQ(e[3].gauche, 100);
  EXPECT_EQ(e[4].gauche, 50);
  // A label alone is centred.
  std::array<compo::Etiquette, compo::nb> seul{};
  for (auto& x : seul) x = {9000, 0, 100, true};
  seul[7] = {2000, 10, 1000, false};
  compo::justifi(seul, 7, 5000, 0);
  EXPECT_EQ(seul[7].gauche, 2000);
}

TEST(Compo, JourneeModele) {
  CompoRec modele = compo::initial(), jour = compo::initial();
  modele.couleurs[3] = 255;
  modele.polices[3] = "Arial";
  modele.taillespolice[3] = 12;
  modele.gras[3] = -1;
  modele.couleurtitulaires = 1;
  modele.options = {0, 0, 0, 2, 1};
  jour.haut(3) = 42;
  jour.options = {1, 1, 0, 16384, 0};
  compo::appliquermodele(modele, jour);
  EXPECT_EQ(jour.couleurs[3], 255);
  EXPECT_EQ(jour.polices[3], "Arial");
  EXPECT_EQ(jour.taillespolice[3], 12);
  EXPECT_EQ(jour.gras[3], -1);
  EXPECT_EQ(jour.couleurtitulaires, 1);
  EXPECT_EQ(jour.haut(3), 42);
  EXPECT_EQ(jour.options, (std::array<double, 5>{1, 1, 0, 2, 1}));
  EXPECT_EQ(compo::libellemodele(4), "Appliquer modèle\r\n(Journée n° 4)");
}

TEST(Systemes, PlacesDesFigures) {
  const systemes::Dessin d = systemes::dessin({5, 3, 2, 0, 0, 0});
  EXPECT_EQ(d.gauches, (std::array<int, 10>{5530, 6030, 6530, 7030, 7530, 5830, 6530, 7230, 6130, 6930}));
  EXPECT_EQ(d.hauts, (std::array<int, 10>{1900, 1900, 1900, 1900, 1900, 2600, 2600, 2600, 3300, 3300}));
  EXPECT_EQ(d.hauteurterrain, 3180);
  // A blank line takes no room.
  const systemes::Dessin t = systemes::dessin({4, 0, 4, 2, 0, 0});
  EXPECT_EQ(t.hauts[4], 2600);
  EXPECT_EQ(t.gauches[5], 6230);
  EXPECT_EQ(t.hauteurterrain, 3180);
  // The goalkeeper alone.
  const systemes::Dessin v = systemes::dessin({0, 0, 0, 0, 0, 0});
  EXPECT_EQ(v.hauteurterrain, 1080);
  EXPECT_EQ(v.hauts[0], systemes::horsvue);
  // More than ten, and a line above 9: the first ten figures, 12 at the places of 9.
  const systemes::Dessin p = systemes::dessin({12, 3, 0, 0, 0, 0});
  EXPECT_EQ(p.gauches[0], 5330);
  EXPECT_EQ(p.gauches[8], 5330 + 8 * 300);
  EXPECT_EQ(p.gauches[9], 5330 + 8 * 300);
  EXPECT_EQ(p.hauts[9], 1900);
  EXPECT_EQ(p.hauteurterrain, 1900 + 2 * 700 - 1020 + 200);
}

}  // namespace
