// The standings computation: starting values, the rules of every kind of
// result, the options, the range and the progress display.
#include <gtest/gtest.h>

#include "core/globales.h"
#include "fixtures/championnat.h"
#include "standings/calculclassement.h"
#include "support/dossiertemp.h"

using fixtures::Championnat;
using fixtures::equipeLue;

namespace {

// Runs the standings computation on tiny championships written to a temporary folder, then reads
// the team records back from disk. A test describes teams and days, opens the championship, sets
// its options in the shared globals, computes a range of days and compares counters. The options
// are set after opening and before computing, since the computation takes them from the globals
// and not from arguments. Bilan and Cas serve the table of single matches; the later tests look at
// record fields, files and progress steps directly.
class Calcul : public fixtures::TestChampionnat {
 protected:
  // calculclassement takes the first day by reference and may correct it, so it needs a variable.
  // The corrected value is lost here; a test that checks it calls calculclassement itself.
  void calculer(int premier, int dernier, int mode = 0) {
    int16_t p = int16_t(premier);
    calculclassement(p, int16_t(dernier), int16_t(mode));
  }
  // The settings option "Des cartons jaunes et rouges": the record's first integer.
  static void cartonsActifs() { G().enrreglages.memoireseule().cartons() = 1; }
};

// The counters a case checks, for one team.
struct Bilan {
  // The case table fills these by position, so their order must not change: {3, 1, 1, 0, 0, 2, 1}
  // reads as 3 points, 1 played, 1 won, 0 drawn, 0 lost, 2 goals for, 1 against.
  int points, joues, gagnes, nuls, perdus, butspour, butscontre;
};

// Leaves out the goal difference, the home and away splits and the cards, so a case comparing two
// of these says nothing about them.
Bilan bilan(const ClassemRec& e) {
  return {e.points, e.joues, e.gagnes, e.nuls, e.perdus, e.butspour, e.butscontre};
}

// EXPECT_EQ needs this to compare two of them; a counter added to the struct has to be added here
// too, or its errors pass unseen.
bool operator==(const Bilan& a, const Bilan& b) {
  return a.points == b.points && a.joues == b.joues && a.gagnes == b.gagnes && a.nuls == b.nuls &&
         a.perdus == b.perdus && a.butspour == b.butspour && a.butscontre == b.butscontre;
}

// Lets GoogleTest print the counters by name when a comparison fails.
std::ostream& operator<<(std::ostream& o, const Bilan& b) {
  return o << "{pts " << b.points << ", J " << b.joues << ", G " << b.gagnes << ", N " << b.nuls << ", P "
           << b.perdus << ", BP " << b.butspour << ", BC " << b.butscontre << "}";
}

// A scale whose 18 values all differ, so that a wrong row or column shows.
std::array<int16_t, 18> baremeDistinct() {
  std::array<int16_t, 18> b{};
  // Gives 10 to 27. In the cases below an even index is the home side and an odd one the away
  // side: a home win earns b[0] = 10, an away defeat b[5] = 15.
  for (int i = 0; i < 18; ++i) b[size_t(i)] = int16_t(10 + i);
  return b;
}

struct Cas {
  const char* quoi;
  // Text, because a score can also be a code: F for a forfeit, P with an optional points value, FG
  // for a general forfeit, or empty.
  QString butsdom, butsext;
  int16_t tirsaubut;
  // Decides how a shoot-out is paid: with draws allowed the official scale gives 3 and 0 as for a
  // normal win, otherwise 2 and 1.
  bool nulsadmis;
  bool distinct;  // the scale of distinct values instead of the official one
  Bilan dom, ext;
};

}  // namespace

