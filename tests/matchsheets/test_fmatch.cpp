// The printed match sheet: where each section falls, what its lines say, and
// the window around it (options, F2, hidden columns, days, comment window).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTableView>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>

#include "core/fenetres.h"
#include "core/fichiersdonnees.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/parametres.h"
#include "core/sources.h"
#include "core/tables.h"
#include "fixtures/championnat.h"
#include "matchsheets/feuilleimprimee.h"
#include "matchsheets/fmatch.h"
#include "platform/grille/grille.h"
#include "support/impression.h"
#include "support/parametrespanne.h"
#include "support/apercus.h"
#include "support/repondeur.h"

namespace {

namespace fi = feuilleimprimee;

// The struct is filled by position: the first three switches govern shirt number, rating and
// licence on a player's line, and the fourth the scorers. Adding or reordering a field shifts the
// meaning of each brace list in these tests.
const fi::Options tout{true, true, true, true, true, true};

// vider() puts the record in its emptied state, so a test fills only the fields it checks and the
// rest print as blanks.
EquipRec feuillevide() {
  EquipRec f;
  f.vider();
  return f;
}

// The texts of column col, from row `de` to the grid's last row, as "row:text" for the rows that hold one.
QStringList colonne(Grille& g, int col, int de = 18) {
  QStringList l;
  // Grid rows count from 1, so the last one, MaxRows(), is included. Blank cells are skipped,
  // which makes a leftover text show up as an extra entry in the list.
  for (int r = de; r <= g.MaxRows(); ++r)
    if (!g.GetText(col, r).isEmpty()) l << QStringLiteral("%1:%2").arg(r).arg(g.GetText(col, r));
  return l;
}

// Works on the sheet without its window: a test fills d, construire() writes it on g, and the
// cells are read back. The same grid is built on several times in some tests, so a build must also
// clear what the one before it wrote.
class Page : public ::testing::Test {
 protected:
  void SetUp() override {
    // The globals outlive a test, and one test below writes a goal type into G(), so they are
    // reset first and the tables filled after.
    reinitialiserGlobales();
    remplirtables();
    fi::modele(g);
    d.nomequipe = "NICE";
    d.feuille = feuillevide();
    // With neant on, an empty section prints "Néant" under its title. Turning it off changes the
    // rows of the sections below as well.
    d.neant = true;
  }
  void construire(const fi::Options& o = tout) { fi::inscr(g, d, o); }
  Grille g;
  fi::Donnees d;
};

TEST_F(Page, LeModeleSesTextesEtSesPolices) {
  EXPECT_EQ(g.MaxCols(), 9);
  EXPECT_EQ(g.MaxRows(), 60);
  // The labels' column is widened where its bold font needs it, at the values' expense.
  EXPECT_GE(g.ColWidth(7), 1900);
  EXPECT_GE(g.ColWidth(7), g.MaxTextColWidth(7));
  // The exact width of column 7 depends on the fonts at hand, so only its lower bounds and the sum
  // are fixed: 1900 + 2175 = 4075, whatever column 7 takes from column 8.
  EXPECT_EQ(g.ColWidth(7) + g.ColWidth(8), 1900 + 2175);
  EXPECT_EQ(g.RowHeight(2), 675);
  EXPECT_EQ(g.RowHeight(19), 480);
  EXPECT_EQ(g.GetText(2, 5), "Titulaires");
  EXPECT_EQ(g.GetText(7, 8), QString::fromUtf8("Entraîneur"));
  EXPECT_EQ(g.GetText(7, 17), "Note du match");
  struct Cas {
    int col, row;
    const char* police;
    double taille;
    bool gras, italique, souligne;
    uint32_t couleur;
  } cas[] = {{2, 2, "Times New Roman", 18, true, true, true, couleurs::rgb(128, 0, 0)},
             {2, 3, "Times New Roman", 14.25, true, true, true, couleurs::noir},
             {4, 2, "Times New Roman", 14.25, true, true, true, couleurs::rgb(128, 0, 0)},
             {8, 3, "MS Sans Serif", 8.25, true, false, false, couleurs::rgb(0, 0, 128)},
             {7, 5, "Arial", 11.25, true, false, false, couleurs::rgb(255, 0, 0)},
             {7, 12, "MS Sans Serif", 9.75, true, false, false, couleurs::rgb(0, 0, 255)},
             {1, 30, "MS Sans Serif", 9.75, true, false, false, couleurs::rgb(255, 0, 255)},
             {5, 40, "MS Sans Serif", 9.75, false, false, false, couleurs::noir}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.col << "," << c.row);
    // The font and colour getters take no cell: they read the one picked by setCol and setRow, so
    // both are set before the checks.
    g.setCol(c.col);
    g.setRow(c.row);
    EXPECT_EQ(g.FontName(), c.police);
    EXPECT_DOUBLE_EQ(g.FontSize(), c.taille);
    EXPECT_EQ(g.FontBold(), c.gras);
    EXPECT_EQ(g.FontItalic(), c.italique);
    EXPECT_EQ(g.FontUnderline(), c.souligne);
    EXPECT_EQ(g.ForeColor(), c.couleur);
  }
  g.setCol(8);
  g.setRow(10);
  EXPECT_EQ(g.CellBorderType(), 15);
}

