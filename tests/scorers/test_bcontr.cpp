// The goals-conceded window: the team's grid file, the match cells, the save
// and the partial view, the team switch that never writes the wrong file,
// the counts by nature with chart and detail, the searches and the line-up
// of a row's day.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "core/appli.h"
#include "core/boutonimage.h"
#include "core/fenetres.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/parametres.h"
#include "core/tables.h"
#include "fixtures/championnat.h"
#include "gridservices/graphi2.h"
#include "platform/graphique/graphique.h"
#include "platform/graphique/modelegraphique.h"
#include "platform/grille/grille.h"
#include "scorers/bcontr.h"
#include "core/modifieailleurs.h"
#include "platform/grille/fichiergrille.h"
#include "support/enfant.h"
#include "support/panne.h"
#include "support/repondeur.h"

namespace {

// Fixture for the tests of the goals-conceded window. Each test starts on a championship folder of
// its own, with the shared context G() set to team 2 on day 3. The tests work through the window's
// numbered commands, then compare the cells, G() and the bytes on disk.
class FenetreBcontr : public Appli {
 protected:
  // Folder of the championship, set in SetUp() under the temporary directory of Appli. octets()
  // and dossierentier() read from it, so they can't be used before SetUp() has run.
  QString dossier;

  // Ten days; FC NORD (team 2) loses 3-0 at AS SUD on day 4, has no match on
  // day 7; days 5 on are not played.
  static fixtures::Championnat dixjours() {
    // The order of the names gives the team numbers, counted from 1: FC NORD is 2, SC CENTRE is 5.
    // The file names follow from it, as in Butcon02.EBR and Butcon05.EBR.
    fixtures::Championnat c({"AS SUD", "FC NORD", "US EST", "RC OUEST", "SC CENTRE", "AC HAUT"});
    // A match is home team, away team, home goals, away goals. Two empty texts make a match not
    // yet played.
    c.journee(1, {{"FC NORD", "US EST", "2", "1"}, {"AS SUD", "RC OUEST", "0", "0"}, {"SC CENTRE", "AC HAUT", "1", "0"}});
    c.journee(2, {{"RC OUEST", "FC NORD", "1", "1"}, {"US EST", "AS SUD", "2", "2"}, {"AC HAUT", "SC CENTRE", "0", "1"}});
    c.journee(3, {{"FC NORD", "SC CENTRE", "0", "2"}, {"AS SUD", "AC HAUT", "1", "0"}, {"US EST", "RC OUEST", "3", "1"}});
    c.journee(4, {{"AS SUD", "FC NORD", "3", "0"}, {"SC CENTRE", "US EST", "1", "1"}, {"RC OUEST", "AC HAUT", "2", "0"}});
    c.journee(5, {{"FC NORD", "AC HAUT", "", ""}, {"AS SUD", "SC CENTRE", "", ""}, {"US EST", "RC OUEST", "", ""}});
    c.journee(6, {{"US EST", "FC NORD", "", ""}, {"AS SUD", "RC OUEST", "", ""}, {"SC CENTRE", "AC HAUT", "", ""}});
    // Two matches instead of three: FC NORD and AC HAUT are left out, which gives the case of a
    // day without a match for team 2.
    c.journee(7, {{"AS SUD", "US EST", "", ""}, {"SC CENTRE", "RC OUEST", "", ""}});
    c.journee(8, {{"FC NORD", "RC OUEST", "", ""}, {"AS SUD", "AC HAUT", "", ""}, {"US EST", "SC CENTRE", "", ""}});
    c.journee(9, {{"SC CENTRE", "FC NORD", "", ""}, {"AS SUD", "US EST", "", ""}, {"RC OUEST", "AC HAUT", "", ""}});
    c.journee(10, {{"FC NORD", "AS SUD", "", ""}, {"US EST", "AC HAUT", "", ""}, {"RC OUEST", "SC CENTRE", "", ""}});
    return c;
  }

  // The folder and the context come before ouvrirjournee(), which takes no argument and so can
  // find its team and day in shared state alone. A field of G() changed here shifts the expected
  // values of nearly all the tests, above all journee 3 and derjournee 4.
  void SetUp() override {
    Appli::SetUp();
    remplirtables();
    dossier = d.chemin("Essai.~6K");
    QDir().mkpath(dossier);
    dixjours().ouvrir(dossier);
    G().nomchamp = "Essai";
    G().derjournee = 4;
    G().nomequipe = "FC NORD";
    G().numequipe = 2;
    G().journee = 3;
    // A value the window has to give back when it closes; the team-change test compares it again
    // at its end.
    G().alexterieur = -1;
    ouvrirjournee();
  }

  void TearDown() override {
    // With this mark still set, the window asks its save question as it closes. A test that ends
    // on unsaved typing would then meet a box that nobody expects.
    G().grillemodifiee[23] = false;
    {
      // The responder has a block of its own, so it is gone before Appli::TearDown() runs.
      RepondeurScripte muet;
      toutdecharger();
    }
    Appli::TearDown();
  }

