// The other matches window driven as the user does: the editing rules of the
// matches grid, saving and closing (with both files on disk, a full disk,
// a sorted grid), deleting a match with its scorers, the scorers panel with
// drops from the player picker, and the ranking panel.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QDir>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMimeData>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "club/othermatches/amical.h"
#include "core/boutonimage.h"
#include "core/ecrans.h"
#include "core/fenetres.h"
#include "core/fichiersdonnees.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/sources.h"
#include "core/tables.h"
#include "fixtures/championnat.h"
#include "platform/glisser/glisser.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"
#include "scorers/compterbuteurs.h"
#include "socle/horloge.h"
#include "support/enfant.h"
#include "support/panne.h"
#include "support/repondeur.h"

namespace hc = horschampionnat;

namespace {

// Builds one match record of 72 bytes: date at 0 (10 bytes), nature at 10 (25), type at 35, result
// at 36, goals for at 37 and against at 40 (3 each), opponent at 43 (25), number at 68 and two
// zero bytes at 70. The offsets used in the assertions below come from this layout.
QByteArray recam(const char* date, const char* nature, const char* type, const char* r, const char* bp,
                 const char* bc, const char* adv, int16_t numero) {
  // leftJustified pads but does not cut: a text longer than its field would shift each field after
  // it, so callers must keep within the widths.
  QByteArray b = QByteArray(date).leftJustified(10, ' ') + QByteArray(nature).leftJustified(25, ' ') +
                 QByteArray(type).leftJustified(1, ' ') + QByteArray(r).leftJustified(1, ' ') +
                 QByteArray(bp).leftJustified(3, ' ') + QByteArray(bc).leftJustified(3, ' ') +
                 QByteArray(adv).leftJustified(25, ' ');
  // The number goes in low byte first, so match 1 is stored as 01 00. The fixed 68 + 2 + 2 bytes
  // are what lets records be joined with + to make a whole file.
  b.append(char(numero & 0xff)).append(char(numero >> 8)).append(2, '\0');
  return b;
}

// Builds one scorer record of 28 bytes: name (25), match type (1) and match number (2, low byte
// first). One record stands for one goal, so a player with two goals in a match has two records.
QByteArray butam(const char* nom, const char* type, int16_t numero) {
  QByteArray b = QByteArray(nom).leftJustified(25, ' ') + QByteArray(type).leftJustified(1, ' ');
  return b.append(char(numero & 0xff)).append(char(numero >> 8));
}

// Fixture for the window tests: a four-team championship in a temporary folder, helpers that act
// on the grids through real key, mouse and drop events, and readers that decode what reached the
// disk. Checking the bytes as well as the cells is what shows that a save really happened.
class Amical : public fixtures::TestChampionnat {
 protected:
  // The base class must be set up first, since its folder receives the championship. The only day
  // has no scores, because these tests depend on the files of other matches that each one writes
  // itself.
  void SetUp() override {
    fixtures::TestChampionnat::SetUp();
    fixtures::Championnat c({"NICE", "LENS", "METZ", "BREST"});
    c.journee(1, {{"NICE", "LENS", "", ""}, {"METZ", "BREST", "", ""}});
    c.ouvrir(d.racine());
    remplirtables();
    Globales& g = G();
    g.dossierimages = ressourcesdessources() + "/images/";
    g.nomequipe = "NICE";
    g.numequipe = 1;
  }
  void TearDown() override {
    // The modified mark is cleared before unloading so that a test ending with unsaved changes
    // does not raise the save question, which the responder "aucun" would count as a failure.
    ecran::marquer(ecran::numero("amical"), false);
    for (const QString& n : fenetres::chargees()) fenetres::decharger(n);
    fixtures::TestChampionnat::TearDown();
  }
  // Goes through the same two steps as the program: the matches file must open, or be created on a
  // Yes, before the window is shown. Returns null when the file is refused. The wait for exposure
  // matters because the later keys and clicks need a window that is on screen.
  amical* ouvrirfenetre() {
    if (!ouvrircoupes()) return nullptr;
    auto* w = qobject_cast<amical*>(fenetres::afficher("amical"));
    EXPECT_NE(w, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
    return w;
  }
  // Keys typed into a cell, as the user types them.
  static void taper(Grille* g, int col, int row, const QString& texte) {
    // Key events go to the focused widget, so the window has to be active and the grid's view
    // focused before the first key.
    g->window()->activateWindow();
    g->SetActiveCell(col, row);
    g->vue()->setFocus();
    // The focus widget is looked up again for each character: the first key opens the cell's
    // editor, which then takes the following ones. toLatin1 limits this helper to Latin-1 text;
    // frapper serves for the rest.
    for (QChar c : texte) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  }
  // The user's move into a cell with the keyboard (LeaveCell runs), from the cell on its left.
  static void entrer(Grille* g, int col, int row) {
    g->window()->activateWindow();
    // The column must be 2 or more, as the move starts one cell to the left and ends with the
    // Right key.
    g->SetActiveCell(col - 1, row);
    g->vue()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  }
  // Plays a whole drag from another window: enter, move, then drop, sent to the viewport because
  // that is where a scrolling view receives them. The label names the source of the drag, and the
  // grid decides from it whether to accept.
  static void deposer(Grille* g, int col, int row, const QString& etiquette, const QString& nom) {
    QTableView* v = g->vue();
    // Grid cells count from 1 while the model counts from 0, so cell (1, 3) is model index (2, 0).
    const QPoint p = v->visualRect(v->model()->index(row - 1, col - 1)).center();
    // The events only point to the mime data, so it has to outlive all three of them.
    std::unique_ptr<QMimeData> m(glisser::donnees(etiquette, nom));
    QDragEnterEvent entre(p, Qt::CopyAction, m.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(v->viewport(), &entre);
    QDragMoveEvent survol(p, Qt::CopyAction, m.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(v->viewport(), &survol);
    QDropEvent depot(p, Qt::CopyAction, m.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(v->viewport(), &depot);
  }
  // Fills a row from column 1 on, in the order of the grid: date, nature, type, result, goals for,
  // goals against, opponent.
  static void remplir(Grille* g, int row, const QStringList& cellules) {
    for (int c = 0; c < cellules.size(); ++c) g->SetText(c + 1, row, cellules[c]);
  }
  // The mark is kept per screen number and not in the window, so it can still be read or cleared
  // once the window is closed.
  bool modifiee() const { return ecran::modifiee(ecran::numero("amical")); }
  // Decodes the scorers file into "name/type/number" strings in file order, so that a test can
  // check the order of the records too. An incomplete record at the end is left out, and the name
  // loses its blanks on both sides.
  QStringList buteurs() const {
    QStringList r;
    const QByteArray b = d.lire("ButCoupes01.BRL");
    for (int i = 0; i + 28 <= b.size(); i += 28)
      r << QString::fromLatin1(b.mid(i, 25)).trimmed() + "/" + QChar(b[i + 25]) + "/" +
               QString::number(uint8_t(b[i + 26]) | (uint8_t(b[i + 27]) << 8));
    return r;
  }
  RepondeurScripte aucun;  // a box no test expects fails it
};

TEST_F(Amical, SansFichierOnLeCreeEtLaGrilleAUneLigneVide) {
  {
    RepondeurScripte r;
    // A fragment of the message is enough for the responder: the same question is awaited here by
    // its ending and below by its whole sentence.
    r.message("n'existe pas.", ui::reponse::Non);
    EXPECT_FALSE(ouvrircoupes());
  }
  EXPECT_FALSE(QFileInfo::exists(d.chemin("Coupes01.BRL")));
  RepondeurScripte r;
  r.message(QString::fromUtf8("Le fichier \"Coupes, matchs amicaux, etc...\" n'existe pas."), ui::reponse::Oui);
  amical* w = ouvrirfenetre();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "Matchs hors championnat de Nice");
  EXPECT_EQ(w->g1()->MaxRows(), 1);
  EXPECT_EQ(G().numecran, 21);
  EXPECT_FALSE(modifiee());
  w->close();  // nothing typed: no question
  // Pending events are run before the check, so that whatever the close left in the queue has been
  // done.
  QCoreApplication::processEvents();
  EXPECT_FALSE(fenetres::estchargee("amical"));
}

TEST_F(Amical, TrameDeLaNatureDesNumerosEtDesButs) {
  // Numbers 1, 2 and 4 leave a gap on purpose, and the fourth record is blank with number 0,
  // giving an empty row to fill in.
  d.ecrire("Coupes01.BRL", recam("01/09/2004", "Amical", "A", "G", "2", "0", "Metz", 1) +
                               recam("08/09/2004", "Amical", "A", "P", "0", "1", "Lens", 2) +
                               recam("15/09/2004", "Amical", "A", "N", "1", "1", "Brest", 4) + recam("", "", "", "", "", "", "", 0));
  amical* w = ouvrirfenetre();
  Grille* g = w->g1();
  ASSERT_EQ(g->MaxRows(), 4);
  // Column 8 holds the match number, which is independent of the row: row 3 carries number 4.
  EXPECT_EQ(g->GetText(8, 3), "4");
  // Entering the nature sets off three effects: the type letter is derived (C for a cup), the row
  // receives the lowest free number, and the cursor goes on to the type column.
  g->saisir(2, 4, "Coupe de France");
  EXPECT_EQ(g->GetText(3, 4), "C");
  EXPECT_EQ(g->GetText(8, 4), "3");  // 1, 2 and 4 in use
  EXPECT_EQ(g->ActiveCol(), 3);
  EXPECT_EQ(g->ActiveRow(), 4);
  EXPECT_TRUE(modifiee());
  g->SetText(4, 4, "N");
  g->saisir(5, 4, "3");  // a draw: BC follows, and no reminder for an empty BP
  EXPECT_EQ(g->GetText(6, 4), "3");
  // BP 2 changed to 3 on the first row: the reminder.
  entrer(g, 5, 1);
  // Created after the move into the cell: the reminder has to come from the change of value and
  // not from entering the cell.
  RepondeurScripte r;
  r.message(QString::fromUtf8("Vous avez modifié le nombre de buts marqués.\r\n"
                              "N'oubliez pas, le cas échéant, de modifier le fichier des buteurs."));
  // This row is a win, so unlike the draw above the goals against must stay at 0.
  g->saisir(5, 1, "3");
  ASSERT_EQ(r.vues.size(), 1u);
  EXPECT_EQ(r.vues[0].titre, "BRALO-II");
  EXPECT_EQ(g->GetText(6, 1), "0");  // not a draw
}

TEST_F(Amical, EnregistrerTroisLignesDontUneVideEtRouvrir) {
  // An empty file, as opposed to a missing one, opens without the question about creating it.
  d.ecrire("Coupes01.BRL", {});
  amical* w = ouvrirfenetre();
  ASSERT_NE(w, nullptr);
  Grille* g = w->g1();
  g->saisir(7, 1, "AS SAINT-JEAN-DE-LA-RUELL");  // 25 characters, the field's width
  // Row 2 is left untouched between two filled rows, to see how a blank row in the middle is
  // written and read back.
  g->setMaxRows(3);
  g->saisir(2, 3, "Tournois Pupilles");
  // The blank row uses up no number: row 1 has 1 and row 3 gets 2.
  EXPECT_EQ(g->GetText(8, 3), "2");
  w->bouton(1)->trigger();
  EXPECT_FALSE(modifiee());
  const QByteArray b = d.lire("Coupes01.BRL");
  // Three records of 72 bytes: the blank row takes its place in the file instead of being skipped.
  ASSERT_EQ(b.size(), 216);
  EXPECT_EQ(b.mid(43, 25), "AS SAINT-JEAN-DE-LA-RUELL");
  EXPECT_EQ(b.mid(68, 2), QByteArray("\x01\x00", 2));
  // The second record, bytes 72 to 143, is 68 spaces followed by a zero number and the two closing
  // zeros.
  EXPECT_EQ(b.mid(72, 72), QByteArray(68, ' ') + QByteArray(4, '\0'));
  // Offset 35 of the third record, which starts at 144: the type derived from a tournament is T.
  EXPECT_EQ(b.mid(144 + 35, 1), "T");
  EXPECT_TRUE(QFileInfo::exists(d.chemin("Amic1.V07")));
  w->close();
  QCoreApplication::processEvents();
  w = ouvrirfenetre();
  g = w->g1();
  ASSERT_EQ(g->MaxRows(), 3);
  EXPECT_EQ(g->GetText(7, 2), "");
  // The stored number 0 comes back as an empty cell, not as "0".
  EXPECT_EQ(g->GetText(8, 2), "");
  EXPECT_EQ(g->GetText(2, 3), "Tournois Pupilles");
  // ColHidden answers for the cell set by setCol and setRow. The number column is hidden from the
  // user, although scorers are attached to matches through it.
  g->setCol(8);
  g->setRow(1);
  EXPECT_TRUE(g->ColHidden());
}

// The match date as the user types it, in the file and at the next opening; a date that is none refused.
TEST_F(Amical, LaDateTapeeEstCelleDuFichierEtDeLaReouverture) {
  // Fixes today's date for the length of the test and frees it in the destructor, so that an
  // ASSERT leaving the test early cannot pass a false date on to the next one.
  struct Jour {
    Jour() { horloge::fixerAujourdhui(QDate(2026, 12, 17)); }  // "25" is 2025
    ~Jour() { horloge::fixerAujourdhui(std::nullopt); }
  } jour;
  d.ecrire("Coupes01.BRL", {});
  amical* w = ouvrirfenetre();
  ASSERT_NE(w, nullptr);
  Grille* g = w->g1();
  g->setMaxRows(2);
  taper(g, 1, 1, "01/09/2025");
  taper(g, 1, 2, "15/10/25");
  {
    RepondeurScripte r;
    r.message("« 31/02/2025 » n'est pas une date.\r\n\r\nTapez une date, sous la forme JJ/MM/AAAA.");
    // The refused date replaces nothing: row 1 must still hold 01/09/2025 afterwards.
    taper(g, 1, 1, "31/02/2025");
  }
  EXPECT_EQ(g->GetText(1, 1), "01/09/2025");
  // The two-digit year is completed in the cell itself, so the file receives the ten characters
  // its date field holds.
  EXPECT_EQ(g->GetText(1, 2), "15/10/2025");
  w->bouton(1)->trigger();
  const QByteArray b = d.lire("Coupes01.BRL");
  ASSERT_GE(b.size(), 144);  // Enter on the last row added an empty one
  EXPECT_EQ(b.left(10), "01/09/2025");
  EXPECT_EQ(b.mid(72, 10), "15/10/2025");
  w->close();
  QCoreApplication::processEvents();
  w = ouvrirfenetre();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->g1()->GetText(1, 1), "01/09/2025");
  EXPECT_EQ(w->g1()->GetText(1, 2), "15/10/2025");
}

TEST_F(Amical, FermerApresUnChangementOuiReecritLesDeuxFichiers) {
  d.ecrire("Coupes01.BRL", recam("01/09/2004", "Amical", "A", "G", "2", "0", "Metz", 1));
  amical* w = ouvrirfenetre();
  w->g1()->saisir(7, 1, "Lens");
  RepondeurScripte r;
  r.message(QString::fromUtf8("Des changements n'ont pas été validés.\r\nVoulez-vous les enregistrer ?"),
            ui::reponse::Oui);
  w->close();
  QCoreApplication::processEvents();
  ASSERT_EQ(r.vues.size(), 1u);
  EXPECT_EQ(r.vues[0].titre, "Quitter");
  EXPECT_FALSE(fenetres::estchargee("amical"));
  EXPECT_EQ(d.lire("Coupes01.BRL").mid(43, 4), "Lens");
  // The grid file did not exist before the close, so its presence shows that answering Yes saves
  // both files and not just the matches.
  EXPECT_TRUE(QFileInfo::exists(d.chemin("Amic1.V07")));
}

TEST_F(Amical, UnDisquePleinLaisseLesDeuxFichiersEtLeDit) {
  d.ecrire("Coupes01.BRL", recam("01/09/2004", "Amical", "A", "G", "2", "0", "Metz", 1));
  amical* w = ouvrirfenetre();
  // A first save without any limit gives the reference contents that the failed save must leave as
  // they are.
  w->bouton(1)->trigger();
  const QByteArray coupes = d.lire("Coupes01.BRL"), grille = d.lire("Amic1.V07");
  ASSERT_FALSE(grille.isEmpty());
  Grille* g = w->g1();
  g->setMaxRows(40);
  // Long rows make both files grow well past the limit set below: forty records make 2880 bytes of
  // matches, against 72 before.
  for (int r = 2; r <= 40; ++r) remplir(g, r, {"02/09/2004", QString(25, 'n'), "D", "G", "9", "9", QString(25, 'a')});
  g->saisir(7, 1, "Lens");
  RepondeurScripte r;
  r.message(QString::fromUtf8("La taille permise pour un fichier est dépassée."));
  {
    // The limit is held only for the save itself; the block ends before the files are read back.
    LimiteTaille limite(rlim_t(grille.size() + 200));
    w->bouton(1)->trigger();
  }
  ASSERT_EQ(r.vues.size(), 1u);
  // The mark must survive a failed save, otherwise closing the window would lose the changes
  // without a question.
  EXPECT_TRUE(modifiee());
  EXPECT_EQ(d.lire("Coupes01.BRL"), coupes);
  EXPECT_EQ(d.lire("Amic1.V07"), grille);
  // No working file may remain either. The Hidden flag is needed for the names that start with a
  // dot.
  EXPECT_EQ(QDir(d.racine()).entryList({"*nouveau*", ".brouillon*"}, QDir::Files | QDir::Hidden).size(), 0);
}

TEST_F(Amical, UneGrilleFiltreeDemandeAvantDEtreEnregistreeEnFermant) {
  d.ecrire("Coupes01.BRL", recam("01/09/2004", "Amical", "A", "G", "2", "0", "Metz", 1) +
                               recam("08/09/2004", "Coupe", "C", "P", "0", "1", "Lens", 2));
  amical* w = ouvrirfenetre();
  Grille* g = w->g1();
  // The change is made on the row that the filter is about to hide; this is the one that would be
  // lost if only visible rows were saved.
  g->saisir(7, 2, "Brest");
  g->SetActiveCell(3, 1);
  w->bouton(21)->trigger();  // filter on "A": row 2 hidden
  // Flags of this window are -1 for true and 0 for false, as with buteursmodifies below.
  EXPECT_EQ(w->grilletriee(), -1);
  EXPECT_EQ(w->nbl()->text(), "1");
  RepondeurScripte r;
  r.message(QString::fromUtf8("Attention !!  Cette grille a été triée ou filtrée."), ui::reponse::Oui);
  w->close();
  QCoreApplication::processEvents();
  // One box only: the warning about the filter takes the place of the usual question about unsaved
  // changes.
  ASSERT_EQ(r.vues.size(), 1u);
  EXPECT_EQ(r.vues[0].titre, QString::fromUtf8("Palmarès"));
  // The style can carry other bits, so it is masked before the comparison. The second button is
  // the default here.
  EXPECT_EQ(r.vues[0].style & ui::style::DefautBouton2, ui::style::DefautBouton2);
  const QByteArray b = d.lire("Coupes01.BRL");
  ASSERT_EQ(b.size(), 144);  // the hidden row is written too
  EXPECT_EQ(b.mid(72 + 43, 5), "Brest");
}

TEST_F(Amical, SupprimerUnMatchEnleveSesButeurs) {
  // ROUX scored twice in match 1 and PETIT once in match 2, with the records interleaved, so the
  // deletion has to go through the whole file and not stop at the first hit.
  d.ecrire("Coupes01.BRL", recam("01/09/2004", "Amical", "A", "G", "2", "0", "Metz", 1) +
                               recam("08/09/2004", "Coupe", "C", "G", "1", "0", "Lens", 2));
  d.ecrire("ButCoupes01.BRL", butam("ROUX", "A", 1) + butam("PETIT", "C", 2) + butam("ROUX", "A", 1));
  amical* w = ouvrirfenetre();
  Grille* g = w->g1();
  g->SetActiveCell(2, 1);
  {
    RepondeurScripte r;
    r.message(QString::fromUtf8("Attention, les buteurs éventuels de ce match seront définitivement supprimés."),
              ui::reponse::Annuler);
    w->bouton(12)->trigger();
  }
  // Cancel must leave both the grid and the scorers file as they were.
  EXPECT_EQ(g->MaxRows(), 2);
  EXPECT_EQ(buteurs().size(), 3);
  RepondeurScripte r;
  r.message(QString::fromUtf8("Attention, les buteurs éventuels"), ui::reponse::OK);
  w->bouton(12)->trigger();
  ASSERT_EQ(r.vues[0].titre, "Supprimer");
  EXPECT_EQ(g->MaxRows(), 1);
  // The scorers go from the disk at once, selected by match number, while the match itself is only
  // removed from the grid until the next save.
  EXPECT_EQ(buteurs(), QStringList({"PETIT/C/2"}));
  EXPECT_TRUE(modifiee());  // the match leaves the file at the next save, which closing offers
}

TEST_F(Amical, LesButeursDuMatchRemplacesALaFinDuFichier) {
  // Row 1 has match number 4 and row 2 has number 2, so taking the row for the number would show
  // the wrong scorers.
  d.ecrire("Coupes01.BRL", recam("01/09/2004", "Coupe de France", "C", "G", "3", "1", "Metz", 4) +
                               recam("08/09/2004", "Amical", "A", "G", "", "", "Lens", 2));
  d.ecrire("ButCoupes01.BRL",
           butam("A2", "A", 2) + butam("ANCIEN", "C", 4) + butam("A7", "D", 7) + butam("AUTRE", "C", 4));
  amical* w = ouvrirfenetre();
  Grille* g = w->g1();
  // Without a number of goals the panel cannot know how many rows to offer, so it is refused with
  // a message and stays closed.
  g->SetActiveCell(1, 2);
  {
    RepondeurScripte r;
    r.message(QString::fromUtf8("La colonne \"BP\" (But Pour) est vide sur la ligne sélectionnée."));
    QTest::mouseClick(w->bt(0), Qt::LeftButton);
    ASSERT_EQ(r.vues.size(), 1u);
    EXPECT_EQ(r.vues[0].titre, "Buteurs");
  }
  EXPECT_FALSE(w->cach(0)->isVisible());
  g->SetActiveCell(1, 1);
  QTest::mouseClick(w->bt(0), Qt::LeftButton);
  ASSERT_TRUE(w->cach(0)->isVisible());
  EXPECT_EQ(G().codeappel, 1);
  EXPECT_EQ(w->lbb()->text(), QString::fromUtf8("  Match du 01/09/2004 - Gagné 3 à 1"));
  Grille* g2 = w->g2();
  ASSERT_EQ(g2->MaxRows(), 3);  // three goals, two lines recorded
  EXPECT_EQ(g2->GetText(1, 1), "ANCIEN");
  EXPECT_EQ(g2->GetText(1, 2), "AUTRE");
  EXPECT_EQ(g2->GetText(1, 3), "");
  // The toolbar follows the chosen grid: with the scorers active, button 1, which saves the
  // matches, is off and others come on.
  EXPECT_EQ(w->grillechoisie(), 2);
  EXPECT_FALSE(w->bouton(1)->isEnabled());
  EXPECT_TRUE(w->bouton(10)->isEnabled());
  EXPECT_TRUE(w->bouton(16)->isEnabled());
  EXPECT_TRUE(w->bouton(29)->isEnabled());
  deposer(g2, 1, 3, "ljo", "MARTIN P.");
  deposer(g2, 1, 2, "gri", "PETIT");  // another source: nothing
  EXPECT_EQ(g2->GetText(1, 3), "MARTIN P.");
  EXPECT_EQ(g2->GetText(1, 2), "AUTRE");
  EXPECT_EQ(w->buteursmodifies(), -1);
  g2->SetText(1, 1, "");  // an empty row is not written
  QTest::mouseClick(w->bte(), Qt::LeftButton);
  // Saving keeps the records of other matches in their order, drops those of match 4 and appends
  // its current rows at the end. Number 7 belongs to no match in the grid, yet its record is kept.
  EXPECT_EQ(buteurs(), QStringList({"A2/A/2", "A7/D/7", "AUTRE/C/4", "MARTIN P./C/4"}));
  EXPECT_EQ(w->buteursmodifies(), 0);
  EXPECT_FALSE(w->minu()->isActive());
  // A change left for another row asks; No keeps the file.
  deposer(g2, 1, 1, "ljo", "DURAND L.");
  RepondeurScripte r;
  r.message(QString::fromUtf8("Le fichier des buteurs a été modifié."), ui::reponse::Non);
  // Leaving the row is what raises the question. On No, the file keeps its four records and the
  // dropped name is discarded with the panel's rows.
  entrer(g, 2, 2);
  ASSERT_EQ(r.vues.size(), 1u);
  EXPECT_EQ(buteurs().size(), 4);
  EXPECT_EQ(w->matchchoisi(), 0);  // the row without goals: nothing pre-filled
  EXPECT_EQ(g2->MaxRows(), 0);
  EXPECT_EQ(w->boug(0)->text(), "Aucun buteur pour ce match");
  entrer(g, 2, 1);
  EXPECT_EQ(w->boug(0)->text(), "Buteurs du match sélectionné");
}

TEST_F(Amical, ClassementEtListeDesButeurs) {
  // DUPONT, Dupont and dupont are one player with 3 goals, as case is ignored, but " DUPONT" with
  // its leading blank is another. With ROUX that makes three rows in the ranking.
  d.ecrire("Coupes01.BRL", recam("01/09/2004", "Coupe de France", "C", "G", "3", "1", "Metz", 4) +
                               recam("08/09/2004", "Amical", "A", "G", "1", "0", "Lens", 2));
  d.ecrire("ButCoupes01.BRL", butam("DUPONT", "C", 4) + butam("Dupont", "C", 4) + butam("ROUX", "A", 2) +
                                  butam("dupont", "C", 4) + butam(" DUPONT", "A", 2));
  amical* w = ouvrirfenetre();
  QTest::mouseClick(w->bt(2), Qt::LeftButton);
  ASSERT_TRUE(w->cach(1)->isVisible());
  Grille* g3 = w->g3();
  ASSERT_EQ(g3->MaxRows(), 3);
  EXPECT_EQ(g3->GetText(1, 1), "Dupont");
  EXPECT_EQ(g3->GetText(2, 1), "3");
  EXPECT_EQ(w->grillechoisie(), 3);
  EXPECT_FALSE(w->bouton(2)->isEnabled());  // ranking: no reload nor filter
  EXPECT_FALSE(w->bouton(21)->isEnabled());
  w->cb()->setCurrentIndex(2);
  // setCurrentIndex does not emit activated, which Qt reserves for a choice made by the user, so
  // the signal is emitted by hand.
  Q_EMIT w->cb()->activated(2);  // "Matchs Amicaux"
  // Only the two records of type A remain: ROUX and " DUPONT", one goal each.
  ASSERT_EQ(g3->MaxRows(), 2);
  QTest::mouseClick(w->chlt(), Qt::LeftButton);  // the list
  EXPECT_EQ(w->boug(1)->text(), "Liste des Buteurs pour les matchs hors Championnats");
  EXPECT_TRUE(w->bouton(21)->isEnabled());
  ASSERT_EQ(g3->MaxRows(), 2);
  // The score comes from the matches, found through the scorer's match number 2.
  EXPECT_EQ(g3->GetText(6, 1), "1 - 0");
  EXPECT_EQ(g3->GetText(1, 2), " DUPONT");
  QTest::mouseClick(w->chlt(), Qt::LeftButton);  // back to the ranking, same kind
  EXPECT_EQ(g3->MaxRows(), 2);
  // Row 0 holds the headings; "Nb" in column 2 shows that the ranking's columns are back.
  EXPECT_EQ(g3->GetText(2, 0), "Nb");
}

TEST_F(Amical, LeClassementDesButeursCompteLesButsEnregistresIci) {
  // There is no scorers file yet, so the panel has to open and save without one.
  d.ecrire("Coupes01.BRL", recam("01/09/2004", "Coupe de France", "C", "G", "2", "1", "Metz", 1));
  amical* w = ouvrirfenetre();
  w->g1()->SetActiveCell(1, 1);
  QTest::mouseClick(w->bt(0), Qt::LeftButton);
  deposer(w->g2(), 1, 1, "ljo", "ROUX");
  // A different case and a trailing blank: the count must still see one player with both goals.
  deposer(w->g2(), 1, 2, "ljo", "roux ");
  QTest::mouseClick(w->bte(), Qt::LeftButton);
  compterbuteurs::Options o;
  o.coupes = true;
  o.dernier = 0;
  o.genre = "C";
  QVector<compterbuteurs::Ligne> l;
  // The names are read back through the code that ranks scorers elsewhere, which checks that the
  // records written by this window can be used there.
  compterbuteurs::ajouterequipe(l, "NICE", {}, compterbuteurs::lirecoupes(1), o);
  ASSERT_EQ(l.size(), 1);
  EXPECT_EQ(l[0].nom, "ROUX");
  EXPECT_EQ(l[0].total, 2);
}

}  // namespace

// Keys that carry any character, as a keyboard of another language types them
// (a letter's key: a drop-down list's editor takes no key it does not know).
void frapper(const QString& texte) {
  for (QChar c : texte) {
    // For ASCII letters the Qt key code equals the upper-case character, so 'x' gives Key_X. Other
    // characters borrow Key_A, and the text passed with the event says what is really typed.
    const Qt::Key k = c.unicode() < 0x80 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_A;
    QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), k, QString(c), {});
  }
}

