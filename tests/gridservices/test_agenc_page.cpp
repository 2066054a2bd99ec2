// The match-day page composed as a description: block places, texts,
// styles, backgrounds and frames, from data given in each case.
#include <gtest/gtest.h>

#include "gridservices/agenc_page.h"

namespace {

using agencpage::Entree;
using agencpage::Page;

// The order matters: it is also that of the standings, where NICE gets 10 points, LENS 9 and so on
// down to NANTES with 5.
const QStringList equipespage = {"NICE", "LENS", "METZ", "BREST", "LYON", "NANTES"};

JournRec matchpage(const QString& dom, const QString& ext, const QString& bd = {}, const QString& be = {},
                   const QString& date = {}) {
  JournRec j;
  j.datetexte = date;
  j.equipedom = dom;
  j.equipeext = ext;
  j.butsdom = bd;
  j.butsext = be;
  return j;
}

// Six teams, three matches a day, ten days; the defaults of a new championship.
Entree entreepage() {
  Entree e;
  // The options are read by position. The cases below switch 1 for the second day, 2 for the
  // scorers, 3 for their ranking, 6 for own goals, and 9 and 10 for yellow and red cards.
  e.options = {true, true, true, false, false, false, true, false, false, false, false};
  e.ordreblocs = 2;
  e.journee = 2;
  e.nbjournees = 10;
  e.derjournee = 10;
  e.nbequipes = 6;
  // The second day is text, as typed in its box, and the composer turns it into a number.
  e.jour2 = "3";
  e.couleurbordure = 0xC0C000;
  e.entetes = {"Pts", "J", "G", "N", "P", "BP", "BC", "Diff"};
  // Called with a day number, so the same function serves both days of the page. Scores are text
  // too, since a forfeit is stored as "F" or "FG" instead of a number.
  e.matchs = [](int d) {
    const QString date = d == 2 ? "Samedi 14 Septembre 2002" : QString("Dimanche %1 Octobre 2002").arg(d);
    return QVector<JournRec>({matchpage("NICE", "LENS", "2", "1", date), matchpage("METZ", "BREST", "F", "3", date),
                              matchpage("LYON", "NANTES", "FG", "0", date)});
  };
  for (const QString& n : equipespage) {
    ClassemRec t;
    // Names are padded to 25 characters, yet the page is expected to show "Nice" with no trailing
    // blanks.
    t.nomequipe = n.leftJustified(25);
    t.points = int16_t(10 - e.classement.size());
    e.classement.push_back(t);
  }
  return e;
}

// A frame counts only if its range and its sides are both exactly those asked for; a wider frame
// around the same cells is not a match. Ranges are given as first column, first row, last column,
// last row.
bool aborder(const Page& p, agencpage::Plage z, int cotes) {
  return std::any_of(p.bordures.begin(), p.bordures.end(),
                     [&](const agencpage::Bordure& b) { return b.p == z && b.cotes == cotes; });
}

TEST(PageAgenc, DispositionDUneNouvellePageDe6Equipes) {
  Page p = agencpage::agencer(entreepage());
  EXPECT_EQ(p.texte(3, 2), "2 ème Journée du Samedi 14 Septembre 2002");
  ASSERT_FALSE(p.fusions.empty());
  EXPECT_EQ(p.fusions[0].col, 3);
  EXPECT_EQ(p.fusions[0].nbcols, 8);
  EXPECT_EQ(p.texte(3, 3), "Nice");
  EXPECT_EQ(p.texte(3, 5), "Lyon");
  EXPECT_EQ(p.texte(4, 4), "F");   // a forfeit as stored
  EXPECT_EQ(p.texte(4, 5), "FG");  // a withdrawn team
  // The heading is on row 2 and the matches on rows 3 to 5; one row is left free, so the second
  // day starts on row 7. Its matches end on row 10, and in the same way the standings start on row
  // 12.
  EXPECT_EQ(p.lignejournee2, 7);
  EXPECT_EQ(p.texte(3, 7), "3 ème Journée du Dimanche 3 Octobre 2002");
  EXPECT_EQ(p.texte(6, 10), "Nantes");
  EXPECT_EQ(p.texte(3, 12), "Equipes    ");
  EXPECT_EQ(p.texte(4, 12), "Pts");
  EXPECT_EQ(p.texte(11, 12), "Diff");
  // The column after Diff stays empty because penalties are off.
  EXPECT_EQ(p.texte(12, 12), "");
  for (int r = 13; r <= 18; ++r) EXPECT_EQ(p.texte(2, r), QString::number(r - 12));
  EXPECT_EQ(p.texte(3, 13), "Nice");
  EXPECT_EQ(p.texte(4, 13), "10");
  EXPECT_EQ(p.lignes, 21);
  EXPECT_TRUE(p.colonnesbuteurs);
  EXPECT_EQ(p.cellule(3, 2)->style, 1);
  EXPECT_EQ(p.cellule(4, 3)->style, 2);
  EXPECT_EQ(p.cellule(4, 13)->style, 17);
  EXPECT_TRUE(aborder(p, {6, 3, 10, 5}, 16));
  EXPECT_TRUE(aborder(p, {2, 12, 11, 18}, 16));

  Entree premier = entreepage();
  // With order 1 the standings come first: heading on row 7, teams on rows 8 to 13, a free row,
  // then the second day on row 15.
  premier.ordreblocs = 1;
  p = agencpage::agencer(premier);
  EXPECT_EQ(p.texte(3, 7), "Equipes    ");
  EXPECT_EQ(p.lignejournee2, 15);

  Entree seul = entreepage();
  // With all options off only the displayed day is left, ending on row 5.
  seul.options = {};
  p = agencpage::agencer(seul);
  EXPECT_FALSE(p.colonnesbuteurs);
  EXPECT_EQ(p.lignes, 8);  // three rows after the last match row
}

TEST(PageAgenc, DeuxiemeJourneeEtLibelles) {
  struct Cas {
    const char* tx;
    // The comma is the decimal mark and the value is rounded: " 4,6" gives 5. Empty text, letters
    // and a number too large to hold give 0, while a negative number is returned as it is.
    int attendu;
  } cas[] = {{"3", 3}, {" 4,6", 5}, {"", 0}, {"abc", 0}, {"99999999999999999999", 0}, {"-2", -2}};
  for (const Cas& c : cas) EXPECT_EQ(agencpage::numerojour2(c.tx), c.attendu) << c.tx;
  // The second day is the one after the displayed day, or the one before it when that is the last:
  // 3 for day 2 of 10, 9 for day 10 of 10. A single day has no neighbour and gives 0.
  EXPECT_EQ(agencpage::initx(2, 10), 3);
  EXPECT_EQ(agencpage::initx(10, 10), 9);
  EXPECT_EQ(agencpage::initx(1, 1), 0);
  EXPECT_EQ(agencpage::libellebuteursjour(2), "Afficher les buteurs de la 2 ème journée");
  EXPECT_EQ(agencpage::libelleclassementjour(5), "Classement des buteurs à la journée affichée  (5)");
  // No second block for the displayed day itself, for a day outside 1 to 10, or for a number that
  // cannot be read: its row stays 0.
  for (const char* tx : {"2", "0", "11", "99999999999999999999"}) {
    Entree e = entreepage();
    e.jour2 = tx;
    EXPECT_EQ(agencpage::agencer(e).lignejournee2, 0) << tx;
  }
}

TEST(PageAgenc, PenalitesTraitsEtEquipeSuivie) {
  Entree e = entreepage();
  // Without the second day the standings move up to row 7, with the teams on rows 8 to 13.
  e.options[1] = false;
  e.options[4] = true;
  e.options[7] = true;
  e.penalites = true;
  e.traitspossibles = true;
  e.promus = 1;
  e.relegues = 2;
  e.couleurtrait = 0x0000C0;
  e.styletrait = 2;
  // The third team, METZ, stands on row 10. Its penalty is bold and the empty cell of LENS above
  // is plainly not bold; the defaults given to value_or() make a missing setting fail in both
  // checks.
  e.classement[2].penalites = 3;
  e.nomsuivie = "LENS";
  const Page p = agencpage::agencer(e);
  EXPECT_EQ(p.lignedebut, 7);
  EXPECT_EQ(p.texte(12, 7), "PE");
  EXPECT_EQ(p.texte(12, 10), "3");
  EXPECT_TRUE(p.cellule(12, 10)->gras.value_or(false));
  EXPECT_FALSE(p.cellule(12, 9)->gras.value_or(true));
  EXPECT_TRUE(aborder(p, {2, 7, 12, 13}, 16));
  // Collects the rows of the lines drawn across the whole table, told from the frames by their
  // colour, style and side.
  std::vector<int> traits;
  for (const auto& b : p.bordures)
    if (b.couleur == 0x0000C0 && b.style == 2 && b.cotes == 4 && b.p.col == 2 && b.p.col2 == 12) traits.push_back(b.p.row);
  // Under the one promoted team (7 + 1 + 1) and above the two relegated (7 + 6 - 2 + 1).
  EXPECT_EQ(traits, std::vector<int>({9, 12}));
  // LENS plays away on row 3: its background covers columns 6 to 10; in the standings its cell only.
  EXPECT_EQ(p.cellule(6, 3)->style, 6);
  EXPECT_EQ(p.cellule(3, 3)->style, 0);
  // LENS is second, so its standings cell is on row 8 + 1 = 9. Both backgrounds must match their
  // range exactly.
  bool fondext = false, fondclass = false;
  for (const auto& f : p.fonds) {
    if (f.echantillon == 14 && f.p == agencpage::Plage{6, 3, 10, 3}) fondext = true;
    if (f.echantillon == 14 && f.p == agencpage::Plage{3, 9, 3, 9}) fondclass = true;
  }
  EXPECT_TRUE(fondext);
  EXPECT_TRUE(fondclass);

  // The promoted and relegated counts are still set here; the one flag is enough to drop both
  // lines.
  Entree sanstrait = e;
  sanstrait.traitspossibles = false;
  const Page q = agencpage::agencer(sanstrait);
  EXPECT_EQ(std::count_if(q.bordures.begin(), q.bordures.end(), [](const agencpage::Bordure& b) { return b.couleur == 0x0000C0; }), 0);
}

// Each goal is a name, a minute and a nature. A minute of 0 means none is known, and the page then
// shows the name alone; in these cases nature 9 marks an own goal.
ButRec butspage(const QString& lieu, const std::vector<std::tuple<QString, int, int>>& buts) {
  ButRec r;
  r.vider();
  r.lieu = lieu;
  for (size_t i = 0; i < buts.size(); ++i) {
    r.buteurs[i] = std::get<0>(buts[i]);
    r.minutes[i] = int16_t(std::get<1>(buts[i]));
    r.natures[i] = int16_t(std::get<2>(buts[i]));
  }
  return r;
}

TEST(PageAgenc, ButeursClassementEtCartons) {
  Entree e = entreepage();
  e.options = {false, false, true, true, false, false, false, false, false, true, true};
  e.derjournee = 2;
  // One record per day, day 1 first. The third lies after derjournee, so APRES must not appear in
  // the ranking.
  e.buts = QVector<ButRec>({butspage("E", {{"MARTIN", 10, 2}, {"DURAND", 0, 2}}),
                            butspage("D", {{"LEROY", 67, 2}, {"LEROY", 0, 2}, {"LEROY", 80, 9}, {"DURAND", 1, 2}}),
                            butspage("E", {{"APRES", 5, 2}})});
  const Page p = agencpage::agencer(e);
  EXPECT_EQ(p.texte(14, 2), "Buteurs");
  EXPECT_EQ(p.texte(14, 3), "Leroy   à la 67 ème mn");
  EXPECT_EQ(p.texte(14, 4), "Leroy");
  EXPECT_EQ(p.texte(14, 5), "Leroy   à la 80 ème mn");  // an own goal under the name stored for it
  EXPECT_EQ(p.texte(14, 6), "Durand   à la 1ère mn");
  // The ranking three rows below, to derjournee: DURAND (1 away) before LEROY, both on 2.
  EXPECT_EQ(p.texte(14, 9), "Classement buteurs");
  QStringList classement;
  // The scorers end on row 6, so the ranking's heading is on row 9 and its entries start on row
  // 10. LEROY has 2 and not 3, as his goal at 80 is an own goal.
  for (int r = 10; !p.texte(14, r).isEmpty(); ++r) classement << p.texte(14, r) + " " + p.texte(16, r);
  EXPECT_EQ(classement, QStringList({"Durand 2", "Leroy 2", "Martin 1"}));
  EXPECT_TRUE(p.cellule(16, 10)->gras.value_or(false));

  Entree csc = e;
  // With own goals on, the totals stay as they were and the own goal gets an entry of its own,
  // marked "(csc)".
  csc.options[6] = true;
  const Page q = agencpage::agencer(csc);
  QStringList aveccsc;
  for (int r = 10; !q.texte(14, r).isEmpty(); ++r) aveccsc << q.texte(14, r) + " " + q.texte(16, r);
  EXPECT_EQ(aveccsc, QStringList({"Durand 2", "Leroy 2", "Martin 1", "Leroy (csc) 1"}));
  // No sheets or players: no cards block.
  EXPECT_EQ(p.premierelignecartons, 0);
}

TEST(PageAgenc, LesButeursDeLaSecondeJourneeSousCeuxDuJourQuandIlsLaRejoignent) {
  Entree e = entreepage();
  e.options = {true, true, true, false, false, true, false, false, false, false, false};
  e.derjournee = 3;
  std::vector<std::tuple<QString, int, int>> beaucoup;
  for (int i = 0; i < 3; ++i) beaucoup.push_back({QString("PEU%1").arg(i), 0, 2});
  // The empty first record holds the place of day 1, as the position in the list gives the day.
  // Three scorers fill rows 3 to 5 and leave row 7 free for the second block.
  e.buts = QVector<ButRec>({ButRec(), butspage("D", beaucoup), butspage("D", {{"SECOND", 0, 2}})});
  Page p = agencpage::agencer(e);
  EXPECT_EQ(p.texte(14, 7), "Buteurs");  // on the second day's heading row
  EXPECT_EQ(p.texte(14, 8), "Second");
  // Ten scorers now fill rows 3 to 12, past the second day's heading on row 7, so its scorers are
  // pushed down to row 13.
  for (int i = 3; i < 10; ++i) beaucoup.push_back({QString("BUTEUR%1").arg(i), 0, 2});
  e.buts = QVector<ButRec>({ButRec(), butspage("D", beaucoup), butspage("D", {{"SECOND", 0, 2}})});
  p = agencpage::agencer(e);
  EXPECT_EQ(p.texte(14, 12), "Buteur9");  // the displayed day's last scorer
  EXPECT_EQ(p.texte(14, 13), "Buteurs");  // the second day's block below it
  EXPECT_EQ(p.texte(14, 14), "Second");

  Entree code = entreepage();
  // Counter columns start at column 4, so codes[1] rules column 5 and codes[2] column 6.
  code.codes[1] = 9;  // a counter code outside 0 to 7: an empty column
  code.codes[2] = 1;  // code 1 shows the matches played whatever its head
  code.classement[0].joues = 4;
  p = agencpage::agencer(code);
  EXPECT_EQ(p.texte(5, 13), "");
  EXPECT_EQ(p.texte(6, 13), "4");
  EXPECT_EQ(p.texte(6, 12), "G");
}

TEST(PageAgenc, CartonsJaunesEtRouges) {
  Entree e = entreepage();
  e.options = {false, false, false, false, false, false, false, false, false, true, true};
  e.derjournee = 2;
  // Only the first four places are filled; the blank ones must give no row.
  QVector<JoueursRec> joueurs(65);
  joueurs[0].nom = "DUPONT";
  joueurs[0].prenom = "Jean";
  joueurs[1].nom = "MARTIN";
  joueurs[2].nom = "BLANC";  // never booked: left out
  joueurs[3].nom = "LEROY";
  EquipRec j1, j2, j3;
  j1.vider();
  j2.vider();
  j3.vider();
  // The sheet writes the surname with an initial, which has to be matched with the player DUPONT,
  // Jean. Exit code C counts as a red card.
  j1.sortants[0] = "DUPONT J.";
  j1.codessortie[0] = "C";
  j1.avertis[0] = "MARTIN";
  j1.avertis[1] = "MARTIN";  // twice in one match
  j2.avertis[0] = "LEROY";
  j3.avertis[0] = "DUPONT";  // after derjournee
  e.feuilles = QVector<EquipRec>({j1, j2, j3});
  e.joueurs = joueurs;
  Page p = agencpage::agencer(e);
  EXPECT_EQ(p.texte(14, 2), "Cartons");
  EXPECT_EQ(p.texte(15, 2), "CJ");
  EXPECT_EQ(p.texte(16, 2), "CR");
  EXPECT_EQ(p.cellule(15, 2)->etiquette, "Oui");
  EXPECT_TRUE(p.cellule(16, 2)->verrou);
  QStringList lignes;
  for (int r = 3; r <= 5; ++r) lignes << p.texte(14, r) + "|" + p.texte(15, r) + "|" + p.texte(16, r);
  EXPECT_EQ(lignes, QStringList({"Martin|2|", "Leroy|1|", "Dupont J.||1"}));
  EXPECT_EQ(p.premierelignecartons, 3);
  EXPECT_EQ(p.dernierelignecartons, 5);

  // The red column keeps its place in column 16 when the yellow one is off.
  e.options[9] = false;  // red only: one column
  p = agencpage::agencer(e);
  EXPECT_EQ(p.texte(16, 2), "CR");
  EXPECT_EQ(p.texte(15, 2), "");
  EXPECT_EQ(p.texte(14, 3), "Dupont J.");
  EXPECT_EQ(p.texte(16, 3), "1");
}

}  // namespace
