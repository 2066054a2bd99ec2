// The club statistics window driven through its controls: the results of the
// club teams with their totals and the filter, the first tick of "Buteurs",
// the option rules of the panel, the scorer and passer rankings, the club
// title, and a whole tour after which no file of any championship changed.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDirIterator>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QTest>

#include "club/statistics/resuclub.h"
#include "core/fenetres.h"
#include "core/fichieraleatoire.h"
#include "core/globales.h"
#include "core/logo.h"
#include "core/logorec.h"
#include "core/sources.h"
#include "core/tables.h"
#include "fixtures/championnat.h"
#include "platform/grille/couleurs.h"
#include "platform/grille/grille.h"
#include "support/panne.h"
#include "support/repondeur.h"

namespace {

// Row address of the totals line in the results grid. It lies outside 1 to MaxRows, which is why
// MaxRows stays 2 while the line still reads "Totaux >>".
constexpr int totaux = -999;

// Builds one goal line: the minute is fixed at 20 because no test here depends on it, an empty
// passer means no assist, and nature 9 makes an own goal.
fixtures::LigneBut butclub(const char* buteur, const char* passeur = "", int16_t nature = 1) {
  return {buteur, 20, nature, "", passeur};
}

// Every entry under the folder with its bytes, in name order.
QByteArray etat(const QString& racine) {
  // The iterator promises no order, so names are sorted; otherwise two snapshots of the same
  // unchanged folder could differ.
  QStringList noms;
  QDirIterator it(racine, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (it.hasNext()) noms << it.next();
  noms.sort();
  QByteArray r;
  for (const QString& n : noms) {
    QFile f(n);
    // The name goes in even when nothing can be read, as for a folder, so an added or removed
    // empty file or folder also changes the result.
    r += n.toUtf8() + '\n';
    if (f.open(QIODevice::ReadOnly)) r += f.readAll();
  }
  return r;
}

// Puts two championships on disk, each with one club team, and makes Seniors the open one. The
// current team is LENS, which is not a club team, so a window that left NICE or NICE B as the
// current team would be noticed.
class Resuclub : public fixtures::TestChampionnat {
 protected:
  void SetUp() override {
    fixtures::TestChampionnat::SetUp();
    // The expected texts carry decimal commas ("4,50", "66,67 %"), so the tests cannot depend on
    // the locale of the machine.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    // Seniors: NICE with match sheets and goals; Jeunes: NICE B without sheets.
    fixtures::Championnat s({"NICE", "LENS", "METZ", "BREST"});
    s.journee(1, {{"NICE", "LENS", "2", "1"}, {"METZ", "BREST", "0", "0"}});
    // With day 1 this gives NICE two wins, 2-1 and 1-0: 6 points, 3 goals for and 1 against. Day 3
    // has blank scores and must not count as played.
    s.journee(2, {{"BREST", "NICE", "0", "1"}, {"LENS", "METZ", "1", "1"}});
    s.journee(3, {{"NICE", "METZ", "", ""}, {"LENS", "BREST", "", ""}});
    // Only teams with this mark are gathered; LENS, METZ and BREST never show in the results grid.
    s.equipe("NICE").equipeclub = 1;
    EquipRec& f1 = s.feuille("NICE", 1);
    f1.avertis[0] = "ROUX";
    // A slot of blanks is no yellow card, so day 1 gives one card and BLANC on day 2 makes the
    // total of 2.
    f1.avertis[1] = "  ";
    f1.codessortie[0] = "C";
    f1.codessortie[1] = "c";
    f1.codessortie[2] = "B";
    f1.valeursmatch[1] = 6;
    f1.valeursmatch[2] = 450;  // spectators
    s.feuille("NICE", 2).valeursmatch[2] = 800;  // spectators, and no rating
    s.feuille("NICE", 2).avertis[3] = "BLANC";
    s.feuillebuts("NICE", 1).lieu = "D";
    s.ligne("NICE", 1, 1, butclub("ROUX", "MARTIN"));
    s.ligne("NICE", 1, 2, butclub("ROUX"));
    s.feuillebuts("NICE", 2).lieu = "E";
    // The trailing blank and the lower case are deliberate: the rankings must merge "Roux " with
    // "ROUX", and count "roux" as a passer named Roux.
    s.ligne("NICE", 2, 1, butclub("Roux ", "roux"));
    // Goals of the other matches carry a nature letter instead of a day and a place. They appear
    // only once the other matches are ticked.
    s.butscoupes("NICE", {{"ROUX", "C"}, {"PETIT", "A"}});
    fixtures::Championnat j({"LYON B", "NICE B", "METZ B", "LENS B"});
    j.journee(1, {{"LYON B", "NICE B", "0", "3"}, {"METZ B", "LENS B", "1", "1"}});
    j.equipe("NICE B").equipeclub = 1;
    j.feuillebuts("NICE B", 1).lieu = "E";
    j.ligne("NICE B", 1, 1, butclub("ROUX", "MARTIN"));
    j.ligne("NICE B", 1, 2, butclub("DUPONT", "Martin "));
    // An own goal counts among the three goals of the 0-3 win but is listed under the opponent, as
    // "Lyon b (csc)".
    j.ligne("NICE B", 1, 3, butclub("GIRARD", "", 9));
    j.ecrire(d.chemin("Jeunes.~6K"));
    s.ouvrir(d.chemin("Seniors.~6K"));
    remplirtables();
    Globales& g = G();
    g.dossierimages = ressourcesdessources() + "/images/";
    g.dossiercourant = d.racine();
    g.dossierappli = d.chemin("appli");
    // Created here so that it already exists when a test takes its first snapshot of the folder;
    // it is also where LOGO_.BRL is looked for.
    QDir().mkpath(g.dossierappli);
    g.dossiercommun = g.dossierappli;
    g.nomchamp = "Seniors";
    g.nomequipe = "LENS";
    g.numequipe = 2;
    g.journee = 2;
  }
  void TearDown() override {
    // Windows are unloaded by name before the base class takes its part down, so none stays loaded
    // for the next test.
    for (const QString& n : fenetres::chargees()) fenetres::decharger(n);
    fixtures::TestChampionnat::TearDown();
  }
  // Goes through the window registry, as a name is all it needs. EXPECT does not stop the caller,
  // so each test asserts the pointer again before using it.
  resuclub* ouvrir() {
    auto* w = dynamic_cast<resuclub*>(fenetres::afficher("resuclub"));
    EXPECT_NE(w, nullptr);
    return w;
  }
  // A disabled box ignores click(), hence the check first. The click toggles, so the box must be
  // unticked beforehand; a failed assertion leaves only this helper and the test goes on.
  static void cocher(QCheckBox* c) {
    ASSERT_TRUE(c->isEnabled());
    c->click();
  }
  // Both column bounds are included. GetText takes the column before the row, the reverse of this
  // helper's arguments.
  static QStringList ligne(Grille* g, int r, int premiere, int derniere) {
    QStringList l;
    for (int c = premiere; c <= derniere; ++c) l << g->GetText(c, r);
    return l;
  }
  // Column -1 addresses the whole row. The call moves the grid's current cell, so set column and
  // row again before reading a colour or a font.
  static bool cachee(Grille* g, int r) {
    g->setCol(-1);
    g->setRow(r);
    return g->RowHidden();
  }
  static bool colonnecachee(Grille* g, int c) {
    g->setCol(c);
    g->setRow(-1);
    return g->ColHidden();
  }
  // A responder with nothing scripted, for tests that expect no dialog. Those that do expect one
  // put their own in an inner block.
  RepondeurScripte aucun;
};

}  // namespace

TEST_F(Resuclub, ResultatsCartesNotesEtTotaux) {
  resuclub* w = ouvrir();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "Statistiques du club");
  EXPECT_EQ(w->lab()->text(), "Résultats du Club");
  Grille* g = w->g1(0);
  ASSERT_EQ(g->MaxRows(), 2);
  // NICE B has no match sheets: its cards and injuries read 0, but its rating cell is empty,
  // because no rating is not the same as a rating of 0.
  EXPECT_EQ(ligne(g, 1, 1, 14), QStringList({"Nice b", "Jeunes", "1", "3", "1", "1", "0", "0", "3", "0", "0", "0", "0", ""}));
  // Seniors: one yellow card a day, the "c" exit not a red card, day 2's rating 0 left out.
  EXPECT_EQ(ligne(g, 2, 1, 14),
            QStringList({"Nice", "Seniors", "1", "6", "2", "2", "0", "0", "3", "1", "2", "1", "1", "6,00"}));
  EXPECT_EQ(g->GetText(1, totaux), "Totaux >>");
  // Columns 5 to 13 are sums, for example 1 + 2 = 3 matches played. The rating is an average over
  // the rows that have one, so it stays 6,00 and is not halved by the empty cell of Nice b.
  EXPECT_EQ(ligne(g, totaux, 5, 14), QStringList({"3", "3", "0", "0", "6", "1", "2", "1", "1", "6,00"}));
  EXPECT_EQ(g->GetText(3, totaux), "1,00");
  // Rank and points are averaged, not summed: (3 + 6) / 2 = 4,50.
  EXPECT_EQ(g->GetText(4, totaux), "4,50");