TEST_F(Calcul, UnMatchSelonSonResultat) {
  const Bilan rien{0, 0, 0, 0, 0, 0, 0};
  // "P-1" and "P12" give the penalised side -1 and 12 points, but it is still counted as beaten
  // with no goals. An empty side or an FG on either side leaves both teams uncounted. With the
  // distinct scale, a forfeiting away side gets 21 points and 23 goals for, while the winner's
  // goals against stay at 0.
  const std::vector<Cas> cas = {
      {"victoire a domicile", "2", "1", 0, true, false, {3, 1, 1, 0, 0, 2, 1}, {0, 1, 0, 0, 1, 1, 2}},
      {"nul", "1", "1", 0, true, false, {1, 1, 0, 1, 0, 1, 1}, {1, 1, 0, 1, 0, 1, 1}},
      {"forfait de l'exterieur", "2", "F", 0, true, false, {3, 1, 1, 0, 0, 2, 0}, {0, 1, 0, 0, 1, 0, 2}},
      {"forfait du domicile", "F", "3", 0, true, false, {0, 1, 0, 0, 1, 0, 3}, {3, 1, 1, 0, 0, 3, 0}},
      {"tapis vert sans points", "P", "3", 0, true, false, {0, 1, 0, 0, 1, 0, 3}, {3, 1, 1, 0, 0, 3, 0}},
      {"tapis vert -1", "P-1", "3", 0, true, false, {-1, 1, 0, 0, 1, 0, 3}, {3, 1, 1, 0, 0, 3, 0}},
      {"tapis vert 12, exterieur", "0", "P12", 0, true, false, {3, 1, 1, 0, 0, 0, 0}, {12, 1, 0, 0, 1, 0, 0}},
      {"tirs au but, nuls interdits", "5", "4", 1, false, false, {2, 1, 1, 0, 0, 5, 4}, {1, 1, 0, 0, 1, 4, 5}},
      {"tirs au but, nuls admis", "5", "4", 1, true, false, {3, 1, 1, 0, 0, 5, 4}, {0, 1, 0, 0, 1, 4, 5}},
      {"un cote vide", "3", "", 0, true, false, rien, rien},
      {"l'autre cote vide", "", "0", 0, true, false, rien, rien},
      {"forfait general", "FG", "", 0, true, false, rien, rien},
      {"forfait general des deux", "FG", "FG", 0, true, false, rien, rien},
      {"forfait general face a un score", "2", "FG", 0, true, false, rien, rien},
      // Each row and column of the scale in its place.
      {"bareme: victoire", "2", "1", 0, true, true, {10, 1, 1, 0, 0, 2, 1}, {15, 1, 0, 0, 1, 1, 2}},
      {"bareme: nul", "0", "0", 0, true, true, {12, 1, 0, 1, 0, 0, 0}, {13, 1, 0, 1, 0, 0, 0}},
      {"bareme: forfait ext", "2", "F", 0, true, true, {16, 1, 1, 0, 0, 2, 0}, {21, 1, 0, 0, 1, 23, 2}},
      {"bareme: forfait dom", "F", "3", 0, true, true, {20, 1, 0, 0, 1, 22, 3}, {17, 1, 1, 0, 0, 3, 22 - 22}},
      {"bareme: tapis vert", "P", "3", 0, true, true, {0, 1, 0, 0, 1, 0, 3}, {11, 1, 1, 0, 0, 3, 0}},
      {"bareme: tirs dom", "5", "4", 1, false, true, {24, 1, 1, 0, 0, 5, 4}, {27, 1, 0, 0, 1, 4, 5}},
      {"bareme: tirs ext", "4", "5", 1, false, true, {26, 1, 0, 0, 1, 4, 5}, {25, 1, 1, 0, 0, 5, 4}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    // The cases share one test, so the scale or the draw option of the previous case would
    // otherwise carry over.
    reinitialiserGlobales();
    Championnat ch({"NICE", "LENS"});
    ch.journee(1, {{"NICE", "LENS", c.butsdom, c.butsext, c.tirsaubut}});
    ch.ouvrir(d.racine());
    G().nulsadmis = c.nulsadmis ? -1 : 0;
    if (c.distinct) G().baremepoints = baremeDistinct();
    calculer(1, 1);
    EXPECT_EQ(bilan(equipeLue("NICE")), c.dom);
    EXPECT_EQ(bilan(equipeLue("LENS")), c.ext);
  }
}

TEST_F(Calcul, CompteursDomicileExterieurEtDifference) {
  Championnat ch({"NICE", "LENS"});
  ch.journee(1, {{"NICE", "LENS", "3", "1"}}).journee(2, {{"LENS", "NICE", "2", "2"}});
  ch.equipe("NICE").butspourplus = 4;  // a goal adjustment counts in the difference once a match is counted
  ch.ouvrir(d.racine());
  calculer(1, 2);
  const ClassemRec n = equipeLue("NICE");
  EXPECT_EQ(n.gagnesdom, 1);
  EXPECT_EQ(n.nulsext, 1);
  EXPECT_EQ(n.butspourdom, 3);
  EXPECT_EQ(n.butspourext, 2);
  EXPECT_EQ(n.butscontredom, 1);
  EXPECT_EQ(n.butscontreext, 2);
  EXPECT_EQ(n.butspour, 4 + 5);
  // Goals for are 4 adjusted + 3 + 2 = 9 and goals against 1 + 2 = 3, which gives 6.
  EXPECT_EQ(n.difference, 9 - 3);
  const ClassemRec l = equipeLue("LENS");
  EXPECT_EQ(l.perdusext, 1);
  EXPECT_EQ(l.nulsdom, 1);
  EXPECT_EQ(l.difference, -2);
}

TEST_F(Calcul, DomicileSeulementOuExterieurSeulement) {
  Championnat ch({"NICE", "LENS", "METZ", "BREST"});
  ch.journee(1, {{"NICE", "LENS", "2", "0"}, {"METZ", "BREST", "1", "1"}});
  ch.journee(2, {{"LENS", "METZ", "0", "3"}, {"BREST", "NICE", "2", "1"}});
  ch.ouvrir(d.racine());

  G().modedomext = 1;
  calculer(1, 2);
  for (const char* n : {"NICE", "LENS", "METZ", "BREST"}) {
    SCOPED_TRACE(n);
    const ClassemRec e = equipeLue(n);
    EXPECT_EQ(e.joues, 1);  // one home match each
    // These counters cannot go below zero here, so one sum of 0 proves that all five are 0.
    EXPECT_EQ(e.gagnesext + e.nulsext + e.perdusext + e.butspourext + e.butscontreext, 0);
  }
  EXPECT_EQ(equipeLue("NICE").points, 3);
  EXPECT_EQ(equipeLue("METZ").points, 1);

  G().modedomext = 2;
  // Computes again over the records just written: one match played, not two, shows that the home
  // results were cleared first.
  calculer(1, 2);
  EXPECT_EQ(equipeLue("NICE").joues, 1);
  EXPECT_EQ(equipeLue("NICE").points, 0);
  EXPECT_EQ(equipeLue("METZ").points, 3);
  EXPECT_EQ(equipeLue("METZ").gagnesdom + equipeLue("METZ").butspourdom, 0);
}

TEST_F(Calcul, ValeursDeDepart) {
  Championnat ch({"NICE", "LENS"});
  ClassemRec& n = ch.equipe("NICE");
  n.penalites = 3;
  n.bonus = 1;
  n.butspourplus = 5;
  n.butspourmoins = 1;
  n.butscontreplus = 2;
  n.butscontremoins = 7;
  n.equipeclub = 1;
  n.choixliste = 1002;
  n.reserve = 0x1234;
  n.equipesuivie = 1;
  n.joues = 9;  // counters of an earlier computation
  n.cartonsrouges = 4;
  n.gagnesdom = 2;
  ch.equipe("LENS").penalites = 3;
  ch.ouvrir(d.racine());
  G().bpequipe = 5;
  // Taken before the reset, to compare the bytes that must survive it. The ranges below exclude
  // their upper bound, so bytes 25 to 60 and 77 to 80 are left out of the comparison.
  const QByteArray avant = d.lire("CLASSEM.BRL");

  initclassement();

  const QByteArray apres = d.lire("CLASSEM.BRL");
  // Name, marks, list choice and adjustments: the same bytes.
  for (auto [de, a] : {std::pair{0, 25}, {61, 77}, {81, 85}})
    EXPECT_EQ(apres.mid(de, a - de).toHex(' '), avant.mid(de, a - de).toHex(' '));
  const ClassemRec e = equipeLue("NICE");
  // Bonus 1 less penalty 3.
  EXPECT_EQ(e.points, -2);
  EXPECT_EQ(e.butspour, 4);
  // The adjustments apply at once, here 2 - 7 = -5, and may go negative.
  EXPECT_EQ(e.butscontre, -5);
  // Stays 0 although the goals stand at 4 and -5, because no match has been counted yet.
  EXPECT_EQ(e.difference, 0);
  EXPECT_EQ(e.joues + e.gagnesdom + e.cartonsrouges, 0);
  EXPECT_EQ(equipeLue("LENS").points, -3);
  EXPECT_EQ(G().bpequipe, 0);
}

TEST_F(Calcul, BornesDeLaPlage) {
  Championnat ch({"NICE", "LENS"});
  ch.journee(1, {{"NICE", "LENS", "2", "1"}}).journee(2, {{"LENS", "NICE", "0", "1"}});
  ch.equipe("NICE").bonus = 2;
  ch.ouvrir(d.racine());
  G().nomequipe = "NICE";

  int16_t premier = 0;
  // Day 0 is raised to 1 in the caller's variable. NICE then has its bonus of 2 plus two wins at 3
  // points.
  calculclassement(premier, 2, 0);
  EXPECT_EQ(premier, 1);
  EXPECT_EQ(equipeLue("NICE").points, 2 + 6);
  EXPECT_EQ(G().journee, 2);
  // The computation leaves its last day current, with that day's file the open one.
  EXPECT_EQ(fichier(numero::journee).chemin(), d.chemin("JOURN02.BRL"));
  EXPECT_EQ(G().bpequipe, 3);
  EXPECT_EQ(G().bcequipe, 1);

  premier = 2;
  // A first day after the last counts no match but still resets: NICE falls from 8 points to its
  // bonus of 2, and the current team's goals return to 0.
  calculclassement(premier, 1, 0);
  const ClassemRec n = equipeLue("NICE");
  EXPECT_EQ(n.points, 2);
  EXPECT_EQ(n.joues, 0);
  EXPECT_EQ(equipeLue("LENS").joues, 0);
  EXPECT_EQ(G().bpequipe, 0);
  EXPECT_EQ(G().bcequipe, 0);
}

TEST_F(Calcul, ExemptNonTouche) {
  Championnat ch({"NICE", "LENS", "METZ"});
  ch.journee(1, {{"NICE", "LENS", "1", "0"}}).journee(2, {{"METZ", "NICE", "1", "1"}});
  ch.cartons("METZ", 1, 2, 1);  // METZ rests on day 1: its sheet of that day does not count
  ch.cartons("METZ", 2, 1, 0);
  ch.equipe("METZ").bonus = 1;
  ch.ouvrir(d.racine());
  cartonsActifs();
  calculer(1, 2);
  const ClassemRec m = equipeLue("METZ");
  EXPECT_EQ(m.joues, 1);
  // One point for the 1-1 of day 2 plus the bonus of 1.
  EXPECT_EQ(m.points, 2);
  EXPECT_EQ(m.cartonsjaunes, 1);
  EXPECT_EQ(m.cartonsrouges, 0);
}

TEST_F(Calcul, Cartons) {
  Championnat ch({"NICE", "LENS"});
  // Empty scores make day 2 an unplayed match, although a sheet with cards exists for it.
  ch.journee(1, {{"NICE", "LENS", "1", "0"}}).journee(2, {{"LENS", "NICE", "", ""}});
  ch.cartons("NICE", 1, 3, 2);
  ch.cartons("NICE", 2, 4, 4);  // not played: not counted
  ch.ouvrir(d.racine());

  calculer(1, 2);  // option off
  EXPECT_EQ(equipeLue("NICE").cartonsjaunes, 0);

  cartonsActifs();
  calculer(1, 2);
  EXPECT_EQ(equipeLue("NICE").cartonsjaunes, 3);
  EXPECT_EQ(equipeLue("NICE").cartonsrouges, 2);
  EXPECT_EQ(equipeLue("LENS").cartonsjaunes, 0);  // no match-sheet file
}

TEST_F(Calcul, TableauDeMiTemps) {
  Championnat ch({"NICE", "LENS", "METZ", "BREST"});
  ch.journee(1, {{"NICE", "LENS", "3", "2"}, {"METZ", "BREST", "F", "3"}});
  ch.buts("NICE", 1, {10, 46, 80});  // one goal before the break
  ch.buts("LENS", 1, {45, 30});      // two, the 45th minute included
  ch.ouvrir(d.racine());
  G().classmitemps = -1;
  G().nomequipe = "NICE";
  calculer(1, 1);
  // Only the goal of the 10th minute counts for NICE against two for LENS, so a 3-2 win becomes a
  // 1-2 defeat in this table.
  EXPECT_EQ(bilan(equipeLue("NICE")), (Bilan{0, 1, 0, 0, 1, 1, 2}));
  EXPECT_EQ(bilan(equipeLue("LENS")), (Bilan{3, 1, 1, 0, 0, 2, 1}));
  // A forfeit without goal files is a 0 - 0 draw at half-time.
  EXPECT_EQ(bilan(equipeLue("METZ")), (Bilan{1, 1, 0, 1, 0, 0, 0}));
  EXPECT_EQ(bilan(equipeLue("BREST")), (Bilan{1, 1, 0, 1, 0, 0, 0}));
  // The current team's goals stay those typed.
  EXPECT_EQ(G().bpequipe, 3);
  EXPECT_EQ(G().bcequipe, 2);
}

TEST_F(Calcul, FichierDesEquipesCoupeCompteSesEnregistrementsEntiers) {
  Championnat ch({"NICE", "LENS"});
  ch.journee(1, {{"NICE", "LENS", "1", "0"}});
  ch.ecrire(d.racine());
  QByteArray classem = d.lire("CLASSEM.BRL") + QByteArray("RESTE");
  d.ecrire("CLASSEM.BRL", classem);
  ch.ouvrir(d.racine());
  // Opening writes the championship's files again, so the cut version has to be put back
  // afterwards.
  d.ecrire("CLASSEM.BRL", classem);
  G().nbequipes = 3;  // as a caller rounding the length up would say
  calculer(1, 1);
  const QByteArray apres = d.lire("CLASSEM.BRL");
  // The five stray bytes are neither completed into a third record nor dropped, even though the
  // team count says 3.
  EXPECT_EQ(apres.size(), classem.size());
  EXPECT_TRUE(apres.endsWith("RESTE"));
  EXPECT_EQ(equipeLue("NICE").points, 3);
}

TEST_F(Calcul, LectureNeCreeAucunFichier) {
  Championnat ch({"NICE", "LENS"});
  ch.journee(1, {{"NICE", "LENS", "1", "0"}});
  ch.ouvrir(d.racine());
  G().nbjournees = 3;  // days 2 and 3 have no file
  // Half-time scores and cards are both switched on so that the goal files and match sheets are
  // looked for as well, and must not be created by the search.
  G().classmitemps = -1;
  cartonsActifs();
  calculer(1, 3);
  const QStringList fichiers = QDir(d.racine()).entryList(QDir::Files);
  EXPECT_EQ(fichiers, QStringList({"CLASSEM.BRL", "JOURN01.BRL", "PARA.BRL"}));
  EXPECT_EQ(G().journee, 3);
}

TEST_F(Calcul, ProgressionAuDelaDeDouzeJournees) {
  Championnat ch({"NICE", "LENS"});
  // An empty day 14 is enough to give the championship its length; the progress steps do not
  // depend on matches.
  ch.journee(14, {});
  ch.ouvrir(d.racine());
  std::vector<EtapeCalcul> vues;
  G().progressionclassement = [&](const EtapeCalcul& e) { vues.push_back(e); };

  calculer(1, 13, 5);  // 13 days: nothing shown, the wait window only closed
  ASSERT_EQ(vues.size(), 1u);
  EXPECT_EQ(vues[0].phase, EtapeCalcul::fin);

  vues.clear();
  calculer(1, 14, 0);
  EXPECT_TRUE(vues.empty());

  for (int mode : {5, -10}) {
    vues.clear();
    calculer(1, 14, mode);
    // One opening step, fourteen days and one closing step, so the index in the list is also the
    // day number.
    ASSERT_EQ(vues.size(), 16u);
    EXPECT_EQ(vues.front().phase, EtapeCalcul::debut);
    EXPECT_EQ(vues.front().mode, mode);
    EXPECT_EQ(vues.front().premier, 1);
    EXPECT_EQ(vues.front().dernier, 14);
    EXPECT_EQ(vues[1].journee, 1);
    EXPECT_EQ(vues[14].journee, 14);  // the countdown reaches 14 - 14 = 0
    EXPECT_EQ(vues.back().phase, EtapeCalcul::fin);
  }
}

TEST_F(Calcul, CompteurHorsLimitesSauteLeMatch) {
  Championnat ch({"NICE", "LENS"});
  ch.journee(1, {{"NICE", "LENS", "2", "0"}}).journee(2, {{"LENS", "NICE", "0", "0"}});
  // One below the 16-bit maximum of 32767: two more goals would not fit, while the 0-0 of day 2
  // adds none and is counted.
  ch.equipe("NICE").butspourplus = 32766;
  ch.ouvrir(d.racine());
  calculer(1, 2);
  const ClassemRec n = equipeLue("NICE");
  EXPECT_EQ(n.joues, 1);  // the 2 - 0 would overflow the goals scored
  EXPECT_EQ(n.butspour, 32766);
  EXPECT_EQ(n.points, 1);
  // The skip concerns the overflowing team alone; its opponent keeps both matches.
  EXPECT_EQ(equipeLue("LENS").joues, 2);
}

TEST_F(Calcul, UneEtapeQuiEchoueNArretePasLeCalcul) {
  Championnat ch({"NICE", "LENS"});
  ch.journee(1, {{"NICE", "LENS", "2", "1"}});
  ch.ouvrir(d.racine());
  fichier(numero::para).fermer();  // the sort of every day cannot read its criteria
  // Room for two teams over one day, so that the check at the end reads an existing cell that the
  // failed sort left empty.
  G().histoclassement.redimensionner(2, 1);
  EXPECT_NO_THROW(calculer(1, 1, 20));
  // The points still reach the team file, although the ranking of the day could not be made.
  EXPECT_EQ(equipeLue("NICE").points, 3);
  EXPECT_TRUE(G().histoclassement(1, 1).isEmpty());
}
