// The searches of the match sheet window without the window: a player's
// route with its totals and filter, the search by category and the referees,
// on the four-day season of saison.h.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <map>

#include "core/globales.h"
#include "matchsheets/arbitres.h"
#include "matchsheets/menusfeuille.h"
#include "matchsheets/parcours.h"
#include "matchsheets/recherchescategorie.h"
#include "tests/matchsheets/saison.h"

namespace {

using lignesrecherche::Ligne;

// The searches run directly on the season's records. They take the club both as a number and as a
// name, so 1 and LENS have to go together in each call.
class Recherches : public fixtures::TestChampionnat {
 protected:
  void SetUp() override {
    fixtures::TestChampionnat::SetUp();
    saison::ouvrir(saison::championnat(), d.racine(), 1);
  }
  // lieu 0 keeps each match and 1 the home ones only. The base is the scale printed after a
  // rating, as in "7/10", and the length of 90 minutes is what playing times are worked out from.
  static parcours::Resultat route(int lieu = 0) {
    parcours::Options o;
    o.premier = 1;
    o.dernier = 4;
    o.lieu = lieu;
    o.base = "10";
    o.dureechampionnat = 90;
    return parcours::rechj2("MARTIN P.", 1, "LENS", o);
  }
  static QStringList textes(const QVector<Ligne>& l) {
    QStringList t;
    for (const Ligne& x : l) t << x.texte;
    return t;
  }
};

// Returns the first line with exactly this text, or null. The pointer leads into the caller's
// vector and holds only while that vector is alive and unchanged.
const Ligne* trouver(const QVector<Ligne>& lignes, const QString& texte) {
  for (const Ligne& l : lignes)
    if (l.texte == texte) return &l;
  return nullptr;
}

TEST_F(Recherches, LeParcoursJourParJourAvecSesLignesEtSesStyles) {
  const parcours::Resultat r = route();
  const QString but = QString::fromUtf8("But marqué du droit à la 35ème Mn sur passe de Durand J.");
  // The four days cover the main cases: off injured at the 60th minute, so 60 played; no score, so
  // no details; not on the sheet, with an assist still reported; on at the 1st minute, so 90 - 1 =
  // 89 played. Scores put the home side first, which is why the away win reads "1 à 3".
  const QStringList attendu = {
      QString::fromUtf8("1ère  journée du Samedi 7 Septembre 2002"),
      QString::fromUtf8("Match gagné 2 à 1 à domicile contre Nice"),
      QString::fromUtf8("(Match joué à 15h30)"),
      QString::fromUtf8("Titulaire (N° 10)  (Capitaine)     (7/10)"),
      QString::fromUtf8("Sortie sur blessure à la 60ème Mn"),
      QString::fromUtf8("Carton Jaune à la 20ème Mn  (Insultes)"),
      QString::fromUtf8("Carton Jaune à la 50ème Mn"),
      but,
      QString::fromUtf8("60 mn de jeu pour ce match"),
      QString(),
      QString::fromUtf8("2 ème  journée du Samedi 14 Septembre 2002"),
      QString::fromUtf8("Match non joué"),
      QString(),
      QString::fromUtf8("3 ème  journée du Samedi 21 Septembre 2002"),
      QString::fromUtf8("Match gagné 1 à 3 à l'extérieur contre Nice"),
      QString::fromUtf8("Absent de la feuille de match"),
      QString::fromUtf8("Passe décisive à la 35 ème minute pour Durand J."),
      QString(),
      QString::fromUtf8("4 ème  journée du Samedi 28 Septembre 2002"),
      QString::fromUtf8("Match perdu 0 à 1 à domicile contre Metz"),
      QString::fromUtf8("Entrée à la 1ère Mn"),
      QString::fromUtf8("89 mn de jeu pour ce match"),
      QString(),
  };
  EXPECT_EQ(textes(r.lignes), attendu);

  const Ligne& entete = r.lignes[0];
  EXPECT_EQ(entete.couleur, lignesrecherche::bleuclair);
  // The heading is ruled above and the result below, so the two lines form one shaded block at the
  // top of each day.
  EXPECT_TRUE(entete.gras && entete.fond && entete.regledessus && !entete.regledessous);
  EXPECT_EQ(entete.alignement, 2);
  EXPECT_EQ(entete.hauteur, 300);
  const Ligne& resultat = r.lignes[1];
  EXPECT_TRUE(resultat.fond && resultat.regledessous && !resultat.gras);
  EXPECT_EQ(resultat.hauteur, 250);
  const Ligne* jaune = trouver(r.lignes, QString::fromUtf8("Carton Jaune à la 50ème Mn"));
  EXPECT_TRUE(jaune->gras);
  EXPECT_EQ(jaune->couleur, lignesrecherche::noir);
  EXPECT_EQ(trouver(r.lignes, but)->couleur, lignesrecherche::bleuclair);
  EXPECT_TRUE(trouver(r.lignes, QString::fromUtf8("Match non joué"))->regledessus);
  // A day ends with an empty line of height 100, the spacer between days.
  EXPECT_EQ(r.lignes.back().hauteur, 100);

  // Matches counted 3 (day 2 has no score), 90 minutes each; 60 + 0 + 89 played.
  const parcours::Totaux& t = r.totaux;
  // Keys are the rows of the totals, counted from 1, each with its value and its ratio. Row 12 is
  // 3 matches of 90 minutes, 270, and row 1 is 60 + 0 + 89 = 149, so 149 / 270 gives 55,19%. One
  // match out of three gives 33,33%.
  const std::map<int, std::pair<const char*, const char*>> g3 = {
      {1, {"149", "55,19%"}}, {2, {"1", "33,33%"}}, {3, {"1", "1"}},      {4, {"1", ""}},
      {5, {"1", "33,33%"}},   {6, {"1", "33,33%"}}, {7, {"2", ""}},       {8, {"0", ""}},
      {9, {"1", "0,50%"}},    {10, {"1", ""}},      {11, {"1", "50,00%"}}, {12, {"270", ""}},
      {13, {"7,00 sur 10", ""}}};
  for (const auto& [ligne, cellules] : g3) {
    SCOPED_TRACE(ligne);
    EXPECT_EQ(t.valeur[size_t(ligne - 1)], QString::fromUtf8(cellules.first));
    EXPECT_EQ(t.rapport[size_t(ligne - 1)], QString::fromUtf8(cellules.second));
  }
  EXPECT_EQ(t.stats, QString::fromUtf8("Stats sur 3 matchs joués."));
}

TEST_F(Recherches, LeFiltreDeLieuOteLeJourDeLaListeEtDeTousLesTotaux) {
  const parcours::Resultat r = route(1);
  for (const Ligne& l : r.lignes) EXPECT_FALSE(l.texte.startsWith(QString::fromUtf8("3 ème journée")));
  // This line belongs to day 3, the away match, so it must go with the day.
  EXPECT_FALSE(textes(r.lignes).contains(QString::fromUtf8("Absent de la feuille de match")));
  EXPECT_EQ(r.totaux.stats, QString::fromUtf8("Stats sur 2 matchs joués."));
  EXPECT_EQ(r.totaux.valeur[4], "0");   // bench
  EXPECT_EQ(r.totaux.valeur[9], "0");   // the assist of day 3
  // Days 1 and 4 are left, so 2 matches of 90 minutes.
  EXPECT_EQ(r.totaux.valeur[11], "180");
  // A route over no day: every quotient without its divisor stays empty.
  parcours::Options o;
  // The first day is after the last, so the loop over the days has nothing to visit.
  o.premier = 3;
  o.dernier = 2;
  o.base = "10";
  const parcours::Resultat vide = parcours::rechj2("MARTIN P.", 1, "LENS", o);
  EXPECT_TRUE(vide.lignes.isEmpty());
  // Only the unit is printed when there is nothing to divide by, here and for the average rating
  // below.
  EXPECT_EQ(vide.totaux.rapport[0], "%");
  EXPECT_EQ(vide.totaux.valeur[12], " sur 10");
}

TEST(FiltreParcours, GardeLesJoursQuiContiennentLeMot) {
  // Three days: heading, result, a line, a spacer each; rows 1 to 12.
  auto jours = [](const QString& l1, const QString& l2, const QString& l3) {
    // Each day makes four rows, so day n starts on row 4n - 3. The flag is true for the heading
    // and the result, which belong to the day's frame, and false for the rows below them.
    QVector<QPair<QString, bool>> v;
    for (const QString& l : {l1, l2, l3}) v << qMakePair(QStringLiteral("journée"), true)
                                           << qMakePair(QStringLiteral("Match gagné"), true) << qMakePair(l, false)
                                           << qMakePair(QString(), false);
    return v;
  };
  // Turns one hidden flag per row into the numbers of the rows still shown, counted from 1.
  auto montrees = [](const QVector<bool>& cachees) {
    QVector<int> v;
    for (int i = 0; i < cachees.size(); ++i)
      if (!cachees[i]) v << i + 1;
    return v;
  };
  const struct {
    const char* quoi;
    QVector<QPair<QString, bool>> lignes;
    const char* mot;
    QVector<int> montrees;
  } cas[] = {
      {"days 1 and 3", jours("Carton Jaune", "Titulaire", "Carton Jaune"), "Jaune", {1, 2, 3, 9, 10, 11, 12}},
      {"no row", jours("Titulaire", "Titulaire", "Titulaire"), "Jaune", {}},
      {"another case", jours("Sortie sur carton Rouge", "ROUGE", "Titulaire"), "rouge", {}},
      {"the last day alone", jours("Titulaire", "Titulaire", "Sortie sur carton rouge"), "rouge", {9, 10, 11, 12}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.quoi);
    // A day is shown when one of its rows holds the word, in the same case: "Rouge" and "ROUGE" do
    // not answer to "rouge". With days 1 and 3 kept, the spacer on row 4 is hidden while the one
    // on row 12 stays, giving 1 to 3 and 9 to 12.
    EXPECT_EQ(montrees(parcours::lignescachees(c.lignes, QString::fromUtf8(c.mot))), c.montrees);
  }
}

TEST_F(Recherches, SortiesEntreesRemplacantsSelonLesFiltres) {
  using recherchescategorie::rechd;
  const QString martin = QString::fromUtf8("MARTIN P. à la 60ème Mn sur blessure");
  const QString leroy = QString::fromUtf8("LEROY A. à la 45ème Mn sur carton rouge");
  const QString blanc = QStringLiteral("BLANC R.");
  // Code 0 lists exits, 1 entries, 2 substitutes and 4 red cards; mitemps is 0 for the whole
  // match, 1 or 2 for a half. An exit on a red card counts only when asked for. Minute 45 is in
  // the first half, and so is BLANC R., who has no minute. Substitutes ignore the half.
  const struct {
    const char* quoi;
    int code, mitemps;
    bool rouges;
    QStringList lignes;
  } cas[] = {
      {"without red cards", 0, 0, false, {martin, blanc}},
      {"with red cards", 0, 0, true, {martin, leroy, blanc}},
      {"first half", 0, 1, true, {leroy, blanc}},
      {"second half", 0, 2, true, {martin}},
      {"entries", 1, 0, false, {QString::fromUtf8("PETIT L. à la 60ème Mn")}},
      {"substitutes, any half", 2, 2, false, {QString::fromUtf8("PETIT L. (N° 14)"), QStringLiteral("ROUX")}},
      {"red cards", 4, 0, false, {QString::fromUtf8("LEROY A. à la 45ème Mn  (Insultes)")}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.quoi);
    recherchescategorie::Options o;
    o.premier = 1;
    o.dernier = 1;
    o.mitemps = c.mitemps;
    o.cartonsrouges = c.rouges;
    const auto r = rechd(c.code, 1, "LENS", o);
    // Stops here if lines are missing, as the checks below index the list directly.
    ASSERT_GE(r.lignes.size(), 4);
    EXPECT_EQ(r.lignes[0].texte, QString::fromUtf8("1ère  journée du Samedi 7 Septembre 2002  (%1)").arg(c.lignes.size()));
    EXPECT_EQ(r.lignes[0].hauteur, 400);
    EXPECT_EQ(r.lignes[1].texte, QString::fromUtf8("Contre Nice à domicile  (Gagné  2 - 1)"));
    QStringList lignes;
    // The entries start at index 3, after the heading, the result and one more line, and end
    // before the closing line.
    for (int i = 3; i < r.lignes.size() - 1; ++i) lignes << r.lignes[i].texte;
    EXPECT_EQ(lignes, c.lignes);
    EXPECT_EQ(r.total, c.lignes.size());
    // Indexed by day number, so the count of day 1 is at 1.
    EXPECT_EQ(r.parjour[1], c.lignes.size());
  }
  // An away win by three goals to one, goals home first; a day without entry writes nothing.
  recherchescategorie::Options o;
  o.premier = 1;
  o.dernier = 4;
  const auto r = rechd(0, 1, "LENS", o);
  QStringList resultats;
  // Only result lines begin with "Contre", so this keeps one line for each day written.
  for (const Ligne& l : r.lignes)
    if (l.texte.startsWith(QStringLiteral("Contre"))) resultats << l.texte;
  EXPECT_EQ(resultats, QStringList({QString::fromUtf8("Contre Nice à domicile  (Gagné  2 - 1)"),
                                    QString::fromUtf8("Contre Nice à l'extérieur  (Gagné  1 - 3)"),
                                    QString::fromUtf8("Contre Metz à domicile  (Perdu  0 - 1)")}));
  EXPECT_EQ(r.total, 4);
}

TEST_F(Recherches, CartonsJaunesDeTousLesClubsUneRaisonEnPlusCompteUneFois) {
  recherchescategorie::Options o;
  o.premier = 1;
  o.dernier = 4;
  // With all clubs, each name is followed by its club, and the heading has no result line under
  // it, since the day covers several matches.
  o.tousclubs = true;
  const auto r = recherchescategorie::rechd(3, 1, "LENS", o);
  QStringList t;
  for (const Ligne& l : r.lignes) t << l.texte;
  // A reason goes on its own line under the card, and a card without one is followed directly by
  // the spacer. The heading counts cards, not lines, hence 3.
  const QStringList attendu = {QString::fromUtf8("1ère  journée du Samedi 7 Septembre 2002  (3)"),
                               QString(),
                               QString::fromUtf8("MARTIN P.  (Lens)  à la 20ème Mn"),
                               QStringLiteral("Insultes"),
                               QString::fromUtf8("MARTIN P.  (Lens)  à la 50ème Mn"),
                               QString(),
                               QString::fromUtf8("ZIDANE  (Nice)  à la 30ème Mn"),
                               QStringLiteral("Bagarre"),
                               QString(),
                               QString()};
  EXPECT_EQ(t, attendu);
  // The heading is taller than the 400 of a single club's, and ruled on both sides.
  EXPECT_EQ(r.lignes[0].hauteur, 600);
  EXPECT_TRUE(r.lignes[0].regledessus && r.lignes[0].regledessous);
  EXPECT_EQ(r.total, 3);
  EXPECT_EQ(r.parjour[1], 3);
}

TEST_F(Recherches, ArbitresUneFoisParJourEtLaMoyenneDesNotes) {
  arbitres::Options o;
  o.premier = 1;
  o.dernier = 4;
  o.tousclubs = true;
  o.base = "10";
  const auto liste = arbitres::recharb(arbitres::tous, 1, "LENS", o);
  QStringList t;
  for (const Ligne& l : liste.lignes) t << l.texte;
  // The two sheets of Lens - Nice name Dupont: he counts once, with Lens' rating.
  const QStringList attendu = {QString::fromUtf8("1ère  journée du Samedi 7 Septembre 2002"),
                               QString(),
                               QStringLiteral("Dupont   (6/10)"),
                               QStringLiteral("Lens  2 - 1  Nice   (6/10)"),
                               QString::fromUtf8("(Match joué à 15h30)"),
                               QString(),
                               QStringLiteral("Dupuis"),
                               QStringLiteral("Metz  0 - 0  Brest"),
                               QString(),
                               QString::fromUtf8("3 ème  journée du Samedi 21 Septembre 2002"),
                               QString(),
                               QStringLiteral("Dupont   (8/10)"),
                               QStringLiteral("Nice  1 - 3  Lens   (8/10)"),
                               QString()};
  EXPECT_EQ(t, attendu);
  // Dupont on day 1, Dupuis on day 1 and Dupont on day 3: a referee counts again on another day,
  // but not for the second sheet of the same match.
  EXPECT_EQ(liste.occurrences, 3);
  EXPECT_EQ(liste.lignes[0].hauteur, 450);
  EXPECT_EQ(liste.lignes[2].couleur, lignesrecherche::rougeclair);
  // The average is taken over the ratings given, (6 + 8) / 2 = 7, and leaves out Dupuis, who has
  // none.
  EXPECT_EQ(liste.bilan(), QString::fromUtf8("\r\nTrouvés:\r\n3 Occurrences\r\n\r\n  Moyenne des notes: 07,00  \r\n"));

  // By the beginning of the name: both referees.
  const auto dup = arbitres::recharb("DUP", 1, "LENS", o);
  // "DUP" in capitals finds both Dupont and Dupuis, so the count is the same as for all referees.
  EXPECT_EQ(dup.occurrences, 3);
  EXPECT_TRUE(dup.lignes[2].gras);
  // No rating given.
  o.tousclubs = false;
  // Narrowed to day 2 and one club, where no rating exists: the average must then print as a plain
  // 0 instead of dividing by zero.
  o.premier = o.dernier = 2;
  EXPECT_TRUE(arbitres::recharb(arbitres::tous, 1, "LENS", o).bilan().endsWith(QStringLiteral("notes: 0  \r\n")));
  // The name is trimmed before it goes into the title.
  EXPECT_EQ(arbitres::titre(" Dupont "), QString::fromUtf8("Matchs arbitrés par Dupont"));
}

TEST_F(Recherches, LaMoyenneDAgeLitLaFeuilleStockeeEtSignaleLesDatesManquantes) {
  // Day 1: Martin (born 1980) and Leroy (no date) start; Petit (born 1990) is a substitute.
  const menusfeuille::Age a = menusfeuille::moy("01/01/2000", 1, 1);
  // The average covers Martin and Petit only, about 20 and 10 years old on that date, which gives
  // a little under 15. Leroy is left out, since a missing date taken as an age would distort it.
  EXPECT_EQ(a.moyenne, QStringLiteral("14 ans 09 mois 08 jours"));
  // Petit is the one substitute counted.
  EXPECT_EQ(a.nbremplacantsmoy, 1);
  // The note names the player left out and gives the number of players the average really rests
  // on.
  EXPECT_EQ(a.messagemoy, QString::fromUtf8("La date de naissance de LEROY A. n'a pas été inscrite.\r\n\r\nCalculs sur 2 joueurs."));
  const QString m = menusfeuille::messageage("07/09/2002", a, "01/01/2000", a, 3);
  EXPECT_TRUE(m.contains(QString::fromUtf8("3 titulaires et 1 remplaçant(s)\r\n\r\n\r\nLa date")));
  // Nobody with a date: an empty age, no note.
  const menusfeuille::Age vide = menusfeuille::moy("01/01/2000", 1, 4);
  // With no age to average the text is empty, not an age of zero.
  EXPECT_TRUE(vide.moyenne.isEmpty());
}

}  // namespace