// Position p prints on row p + 6. With eleven starters the titles go three rows below the
// eleventh: position 11 is on row 17, giving 20, and position 15 is on row 21, giving 24. With
// fewer than eleven they stay on row 19, even when position 12 fills row 18.
TEST_F(Page, LesTitresDesRemplacantsSuiventLesTitulaires) {
  struct Cas {
    const char* quoi;
    std::vector<int> postes;  // positions 1 to 15 holding a starter
    int titre;
  } cas[] = {{"11 titulaires aux postes 1 à 11", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 20},
             {"10 titulaires : 16 + 3", {3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 19},
             {"aucun titulaire", {}, 19},
             {"le 11e au poste 15", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15}, 24}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    // Emptied for each case, since starters left from the case before would change the count that
    // places the titles.
    d.feuille = feuillevide();
    // Positions run from 1 and the array from 0.
    for (int p : c.postes) d.feuille.titulaires[size_t(p - 1)] = QStringLiteral("JOUEUR %1").arg(p);
    d.feuille.remplacants[0] = "REMPLACANT A";
    d.feuille.avertis[0] = "JOUEUR 2";
    construire();
    EXPECT_EQ(g.GetText(2, c.titre), QString::fromUtf8("Remplaçants"));
    EXPECT_EQ(g.GetText(7, c.titre), "Cartons Jaunes");
    EXPECT_EQ(g.GetText(2, c.titre + 2), "REMPLACANT A");
    // No shirt number was given to this substitute: 16 is the number that follows the fifteen
    // starter positions.
    EXPECT_EQ(g.GetText(1, c.titre + 2), "16");
    EXPECT_EQ(g.GetText(7, c.titre + 2), "Joueur 2");
    g.setRow(c.titre);
    EXPECT_EQ(g.RowHeight(c.titre), 370);
  }
  // Reads the page of the last case, the only one with a starter at position 15, so that case has
  // to stay last.
  EXPECT_EQ(g.GetText(2, 21), "Joueur 15");  // position 15 on row 21
}