// The name cells take 25 characters at most, typed or pasted, and the record
// keeps them; a name the file cannot hold is refused, stays in the cell's
// editor, selected, whatever ends the edit, and Esc gives the old value back.
TEST_F(Amical, UnNomQueLeFichierNeGardePasResteDansSonEditeur) {
  d.ecrire("Coupes01.BRL", recam("01/09/2004", "Coupe de France", "C", "G", "2", "1", "Metz", 4));
  d.ecrire("ButCoupes01.BRL", {});
  amical* w = ouvrirfenetre();
  ASSERT_NE(w, nullptr);
  Grille* g = w->g1();
  Grille* g2 = w->g2();
  const QString trente = "AS SAINT-JEAN-DE-LA-RUELLE-XYZ";
  ASSERT_EQ(trente.size(), 30);
  g->window()->activateWindow();
  g->SetActiveCell(7, 1);
  g->vue()->setFocus();
  frapper(trente);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(g->GetText(7, 1), trente.left(25)) << "typing stops at the 25th";
  // Pasted into the editor, then into the cell.
  QGuiApplication::clipboard()->setText(QString(trente).replace("AS", "FC"));
  g->SetActiveCell(2, 1);
  g->vue()->setFocus();
  // Any key opens the editor. Ctrl+A then selects this "x" so that the paste replaces it.
  frapper("x");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(g->GetText(2, 1), QStringLiteral("FC SAINT-JEAN-DE-LA-RUELL"));
  w->bouton(1)->trigger();
  const QByteArray b = d.lire("Coupes01.BRL");
  ASSERT_GE(b.size(), 72);
  EXPECT_EQ(b.mid(10, 25), "FC SAINT-JEAN-DE-LA-RUELL");
  EXPECT_EQ(b.mid(43, 25), trente.left(25).toLatin1());
  QGuiApplication::clipboard()->setText(QString(trente).replace("AS", "US"));
  g->SetActiveCell(7, 1);
  // Pastes straight into the cell with no editor open, a separate path that must cut at 25
  // characters as well.
  g->ClipboardPaste();
  EXPECT_EQ(g->GetText(7, 1), QStringLiteral("US SAINT-JEAN-DE-LA-RUELL"));
  w->bouton(1)->trigger();
  EXPECT_EQ(d.lire("Coupes01.BRL").mid(43, 25), "US SAINT-JEAN-DE-LA-RUELL");

  // One attempt to leave an editor that holds a name the file cannot store. The grid is part of
  // the case because matches and scorers both follow this rule.
  struct Cas {
    const char* quoi;
    Grille* grille;
    int col;
    QString nom;
    const char* message;
    Qt::Key fin;  // what the user tries to end the edit with; Key_unknown: a click on the first cell
  };
  // Types the name, tries to end the edit and expects the message, then checks that the editor is
  // still open with the text whole and the cell unchanged. Esc finally closes it, so each attempt
  // leaves the grid ready for the next.
  auto essayer = [](const Cas& c) {
    SCOPED_TRACE(c.quoi);
    Grille* grille = c.grille;
    const QString avant = grille->GetText(c.col, 1);
    RepondeurScripte r;
    r.message(QString::fromUtf8(c.message));
    grille->SetActiveCell(c.col, 1);
    grille->vue()->setFocus();
    frapper(c.nom);
    if (c.fin == Qt::Key_unknown) {
      QTableView* v = grille->vue();
      QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(0, 0)).center());
    } else {
      QTest::keyClick(QApplication::focusWidget(), c.fin);
    }
    // Nothing left in the script means that the message did appear.
    EXPECT_FALSE(r.reste());
    auto* l = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    // The nature column is edited in a drop-down list, where the focus is on the combo box and the
    // text in its line edit.
    if (auto* b = qobject_cast<QComboBox*>(QApplication::focusWidget())) l = b->lineEdit();
    ASSERT_NE(l, nullptr) << "the editor is still open";
    EXPECT_EQ(l->text(), c.nom);
    EXPECT_FALSE(l->hasSelectedText()) << "the next key goes on from the end, replacing nothing";
    EXPECT_EQ(l->cursorPosition(), c.nom.size());
    EXPECT_EQ(grille->ActiveCol(), c.col) << "the cursor stays with it";
    EXPECT_EQ(grille->GetText(c.col, 1), avant);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(grille->EditMode());
    EXPECT_EQ(grille->GetText(c.col, 1), avant);
  };
  essayer({"adversaire grec", g, 7, QString::fromUtf8("Ωmega"), "« Ω », que les fichiers ne savent pas enregistrer",
           Qt::Key_Return});
  essayer({"adversaire grec, quitté d'un clic", g, 7, QString::fromUtf8("Ωmega"), "« Ω »", Qt::Key_unknown});
  g->saisir(2, 1, QString());  // a list's editor types after the cell's text
  essayer({"nature hors code page", g, 2, QString::fromUtf8("漢字"), "« 漢 »", Qt::Key_Return});
  g->SetActiveCell(1, 1);
  QTest::mouseClick(w->bt(0), Qt::LeftButton);
  ASSERT_TRUE(w->cach(0)->isVisible());
  // Gives the cell a valid old value, so that the refusal and Esc have something to restore.
  g2->saisir(1, 1, "DUPONT");
  essayer({"buteur hors code page, quitté par Tab", g2, 1, QString::fromUtf8("李"), "« 李 »", Qt::Key_Tab});
  EXPECT_EQ(g2->GetText(1, 1), "DUPONT");
  // Mended, it goes in.
  g2->SetActiveCell(1, 1);
  g2->vue()->setFocus();
  frapper(trente);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QTest::mouseClick(w->bte(), Qt::LeftButton);
  EXPECT_EQ(buteurs(), QStringList({trente.left(25) + "/D/4"})) << "the nature pasted above makes it a D";
}