  // Loads the window by name, as the program does, and shows it so that keys and visibility can be
  // tested. If the name gives no bcontr, the failure is recorded and null is returned.
  bcontr* charger() {
    auto* w = qobject_cast<bcontr*>(fenetres::charger("bcontr"));
    EXPECT_NE(w, nullptr);
    if (w) {
      w->show();
      QApplication::processEvents();
    }
    return w;
  }

  // Keys as the user types them into a cell, then Enter.
  static void taper(Grille* g, int col, int row, const QString& texte) {
    // The widget with the focus is asked for again at each key: the first character opens the
    // cell's editor, and the following ones must go there. The characters pass through toLatin1(),
    // so the texts have to stay within Latin-1.
    g->SetActiveCell(col, row);
    g->vue()->setFocus();
    for (QChar c : texte) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  }
  // A row of goals: day, minute, nature, precision, origin (empty texts left out).
  static void ligne(Grille* g, int row, const QStringList& t) {
    // Text c goes into column c + 1 through saisir(), without key events. An empty text skips its
    // cell and leaves what it held: {"3", "30", "", "Dans la surface"} doesn't touch column 3.
    for (int c = 0; c < t.size(); ++c)
      if (!t[c].isEmpty()) {
        g->SetActiveCell(c + 1, row);
        g->saisir(c + 1, row, t[c]);
      }
  }
  // A file that can't be opened gives an empty array, just as an empty file does. Where that
  // difference matters, the tests ask QFileInfo::exists() as well.
  QByteArray octets(const QString& nom) const {
    QFile f(dossier + "/" + nom);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // Every file of the folder with its bytes.
  QMap<QString, QByteArray> dossierentier() const {
    // Hidden files are listed too, so a stray file left by a save shows up in the keys. Subfolders
    // are not looked into.
    QMap<QString, QByteArray> m;
    for (const QString& n : QDir(dossier).entryList(QDir::Files | QDir::Hidden)) m[n] = octets(n);
    return m;
  }
  // Entry 23 of the shared array is this window's mark for unsaved changes.
  static bool modifie() { return G().grillemodifiee[23]; }
  // The days of the rows in view, from top to bottom. RowHidden() speaks of the current row, so
  // setRow() must come first, and the grid's current row is moved by the call. A visible row
  // without a day gives an empty text: an unfiltered grid yields a long list, which the callers
  // cut with mid().
  static QStringList jours(Grille* g) {
    QStringList l;
    for (int r = 1; r <= g->MaxRows(); ++r) {
      g->setRow(r);
      if (!g->RowHidden()) l << g->GetText(1, r);
    }
    return l;
  }
};

}  // namespace

// The file is made by loading the window, with no save command given. The creation must not count
// as a change, or closing an untouched window would ask to save.
TEST_F(FenetreBcontr, LaPremiereOuvertureCreeLeFichierVideDeCentLignes) {
  bcontr* w = charger();
  ASSERT_TRUE(QFileInfo::exists(dossier + "/Butcon02.EBR"));
  EXPECT_EQ(w->windowTitle(), "Statistiques sur les buts encaissés par Fc Nord");
  QStringList equipes;
  for (int i = 0; i < w->cb()->count(); ++i) equipes << w->cb()->itemText(i);
  EXPECT_EQ(equipes, QStringList({"As Sud", "Fc Nord", "Us Est", "Rc Ouest", "Sc Centre", "Ac Haut"}));
  EXPECT_EQ(w->cb()->currentText(), "Fc Nord");
  Grille* g = w->grille();
  EXPECT_EQ(g->MaxRows(), 100);
  EXPECT_EQ(g->RowHeight(100), 300);
  EXPECT_EQ(g->GetText(9, 0), "Adversaires");
  EXPECT_FALSE(modifie());
  // Loaded again: the file holds the empty grid.
  Grille relue;
  // Read into a second grid, so that the checks bear on the file and not on what the window holds
  // in memory.
  ASSERT_TRUE(chargergrille(relue, dossier + "/Butcon02.EBR"));
  EXPECT_EQ(relue.MaxRows(), 100);
  EXPECT_EQ(relue.RowHeight(50), 300);
  EXPECT_EQ(relue.GetText(1, 1), "");
  // TypeComboBoxList() describes the cell chosen by setCol() and setRow(). The choices are
  // separated by tabs, and mid(5, 4) takes the sixth to the ninth of the 17.
  relue.setCol(3);
  relue.setRow(1);
  EXPECT_EQ(relue.TypeComboBoxList().split('\t').size(), 17);
  EXPECT_EQ(relue.TypeComboBoxList().split('\t').mid(5, 4),
            QStringList({"Pénalty", "Tir croisé", "Contre son camp", "Reprise de volée"}));
}

// A day typed in column 1 fills columns 6 to 9: side (D home, E away), result (G won, P lost, N
// without a winner or not played), score and opponent. The score keeps the home team first, so the
// defeat at AS SUD reads "3 - 0".
TEST_F(FenetreBcontr, LeJourTapeRemplitLesCellulesDuMatchSansBougerLaJournee) {
  bcontr* w = charger();
  Grille* g = w->grille();
  const struct {
    const char* quoi;
    const char* jour;
    QStringList cellules;
  } cas[] = {
      {"battu 3-0 à l'extérieur", "4", {"E", "P", "3 - 0", "As Sud"}},
      {"vainqueur à domicile", "1", {"D", "G", "2 - 1", "Us Est"}},
      {"pas encore joué", "6", {"E", "N", "", "Us Est"}},
      {"au-delà du dernier jour", "99", {"D", "N", "", "As Sud"}},
      {"zéro: le premier jour", "0", {"D", "G", "2 - 1", "Us Est"}},
      {"un jour sans match", "7", {"", "", "", ""}},
  };
  // Finding another day's match must leave the shared day file where it was. Its path is compared
  // after each case, along with G().journee.
  FichierAleatoire& numero3 = fichier(numero::journee);
  const QString avant = numero3.chemin();
  for (const auto& c : cas) {
    SCOPED_TRACE(c.quoi);
    taper(g, 1, 1, "4");  // cells filled before, so that emptying shows
    taper(g, 1, 1, c.jour);
    EXPECT_EQ(QStringList({g->GetText(6, 1), g->GetText(7, 1), g->GetText(8, 1), g->GetText(9, 1)}), c.cellules);
    EXPECT_EQ(G().journee, 3);
    EXPECT_EQ(numero3.chemin(), avant);
  }
  taper(g, 1, 1, "4");
  // The Delete key on the day has to empty the four match cells too, otherwise they would describe
  // a match that the row no longer names.
  g->SetActiveCell(1, 1);
  g->vue()->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
  EXPECT_EQ(QStringList({g->GetText(6, 1), g->GetText(7, 1), g->GetText(8, 1), g->GetText(9, 1)}),
            QStringList({"", "", "", ""}));
  EXPECT_TRUE(modifie());
}

TEST_F(FenetreBcontr, LaCelluleEnCoursEstEnregistreeEtRelue) {
  bcontr* w = charger();
  Grille* g = w->grille();
  taper(g, 1, 1, "4");
  // The two empty texts leave the day just typed and the minute alone; the minute is typed below
  // without Enter.
  ligne(g, 1, {"", "", "Tête", "Dans la surface", "de la gauche"});
  g->SetActiveCell(2, 1);
  g->vue()->setFocus();
  QTest::keyClick(QApplication::focusWidget(), '3');
  QTest::keyClick(QApplication::focusWidget(), '7');  // still being edited
  // The save has to commit the open editor first. Without that, "37" would be missing from the
  // file although the user sees it on screen.
  w->commande(1);
  EXPECT_FALSE(modifie());
  w->close();
  QApplication::processEvents();
  // Runs the pending deferred deletion, so that the next charger() builds a new window and reads
  // the file instead of meeting the old one.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  w = charger();
  g = w->grille();
  QStringList rangee;
  for (int c = 1; c <= 9; ++c) rangee << g->GetText(c, 1);
  EXPECT_EQ(rangee, QStringList({"4", "37", "Tête", "Dans la surface", "de la gauche", "E", "P", "3 - 0", "As Sud"}));
}

TEST_F(FenetreBcontr, UnTriParEnTeteSEnregistreDansSonOrdre) {
  bcontr* w = charger();
  Grille* g = w->grille();
  taper(g, 1, 1, "1");
  taper(g, 1, 2, "4");
  // Rows 1 and 2 are sorted downwards on the day: 1, 4 becomes 4, 1. Day 1 is then in row 2, which
  // is why US EST is expected there in the file.
  g->Sort(-1, 1, -1, 2, 0, 1, 2);
  g->SetActiveCell(1, 1);
  g->SetSelection(1, 1, 1, 2);  // a selected block is not sorted again by the save
  w->commande(1);
  EXPECT_EQ(g->GetText(1, 1), "4");
  Grille relue;
  ASSERT_TRUE(chargergrille(relue, dossier + "/Butcon02.EBR"));
  EXPECT_EQ(relue.GetText(1, 1), "4");
  EXPECT_EQ(relue.GetText(9, 2), "Us Est");
}

TEST_F(FenetreBcontr, LaVuePartielleNEstJamaisEnregistree) {
  bcontr* w = charger();
  Grille* g = w->grille();
  // Rows 1 and 3 both carry day 4 against AS SUD, with day 1 against US EST between them. A filter
  // on AS SUD therefore has a middle row to hide.
  taper(g, 1, 1, "4");
  taper(g, 1, 2, "1");
  taper(g, 1, 3, "4");
  {
    // Unsaved rows: the filter first asks, Yes saves the whole grid.
    RepondeurScripte r;
    r.message("Des modifications ont été effectuées.", ui::reponse::Oui);
    // The active cell is the filter's criterion: command 11 keeps the rows with the same text in
    // that column, here "As Sud" in column 9.
    g->SetActiveCell(9, 1);
    w->commande(11);
  }
  EXPECT_TRUE(w->grillefiltree());
  EXPECT_EQ(jours(g), QStringList({"4", "4"}));
  // Taken after the save that the filter asked for, so a later difference could come only from
  // writing the partial view.
  const QByteArray enregistre = octets("Butcon02.EBR");
  taper(g, 2, 1, "12");  // typed in the partial view
  {
    RepondeurScripte r;
    r.message("Cette grille a été triée ou filtrée, Vous ne pouvez pas l'enregistrer telle quelle\r\n"
              "Le tableau total va être affiché.");
    // Saving a partial view would lose the hidden rows. The command refuses with one box and shows
    // the whole table read again from the file, so the "12" typed in the filtered view is dropped.
    w->commande(1);
    ASSERT_EQ(r.vues.size(), 1u);
    EXPECT_EQ(r.vues[0].titre, "Buts Encaissés");
    EXPECT_TRUE(r.vues[0].style & ui::style::Critique);
  }
  EXPECT_EQ(octets("Butcon02.EBR"), enregistre);
  EXPECT_FALSE(w->grillefiltree());
  EXPECT_EQ(jours(g).mid(0, 3), QStringList({"4", "1", "4"}));
  EXPECT_EQ(g->GetText(2, 1), "");

  // Rows changed in a filtered view, then the window closed: the warning, Cancel keeps it.
  g->SetActiveCell(1, 2);
  w->commande(11);
  taper(g, 2, 2, "50");
  {
    RepondeurScripte r;
    r.message("Des lignes ont été modifiées dans le tableau trié ou filtré.", ui::reponse::Annuler);
    w->close();
  }
  EXPECT_TRUE(w->isVisible());
  {
    RepondeurScripte r;
    r.message("Des lignes ont été modifiées dans le tableau trié ou filtré.", ui::reponse::OK);
    w->close();
  }
  EXPECT_FALSE(w->isVisible());
  // The minute 50 reached the file neither on Cancel nor on OK: here OK means leaving without the
  // changes.
  EXPECT_EQ(octets("Butcon02.EBR"), enregistre);
}

TEST_F(FenetreBcontr, CommandesDeLignesEtAvanceeApresLaDerniereCellule) {
  bcontr* w = charger();
  Grille* g = w->grille();
  // With two rows, the last cell of the grid is (9, 2), so one Tab from there is enough to test
  // the extension.
  g->setMaxRows(2);
  g->SetActiveCell(9, 2);
  g->vue()->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // an empty last row: nothing added
  EXPECT_EQ(g->MaxRows(), 2);
  taper(g, 1, 2, "3");
  g->SetActiveCell(9, 2);
  g->vue()->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QApplication::processEvents();
  EXPECT_EQ(g->MaxRows(), 3);
  EXPECT_EQ(g->ActiveRow(), 3);
  EXPECT_EQ(g->ActiveCol(), 1);
  // Clears the unsaved state before the row commands are tried.
  w->commande(1);
  for (int n : {5, 7}) {
    SCOPED_TRACE(n);
    // Set back by hand before each command, so that the insertion can't pass on a mark left by the
    // deletion. Command 5 takes 3 rows to 2, command 7 takes 2 back to 3.
    G().grillemodifiee[23] = false;
    g->SetActiveCell(1, 1);
    const int avant = g->MaxRows();
    w->commande(n);
    EXPECT_EQ(g->MaxRows(), n == 5 ? avant - 1 : avant + 1);
    EXPECT_TRUE(modifie());
  }
}

TEST_F(FenetreBcontr, SupprimerLesDonneesEffaceLeFichierEtFerme) {
  bcontr* w = charger();
  // The command may destroy the window, so w is not used after it. The QPointer turns null in that
  // case; a window that is hidden but still alive is accepted as well.
  QPointer<bcontr> p = w;
  RepondeurScripte r;
  r.message("cette commande efface également les données", ui::reponse::Oui);
  w->commande(3);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(QFileInfo::exists(dossier + "/Butcon02.EBR"));
  EXPECT_TRUE(!p || !p->isVisible());
  EXPECT_EQ(G().journee, 3);
}

TEST_F(FenetreBcontr, LeChangementDEquipeNEcritJamaisLeMauvaisFichier) {
  bcontr* w = charger();
  // Indexes in the team list count from 0 and team numbers from 1: index 4 is team 5. Its file
  // must exist already, or the change would ask whether to create it.
  QFile::copy(dossier + "/Butcon02.EBR", dossier + "/Butcon05.EBR");  // team 5 has its grid
  Grille* g = w->grille();
  taper(g, 1, 1, "4");
  g->setLeft(600);
  g->setTop(1200);
  {
    RepondeurScripte r;
    r.message("Des modifications ont été effectuées.", ui::reponse::Oui);
    // The grid still holds team 2's row when the list already shows team 5. The save answered by
    // Yes must follow the team that was loaded, not the one selected.
    w->cb()->setCurrentIndex(4);
    w->cb_Click();
  }
  EXPECT_EQ(w->windowTitle(), "Statistiques sur les buts encaissés par Sc Centre");
  Grille relue;
  ASSERT_TRUE(chargergrille(relue, dossier + "/Butcon02.EBR"));
  EXPECT_EQ(relue.GetText(9, 1), "As Sud");
  const ParaRec r3 = enregistrementparametres(3);
  // A change of team also stores the place of the grid, in fields 25 and 26 of parameter record 3.
  EXPECT_EQ(r3[25].versreel(), 600);
  EXPECT_EQ(r3[26].versreel(), 1200);

  // Team 6 has no file: No keeps team 5.
  {
    RepondeurScripte r;
    // No leaves no trace: no file is created and the list goes back to team 5, whose grid is still
    // loaded.
    r.message("Le fichier des buts encaissés n'existe pas.", ui::reponse::Non);
    w->cb()->setCurrentIndex(5);
    w->cb_Click();
  }
  EXPECT_FALSE(QFileInfo::exists(dossier + "/Butcon06.EBR"));
  EXPECT_EQ(w->cb()->currentText(), "Sc Centre");
  taper(g, 1, 1, "2");  // SC CENTRE's day 2: away at AC HAUT, won 1-0
  // The match is looked up for the team shown. FC NORD, the team of the opening, played RC OUEST
  // on day 2.
  EXPECT_EQ(g->GetText(9, 1), "Ac Haut");

  // Behind the window's back, another team and day: the save still goes to team 5.
  G().nomequipe = "US EST";
  G().numequipe = 3;
  G().journee = 9;
  // The snapshot comes after the typing and the change of context, so it differs from the later
  // one by the save alone. Comparing the keys catches a file created under another team's number;
  // comparing the bytes catches one overwritten.
  const auto avant = dossierentier();
  w->commande(1);
  const auto apres = dossierentier();
  for (auto it = avant.begin(); it != avant.end(); ++it)
    if (it.key() != "Butcon05.EBR") { EXPECT_EQ(apres.value(it.key()), it.value()) << it.key().toStdString(); }
  EXPECT_EQ(apres.keys(), avant.keys());
  EXPECT_NE(apres.value("Butcon05.EBR"), avant.value("Butcon05.EBR"));
  ASSERT_TRUE(chargergrille(relue, dossier + "/Butcon05.EBR"));
  EXPECT_EQ(relue.GetText(9, 1), "Ac Haut");

  // Closing gives back the context found at the opening, even though G() was changed to US EST and
  // day 9 in between.
  w->close();
  EXPECT_EQ(G().nomequipe, "FC NORD");
  EXPECT_EQ(G().numequipe, 2);
  EXPECT_EQ(G().alexterieur, -1);
  EXPECT_EQ(G().journee, 3);
}

TEST_F(FenetreBcontr, UnEnregistrementQuiEchoueLeDitEtGardeLAncienFichier) {
  bcontr* w = charger();
  const QByteArray avant = octets("Butcon02.EBR");
  Grille* g = w->grille();
  // Fills a column with long texts, so that the grid to write is far bigger than the empty one on
  // disk. The limit of the old size plus 100 bytes is then reached during the write.
  for (int r = 1; r <= 100; ++r) g->SetText(9, r, QString(200, 'x'));
  taper(g, 1, 1, "4");
  {
    RepondeurScripte r;
    r.message("Les buts encaissés n'ont pas été enregistrés dans le fichier « Butcon02.EBR ».");
    // The limit lasts as long as this object. It ends with the block, and the last save of the
    // test has room again.
    LimiteTaille limite(avant.size() + 100);
    w->commande(1);
  }
  EXPECT_TRUE(modifie());
  // A write that stops halfway must leave the former file byte for byte, and the mark stays set so
  // that the typing is still offered for saving.
  EXPECT_EQ(octets("Butcon02.EBR"), avant);
  {
    // Another team asked for: the save fails again, the window stays on this team and keeps the mark.
    RepondeurScripte r;
    // Two boxes in this order: the question, then the failure with its cause. The list has to go
    // back to index 1, or it would name a team whose grid isn't loaded.
    r.message("Des modifications ont été effectuées.", ui::reponse::Oui);
    r.message("Le tableau n'a pas pu être enregistré dans le fichier « Butcon02.EBR ».\r\n\r\nLa taille permise pour un fichier est dépassée.");
    LimiteTaille limite(avant.size() + 100);
    w->cb()->setCurrentIndex(4);
    w->cb_Click();
  }
  EXPECT_TRUE(modifie());
  EXPECT_EQ(w->cb()->currentIndex(), 1);
  EXPECT_EQ(octets("Butcon02.EBR"), avant);
  // With room again, closing still asks, and the typing is written.
  RepondeurScripte r;
  r.message("Des modifications ont été effectuées.", ui::reponse::Oui);
  w->close();
  Grille relue;
  ASSERT_TRUE(chargergrille(relue, dossier + "/Butcon02.EBR"));
  QStringList jourslus;
  for (int l = 1; l <= relue.MaxRows(); ++l) jourslus << relue.GetText(1, l);
  // The day is looked for in all the rows, wherever the save has put it.
  EXPECT_TRUE(jourslus.contains("4"));
}

// Another copy's save of the team's goals between the loading and the save:
// asked before it is overwritten, by a save and by a change of team.
TEST_F(FenetreBcontr, UnFichierEnregistreParUneAutreCopieDemandeAvantDEtreEcrase) {
  bcontr* w = charger();
  Grille* g = w->grille();
  taper(g, 1, 1, "4");
  // The other copy's grid holds day 2 and the window's holds day 4, so column 1 of the file tells
  // whose save it contains.
  Grille sienne;
  sienne.SetText(1, 1, "2");
  const QString chemin = dossier + "/Butcon02.EBR";
  // The helper receives the other copy's bytes, the save to try and the checks to make while the
  // typing is still unsaved. At the end the file holds "4": the window's own save does go through
  // in the end.
  enregistreraprescopie(chemin, fichiergrille::ecrire(sienne.stock()), [&] { w->commande(1); }, [&] {
    EXPECT_EQ(g->GetText(1, 1), "4");
    EXPECT_TRUE(modifie()) << "still to be saved";
    RepondeurScripte r;
    r.message("Des modifications ont été effectuées.", ui::reponse::Oui);
    // The expected text comes from the same function as the real question, so a new wording needs
    // no change here. No must stop the change of team as well as the write.
    r.message(modifieailleurs::question(chemin), ui::reponse::Non);
    w->cb()->setCurrentIndex(4);
    w->cb_Click();
    EXPECT_EQ(w->cb()->currentIndex(), 1) << "the team kept";
  });
  Grille relue;
  ASSERT_TRUE(chargergrille(relue, chemin));
  EXPECT_EQ(relue.GetText(1, 1), "4");
}

TEST_F(FenetreBcontr, UnFichierEtrangerEstMisDeCoteEtLEquipeRepartDeZero) {
  QFile f(dossier + "/Butcon02.EBR");
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("grille de Windows");
  f.close();
  // The responder must be there before charger(), since the message comes up during loading. The
  // foreign bytes are kept under the added ending .ancien, then the team starts with an empty
  // grid.
  RepondeurScripte r;
  r.message("n'est pas une grille de BRALO-II.");
  bcontr* w = charger();
  EXPECT_EQ(octets("Butcon02.EBR.ancien"), "grille de Windows");
  EXPECT_EQ(w->grille()->MaxRows(), 100);
  EXPECT_FALSE(modifie());
}

TEST_F(FenetreBcontr, ComptesParNatureGraphiqueEtDetail) {
  bcontr* w = charger();
  Grille* g = w->grille();
  // Five goals, of which four count: two headers, one without a nature and one penalty, that is
  // 50, 25 and 25 per cent. The "Néant" of row 4 is left out of this total and of the list.
  ligne(g, 1, {"1", "10", "Tête"});
  ligne(g, 2, {"2", "20", "Tête"});
  ligne(g, 3, {"3", "30", "", "Dans la surface", "de la gauche"});
  ligne(g, 4, {"4", "40", "Néant", "Tir lointain", "DU CENTRE"});
  ligne(g, 5, {"4", "50", "Pénalty"});
  w->commande(20);
  EXPECT_TRUE(w->minu()->isActive());
  EXPECT_TRUE(w->panneau(0)->isVisible());
  Grille* ls = w->lsgrille();
  QStringList natures;
  for (int r = 1; r <= 17; ++r) natures << ls->GetText(1, r);
  EXPECT_EQ(natures.mid(0, 3), QStringList({"Tête", "Pas de mention", "Pénalty"}));
  EXPECT_FALSE(natures.contains("Néant"));
  EXPECT_EQ(ls->GetText(2, 1), "2");
  EXPECT_EQ(ls->GetText(2, 2), "1");
  ls->setCol(3);
  ls->setRow(1);
  // Value() reads the number of the current cell, without its display format. Column 3 stays
  // chosen when the row changes below.
  EXPECT_DOUBLE_EQ(ls->Value().toDouble(), 50);
  ls->setRow(3);
  EXPECT_DOUBLE_EQ(ls->Value().toDouble(), 25);
  EXPECT_EQ(ls->GetText(2, 4), "");
  EXPECT_EQ(w->nbut().text(), "4");

  RepondeurScripte r;
  // The chart is modal, so bt_Click(0) doesn't return while it is up. The checks must be
  // registered beforehand and run inside the callback. The names start at index 1, and
  // valeursgraph[i][0] is the count of textesgraph[i].
  r.attendre({ui::Boite::Modale, "graphi2", {}, [&](const ui::Boite&, QDialog*) {
                const ModeleGraphique& m = graphi2::existante()->graph1()->modele();
                EXPECT_EQ(m.titre(), "Statistiques sur les buts encaissés");
                EXPECT_EQ(G().paramgraph[0], 2);
                EXPECT_EQ(G().paramgraph[2], 3);
                EXPECT_EQ(G().textesgraph.mid(1, 3), QStringList({"Tête", "Pas de mention", "Pénalty"}));
                EXPECT_EQ(G().valeursgraph[1][0], 2);
                EXPECT_EQ(G().valeursgraph[3][0], 1);
                EXPECT_EQ(G().valeursgraph[2][1], -1);
              }});
  w->bt_Click(0);
  ASSERT_FALSE(r.reste());
  if (graphi2::existante()) graphi2::existante()->close();

  // The active row of the counts decides which nature the detail shows: row 2 is "Pas de mention".
  ls->SetActiveCell(1, 2);
  w->bt_Click(1);
  EXPECT_FALSE(w->minu()->isActive());
  EXPECT_TRUE(w->panneau(2)->isVisible());
  EXPECT_EQ(w->boug(2)->text(), "Pour la mention : Pas de mention");
  EXPECT_EQ(w->l()->count(), 17);
  Grille* g2 = w->g2();
  EXPECT_EQ(g2->GetText(1, 1), "4");
  // The detail takes the goals of rows 3 and 4, blank and "Néant", so its total is 2. One goal of
  // the 2 gives 50,00 and one of the 4 counted gives 25,00. "DU CENTRE" in capitals is counted as
  // well.
  EXPECT_EQ(g2->GetText(2, 3), "1");
  EXPECT_EQ(g2->GetText(2, 4), "0");
  EXPECT_EQ(g2->GetText(2, 5), "1");
  EXPECT_EQ(g2->GetText(5, 3), "1");
  EXPECT_EQ(g2->GetText(7, 5), "1");
  EXPECT_EQ(g2->GetText(7, 3), "0");
  EXPECT_EQ(g2->GetText(3, 3), "50,00");
  EXPECT_EQ(g2->GetText(4, 3), "25,00");
  EXPECT_EQ(g2->GetText(2, 7), "2");
  EXPECT_EQ(g2->GetText(1, 9), " (1)  % par rapport au total  (2) des buts encaissés de cette nature  (Pas de mention)");
  EXPECT_EQ(g2->GetText(1, 10), " (2)  % par rapport au total  (4) des buts encaissés");

  // Hiding the detail starts the blinking again; hiding the counts stops it.
  w->bts_Click(2);
  EXPECT_TRUE(w->minu()->isActive());
  w->bts_Click(0);
  EXPECT_FALSE(w->minu()->isActive());
}

// With no goal counted, the totals that the percentages are divided by are zero. The cells must
// then stay empty, in the counts as in the detail.
TEST_F(FenetreBcontr, SansButCompteRienNAfficheNaN) {
  bcontr* w = charger();
  w->commande(20);
  EXPECT_EQ(w->nbut().text(), "0");
  w->bt_Click(1);
  for (Grille* g : {w->lsgrille(), w->g2()})
    for (int r = 1; r <= g->MaxRows(); ++r)
      for (int c = 1; c <= g->MaxCols(); ++c) {
        const QString t = g->GetText(c, r).toLower();
        EXPECT_FALSE(t.contains("nan") || t.contains("inf")) << c << "," << r << ": " << t.toStdString();
      }
  EXPECT_EQ(w->g2()->GetText(3, 3), "");
}

TEST_F(FenetreBcontr, LesRecherchesRestreignentLaVue) {
  bcontr* w = charger();
  Grille* g = w->grille();
  // The minutes run from 10 to 60 with the rows. Row 5 has no day, and day 9 comes after it: the
  // searches on the day below don't show that row, even where 9 lies outside the bounds asked for.
  const char* jours[] = {"2", "5", "5", "8", "", "9"};
  for (int r = 0; r < 6; ++r) ligne(g, r + 1, {jours[r], QString::number(10 * (r + 1)), "Lob"});
  // Saved first, so that the searches don't begin with the question about unsaved changes.
  w->commande(1);
  w->commande(13);
  EXPECT_TRUE(w->panneau(1)->isVisible());
  w->tx(0)->setText("5");
  w->op(0)->click();
  EXPECT_FALSE(w->tx(1)->isVisibleTo(w->panneau(1)));
  // The frame follows the number of bounds: 111 pixels wide with one field, 145 with two.
  EXPECT_EQ(w->Shape1()->width() * 15, 1665);
  w->hlp_Click(1);
  EXPECT_FALSE(w->panneau(1)->isVisible());
  EXPECT_TRUE(w->grillefiltree());
  // Qualified because the local array of the same name hides the fixture's method.
  EXPECT_EQ(::FenetreBcontr::jours(g), QStringList({"5", "5"}));

  w->commande(2);
  EXPECT_FALSE(w->grillefiltree());
  // Option 4 looks outside the two bounds: with 3 and 6, day 2 and day 8 stay and both rows of day
  // 5 go.
  w->op(4)->click();
  EXPECT_TRUE(w->tx(1)->isVisibleTo(w->panneau(1)));
  EXPECT_EQ(w->Shape1()->width() * 15, 2175);
  w->tx(0)->setText("3");
  w->tx(1)->setText("6");
  w->hlp_Click(1);
  EXPECT_EQ(::FenetreBcontr::jours(g), QStringList({"2", "8"}));
  // A second search narrows further.
  w->op(1)->click();
  w->tx(0)->setText("2");
  w->hlp_Click(1);
  EXPECT_EQ(::FenetreBcontr::jours(g), QStringList({"8"}));
  // On the minutes.
  w->commande(2);
  // Switches the search from the day to the minute. Between 15 and 45 lie 20, 30 and 40, the
  // minutes of rows 2 to 4.
  w->opr(1)->click();
  w->op(3)->click();
  w->tx(0)->setText("15");
  w->tx(1)->setText("45");
  w->hlp_Click(1);
  EXPECT_EQ(::FenetreBcontr::jours(g), QStringList({"5", "5", "8"}));
  RepondeurScripte r;
  r.message("Cette grille a été triée ou filtrée");
  w->commande(1);
}

TEST_F(FenetreBcontr, LaCompositionSuitLaLigneEtRendLaJournee) {
  bcontr* w = charger();
  Grille* g = w->grille();
  taper(g, 1, 1, "3");
  g->SetActiveCell(1, 1);
  w->vericompo(1);
  EXPECT_FALSE(w->bar(22)->isEnabled());  // no line-up file yet
  {
    RepondeurScripte r;
    r.message("Des modifications", ui::reponse::Non);
    w->close();
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // An empty file is enough: the command depends on its being there, not on its content.
  QFile c(dossier + "/Compo02.BRL");
  ASSERT_TRUE(c.open(QIODevice::WriteOnly));
  c.close();

  w = charger();
  g = w->grille();
  const struct {
    const char* jour;
    // The line-up needs a day from 1 to derjournee, which is 4 here. Unlike the match cells, it
    // doesn't take 0 for day 1.
    bool actif;
  } cas[] = {{"3", true}, {"4", true}, {"0", false}, {"", false}, {"5", false}};
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(cas[k].jour);
    if (*cas[k].jour) ligne(g, k + 1, {cas[k].jour});
  }
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(cas[k].jour);
    g->SetActiveCell(1, k + 1);
    g->vue()->setFocus();
    if (k > 0) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    g->SetActiveCell(1, k + 1);
    w->vericompo(k + 1);
    EXPECT_EQ(w->bar(22)->isEnabled(), cas[k].actif);
  }
  g->SetActiveCell(1, 2);
  // Row 2 holds day 4. The line-up window works on the shared day, so the command moves
  // G().journee there, and closing the goals window must bring it back to 3.
  w->commande(22);
  QWidget* t = fenetres::trouver("terrain");
  ASSERT_NE(t, nullptr);
  EXPECT_TRUE(t->isVisible());
  EXPECT_EQ(G().journee, 4);
  fenetres::decharger("terrain");
  {
    RepondeurScripte r;
    r.message("Des modifications", ui::reponse::Non);
    w->close();
  }
  EXPECT_EQ(G().journee, 3);
}