TEST_F(Page, TitulairesCapitaineDossardsNotesEtLicences) {
  EquipRec& f = d.feuille;
  f.titulaires[0] = "MARTIN P. (CAP.)";
  f.dossardstitulaires[0] = 9;
  f.notestitulaires[0] = 6.5f;
  f.titulaires[1] = "DURAND";
  // Zero stands for "none" for a number as for a rating: both are left out of the line rather than
  // printed as 0.
  f.dossardstitulaires[1] = 0;
  f.notestitulaires[1] = 0;
  // The licence is found by name: the sheet's "MARTIN P. (CAP.)" has to match the record with
  // surname MARTIN and first name Paul, through the initial and in spite of the captain's mark.
  d.joueurs = QVector<JoueursRec>(65);
  (*d.joueurs)[0].nom = "MARTIN";
  (*d.joueurs)[0].prenom = "Paul";
  (*d.joueurs)[0].numlicence = " 2541  ";
  construire();
  // The parts come in a fixed order: name, rating with a decimal comma, then the licence with its
  // padding removed, " 2541  " giving "(2541)".
  EXPECT_EQ(g.GetText(2, 7), "Martin P. (cap.)  (6,5)  (2541)");
  EXPECT_EQ(g.GetText(1, 7), "9");
  g.setCol(2);
  g.setRow(7);
  // The captain's line is red, while the ordinary starter on row 8 stays black.
  EXPECT_EQ(g.ForeColor(), couleurs::rgb(255, 0, 0));
  EXPECT_EQ(g.GetText(2, 8), "Durand");  // no rating, no licence
  EXPECT_EQ(g.GetText(1, 8), "");
  g.setRow(8);
  EXPECT_EQ(g.ForeColor(), couleurs::noir);
  // Without the options: the names alone.
  construire({false, false, false, true, true, true});
  // The captain's mark is part of the stored name, so it stays when number, rating and licence are
  // switched off.
  EXPECT_EQ(g.GetText(2, 7), "Martin P. (cap.)");
  EXPECT_EQ(g.GetText(1, 7), "");
  // Without a players file no licence is looked up.
  d.joueurs.reset();
  construire();
  EXPECT_EQ(g.GetText(2, 7), "Martin P. (cap.)  (6,5)");
}

TEST_F(Page, ChangementsEtDonneesDuMatch) {
  EquipRec& f = d.feuille;
  for (int i = 0; i < 11; ++i) f.titulaires[size_t(i)] = QStringLiteral("T%1").arg(i + 1);
  f.sortants[0] = "T4   ";
  // The code is printed beside the player in column 1 and spelled out after the name: C gives
  // "Carton rouge" and B "Blessure".
  f.codessortie[0] = "C";
  f.minutessortie[0] = 60;
  // Slot 1 is skipped on purpose. Used slots are printed one under another, so slots 0, 2 and 3
  // fall on rows 27, 28 and 29, with no gap for slot 1.
  f.sortants[2] = "T5";
  f.codessortie[2] = "B";
  f.entrants[2] = "REMPLACANT BLEU";
  f.notesentrants[2] = 5;
  f.entrants[3] = "REMPLACANT CIEL";  // a player in alone
  f.minutessortie[5] = 70;             // a minute alone prints nothing
  f.infosmatch[0] = "ARBITRE DUPONT";
  f.valeursmatch[0] = 7;
  f.infosmatch[1] = "COACH";
  f.infosmatch[4] = " 1204 ";
  f.valeursmatch[2] = 350;
  f.compteursmatch[1] = 0;
  f.compteursmatch[2] = 4;
  f.infosmatch[5] = "Stade du Ray";
  d.textematch = "Nice  2 - 1  Lens";
  construire();
  // 11 starters: titles on row 20, no substitute nor card, so "Néant" on 22 and changes titled on 25.
  EXPECT_EQ(colonne(g, 2, 22).mid(0, 5),
            QStringList({QString::fromUtf8("22:Néant"), "25:Sorties", "27:T4    (Carton rouge)", "28:T5    (Blessure)",
                         QString::fromUtf8("32:Buteurs de la Journée")}));
  // Slot 3 has an entry without an exit: its row is still used, with the left half blank and the
  // name on the right.
  EXPECT_EQ(g.GetText(2, 29), "");
  EXPECT_EQ(g.GetText(7, 29), "Remplacant Ciel");
  // A whole rating prints without decimals, (5), where 6.5 gives (6,5).
  EXPECT_EQ(g.GetText(7, 28), "Remplacant Bleu  (5)");
  EXPECT_EQ(g.GetText(1, 27), "C");
  EXPECT_EQ(g.GetText(1, 28), "B");
  EXPECT_EQ(g.GetText(5, 27), "60");
  EXPECT_EQ(g.GetText(5, 25), "Mn");
  g.setCol(1);
  g.setRow(27);
  EXPECT_EQ(g.ForeColor(), couleurs::rgb(255, 0, 0));
  EXPECT_EQ(g.GetText(7, 25), QString::fromUtf8("Entrées"));
  EXPECT_EQ(g.GetText(8, 3), QString::fromUtf8("Match n° 1204"));
  EXPECT_EQ(g.GetText(8, 9), "Arbitre Dupont  (7)");
  // The info slots are not in row order: slot 1 goes on row 8 and slot 0 on row 9. Without a
  // rating the name has no brackets after it.
  EXPECT_EQ(g.GetText(8, 8), "Coach");
  EXPECT_EQ(g.GetText(8, 10), "350");
  EXPECT_EQ(g.GetText(8, 11), "");
  // A value or counter at 0 leaves its cell blank, so only the 350 on row 10 and the 4 on row 15
  // appear.
  EXPECT_EQ(g.GetText(8, 14), "");
  EXPECT_EQ(g.GetText(8, 15), "4");
  EXPECT_EQ(g.GetText(8, 16), "Stade du Ray");
  // The match text is printed as given, double spaces included, unlike the names, whose case is
  // changed.
  EXPECT_EQ(g.GetText(7, 5), "Nice  2 - 1  Lens");
  EXPECT_EQ(g.GetText(2, 2), "Feuille de Match de Nice");
}