// Another copy's save of the matches, then of the scorers, between the loading
// and the save: each asked before it is overwritten; the window's own saves ask nothing.
TEST_F(Amical, UnFichierEnregistreParUneAutreCopieDemandeAvantDEtreEcrase) {
  d.ecrire("Coupes01.BRL", recam("01/09/2004", "Coupe de France", "C", "G", "2", "1", "Metz", 1));
  d.ecrire("ButCoupes01.BRL", butam("ANCIEN", "C", 1));
  amical* w = ouvrirfenetre();
  Grille* g = w->g1();
  g->saisir(7, 1, "Lens");
  // The other copy's version differs by its opponent, Brest. The last function checks the state
  // after a refusal: the user's text and the modified mark are both still there.
  enregistreraprescopie(d.chemin("Coupes01.BRL"), recam("01/09/2004", "Coupe de France", "C", "G", "2", "1", "Brest", 1),
                        [&] { w->bouton(1)->trigger(); }, [&] {
                          EXPECT_EQ(g->GetText(7, 1), "Lens");
                          EXPECT_TRUE(modifiee()) << "still to be saved";
                        });
  EXPECT_EQ(d.lire("Coupes01.BRL").mid(43, 25), QByteArray("Lens").leftJustified(25, ' '));
  EXPECT_FALSE(modifiee());
  // The matches and their grid, both saved by the other copy: one question for the one save.
  g->saisir(7, 1, "Nice");
  const QByteArray sesmatchs = recam("01/09/2004", "Coupe de France", "C", "G", "2", "1", "Brest", 1);
  ecrituredautrecopie(d.chemin("Coupes01.BRL"), sesmatchs);
  // One added character is enough to make the grid file differ from the one this window saved.
  ecrituredautrecopie(d.chemin("Amic1.V07"), d.lire("Amic1.V07") + "!");
  const QByteArray sagrille = d.lire("Amic1.V07");
  {
    RepondeurScripte r;
    r.message(modifieailleurs::question(QStringList{d.chemin("Coupes01.BRL"), d.chemin("Amic1.V07")}),
              ui::reponse::Non);
    w->bouton(1)->trigger();
  }
  // No must leave both files as the other copy wrote them, never one of each.
  EXPECT_EQ(d.lire("Coupes01.BRL"), sesmatchs);
  EXPECT_EQ(d.lire("Amic1.V07"), sagrille);
  {
    RepondeurScripte r;
    // A refusal settles nothing, so the next save asks the same question again.
    r.message(modifieailleurs::question(QStringList{d.chemin("Coupes01.BRL"), d.chemin("Amic1.V07")}),
              ui::reponse::Oui);
    w->bouton(1)->trigger();
  }
  EXPECT_EQ(d.lire("Coupes01.BRL").mid(43, 4), "Nice");

  g->SetActiveCell(1, 1);
  QTest::mouseClick(w->bt(0), Qt::LeftButton);
  Grille* g2 = w->g2();
  ASSERT_EQ(g2->GetText(1, 1), "ANCIEN");
  deposer(g2, 1, 2, "ljo", "MARTIN P.");
  enregistreraprescopie(d.chemin("ButCoupes01.BRL"), butam("ANCIEN", "C", 1) + butam("ROUX", "C", 1),
                        [&] { QTest::mouseClick(w->bte(), Qt::LeftButton); }, [&] {
                          EXPECT_EQ(g2->GetText(1, 2), "MARTIN P.");
                          EXPECT_EQ(w->buteursmodifies(), -1) << "still to be saved";
                        });
  // Overwriting is complete: the ROUX record added by the other copy is gone, not merged.
  EXPECT_EQ(buteurs(), QStringList({"ANCIEN/C/1", "MARTIN P./C/1"}));
  EXPECT_EQ(w->buteursmodifies(), 0);
}