  // The filter on the championship of row 2 keeps it alone and the totals follow.
  const int hauteur = g->height();
  w->activateWindow();
  // Column 2 holds the championship, so the filter takes "Seniors" from this cell.
  g->SetActiveCell(2, 2);
  w->bouton(7)->trigger();
  EXPECT_TRUE(cachee(g, 1));
  EXPECT_FALSE(cachee(g, 2));
  EXPECT_EQ(ligne(g, totaux, 3, 6), QStringList({"1,00", "6,00", "2", "2"}));
  // The same button removes the filter, and the averages go back to both rows.
  w->bouton(7)->trigger();
  EXPECT_FALSE(cachee(g, 1));
  EXPECT_EQ(ligne(g, totaux, 3, 6), QStringList({"1,00", "4,50", "3", "3"}));
  EXPECT_EQ(g->height(), hauteur);  // every row shown again
}

TEST_F(Resuclub, LePremierCocheDeButeursRassembleLesButsSansAutresMatchs) {
  resuclub* w = ouvrir();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->cad()->isVisible());
  EXPECT_FALSE(w->chko()->isVisible());
  cocher(w->chkb());
  Grille* g = w->g1(1);
  EXPECT_TRUE(g->isVisible());
  EXPECT_FALSE(w->g1(0)->isVisible());
  EXPECT_TRUE(w->cad()->isVisible());
  EXPECT_EQ(w->indexgrille(), 1);
  // Three goals from each championship; the two cup and friendly goals stay out until the other
  // matches are ticked.
  ASSERT_EQ(g->MaxRows(), 6);
  // Columns 2 and 3 are the home and away marks, column 4 the day.
  EXPECT_EQ(ligne(g, 1, 1, 6), QStringList({"Roux", "", "X", "1", "Nice b", "Jeunes"}));
  // Trimmed because the passer's name comes padded with blanks.
  EXPECT_EQ(g->GetText(7, 1).trimmed(), "MARTIN");
  EXPECT_EQ(ligne(g, 3, 1, 6), QStringList({"Girard", "", "X", "1", "Lyon b (csc)", "Jeunes"}));
  EXPECT_EQ(ligne(g, 4, 1, 6), QStringList({"Roux", "X", "", "1", "Nice", "Seniors"}));
  // Row -1000 is the heading. Column 4 holds the day in the goal list and the total in a ranking,
  // so its heading changes from "J" to "T".
  EXPECT_EQ(g->GetText(4, -1000), "J");
  EXPECT_TRUE(colonnecachee(g, 8));
  // Away goals are the Seniors goal of day 2 and the three of Jeunes, own goal included: 1 + 3 =
  // 4.
  EXPECT_EQ(w->lbl()->text(), "6 Buts marqués.   2 à domicile, 4 à l'extérieur.      Contre son camp : 1 buteur(s)  ");
  EXPECT_EQ(w->totalbuts(), 6);
  // Later ticks only switch views.
  w->chkb()->click();
  EXPECT_TRUE(w->g1(0)->isVisible());
  EXPECT_FALSE(g->isVisible());
  // A marker written by hand: if showing the list again gathered the goals anew, it would be
  // overwritten.
  g->SetText(1, 1, "témoin");
  w->chkb()->click();
  EXPECT_EQ(g->GetText(1, 1), "témoin");
}