TEST_F(Page, SectionsVidesButeursAbsentsEtCommentaire) {
  d.buts = ButRec();
  d.buts->vider();
  // A goal's nature is an index into this table, so nature 2 prints this text. The trailing spaces
  // are there to be trimmed.
  G().typesbuts[2][0] = "Droit   ";
  d.buts->buteurs[0] = "MARTIN P.";
  d.buts->natures[0] = 2;
  d.buts->minutes[0] = 12;
  // The four scorers cover each mix of nature and minute. With a minute alone the text becomes "(
  // à la 80ème Mn)", the space after the bracket coming from the minute text, which begins with
  // one. With neither there are no brackets at all.
  d.buts->buteurs[1] = "PETIT";
  d.buts->minutes[1] = 80;
  d.buts->buteurs[2] = "ROUX";
  d.buts->natures[2] = 2;
  d.buts->buteurs[3] = "LEROY";
  d.absences = AbsentsRec();
  d.absences->vider();
  d.absences->absents[4] = "BLANC";
  d.absences->motifs[4] = "Malade  ";
  // Slots 4 and 9 print on rows 31 and 32: empty slots leave no gap between the absents.
  d.absences->absents[9] = "NOIR";
  d.feuille.commentaire = QString(200, 'a');
  construire();
  // No starter: titles on 19, then changes on 24, scorers and absents on 29.
  EXPECT_EQ(colonne(g, 2, 29),
            QStringList({QString::fromUtf8("29:Buteurs de la Journée"), QString::fromUtf8("31:Martin P.  (Droit à la 12ème Mn)"),
                         QString::fromUtf8("32:Petit ( à la 80ème Mn)"), "33:Roux  (Droit)", "34:Leroy",
                         "37:Commentaire", "39:" + QString(91, 'a'), "40:" + QString(91, 'a'),
                         "41:" + QString(18, 'a')}));
  EXPECT_EQ(colonne(g, 7, 29), QStringList({QString::fromUtf8("29:Absents de la Journée"), "31:Blanc   (Malade)", "32:Noir"}));
  EXPECT_EQ(g.RowHeight(39), 240);
  int ac = 0, ar = 0, nc = 0, nr = 0;  // a comment line takes the width of the page
  ASSERT_TRUE(g.GetCellSpan(2, 39, ac, ar, nc, nr));
  // Starting at column 2, seven columns reach column 8.
  EXPECT_EQ(nc, 7);
  // The grid is cut to its content, from the template's 60 rows to two below the last comment line
  // on row 41. The comment title is on 37, three rows below the last scorer on 34, as that list is
  // longer than the absents'.
  EXPECT_EQ(g.MaxRows(), 43);
  // Scorers left out: the absents take the scorers' title row.
  construire({true, true, true, false, true, false});
  EXPECT_EQ(g.GetText(7, 29), QString::fromUtf8("Absents de la Journée"));
  // The build before this one wrote the scorers' title in this cell, so this also checks that a
  // rebuild clears it.
  EXPECT_EQ(g.GetText(2, 29), "");
  // Slot 26 at 0: empty sections keep their title only.
  d.buts.reset();
  d.absences.reset();
  // Without "Néant" an empty section takes three rows from title to title, hence 19, 22, 25 and
  // 28.
  d.neant = false;
  construire();
  EXPECT_EQ(colonne(g, 2, 18), QStringList({QString::fromUtf8("19:Remplaçants"), "22:Sorties",
                                            QString::fromUtf8("25:Buteurs de la Journée"), "28:Commentaire",
                                            "30:" + QString(91, 'a'), "31:" + QString(91, 'a'), "32:" + QString(18, 'a')}));
  // With "Néant" two rows below each title an empty section takes five rows: titles on 19 and 24,
  // "Néant" on 21 and 26.
  d.neant = true;
  construire();
  EXPECT_EQ(g.GetText(2, 21), QString::fromUtf8("Néant"));
  EXPECT_EQ(g.GetText(7, 21), QString::fromUtf8("Néant"));
  EXPECT_EQ(g.GetText(2, 26), QString::fromUtf8("Néant"));
  EXPECT_EQ(g.GetText(7, 26), QString::fromUtf8("Néant"));
}

