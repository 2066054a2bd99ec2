// The career file: the record's bytes by the offsets of its table, the grid
// row <-> record mapping, the folder and its listing, the sums and totals.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "players/fichiercarriere.h"
#include "carriere_fixture.h"
#include "support/dossiertemp.h"

namespace {

using LigneCarriere = fichiercarriere::Ligne;

// The row of the first club of a career, as typed.
LigneCarriere lignecarriere() {
  LigneCarriere l;
  l[0] = "Entente Sportive Val de Loire";
  l[1] = "1998";
  l[2] = "2001";
  l[3] = "3";
  l[4] = "4.5";   // J
  l[5] = "5,5";   // T
  l[11] = "2";    // CR, column 12
  l[12] = "1";    // B, column 13
  l[13] = "7";    // SE, column 14
  l[14] = "12.5"; // N
  l[15] = "Coupe régionale 2000";
  return l;
}

}  // namespace

TEST(FichierCarriere, LeContenuSuitLaTableOctetParOctet) {
  static_assert(CarriereRec::longueur == 238);
  const std::optional<QByteArray> c = fichiercarriere::contenu({lignecarriere(), LigneCarriere(), LigneCarriere()});
  ASSERT_TRUE(c);
  ASSERT_EQ(c->size(), 714);
  EXPECT_EQ(c->mid(0, 238), fichecarriere());
  EXPECT_EQ(c->mid(238, 238), ficheblanche());
  EXPECT_EQ(c->mid(476, 238), ficheblanche());

  // Read back: every field in its column; zeros and negatives show as empty cells.
  CarriereRec r;
  r.lire(fichecarriere().constData());
  r.entrees = -3;
  const LigneCarriere l = fichiercarriere::versligne(r);
  const LigneCarriere attendu{"Entente Sportive Val de L", "1998", "2001", "3", "4", "6", "", "", "", "", "", "2", "1", "7",
                      "12,5", "Coupe régionale 2000", "", "", "", ""};
  EXPECT_EQ(l, attendu);
}

TEST(FichierCarriere, ArrondisEtValeursRefusees) {
  const struct {
    const char* tape;
    int colonne;
    std::optional<int16_t> stocke;
  } cas[] = {
      {"2.5", 5, 2},       {"3.5", 5, 4},        {"-2", 5, -2},      {"", 5, 0},       {"abc", 5, 0},
      {"32767", 14, 32767}, {"-32768", 2, -32768}, {"40000", 5, std::nullopt}, {"-32768.6", 4, std::nullopt},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.tape);
    LigneCarriere l;
    l[size_t(k.colonne - 1)] = k.tape;
    CarriereRec r;
    const auto refus = fichiercarriere::versenregistrement(l, 3, r);
    if (k.stocke) {
      EXPECT_FALSE(refus);
      EXPECT_EQ(r.entier(k.colonne), *k.stocke);
    } else {
      ASSERT_TRUE(refus);
      EXPECT_EQ(refus->ligne, 3);
      EXPECT_EQ(refus->colonne, k.colonne);
    }
  }
  LigneCarriere l;
  l[4] = "40000";
  fichiercarriere::Refus refus;
  EXPECT_FALSE(fichiercarriere::contenu({LigneCarriere(), l}, &refus));
  const QString m = fichiercarriere::messagerefus(refus);
  EXPECT_TRUE(m.contains("ligne 2")) << m.toStdString();
  EXPECT_TRUE(m.contains("\"J\"")) << m.toStdString();
  // A club of 30 characters keeps its first 25; 13.75 is the Single 13.75.
  l = LigneCarriere();
  l[0] = QString(30, 'A');
  l[14] = "13,75";
  CarriereRec r;
  fichiercarriere::versenregistrement(l, 1, r);
  EXPECT_EQ(r.club, QString(25, 'A'));
  EXPECT_EQ(r.moyenne, 13.75f);
}

TEST(FichierCarriere, TotauxDesColonnes) {
  // Columns 4 (plain sums), 5 (all empty) and 6 (the mean of the ratings above 0).
  const QVector<QStringList> lignes = {{"", "", "", "4", "", "11.5"}, {"", "", "", "10", "", ""},
                                       {"", "", "", "", "", "15"}};
  const auto t = fichiercarriere::totaux(lignes, 4, 6, 6);
  ASSERT_EQ(t.size(), 3);
  EXPECT_EQ(t[0], 14.0);
  EXPECT_FALSE(t[1]);
  EXPECT_EQ(t[2], 13.25);
  EXPECT_FALSE(fichiercarriere::totaux({{"-3"}, {"2"}}, 1, 1, 0)[0]);  // a sum of 0 or less: empty
}

TEST(FichierCarriere, DossierListeEtRecapitulation) {
  DossierTemp d;
  // Created with its spelling when missing; an existing one found in any case.
  EXPECT_EQ(fichiercarriere::dossier(d.racine()), d.chemin("Joueurs"));
  EXPECT_TRUE(QFileInfo(d.chemin("Joueurs")).isDir());
  DossierTemp d2;
  QDir().mkpath(d2.chemin("JOUEURS"));
  EXPECT_EQ(fichiercarriere::dossier(d2.racine()), d2.chemin("JOUEURS"));
  EXPECT_EQ(QDir(d2.racine()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"JOUEURS"});

  const QString j = "Joueurs/";
  for (const char* n : {"martin  paul", "Leroy  Marc", "Bernard", ".brouillon-ab12", "Bernard.ANC", "Leroy  Marc1.anc"}) d.ecrire(j + n, QByteArray());
  QDir().mkpath(d.chemin(j + "Sous-dossier"));
  EXPECT_EQ(fichiercarriere::lister(d.chemin("Joueurs")), QStringList({"Bernard", "Leroy  Marc", "martin  paul"}));

  // Two records of 20,000 matches: 40000, past 16 bits; a partial record reads as far as it goes.
  CarriereRec r;
  r.matchs = 20000;
  r.selections = 2;
  QByteArray b(238 * 2, '\0');
  r.ecrire(b.data());
  r.ecrire(b.data() + 238);
  d.ecrire(j + "Bernard", b + QByteArray(100, ' '));
  const QVector<CarriereRec> lus = fichiercarriere::lire(d.chemin(j + "Bernard"));
  EXPECT_EQ(lus.size(), 2);  // 576 bytes: 2.42 records
  const auto s = fichiercarriere::recapitulation(" Bernard ", lus);
  EXPECT_EQ(s.nom, "Bernard");
  EXPECT_EQ(s.sommes[1], 40000);
  EXPECT_EQ(s.sommes[10], 4);
  EXPECT_TRUE(fichiercarriere::lire(d.chemin(j + "Leroy  Marc")).isEmpty());
  EXPECT_EQ(fichiercarriere::nombreenregistrements(238 + 119), 2);

  // Honours: those of indices 0 and 3 only, in order, each with its club.
  CarriereRec h;
  h.club = "Tours FC";
  h.palmares[0] = "Coupe A";
  h.palmares[3] = "Coupe D   ";
  const auto t = fichiercarriere::palmares({h});
  ASSERT_EQ(t.size(), 2);
  EXPECT_EQ(t[0].palmares, "Coupe A");
  EXPECT_EQ(t[1].palmares, "Coupe D");
  EXPECT_EQ(t[1].club, "Tours FC");
}