TEST_F(Resuclub, ClassementDesButeursAvecLesCoupes) {
  resuclub* w = ouvrir();
  ASSERT_NE(w, nullptr);
  cocher(w->chkb());
  EXPECT_FALSE(w->ck()->isEnabled());
  cocher(w->chkt());
  // Integer division gives 393 pixels; the narrow panel is 3600 / 15 = 240.
  EXPECT_EQ(w->cad()->width(), 5900 / 15);
  EXPECT_TRUE(w->ck()->isEnabled());
  Grille* g = w->g1(1);
  EXPECT_EQ(g->MaxRows(), 8);
  EXPECT_FALSE(colonnecachee(g, 8));
  // A cup line has neither place nor day, and its nature letter stands in column 8, shown only
  // with the other matches.
  EXPECT_EQ(ligne(g, 7, 1, 8), QStringList({"Roux", "", "", "", "Nice", "Seniors", "", "C"}));

  cocher(w->chkcl(0));
  EXPECT_FALSE(w->chk(2)->isEnabled());
  ASSERT_EQ(g->MaxRows(), 4);
  // Roux is merged over both championships and the cups: 2 at home, 2 away and 1 cup goal make 5.
  // The differing teams and championships are replaced by the "Plusieurs" texts.
  EXPECT_EQ(ligne(g, 1, 1, 6), QStringList({"Roux", "2", "2", "5", "Plusieurs équipes", "Plusieurs championnats"}));
  EXPECT_EQ(g->GetText(4, -1000), "T");
  g->setCol(4);
  g->setRow(1);
  EXPECT_EQ(g->BackColor(), couleurs::rgb(255, 255, 192));
  g->setRow(2);
  EXPECT_EQ(g->BackColor(), couleurs::blanc);
  EXPECT_TRUE(colonnecachee(g, 7));
  EXPECT_TRUE(colonnecachee(g, 8));
  EXPECT_EQ(w->lbl()->text(),
            "4 Buteurs.  2 à domicile, 4 à l'extérieur  + 2 hors championnat pour un total de 8 buts.    Contre son "
            "camp : 1 buteur(s)  ");

  // The cups label keeps the cup lines only; "Exclure" leaves the championships out.
  w->lbop_MouseUp(1);
  EXPECT_EQ(w->indexnature(), 1);
  EXPECT_EQ(w->lbop(1)->font().bold(), true);
  EXPECT_EQ(ligne(g, 1, 1, 4), QStringList({"Roux", "2", "2", "5"}));
  // Petit's only goal has nature "A", so he drops out and Roux, Dupont and Girard remain.
  EXPECT_EQ(g->MaxRows(), 3);
  cocher(w->ck());
  ASSERT_EQ(g->MaxRows(), 1);
  // With the championships left out, only the cup goal of Roux is counted.
  EXPECT_EQ(ligne(g, 1, 1, 4), QStringList({"Roux", "", "", "1"}));
  // Unticking the other matches unticks and disables "Exclure": the championships come back.
  w->chkt()->click();
  EXPECT_FALSE(w->ck()->isChecked());
  EXPECT_FALSE(w->ck()->isEnabled());
  EXPECT_EQ(w->cad()->width(), 3600 / 15);
  EXPECT_EQ(ligne(g, 1, 1, 4), QStringList({"Roux", "2", "2", "4"}));
}