TEST(FeuilleImprimee, LeCommentaireEnLignes) {
  struct Cas {
    const char* quoi;
    QString texte;
    QStringList lignes;
  } cas[] = {
      {"200 caractères", QString(200, 'b'), {QString(91, 'b'), QString(91, 'b'), QString(18, 'b')}},
      {"retours à la ligne", "Bon match\r\n\r\n  de tous\nFin   ", {"Bon match", "de tous", "Fin"}},
      {"91 puis un retour", QString(91, 'c') + "\r\nd", {QString(91, 'c'), "d"}},
      {"vide", "    ", {}},
  };
  // A line holds at most 91 characters, so 200 give 91 + 91 + 18. Each line is trimmed and blank
  // ones are dropped. A return just after the 91st character adds no empty line, and a text of
  // spaces gives an empty list.
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    EXPECT_EQ(fi::lignescommentaire(c.texte), c.lignes);
  }
}

// --- the window

class Fmatch : public fixtures::TestChampionnat {
 protected:
  void SetUp() override {
    fixtures::TestChampionnat::SetUp();
    fixtures::Championnat c({"NICE", "LENS", "METZ", "BREST"});
    for (int j = 1; j <= 4; ++j) c.journee(j, {{"NICE", "LENS", "", ""}, {"METZ", "BREST", "", ""}});
    // Day 1 is given a second time, with scores. Days 2 to 4 keep the blank ones from the loop.
    c.journee(1, {{"NICE", "LENS", "2", "1"}, {"METZ", "BREST", "0", "0"}});
    for (int j = 1; j <= 4; ++j) {
      EquipRec& f = c.feuille("NICE", j);
      f.titulaires[0] = "MARTIN P. (CAP.)";
      // The comment names its day, which lets a test tell which day's sheet is in the shared
      // record.
      f.commentaire = QStringLiteral("Jour %1").arg(j);
    }
    c.feuille("NICE", 3).titulaires[1] = "TROISIEME";
    JoueursRec& j = c.joueur("NICE", 1);
    j.nom = "MARTIN";
    j.prenom = "Paul";
    j.numlicence = "111";
    // Same surname and same initial as the Nice player, with another licence: a lookup in the
    // wrong club's file would print 999 instead of 111.
    JoueursRec& l = c.joueur("LENS", 1);
    l.nom = "MARTIN";
    l.prenom = "Pierre";
    l.numlicence = "999";
    c.feuille("LENS", 1).titulaires[0] = "LENSOIS";
    c.ouvrir(d.racine());
    remplirtables();
    Globales& g = G();
    g.dossierimages = ressourcesdessources() + "/images/";
    g.nomequipe = "NICE";
    // Both calls below take no argument and work from G(): the day and the team name must be set
    // first, and chercherequipe() gives the team number that ouvrirequip() needs further down.
    g.journee = 1;
    ouvrirjournee();
    chercherequipe();
    // Only day 2 has a comment file, so the comment button can be tested both enabled and
    // disabled.
    d.ecrire("Nice - 2 ème journée.ComJ02", "{\\rtf1 Jour 2}");
    ASSERT_TRUE(ouvrirequip(g.numequipe, 0));
  }
  void TearDown() override {
    // Windows are unloaded while the championship is still in place, before the base class takes
    // it down.
    for (const QString& n : fenetres::chargees()) fenetres::decharger(n);
    fixtures::TestChampionnat::TearDown();
  }
  fmatch* ouvrirfenetre() {
    auto* w = qobject_cast<fmatch*>(fenetres::afficher("fmatch"));
    // EXPECT and not ASSERT, because the ASSERT macros can only be used in functions returning
    // void.
    EXPECT_NE(w, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
    return w;
  }
  // Items are numbered from 1 here and from 0 in the list. Setting the check state makes the list
  // signal a change as a click would, so the option is handled at once.
  static void cocher(fmatch* w, int item, bool oui) {
    w->lc()->item(item - 1)->setCheckState(oui ? Qt::Checked : Qt::Unchecked);
  }
  // Nine texts per row, so comparing two pages also compares their row counts.
  static QStringList page(Grille* g) {
    QStringList l;
    for (int r = 1; r <= g->MaxRows(); ++r)
      for (int c = 1; c <= 9; ++c) l << g->GetText(c, r);
    return l;
  }
  // Record 1 is looked up in the shared buffer, where the program keeps it, and any other record
  // is read separately.
  static Valeur slot(int record, int n) {
    return record == 1 ? G().enrpara[n] : enregistrementparametres(record)[n];
  }
  RepondeurScripte aucun;
};

TEST_F(Fmatch, LesOptionsSontEcritesAussitotEtToutNonZeroEstCoche) {
  fixtures::ecrireslotpara(2, 53, Valeur::entier(5));
  fixtures::ecrireslotpara(2, 50, Valeur::entier(0));
  fmatch* w = ouvrirfenetre();
  EXPECT_EQ(w->lc()->item(0)->checkState(), Qt::Unchecked);
  EXPECT_EQ(w->lc()->item(3)->checkState(), Qt::Checked);
  EXPECT_EQ(w->lc()->item(0)->text(), QString::fromUtf8("Le numéro des dossards"));
  EXPECT_EQ(w->g1()->GetText(2, 7), "Martin P. (cap.)");
  cocher(w, 3, true);
  EXPECT_EQ(w->g1()->GetText(2, 7), "Martin P. (cap.)  (111)");
  const int attendu[] = {0, -1, -1, -1, 0, 0};  // defaults 1, 1, 0, 1, 0, 0 with dossards cleared and licences ticked
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(50 + i);
    // Item i goes with slot 50 + i of record 2. One tick writes all six back as 0 or -1, so the 5
    // put in slot 53, which counted as ticked, comes out as -1.
    EXPECT_EQ(slot(2, 50 + i).versentier(), attendu[i]);
  }
  EXPECT_EQ(w->lc()->item(2)->foreground().color(), QColor(255, 0, 0));
  EXPECT_EQ(G().enrpara[26].versentier(), 1);  // the buffer holds record 1 again
}