// The title bar, the panel's close and the images take no focus: what a cell's
// editor still holds is what the save questions offer and the scorers count.
TEST_F(Amical, LesActionsSansFocusPrennentLaSaisieEnCours) {
  // Each case pairs a gesture that leaves the focus in the editor with a check of what was taken
  // from it. The gesture receives the responder so that it can announce the box it expects;
  // without one, no box may appear.
  struct Cas {
    const char* quoi;
    bool panneau;  // typed as a scorer, the scorers panel open
    int col;
    const char* tape;
    std::function<void(amical*, RepondeurScripte&)> geste;
    std::function<void(amical*)> verifier;
  };
  // Makes the gesture for closing the window, with Yes as the answer. The text is captured as a
  // pointer, which is sound for the string literals passed here.
  const auto fermer = [](const char* question) {
    return [question](amical* w, RepondeurScripte& r) {
      r.message(QString::fromUtf8(question), ui::reponse::Oui);
      w->close();
    };
  };
  const Cas cas[] = {
      {"la fermeture", false, 7, "Lens", fermer("Des changements n'ont pas été validés."),
       [this](amical*) { EXPECT_EQ(d.lire("Coupes01.BRL").mid(43, 4), "Lens"); }},
      {"la fermeture, un buteur en cours", true, 1, "DUPONT", fermer("Le fichier des buteurs a été modifié."),
       [this](amical*) { EXPECT_EQ(buteurs(), QStringList({"DUPONT/C/4"})); }},
      {"la fermeture du panneau", true, 1, "DUPONT",
       [](amical* w, RepondeurScripte& r) {
         r.message(QString::fromUtf8("Le fichier des buteurs a été modifié."), ui::reponse::Oui);
         Q_EMIT w->bts(0)->clic();
       },
       [this](amical*) { EXPECT_EQ(buteurs(), QStringList({"DUPONT/C/4"})); }},
      {"l'image des buteurs", false, 5, "3",
       [](amical* w, RepondeurScripte&) { QTest::mouseClick(w->bt(0), Qt::LeftButton); },
       [](amical* w) {
         ASSERT_TRUE(w->cach(0)->isVisible());
         // The file says 2 goals and the editor holds an unfinished 3: the title and the three
         // rows show that the typed value was taken before the panel was built.
         EXPECT_EQ(w->lbb()->text(), QString::fromUtf8("  Match du 01/09/2004 - Gagné 3 à 1"));
         EXPECT_EQ(w->g2()->MaxRows(), 3);
       }},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.quoi);
    // Both files are written afresh for each case, as the case before may have saved over them.
    d.ecrire("Coupes01.BRL", recam("01/09/2004", "Coupe de France", "C", "G", "2", "1", "Metz", 4));
    d.ecrire("ButCoupes01.BRL", {});
    amical* w = ouvrirfenetre();
    ASSERT_NE(w, nullptr);
    Grille* g = w->g1();
    g->window()->activateWindow();
    g->SetActiveCell(1, 1);
    if (k.panneau) {
      QTest::mouseClick(w->bt(0), Qt::LeftButton);
      ASSERT_TRUE(w->cach(0)->isVisible());
      g = w->g2();
    }
    g->SetActiveCell(k.col, 1);
    g->vue()->setFocus();
    frapper(QString::fromUtf8(k.tape));
    // Without an open editor the case would pass while proving nothing.
    ASSERT_TRUE(g->EditMode());
    {
      RepondeurScripte r;
      k.geste(w, r);
    }
    QCoreApplication::processEvents();
    k.verifier(w);
    // The last gesture leaves an unsaved change, so the mark is cleared before unloading to keep
    // the save question away.
    ecran::marquer(ecran::numero("amical"), false);
    fenetres::decharger("amical");
  }
}