TEST_F(Resuclub, ClassementDesPasseurs) {
  resuclub* w = ouvrir();
  ASSERT_NE(w, nullptr);
  cocher(w->chkb());
  cocher(w->chkt());
  cocher(w->chkcl(0));
  // The two rankings exclude each other: ticking the passers unticks the scorers and disables the
  // options that only matter to scorers.
  cocher(w->chkcl(1));
  EXPECT_FALSE(w->chkcl(0)->isChecked());
  EXPECT_FALSE(w->chkt()->isEnabled());
  EXPECT_FALSE(w->chkcsc()->isEnabled());
  EXPECT_FALSE(w->ck()->isEnabled());
  EXPECT_TRUE(w->chk(2)->isEnabled());
  EXPECT_EQ(w->cad()->width(), 3600 / 15);
  Grille* g = w->g1(1);
  // "MARTIN" twice and "Martin ", "roux" once: the other matches are not read.
  ASSERT_EQ(g->MaxRows(), 2);
  // The three assists of Martin come from one NICE goal and two NICE B goals. Columns 4 to 7 are
  // total, team, championship and passer.
  EXPECT_EQ(ligne(g, 1, 4, 7), QStringList({"3", "Plusieurs équipes", "Plusieurs championnats", "Martin"}));
  EXPECT_EQ(ligne(g, 2, 4, 7), QStringList({"1", "Nice", "Seniors", "Roux"}));
  for (int c : {1, 2, 3, 8}) EXPECT_TRUE(colonnecachee(g, c)) << c;
  g->setCol(7);
  g->setRow(1);
  EXPECT_TRUE(g->FontBold());
  EXPECT_EQ(g->ForeColor(), couleurs::rgb(0, 0, 255));
  EXPECT_EQ(w->lbl()->text(),
            "  2 passeurs  pour 4 buts marqués donc 66,67 % des buts marqués (6)  le sont sur passes décisives.");
  // The refresh command gathers again what the options show, the ranking included.
  g->SetText(4, 1, "0");
  // Cell (4, 1) has just been set to "0", so reading 3 again proves that the ranking was rebuilt.
  w->bar_ButtonClick(1);
  ASSERT_EQ(g->MaxRows(), 2);
  EXPECT_EQ(ligne(g, 1, 4, 7), QStringList({"3", "Plusieurs équipes", "Plusieurs championnats", "Martin"}));
}