TEST_F(Fmatch, UnDisquePleinRefuseUneOptionSansToucherAuRecord1) {
  fmatch* w = ouvrirfenetre();
  const Qt::CheckState avant = w->lc()->item(2)->checkState();
  const QStringList montree = page(w->g1());
  // Asks for the opposite of the current state, so there is a real change to refuse whatever the
  // default is.
  panneparametres::refuser([&] { cocher(w, 3, avant != Qt::Checked); });
  EXPECT_EQ(w->lc()->item(2)->checkState(), avant);
  EXPECT_EQ(page(w->g1()), montree);
}

TEST_F(Fmatch, F2BasculeNeantEtDeuxFoisRendLaPage) {
  fmatch* w = ouvrirfenetre();
  const QStringList avant = page(w->g1());
  // Without a "Néant" at the start, the check that F2 removes it would pass for nothing.
  ASSERT_TRUE(avant.contains(QString::fromUtf8("Néant")));
  QTest::keyClick(w, Qt::Key_F2);
  EXPECT_EQ(slot(1, 26).versentier(), 0);
  EXPECT_FALSE(page(w->g1()).contains(QString::fromUtf8("Néant")));
  QTest::keyClick(w, Qt::Key_F2);
  EXPECT_EQ(slot(1, 26).versentier(), 1);
  EXPECT_EQ(page(w->g1()), avant);
  // From the grid as well, once per key.
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  w->g1()->vue()->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
  // A key handled by both the grid and the window would switch the option twice and leave it at 1,
  // so 0 shows it was handled once.
  EXPECT_EQ(slot(1, 26).versentier(), 0);
}

