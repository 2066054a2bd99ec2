// The long absences window: the cell changes with the dates of the days
// typed, the total line, drops from the player picker, saving (sorted,
// failed, declined), the searches for the absences still running, Esc, and
// a grid file that is not ours.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QTableView>
#include <QTest>
#include <memory>

#include "core/boutonimage.h"
#include "core/ecrans.h"
#include "core/fenetres.h"
#include "core/globales.h"
#include "socle/horloge.h"
#include "core/journees.h"
#include "core/modifieailleurs.h"
#include "core/sources.h"
#include "core/tables.h"
#include "fixtures/championnat.h"
#include "matchsheets/absenceslongues.h"
#include "matchsheets/absent.h"
#include "platform/glisser/glisser.h"
#include "platform/grille/fichiergrille.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"
#include "support/panne.h"
#include "support/enfant.h"
#include "support/impression.h"
#include "support/repondeur.h"

namespace {

// Drives the absences window through real key, mouse and drag events, then checks its grid, its
// modified flag and the bytes of Abs01.EBR on disk. The fixture builds an eight-day championship
// in a temporary folder and opens it with NICE as the current team. Each window test then shows
// the window, fills cells and triggers buttons, with a scripted responder giving the answers to
// the boxes. The totals are also checked without a window. In this table the index is the day
// number: entry 0 is unused, and day 3 is empty so that one day has no date.
const char* const dates[] = {"", "Samedi 7 Septembre 2002", "Samedi 14 Septembre 2002", "", "Samedi 28 Septembre 2002",
                             "Samedi 5 Octobre 2002", "Samedi 12 Octobre 2002", "Samedi 19 Octobre 2002",
                             "Samedi 9 Novembre 2002"};

// Most tests share one sequence: show the window, put text in the grid with remplir or taper, act,
// then compare. Rows and columns are numbered from 1, with row 0 holding the headings.
class Absent : public fixtures::TestChampionnat {
 protected:
  void SetUp() override {
    fixtures::TestChampionnat::SetUp();
    fixtures::Championnat c({"NICE", "LENS", "METZ", "BREST"});
    for (int j = 1; j <= 8; ++j) {
      c.journee(j, {{"NICE", "LENS", "", ""}, {"METZ", "BREST", "", ""}});
      // Day 3 is skipped here, so its first match keeps no date and a typed 3 must leave the date
      // cell blank.
      if (dates[j][0]) c.date(j, QString::fromUtf8(dates[j]));
    }
    c.ouvrir(d.racine());
    // The globals are set between filling the tables and opening the day, since ouvrirjournee
    // comes after the choice of team and day. NICE is the first team given to the championship,
    // hence number 1.
    remplirtables();
    Globales& g = G();
    g.dossierimages = ressourcesdessources() + "/images/";
    g.nomequipe = "NICE";
    g.numequipe = 1;
    g.journee = 2;
    ouvrirjournee();
  }
  void TearDown() override {
    ecran::marquer(ecran::numero("absent"), false);  // closing asks nothing more
    for (const QString& n : fenetres::chargees()) fenetres::decharger(n);
    // Some tests fix today's date for the whole process; it is released here so that the next test
    // does not inherit it.
    horloge::fixerAujourdhui(std::nullopt);
    fixtures::TestChampionnat::TearDown();
  }
  absent* ouvrirfenetre() {
    auto* w = qobject_cast<absent*>(fenetres::afficher("absent"));
    EXPECT_NE(w, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
    return w;
  }
  // Types as a user would, so the grid's own edit handling runs. The focus widget is looked up
  // again for every key because the first key opens an editor, which then takes the rest. Return
  // commits the value; an empty text sends Delete to the cell instead. Characters go through
  // toLatin1, so the text must stay within Latin-1.
  static void taper(Grille* g, int col, int row, const QString& texte) {
    g->window()->activateWindow();
    g->SetActiveCell(col, row);
    g->vue()->setFocus();
    if (texte.isEmpty()) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    for (QChar c : texte) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    if (!texte.isEmpty()) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  }
  // The player picker's drag ("ljo" and the name) dropped on a cell.
  static void deposer(Grille* g, int col, int row, const QString& etiquette, const QString& nom) {
    // Grid cells count from 1 and the model from 0, hence the two subtractions. The position comes
    // from the cell's visible rectangle, so the row must be scrolled into view before a drop.
    // Enter and move events come before the drop, in the order Qt delivers them during a real
    // drag.
    QTableView* v = g->vue();
    const QPoint p = v->visualRect(v->model()->index(row - 1, col - 1)).center();
    std::unique_ptr<QMimeData> m(glisser::donnees(etiquette, nom));
    QDragEnterEvent entre(p, Qt::CopyAction, m.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(v->viewport(), &entre);
    QDragMoveEvent survol(p, Qt::CopyAction, m.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(v->viewport(), &survol);
    QDropEvent depot(p, Qt::CopyAction, m.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(v->viewport(), &depot);
  }
  // Writes straight into columns 1, 2, 3 and so on with SetText, without keys or an editor. An
  // empty string keeps a column's place: the seventh item is the end date, the eighth the number
  // of matches.
  static void remplir(Grille* g, int row, const QStringList& cellules) {
    for (int c = 0; c < cellules.size(); ++c) g->SetText(c + 1, row, cellules[c]);
  }
  RepondeurScripte aucun;  // a box no test expects fails it
  bool modifiee() const { return ecran::modifiee(ecran::numero("absent")); }
  QString chemin() const { return d.chemin("Abs01.EBR"); }
};

TEST_F(Absent, LesJoursTapesDonnentLeursDatesSansBougerLaJourneeCourante) {
  // The current day's file path is noted before any typing. Looking up the dates of other days
  // must leave both this path and the current day, 2, as they were, which the last two checks
  // confirm.
  const QString jour3 = fichier(numero::journee).chemin();
  absent* w = ouvrirfenetre();
  Grille* g = w->g1();
  ASSERT_EQ(g->MaxRows(), 15);
  ASSERT_EQ(g->MaxCols(), 10);
  EXPECT_EQ(g->GetText(9, 0), "JR");
  taper(g, 4, 1, "4");
  EXPECT_EQ(g->GetText(5, 1), "28/09/2002");
  EXPECT_EQ(g->ActiveCol(), 5);
  EXPECT_EQ(g->GetText(8, 1), "");  // column 6 still empty
  // With days 4 and 6 both present the rest of the row is worked out: 6 - 4 = 2 matches, return on
  // day 6 + 1 = 7, and 28/09 to 12/10 gives 14 days. Until column 6 was filled, column 8 stayed
  // empty.
  taper(g, 6, 1, "6");
  EXPECT_EQ(g->GetText(7, 1), "12/10/2002");
  EXPECT_EQ(g->ActiveCol(), 7);
  EXPECT_EQ(g->GetText(8, 1), "2");
  EXPECT_EQ(g->GetText(9, 1), "7");
  EXPECT_EQ(g->GetText(10, 1), "00 00 14");
  // Emptying the end day does not clear what was derived from it: the 2 matches and the return day
  // 7 remain.
  taper(g, 6, 1, "");
  EXPECT_EQ(g->GetText(8, 1), "2");
  EXPECT_EQ(g->GetText(9, 1), "7");
  taper(g, 4, 2, "3");  // a day whose first match has no date
  EXPECT_EQ(g->GetText(5, 2), "");
  taper(g, 4, 3, "99");  // beyond the last day: the last day's date
  EXPECT_EQ(g->GetText(5, 3), "09/11/2002");
  taper(g, 1, 4, "dupont jean");
  EXPECT_EQ(g->GetText(1, 4), "Dupont Jean");
  EXPECT_TRUE(modifiee());
  EXPECT_EQ(G().journee, 2);
  EXPECT_EQ(fichier(numero::journee).chemin(), jour3);
}

// A drop counts only with the "ljo" label, and the name goes to column 1 whichever column it was
// dropped on. The nompropre option decides between keeping the capitals and writing "Durand L.". A
// drop on row 15, the last, appends row 16 and makes it active.
TEST_F(Absent, UnNomDeposeSuitLOptionEtLaDerniereLigneEnAjouteUne) {
  absent* w = ouvrirfenetre();
  Grille* g = w->g1();
  G().nompropre = false;
  deposer(g, 3, 2, "ljo", "MARTIN P.");  // lands in column 1 of the row
  EXPECT_EQ(g->GetText(1, 2), "MARTIN P.");
  deposer(g, 1, 3, "gri", "PETIT");  // another source: nothing
  EXPECT_EQ(g->GetText(1, 3), "");
  G().nompropre = true;
  // Row 15 has to be in view, otherwise the drop position computed from its rectangle would fall
  // outside the viewport.
  g->setTopRow(15);
  deposer(g, 1, 15, "ljo", "DURAND L.");
  EXPECT_EQ(g->GetText(1, 15), "Durand L.");
  EXPECT_EQ(g->MaxRows(), 16);
  EXPECT_EQ(g->ActiveRow(), 16);
  EXPECT_TRUE(modifiee());
}

// Each line holds a start date, an end date, a number of matches and an optional flag for a hidden
// row. Days are carried into months by 30 and months into years by 12. In the first case 1 month
// 20 days plus 15 days makes 1 month 35 days, so 2 months 5 days; in the second, 7 + 6 months make
// 13, so 1 year 1 month.
TEST(AbsencesLongues, LeTotalAdditionneLesLignesAffichees) {
  reinitialiserGlobales();
  remplirtables();
  using L = absenceslongues::LigneDuree;
  struct Cas {
    const char* quoi;
    QVector<L> lignes;
    const char* attendu;
  } cas[] = {
      {"35 jours font un mois de 30 jours et 5 jours",
       {{"01/01/2003", "20/02/2003", "3"}, {"01/03/2003", "15/03/2003", "2"}},
       "Total : 5 matchs d'absences pour une durée de 00 ans 02 mois 05 jours"},
      {"douze mois font un an",
       {{"01/01/2003", "31/07/2003", "4"}, {"01/01/2003", "30/06/2003", "1"}},
       "Total : 5 matchs d'absences pour une durée de 01 ans 01 mois 00 jours"},
      {"une ligne cachée ne compte pas",
       {{"01/01/2003", "20/02/2003", "3"}, {"01/01/2003", "31/07/2003", "4", true}},
       "Total : 3 matchs d'absences pour une durée de 00 ans 01 mois 20 jours"},
      {"une date manquante ne donne pas de durée", {{"", "20/02/2003", "1"}},
       "Total : 1 matchs d'absences pour une durée de 00 ans 00 mois 00 jours"},
      {"aucune ligne", {}, "Total : 0 matchs d'absences pour une durée de 00 ans 00 mois 00 jours"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    EXPECT_EQ(absenceslongues::total(c.lignes).texte, QString::fromUtf8(c.attendu));
  }
  // Besides the text, the result carries one duration per line in years, months and days. These
  // are the two values added up in the first case.
  EXPECT_EQ(absenceslongues::total(cas[0].lignes).durees, QVector<QString>({"00 01 20", "00 00 15"}));
}

// The total covers the rows left visible by the filter, so filtering on "B" drops Petit's 2
// matches and 15 days. A grilletriee of -1 marks a grid that has been sorted or filtered.
TEST_F(Absent, LaLigneDeTotalSuitLeFiltre) {
  absent* w = ouvrirfenetre();
  Grille* g = w->g1();
  remplir(g, 1, {"Martin", "B", "", "1", "01/01/2003", "4", "20/02/2003", "3"});
  remplir(g, 2, {"Petit", "D", "", "1", "01/03/2003", "3", "15/03/2003", "2"});
  w->total();
  EXPECT_EQ(w->t1()->text(), QString::fromUtf8("Total : 5 matchs d'absences pour une durée de 00 ans 02 mois 05 jours"));
  g->SetActiveCell(2, 1);
  w->bouton(7)->trigger();  // "Filtre" on "B"
  EXPECT_EQ(w->t1()->text(), QString::fromUtf8("Total : 3 matchs d'absences pour une durée de 00 ans 01 mois 20 jours"));
  EXPECT_EQ(w->grilletriee(), -1);
  // Filters add up: row 1 no longer matches "D", and row 2 does match but was hidden by the first
  // filter and stays hidden. Nothing is left, so the total falls to zero.
  g->SetText(2, 1, "Z");
  g->SetActiveCell(2, 2);  // "D", hidden already
  w->bouton(7)->trigger();  // no row left
  EXPECT_EQ(w->t1()->text(), QString::fromUtf8("Total : 0 matchs d'absences pour une durée de 00 ans 00 mois 00 jours"));
}

// The first save, on an unfiltered grid, goes through with no question and gives the reference
// bytes. After the filter the save must ask, and Non has to leave both the file and the filtered
// state alone.
TEST_F(Absent, EnregistrerUneGrilleFiltreeDemandeEtNonNEcritRien) {
  absent* w = ouvrirfenetre();
  Grille* g = w->g1();
  remplir(g, 1, {"Martin", "B"});
  remplir(g, 2, {"Petit", "D"});
  {
    RepondeurScripte r;
    w->bouton(1)->trigger();
    ASSERT_TRUE(QFileInfo::exists(chemin()));
  }
  const QByteArray avant = d.lire("Abs01.EBR");
  g->SetActiveCell(2, 1);
  w->bouton(7)->trigger();
  RepondeurScripte r;
  r.message(QString::fromUtf8("Attention !!  Cette grille a été triée ou filtrée."), ui::reponse::Non);
  w->bouton(1)->trigger();
  ASSERT_EQ(r.vues.size(), 1u);
  EXPECT_EQ(r.vues[0].titre, "Absents");
  // The second button is the default, so on a Yes/No box a bare Enter means No. The mask 7
  // isolates the bits of the style that choose the buttons.
  EXPECT_EQ(r.vues[0].style & ui::style::DefautBouton2, ui::style::DefautBouton2);
  EXPECT_EQ(r.vues[0].style & 7, ui::style::OuiNon);
  EXPECT_EQ(d.lire("Abs01.EBR"), avant);
  EXPECT_EQ(w->grilletriee(), -1);
  // Esc in the grid gives back the file's rows.
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  g->vue()->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_EQ(w->grilletriee(), 0);
  g->setRow(2);
  EXPECT_FALSE(g->RowHidden());
  EXPECT_EQ(g->GetText(1, 2), "Petit");
  EXPECT_FALSE(modifiee());
}

TEST_F(Absent, FermerAvecDesModificationsEtNonFermeSansEnregistrer) {
  absent* w = ouvrirfenetre();
  taper(w->g1(), 1, 1, "martin");
  RepondeurScripte r;
  r.message(QString::fromUtf8("Des modifications ont été effectuées."), ui::reponse::Non);
  w->close();
  // Pending events are run first, so that the closing has finished when the window is looked up.
  QCoreApplication::processEvents();
  EXPECT_FALSE(fenetres::estchargee("absent"));
  EXPECT_FALSE(QFileInfo::exists(chemin()));
}

// A failed save must show one message, keep the modified flag, leave the old file byte for byte
// and remove its draft. The flag matters because closing relies on it to ask again.
TEST_F(Absent, UnEnregistrementQuiEchoueLeDitEtLaisseLeFichier) {
  absent* w = ouvrirfenetre();
  Grille* g = w->g1();
  remplir(g, 1, {"Martin", "B"});
  {
    RepondeurScripte r;
    w->bouton(1)->trigger();
  }
  const QByteArray avant = d.lire("Abs01.EBR");
  ASSERT_FALSE(avant.isEmpty());
  // Fourteen rows with 140 letters each make 1960 characters from that column alone, far beyond
  // the 100 spare bytes allowed below, so the write cannot complete.
  for (int r = 2; r <= 15; ++r) remplir(g, r, {QStringLiteral("Joueur numéro %1 au nom très long").arg(r), "B", QString(140, 'x')});
  taper(g, 2, 1, "D");
  ASSERT_TRUE(modifiee());
  RepondeurScripte r;
  r.message(QString::fromUtf8("n'a pas été enregistré"));
  {
    // The file size limit lasts only for this block, so that the checks after it run without it.
    LimiteTaille limite(rlim_t(avant.size() + 100));
    w->bouton(1)->trigger();
  }
  EXPECT_EQ(r.vues.size(), 1u);
  EXPECT_TRUE(modifiee());
  EXPECT_EQ(d.lire("Abs01.EBR"), avant);
  // Draft names begin with a dot, so QDir lists them only when hidden files are asked for.
  EXPECT_EQ(QDir(d.racine()).entryList({".brouillon*"}, QDir::Files | QDir::Hidden).size(), 0);
  // Closing with Yes when the save fails keeps the window and what it shows.
  {
    RepondeurScripte fermeture;
    fermeture.message(QString::fromUtf8("Des modifications ont été effectuées."), ui::reponse::Oui);
    fermeture.message(QString::fromUtf8("n'a pas été enregistré"));
    LimiteTaille limite(rlim_t(avant.size() + 100));
    w->close();
  }
  QCoreApplication::processEvents();
  EXPECT_TRUE(fenetres::estchargee("absent"));
  EXPECT_EQ(d.lire("Abs01.EBR"), avant);
}

// Another copy's save of the absences between the loading and the save: asked
// before it is overwritten; Non keeps the typing, and the window at closing.
TEST_F(Absent, UnFichierEnregistreParUneAutreCopieDemandeAvantDEtreEcrase) {
  absent* w = ouvrirfenetre();
  Grille* g = w->g1();
  remplir(g, 1, {"Martin", "B"});
  w->bouton(1)->trigger();
  taper(g, 1, 2, "durand");
  Grille sienne;
  sienne.SetText(1, 1, "Petit");
  // The other copy's file holds only "Petit". The first function is the save to attempt; the
  // second checks the state once overwriting has been refused. There, closing with Oui leads to
  // the same question again, and Non to it must keep the window loaded. The final reading finds
  // "Durand", so this window's grid ends up in the file.
  enregistreraprescopie(chemin(), fichiergrille::ecrire(sienne.stock()), [&] { w->bouton(1)->trigger(); }, [&] {
    EXPECT_EQ(g->GetText(1, 2), "Durand");
    EXPECT_TRUE(modifiee()) << "still to be saved";
    RepondeurScripte r;
    r.message(QString::fromUtf8("Des modifications ont été effectuées."), ui::reponse::Oui);
    r.message(modifieailleurs::question(chemin()), ui::reponse::Non);
    w->close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(fenetres::estchargee("absent"));
  });
  Grille relue;
  ASSERT_EQ(fichiergrille::charger(relue, chemin()), fichiergrille::Lecture::lue);
  EXPECT_EQ(relue.GetText(1, 2), "Durand");
}

// The foreign file is written before the window is shown, since loading happens then. It is moved
// to the .ancien name with its bytes unchanged, and the window starts from an empty 15-row grid
// with its headings.
TEST_F(Absent, UnFichierQuiNEstPasDeNousEstMisDeCote) {
  d.ecrire("Abs01.EBR", "Spread6 binary layout from elsewhere");
  RepondeurScripte r;
  r.message(QString::fromUtf8("n'est pas une grille de BRALO-II"));
  absent* w = ouvrirfenetre();
  EXPECT_EQ(w->g1()->MaxRows(), 15);
  EXPECT_EQ(w->g1()->GetText(1, 0), "Noms");
  EXPECT_FALSE(QFileInfo::exists(chemin()));
  EXPECT_EQ(d.lire("Abs01.EBR.ancien"), "Spread6 binary layout from elsewhere");
}

// The first search keeps rows whose end date in column 7 is strictly after today, 10/01/2003: a
// row ending today goes, and so does one with no date. 01/02/2004 stays although it sorts before
// 10/01/2003 as text, so the comparison is between dates.
TEST_F(Absent, LesRecherchesGardentLesAbsencesEnCours) {
  horloge::fixerAujourdhui(QDate(2003, 1, 10));
  G().derjournee = 4;
  absent* w = ouvrirfenetre();
  Grille* g = w->g1();
  g->setMaxRows(5);
  remplir(g, 1, {"Passe", "", "", "", "", "", "09/01/2003", "", "4"});
  remplir(g, 2, {"Aujourdhui", "", "", "", "", "", "10/01/2003", "", "5"});
  remplir(g, 3, {"Demain", "", "", "", "", "", "11/01/2003", "", "6"});
  remplir(g, 4, {"Sans date", "", "", "", "", "", "", "", "9"});
  remplir(g, 5, {"Plus tard", "", "", "", "", "", "01/02/2004", "", "5"});
  auto noms = [g] {
    QStringList n;
    for (int r = 1; r <= g->MaxRows(); ++r) n << g->GetText(1, r);
    return n;
  };
  QTest::mouseClick(w->lbo(0), Qt::LeftButton);
  EXPECT_EQ(noms(), QStringList({"Demain", "Plus tard"}));
  EXPECT_EQ(w->grilletriee(), -1);
  EXPECT_TRUE(modifiee());
  // The first search removed rows rather than hiding them, leaving two, so a third is added here.
  // The second search looks at the return day in column 9: 6 and 7 stay, 5 goes.
  g->setMaxRows(3);
  remplir(g, 3, {"Reprise 7", "", "", "", "", "", "", "", "7"});
  QTest::mouseClick(w->lbo(1), Qt::LeftButton);  // derjournee + 1 = 5 or earlier goes
  EXPECT_EQ(noms(), QStringList({"Demain", "Reprise 7"}));
}

// The same click is answered twice. Non must neither create the file nor open the window; Oui does
// both.
TEST_F(Absent, LeBoutonDesAbsencesPonctuellesOuvreAbstSiLeFichierExiste) {
  absent* w = ouvrirfenetre();
  RepondeurScripte r;
  r.message("n'existe pas", ui::reponse::Non);
  QTest::mouseClick(w->cmd(), Qt::LeftButton);
  EXPECT_FALSE(fenetres::estchargee("abst"));
  EXPECT_FALSE(QFileInfo::exists(d.chemin("Absents01.BRL")));
  r.message("n'existe pas", ui::reponse::Oui);
  QTest::mouseClick(w->cmd(), Qt::LeftButton);
  EXPECT_TRUE(QFileInfo::exists(d.chemin("Absents01.BRL")));
  EXPECT_TRUE(fenetres::estchargee("abst"));
}

TEST_F(Absent, AuDelaDeLaDerniereCelluleUneLigneSAjouteSiElleEstRemplie) {
  absent* w = ouvrirfenetre();
  Grille* g = w->g1();
  g->SetActiveCell(10, 15);
  g->vue()->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(g->MaxRows(), 15);  // an empty last row adds nothing
  g->SetText(2, 15, "B");
  g->SetActiveCell(10, 15);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QCoreApplication::processEvents();
  EXPECT_EQ(g->MaxRows(), 16);
  EXPECT_EQ(g->ActiveRow(), 16);
  EXPECT_EQ(g->ActiveCol(), 1);
}

}  // namespace

// Actions by controls that take no focus (the title bar, the search labels),
// a value still in its cell's editor: that value is what they read.
TEST_F(Absent, LesActionsSansFocusPrennentLaSaisieEnCours) {
  horloge::fixerAujourdhui(QDate(2003, 1, 10));
  struct Cas {
    const char* quoi;
    int col;
    const char* tape;
    std::function<void(absent*)> geste;
    std::function<void(absent*)> verifier;
  };
  const Cas cas[] = {
      // An absence moved past today is still running: its line stays.
      {"une recherche", 7, "11/02/2003", [](absent* w) { QTest::mouseClick(w->lbo(0), Qt::LeftButton); },
       [](absent* w) { EXPECT_EQ(w->g1()->GetText(1, 1), "Prolonge"); }},
      {"la fermeture", 1, "martin",
       [](absent* w) {
         RepondeurScripte r;
         r.message(QString::fromUtf8("Des modifications ont été effectuées."), ui::reponse::Oui);
         w->close();
       },
       [this](absent*) {
         Grille relue;
         ASSERT_EQ(fichiergrille::charger(relue, chemin()), fichiergrille::Lecture::lue);
         EXPECT_EQ(relue.GetText(1, 1), "Martin");
       }},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.quoi);
    absent* w = ouvrirfenetre();
    Grille* g = w->g1();
    g->setMaxRows(2);
    remplir(g, 1, {"Prolonge", "", "", "", "", "", "09/01/2003"});
    remplir(g, 2, {"Reste", "", "", "", "", "", "11/01/2003"});
    w->activateWindow();
    g->SetActiveCell(k.col, 1);
    g->vue()->setFocus();
    // The first key opens the editor, the rest go into it; no Enter.
    const QString tape = QString::fromLatin1(k.tape);
    QTest::keyClick(QApplication::focusWidget(), tape[0].toLatin1());
    ASSERT_TRUE(g->EditMode());
    QTest::keyClicks(QApplication::focusWidget(), tape.mid(1));
    k.geste(w);
    QCoreApplication::processEvents();
    k.verifier(w);
    // Clearing the flag lets the window unload without a question, so the next case opens a new
    // one.
    ecran::marquer(ecran::numero("absent"), false);
    fenetres::decharger("absent");
  }
}
