// The per-player counters from sheets built in memory: minutes and their
// sentence, the counters 1 to 13 with their rows, values, shares and sorts,
// the status line and the summary of the days played.
#include <gtest/gtest.h>

#include <QLocale>

#include "teamstats/compteursjoueurs.h"

namespace {

using compteursjoueurs::Feuille;

EquipRec feuillevide(int16_t duree = 90) {
  EquipRec f;
  f.vider();
  f.compteursmatch[0] = duree;
  return f;
}

// The row of a player, or nullptr.
const compteursjoueurs::Ligne* ligne(const compteursjoueurs::Resultat& r, const QString& texte) {
  for (const auto& l : r.lignes)
    if (l.texte == texte) return &l;
  return nullptr;
}

TEST(CompteursJoueurs, TempsSurLeTerrainListeToutLeMondeEtDonneLaPhrase) {
  // 20 days of 90 minutes: MARTIN starts 8 full matches and comes on at minute 60 once (750 minutes).
  QVector<Feuille> jours;
  for (int d = 1; d <= 20; ++d) {
    EquipRec f = feuillevide();
    if (d <= 8) f.titulaires[0] = "MARTIN P.(CAP.)";
    if (d == 9) {
      f.sortants[0] = "DURAND L.";
      f.entrants[0] = "MARTIN P.";
      f.minutessortie[0] = 60;
      f.titulaires[1] = "DURAND L.";
    }
    jours.push_back({d, f});
  }
  const auto r = compteursjoueurs::tempst({"DURAND L.", "MARTIN P.", "NOEL A."}, jours);
  ASSERT_EQ(r.lignes.size(), 3);
  EXPECT_EQ(r.lignes[0].texte, "MARTIN P.");
  EXPECT_EQ(r.lignes[0].valeur, 750);
  EXPECT_EQ(r.lignes[1].valeur, 60);
  EXPECT_EQ(r.lignes[2].texte, "NOEL A.");
  EXPECT_EQ(r.lignes[2].valeur, 0);
  ASSERT_TRUE(r.lignes[0].complement.has_value());
  EXPECT_NEAR(*r.lignes[0].complement, 750 * 100.0 / 1800, 1e-9);
  EXPECT_EQ(r.totalequipe, 1800);
  EXPECT_EQ(compteursjoueurs::phraseminutes(750, 1800),
            QStringLiteral("Soit 12 h 30 mn sur les 30 h 00 mn (1800 mn) jouées par l'équipe"));
  // No day: the team's minutes are 0 and the shares stay empty.
  const auto vide = compteursjoueurs::tempst({"MARTIN P."}, {});
  EXPECT_FALSE(vide.lignes[0].complement.has_value());
}

// Two days: LEROY starts both (rated 6 and 7) and goes off for a red card on
// day 1 and injured on day 2; BLANC sits on the bench only; the bare surname
// "PETIT" on the sheet designates PETIT J. and PETITJEAN M.
QVector<Feuille> deuxjours() {
  EquipRec a = feuillevide(), b = feuillevide();
  a.titulaires[0] = "LEROY A. (CAP.)";
  a.notestitulaires[0] = 6;
  a.sortants[0] = "LEROY A.";
  a.codessortie[0] = "C";
  a.minutessortie[0] = 80;
  a.titulaires[1] = "PETIT";
  a.avertis[0] = "LEROY A.";
  a.avertis[1] = "PETIT J.";
  a.remplacants[0] = "BLANC R.";
  b.titulaires[0] = "LEROY A.";
  b.notestitulaires[0] = 7;
  b.sortants[0] = "LEROY A.";
  b.codessortie[0] = "B";
  b.minutessortie[0] = 80;
  b.remplacants[0] = "BLANC R.";
  b.avertis[0] = "LEROY A.";
  return {{3, a}, {9, b}};
}

const QStringList joueursdeuxjours{"LEROY A.", "BLANC R.", "PETIT J.", "PETITJEAN M."};

TEST(CompteursJoueurs, LesCompteursDonnentValeursComplementsEtLignes) {
  struct Cas {
    const char* quoi;
    int compteur;
    bool aveccr;
    const char* joueur;
    int valeur;
    double complement;
  };
  const Cas cas[] = {
      {"starts over counted days", 1, false, "LEROY A.", 2, 100},
      {"bare surname designates a longer one", 1, false, "PETITJEAN M.", 1, 50},
      {"exits without red cards", 4, false, "LEROY A.", 1, 50},
      {"exits with red cards", 4, true, "LEROY A.", 2, 100},
      {"bookings over the team's", 5, false, "LEROY A.", 2, 200.0 / 3},
      {"red cards", 6, false, "LEROY A.", 1, 100},
      {"rated appearances and average", 7, false, "LEROY A.", 2, 6.5},
      {"latest exit, later day wins", 8, false, "LEROY A.", 80, 9},
      {"earliest exit, later day on equal minutes", 9, false, "LEROY A.", 80, 9},
      {"injuries", 12, false, "LEROY A.", 1, 100},
      {"captaincies", 13, false, "LEROY A.", 1, 100},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    const auto r = compteursjoueurs::calculcompteurs(c.compteur, joueursdeuxjours, deuxjours(), c.aveccr);
    const auto* l = ligne(r, c.joueur);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->valeur, c.valeur);
    EXPECT_NEAR(l->complement.value_or(-99), c.complement, 1e-9);
  }
  // A bench only: no participation, listed by no counter, not even the bench's.
  for (int n = 1; n <= 13; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(ligne(compteursjoueurs::calculcompteurs(n, joueursdeuxjours, deuxjours(), true), "BLANC R."), nullptr);
  }
}