TEST_F(Fmatch, AnnulerMontreLesColonnesCachees) {
  fmatch* w = ouvrirfenetre();
  Grille* g = w->g1();
  for (int c : {2, 7}) {
    g->SetActiveCell(c, 7);
    // Button 8 hides the column of the active cell, so the cell is chosen before each press.
    w->bouton(8)->trigger();
  }
  g->setCol(7);
  EXPECT_TRUE(g->ColHidden());
  w->bouton(1)->trigger();
  for (int c : {2, 7}) {
    g->setCol(c);
    EXPECT_FALSE(g->ColHidden()) << c;
  }
  const int n = g->MaxRows();
  g->SetActiveCell(2, 7);
  w->bouton(10)->trigger();
  EXPECT_EQ(g->MaxRows(), n + 1);
  // Button 10 inserts a row at the active one, pushing row 7 down to 8, and button 11 deletes the
  // active row, which brings the text back up.
  EXPECT_EQ(g->GetText(2, 8), "Martin P. (cap.)");
  g->SetActiveCell(2, 7);
  w->bouton(11)->trigger();
  EXPECT_EQ(g->MaxRows(), n);
  EXPECT_EQ(g->GetText(2, 7), "Martin P. (cap.)");
}

TEST_F(Fmatch, UneAutreJourneePuisFermerRendLaJournee) {
  fmatch* w = ouvrirfenetre();
  w->lcb()->setValue(3);
  EXPECT_EQ(G().journee, 3);
  EXPECT_EQ(w->g1()->GetText(2, 8), "Troisieme");
  EXPECT_EQ(w->im()->text(), "3");
  QTest::keyClick(w, Qt::Key_Escape);  // closes as the close box does
  // Lets the pending events run, so that whatever the closing puts off is done before the checks.
  QCoreApplication::processEvents();
  EXPECT_FALSE(fenetres::estchargee("fmatch"));
  // Closing has to restore three shared things together: the day number, the open day file and the
  // sheet record. Day 3 would show in any one left behind.
  EXPECT_EQ(G().journee, 1);
  EXPECT_TRUE(fichier(numero::journee).chemin().endsWith("JOURN01.BRL"));
  EXPECT_EQ(G().enrequip.commentaire.trimmed(), "Jour 1");
}

TEST_F(Fmatch, LesLicencesSontCellesDeLEquipeDeLaFeuille) {
  fmatch* w = ouvrirfenetre();
  cocher(w, 3, true);
  ASSERT_EQ(w->g1()->GetText(2, 7), "Martin P. (cap.)  (111)");
  // Another window moves the shared team and number 5.
  G().nomequipe = "LENS";
  chercherequipe();
  ASSERT_TRUE(ouvrirjoueurs(G().numequipe));
  // A scroll bar signals only a change of value, so it goes to 2 and back to 1 to have day 1 built
  // again.
  w->lcb()->setValue(2);
  w->lcb()->setValue(1);
  EXPECT_EQ(w->g1()->GetText(2, 7), "Martin P. (cap.)  (111)");
  EXPECT_EQ(w->g1()->GetText(2, 2), "Feuille de Match de Nice");
}