TEST_F(Resuclub, LesLibellesDesNaturesAuClavier) {
  resuclub* w = ouvrir();
  ASSERT_NE(w, nullptr);
  cocher(w->chkb());
  cocher(w->chkt());
  w->activateWindow();
  w->lbop(2)->setFocus();
  // Space on the focused label must act as a click on it does, choosing nature 2, the friendlies.
  QTest::keyClick(w->lbop(2), Qt::Key_Space);
  EXPECT_EQ(w->indexnature(), 2);
  EXPECT_EQ(w->g1(1)->MaxRows(), 7);  // the six goals and the one friendly
  EXPECT_EQ(w->g1(1)->GetText(8, 7), "A");
}

TEST_F(Resuclub, LIntituleDuClubSurUnClicDroit) {
  Ouvrlog(0);
  resuclub* w = ouvrir();
  ASSERT_NE(w, nullptr);
  {
    RepondeurScripte r;
    r.saisie("Tapez l'intitulé de votre club SVP.", "");  // cancelled: nothing changes
    QTest::mouseClick(w->lab(), Qt::RightButton);
  }
  EXPECT_EQ(w->lab()->text(), "Football Club de ???");  // the welcome screen's own
  {
    RepondeurScripte r;
    r.saisie("Attention, cette mention deviendra également l'intitulé de votre logo.", "AS Nice");
    QTest::mouseClick(w->lab(), Qt::RightButton);
  }
  EXPECT_EQ(w->lab()->text(), "AS Nice");
  // Read back from disk into a separate record, so the check covers what was stored and not only
  // what the label shows.
  QFile f(G().dossierappli + "/LOGO_.BRL");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  LogoRec r;
  // The byte array lasts only until the end of this statement, so lire has to decode it during the
  // call.
  r.lire(f.readAll().constData());
  EXPECT_EQ(r[slotlogo::intituleclub].verstexte().trimmed(), "AS Nice");
  f.close();
  // A full disk refuses the next title: said, and the label shows the stored one.
  {
    RepondeurScripte r;
    r.saisie("Tapez l'intitulé de votre club SVP.", "FC Sète").message("Le fichier « LOGO_.BRL » n'a pas été enregistré.");
    // Declared inside the block so that the limit is lifted before the title is read again below.
    LimiteTaille disqueplein(8);
    QTest::mouseClick(w->lab(), Qt::RightButton);
  }
  EXPECT_EQ(w->lab()->text(), "AS Nice");
  EXPECT_EQ(intituleclub().trimmed(), "AS Nice");
}