TEST_F(FenetreBcontr, LaConfigurationVaALaGrilleDuPanneauDevant) {
  bcontr* w = charger();
  // Captured by reference and read when the box comes up, so it has to be set before each command
  // that opens the configuration.
  Grille* attendue = nullptr;
  RepondeurScripte r;
  const auto config = [&] {
    r.attendre({ui::Boite::Modale, "config2", {}, [&](const ui::Boite&, QDialog*) { EXPECT_EQ(G().grilleactive, attendue); }});
  };
  // The boxes are queued in the order of the commands below: configuration, printing, then
  // configuration twice more for the counts and the detail.
  config();
  r.attendre({ui::Boite::Modale, "imprit", {}, [&](const ui::Boite&, QDialog*) {
                EXPECT_EQ(G().grilleactive, w->grille());
                EXPECT_EQ(G().titreimpr, "Statistiques sur les buts encaissés par Fc Nord");
                EXPECT_EQ(G().champimpr, "Essai");
              }});
  config();
  config();
  attendue = w->grille();
  w->commande(18);
  w->commande(9);
  w->commande(20);
  attendue = w->lsgrille();
  w->commande(18);
  w->bt_Click(1);
  attendue = w->g2();
  w->commande(18);
  // Escape hides the panels and leaves the window itself open.
  QTest::keyClick(w, Qt::Key_Escape);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(w->panneau(i)->isVisible());
  EXPECT_TRUE(w->isVisible());
}