TEST_F(Fmatch, LeCommentaireSuitSonFichier) {
  fmatch* w = ouvrirfenetre();
  EXPECT_FALSE(w->cmd()->isEnabled());  // day 1 has no comment file
  w->lcb()->setValue(2);
  ASSERT_TRUE(w->cmd()->isEnabled());
  QTest::mouseClick(w->cmd(), Qt::LeftButton);
  EXPECT_TRUE(fenetres::estchargee("fcom"));
  QTest::mouseClick(w->cmd(), Qt::LeftButton);
  // The second click closes the comment and leaves the box cleared, the state the next step needs.
  EXPECT_FALSE(fenetres::estchargee("fcom"));
  // A comment window opened elsewhere is closed by a build with the box cleared.
  fenetres::afficher("fcom");
  w->lcb()->setValue(3);
  EXPECT_FALSE(fenetres::estchargee("fcom"));
}

TEST_F(Fmatch, LImpressionSansEnTetesNiBordureAvecSesMarges) {
  fmatch* w = ouvrirfenetre();
  // A leftover title that printing from this window must clear.
  G().titreimpr = "un autre titre";
  RepondeurScripte r;
  // The answer is scripted before the button is pressed, because the dialog is modal: the checks
  // inside run while it is open, and trigger() returns only after it.
  r.attendre({ui::Boite::Modale, "imprit", {}, [&](const ui::Boite&, QDialog* f) {
                for (const char* n : {"teteH", "teteG", "bord", "chkpage"})
                  EXPECT_FALSE(f->findChild<QCheckBox*>(n)->isChecked()) << n;
                EXPECT_EQ(f->findChild<QLineEdit*>("margh")->text(), "500");
                EXPECT_EQ(f->findChild<QLineEdit*>("margB")->text(), "300");
                EXPECT_EQ(G().grilleactive, w->g1());
              }});
  w->bouton(6)->trigger();
  EXPECT_TRUE(G().titreimpr.isEmpty());
  // The preview gets the same sheet.
  r.attendre({ui::Boite::Modale, "apercu", {}, [&](const ui::Boite&, QDialog*) {
                EXPECT_EQ(G().grilleactive, w->g1());
                // The preview takes its margins from the print set-up, which is therefore loaded
                // although only the preview is shown.
                EXPECT_EQ(fenetres::trouver("imprit")->findChild<QLineEdit*>("margh")->text(), "500");
              }});
  w->bouton(5)->trigger();
  // The set-up loaded for the preview goes with it.
  EXPECT_FALSE(fenetres::estchargee("imprit"));
}

TEST_F(Fmatch, FermerLeCommentairePuisRevenirDecocheLaCase) {
  fmatch* w = ouvrirfenetre();
  w->lcb()->setValue(2);
  QTest::mouseClick(w->cmd(), Qt::LeftButton);
  ASSERT_TRUE(fenetres::estchargee("fcom"));
  // Closed without going through the button, so the window still has its box ticked until it
  // becomes active again.
  fenetres::decharger("fcom");
  QWidget ailleurs;  // the user was in another window
  ailleurs.show();
  ailleurs.activateWindow();
  // Another window must really be active first, or activating w would be no change and would not
  // update the box.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&ailleurs));
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  EXPECT_FALSE(w->cmd()->isChecked());
  // Clearing the box must not act as a click and open the comment again.
  EXPECT_FALSE(fenetres::estchargee("fcom"));
}

}  // namespace

// The preview of day 1, then of day 2, none unloaded by hand: each shows the
// sheet of its day as the print gives it at that moment.
TEST_F(Fmatch, LApercuDeChaqueJourEstSaFeuille) {
  fmatch* w = ouvrirfenetre();
  // The inner lambda copies w and j, since it runs after jour() has returned.
  const auto jour = [w](int j) {
    return [w, j] {
      w->lcb()->setValue(j);
      w->bouton(5)->trigger();
    };
  };
  // Day 2 follows day 1 with the preview still loaded, so a sheet kept from the first would be
  // noticed.
  apercus::achaquemoment(d.racine(), {jour(1), jour(2)});
}