TEST_F(Resuclub, AucunFichierNeChangeEtLeContexteReste) {
  // Taken before the window opens, so anything written while loading would show too.
  const QByteArray avant = etat(d.racine());
  const QString classem = fichier(numero::classem).chemin();
  resuclub* w = ouvrir();
  ASSERT_NE(w, nullptr);
  cocher(w->chkb());
  cocher(w->chkt());
  w->lbop_MouseUp(2);
  cocher(w->ck());
  w->ck()->click();
  w->chkcsc()->click();
  cocher(w->chkcl(0));
  cocher(w->chkcl(1));
  // Refreshes the goals; the second call below comes after the switch back and refreshes the
  // results.
  w->bar_ButtonClick(1);
  w->chkb()->click();
  w->bar_ButtonClick(1);
  w->close();
  // Lets pending events run before asking whether the closed window is unloaded.
  QCoreApplication::processEvents();
  EXPECT_FALSE(fenetres::estchargee("resuclub"));
  EXPECT_EQ(etat(d.racine()), avant);
  const Globales& g = G();
  // The window reads Jeunes as well, but the current team, its number, the day and the open
  // standings file must still be those of Seniors.
  EXPECT_EQ(g.nomequipe, "LENS");
  EXPECT_EQ(g.numequipe, 2);
  EXPECT_EQ(g.journee, 2);
  EXPECT_EQ(g.nbequipes, 4);
  EXPECT_EQ(fichier(numero::classem).chemin(), classem);
}

// The current team's number found again at load, as the team's name says.
TEST_F(Resuclub, LeChargementRetrouveLeNumeroDeLEquipeCourante) {
  // Number 3 is METZ, while the current name is still LENS. Loading trusts the name and puts the
  // number back to 2.
  G().numequipe = 3;
  ASSERT_NE(ouvrir(), nullptr);
  EXPECT_EQ(G().numequipe, 2);
  EXPECT_EQ(G().nomequipe, "LENS");
}

// The options panel covers none of the goal list, narrow or wide, in a window
// of its opening size as in a wide one; hidden, it gives the list its room back.
TEST_F(Resuclub, LesOptionsNeCouvrentPasLaListeDesButs) {
  resuclub* w = ouvrir();
  ASSERT_NE(w, nullptr);
  cocher(w->chkb());
  Grille* g = w->g1(1);
  // The list is built once, before the first resize, so its first entry is the opening width.
  for (const int largeur : {w->width(), 1900}) {
    w->resize(largeur, w->height());
    for (bool large : {false, true}) {
      SCOPED_TRACE(testing::Message() << largeur << (large ? " large" : " étroit"));
      // The box keeps its state from one width to the next: at 1900 it is still ticked, and this
      // click unticks it for the narrow case.
      if (w->chkt()->isChecked() != large) w->chkt()->click();
      ASSERT_TRUE(w->cad()->isVisible());
      EXPECT_FALSE(w->cad()->geometry().intersects(g->geometry()));
      EXPECT_TRUE(w->rect().contains(w->cad()->geometry()));
      EXPECT_TRUE(w->rect().contains(g->geometry()));
      // Pictures are saved only when this variable is set; no check depends on them.
      if (qEnvironmentVariableIsSet("BRALO_VUES"))
        w->grab().save(QStringLiteral("/tmp/resuclub_%1_%2.png").arg(largeur).arg(int(large)));
    }
  }
  w->chko_MouseUp();
  EXPECT_FALSE(w->cad()->isVisible());
  EXPECT_EQ(g->y(), w->g1(0)->y());
}
