// The per-team figures of the match sheets: one team over its days, every
// team on one day, the players' ratings, and the totals line.
#include <gtest/gtest.h>

#include "championshipstats/figuresequipes.h"

namespace essaisfigures {
using namespace figuresequipes;
using figuresequipes::Equipe;
using figuresequipes::Journee;
using figuresequipes::Resultat;

namespace {

// Builds a day whose sheet is empty but for one figure: rechdiv takes the crowd from place 2 of
// valeursmatch, and a crowd of 0 stands for a day without that figure.
Journee jour(int d, bool exterieur, float spectateurs, const char* adversaire = "LENS") {
  Journee j{d, {}, QString::fromUtf8(adversaire), exterieur};
  j.feuille.valeursmatch[2] = spectateurs;
  return j;
}

}  // namespace

TEST(FiguresEquipes, SpectateursDUneEquipeAvecOuSansLesMatchsAlExterieur) {
  const QVector<Journee> jours{jour(1, false, 1000), jour(2, true, 800), jour(3, false, 0), jour(4, false, 1500)};
  const Resultat tous = rechdiv(spectateurs, QStringLiteral("NICE"), jours, false);
  // Each row holds the day, its crowd and the running total: 1000, then 1000 + 800 = 1800, then
  // 1800 + 1500 = 3300. Day 3, with a crowd of 0, gives no row.
  EXPECT_EQ(tous.lignes, (QVector<QStringList>{{"1", "1000", "1000"}, {"2", "800", "1800"}, {"4", "1500", "3300"}}));
  EXPECT_EQ(tous.nombre, 3);
  EXPECT_EQ(tous.titre, "Spectateurs pour Nice");
  // The mean is taken over the rows kept, 3300 / 3 = 1100; counting the empty day 3 as well would
  // give 825.
  EXPECT_EQ(lignetotaux(spectateurs, tous.somme, tous.nombre), "Soit une moyenne de 1 100 Spectateurs par match");

  // The last argument set to true drops the away matches: day 2 goes, and the total restarts from
  // the home days alone, 1000 + 1500 = 2500.
  const Resultat domicile = rechdiv(spectateurs, QStringLiteral("NICE"), jours, true);
  EXPECT_EQ(domicile.lignes, (QVector<QStringList>{{"1", "1000", "1000"}, {"4", "1500", "2500"}}));
  EXPECT_EQ(domicile.somme, 2500);

  // With no row kept, the totals line is empty instead of a mean over nothing.
  const Resultat rien = rechdiv(spectateurs, QStringLiteral("NICE"), {jour(1, false, 0)}, false);
  EXPECT_TRUE(rien.lignes.isEmpty());
  EXPECT_EQ(lignetotaux(spectateurs, rien.somme, rien.nombre), "");
}

TEST(FiguresEquipes, ArretsDeJeuEtNotesGlobales) {
  QVector<Journee> jours{jour(1, false, 0), jour(2, true, 0), jour(3, false, 0)};
  jours[0].feuille.compteursmatch[0] = 90;
  // Stoppage time is the difference between places 3 and 0: 93 - 90 = 3 minutes. On day 3 both are
  // still 0, which gives no row either.
  jours[0].feuille.compteursmatch[3] = 93;
  // The name is stored padded with spaces and reaches the row with its padding, unlike the
  // coaches' names, which are trimmed.
  jours[0].feuille.infosmatch[0] = QStringLiteral("BERNARD                  ");
  jours[1].feuille.compteursmatch[0] = 90;
  jours[1].feuille.compteursmatch[3] = 90;  // no stoppage time, no row
  const Resultat a = rechdiv(arretsjeu, QStringLiteral("NICE"), jours, false);
  EXPECT_EQ(a.lignes, (QVector<QStringList>{{"1", "3", "BERNARD                  ", "D"}}));
  EXPECT_EQ(lignetotaux(arretsjeu, a.somme, a.nombre), "Total : 3 Mn soit une moyenne de 3,00 par match");

  // Eleven rated players for a total of 66, and a total without any rating.
  for (int i = 0; i < 11; ++i) jours[0].feuille.notestitulaires[size_t(i)] = 6;
  // Eleven ratings of 6 make 66, and the last column is 66 / 11 = 6. Day 3 has a total but no
  // rated player to divide by, so its last column stays empty.
  jours[0].feuille.valeursmatch[4] = 66;
  jours[2].feuille.valeursmatch[4] = 6.3f;
  const Resultat n = rechdiv(notationglobale, QStringLiteral("NICE"), jours, false);
  EXPECT_EQ(n.lignes, (QVector<QStringList>{{"1", "66", "6"}, {"3", "6,3", ""}}));
  // Here the mean is shown as a whole number: (66 + 6,3) / 2 = 36,15 becomes 36.
  EXPECT_EQ(lignetotaux(notationglobale, n.somme, n.nombre), "Soit une moyenne de 36 Points par match");
}

TEST(FiguresEquipes, UnJoueurNeRecueillePasLesNotesDUnNomPlusLong) {
  QVector<JoueursRec> joueurs(3);
  joueurs[0].nom = QStringLiteral("MARTIN");
  joueurs[1].nom = QStringLiteral("MARTINEZ");
  joueurs[2].nom = QStringLiteral("PETIT");
  QVector<EquipRec> feuilles(2);
  feuilles[0].titulaires[0] = QStringLiteral("MARTINEZ");
  feuilles[0].notestitulaires[0] = 8;
  // An initial and the captain's mark after the name still lead to MARTIN, whose row is therefore
  // 5 + 6 = 11 over 2 matches, a mean of 5,5. MARTINEZ keeps the 8 to itself although its name
  // begins the same way.
  feuilles[0].titulaires[1] = QStringLiteral("MARTIN J. (CAP.)");
  feuilles[0].notestitulaires[1] = 5;
  feuilles[1].titulaires[0] = QStringLiteral("MARTIN");
  feuilles[1].notestitulaires[0] = 6;
  feuilles[1].entrants[3] = QStringLiteral("PETIT");  // rated only when coming on
  feuilles[1].notesentrants[3] = 7.5f;
  const Resultat r = notesjoueurs(QStringLiteral("AMIENS"), joueurs, feuilles);
  EXPECT_EQ(r.titre, "Notation des joueurs d' Amiens");
  EXPECT_EQ(r.lignes, (QVector<QStringList>{{"Martin", "11", "2", "5,5"}, {"Martinez", "8", "1", "8"},
                                            {"Petit", "7,5", "1", "7,5"}}));
  // The individual ratings leave the sum at 0, and the totals line for this subject is empty.
  EXPECT_EQ(r.somme, 0);
  EXPECT_EQ(lignetotaux(notationindividuelle, r.somme, r.nombre), "");
}

TEST(FiguresEquipes, ToutesLesEquipesDUneJournee) {
  QVector<Equipe> equipes(3);
  equipes[0] = {QStringLiteral("NICE"), {}, QStringLiteral("LENS"), false};
  equipes[1] = {QStringLiteral("LENS"), {}, QStringLiteral("NICE"), true};
  equipes[2] = {QStringLiteral("METZ"), {}, QStringLiteral("BREST"), false};
  // Each club gets the same figures, so the rows can differ only through the subject asked for and
  // the away flag.
  for (Equipe& e : equipes) {
    e.feuille.valeursmatch[2] = 900;
    e.feuille.valeursmatch[4] = 60;
    e.feuille.infosmatch[1] = QStringLiteral("  DUPONT ");
  }
  // A club without a coach's name must give no row, which leaves two coaches for three clubs.
  equipes[2].feuille.infosmatch[1].clear();

  // The away club's copy of the match data is not counted twice.
  const Resultat s = rechjournee(spectateurs, equipes);
  // Lens, flagged as away, is skipped: the running total goes from 900 to 1800, where counting its
  // copy would end at 2700.
  EXPECT_EQ(s.lignes, (QVector<QStringList>{{"Nice - Lens", "900", "900"}, {"Metz - Brest", "900", "1800"}}));
  EXPECT_EQ(s.titre, "Spectateurs ");
  // The players' ratings are each club's own: the away club is listed, by its name alone.
  const Resultat n = rechjournee(notationglobale, equipes);
  EXPECT_EQ(n.lignes.size(), 3);
  EXPECT_EQ(n.lignes[1], (QStringList{"Lens", "60", ""}));
  const Resultat c = rechjournee(entraineurs, equipes);
  EXPECT_EQ(c.lignes, (QVector<QStringList>{{"Dupont", "Nice"}, {"Dupont", "Lens"}}));
  EXPECT_EQ(lignetotaux(entraineurs, c.somme, c.nombre), "");
}

TEST(FiguresEquipes, LigneDesTotaux) {
  // The means are rounded to two decimals or not according to the subject: 2469 / 2 gives 1 234,50
  // and 7 / 2 gives 3,50. For stades the line stays empty even with a count of 4.
  struct Cas {
    int sujet;
    double somme;
    int nombre;
    const char* ligne;
  } cas[] = {
      {recettes, 2469, 2, "Soit une moyenne de 1 234,50 F par match"},
      {notationmatchs, 13, 2, "Soit une moyenne de 6,50 par match"},
      {coupsfrancs, 7, 2, "Total : 7 Coups francs soit une moyenne de 3,50 par match"},
      {horsjeu, 3, 1, "Total : 3 Hors jeu soit une moyenne de 3,00 par match"},
      {stades, 0, 4, ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.sujet);
    EXPECT_EQ(lignetotaux(c.sujet, c.somme, c.nombre), QString::fromUtf8(c.ligne));
  }
}

}  // namespace essaisfigures