TEST(CompteursJoueurs, ZeroNEstPasUneValeurEtLesTrisSuiventLeCompteur) {
  QVector<Feuille> jours = deuxjours();
  // A day-1 entry at minute 0 for PETIT J.: no earliest entry, and no rating.
  jours[0].f.entrants[5] = "PETIT J.";
  jours[0].f.sortants[5] = "PETITJEAN M.";
  jours[0].f.minutessortie[5] = 0;
  const auto tot = compteursjoueurs::calculcompteurs(11, joueursdeuxjours, jours, false);
  EXPECT_EQ(ligne(tot, "PETIT J."), nullptr);
  EXPECT_EQ(ligne(compteursjoueurs::calculcompteurs(7, joueursdeuxjours, jours, false), "PETIT J."), nullptr);
  // Ascending for the earliest exits: PETITJEAN's minute 0 is none, LEROY alone.
  const auto sorties = compteursjoueurs::calculcompteurs(9, joueursdeuxjours, jours, false);
  ASSERT_EQ(sorties.lignes.size(), 1);
  EXPECT_EQ(sorties.totalequipe, std::nullopt);
  // Starts descending: LEROY (2) before the PETITs (1).
  const auto titulaires = compteursjoueurs::calculcompteurs(1, joueursdeuxjours, deuxjours(), false);
  ASSERT_EQ(titulaires.lignes.size(), 3);
  EXPECT_EQ(titulaires.lignes[0].texte, "LEROY A.");
  EXPECT_EQ(titulaires.totalequipe, 2);
}

TEST(CompteursJoueurs, LigneDeStatutEtResume) {
  const auto r = compteursjoueurs::calculcompteurs(4, joueursdeuxjours, deuxjours(), true);
  EXPECT_EQ(compteursjoueurs::statut(4, r, "10"), QStringLiteral(" Total : 2  pour 1 Joueur(s) trouvé(s)"));
  EXPECT_EQ(compteursjoueurs::statut(1, compteursjoueurs::calculcompteurs(1, joueursdeuxjours, deuxjours(), true), "10"),
            QStringLiteral("3 Joueur(s) trouvé(s)"));
  EXPECT_EQ(compteursjoueurs::statut(7, compteursjoueurs::calculcompteurs(7, joueursdeuxjours, deuxjours(), true), "20"),
            QStringLiteral("(1 joueurs trouvés)   Moyenne sur 20"));

  struct Cas {
    int nbjournees, derjournee, nonjoues;
    const char* attendu;
  };
  const Cas cas[] = {
      {30, 20, 0, "Ce championnat comporte 30 journées.\r\n20 journées ont été jouées  "},
      {20, 20, 0, "Ce championnat comporte 20 journées.\r\n20 journées ont été jouées (Championnat terminé)  "},
      {30, 20, 1,
       "Ce championnat comporte 30 journées.\r\n20 journées ont été jouées  \r\n\r\n Le Havre a joué 19 matchs  (1 non "
       "joué)\r\n Cliquez ici pour le détail "},
      {30, 20, 2,
       "Ce championnat comporte 30 journées.\r\n20 journées ont été jouées  \r\n\r\n Le Havre a joué 18 matchs  (2 non "
       "joués)\r\n Cliquez ici pour le détail "},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.attendu);
    EXPECT_EQ(compteursjoueurs::sinonjoue(c.nbjournees, c.derjournee, c.nonjoues, "LE HAVRE"), QString::fromUtf8(c.attendu));
  }
}

}  // namespace
