// The combined lists window: browsing other championships without moving the
// open one, the transfer into the grid, the list files byte for byte, the
// rules on names, conformity, the memory of the last list and failed saves.
#include <QCheckBox>
#include <QDrag>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTableView>

#include "socle/chemins.h"
#include "core/enregistrements.h"
#include "platform/fichiers/listedossiers.h"
#include "platform/glisser/glisser.h"
#include "platform/grille/grille.h"
#include "core/modifieailleurs.h"
#include "players/listejo.h"
#include "listes_fixture.h"
#include "support/enfant.h"
#include "support/panne.h"

namespace {

// Rows come back in the widget's own order, so comparing the result with a QStringList checks the
// sorting as well as the names.
QStringList entrees(const QListWidget* l) {
  QStringList n;
  for (int k = 0; k < l->count(); ++k) n << l->item(k)->text();
  return n;
}

// setCurrentRow does not emit itemClicked, which Qt raises for a mouse click, so the signal is
// sent by hand once the row is current. ligne must name an existing row: item() gives null for any
// other.
void cliquer(QListWidget* l, int ligne) {
  l->setCurrentRow(ligne);
  Q_EMIT l->itemClicked(l->item(ligne));
}

// What the open championship's context is made of, to compare before and after.
struct Contexte {
  QString repertoire, fichier1, fichier5;
  int16_t nbequipes, numequipe;
  QByteArray classem, joueurs;
  // Takes copies, so a later change to the globals cannot alter the snapshot. The two buffers have
  // their full size before ecrire fills them through a raw pointer: 85 bytes for the team record,
  // 1156 for the player record.
  static Contexte maintenant() {
    const Globales& g = G();
    // The braces fill the members in their order of declaration; a field added to the struct needs
    // its value at the same place here.
    Contexte c{g.repertoirecourant, fichier(numero::classem).chemin(), fichier(numero::joueurs).chemin(),
               g.nbequipes, g.numequipe, QByteArray(85, 0), QByteArray(1156, 0)};
    g.enrclassem.ecrire(c.classem.data());
    g.enrjoueurs.ecrire(c.joueurs.data());
    return c;
  }
  // Compares member by member, so a field added above takes part in the comparison without a
  // change here.
  bool operator==(const Contexte&) const = default;
};

}  // namespace

// Adds a second folder of championships beside the one a test opens. Nothing is opened here: each
// test calls ouvrir itself, which lets it put list files in place before the window is shown.
class Listes : public ListesJoueurs {
 protected:
  QString x;  // another folder with "Coupe 2003" and "Loisirs"

  // A launcher set by a test captures its window or its local variables. It is removed first, so
  // that nothing done while the base closes down can call it once those are gone.
  void TearDown() override {
    glisser::fixerlanceur(nullptr);
    ListesJoueurs::TearDown();
  }
  void SetUp() override {
    ListesJoueurs::SetUp();
    x = d.chemin("X");
    fixtures::Championnat coupe({"RACING", "OLYMPIC"});
    // The names are out of alphabetical order here, while the transfer test expects Arnaud,
    // Bernard, Cohen, Diallo, Evrard: that difference is what shows the sorting.
    coupe.effectif("RACING", {"EVRARD/Paul", "ARNAUD/Thomas", "DIALLO/Sekou", "BERNARD/Luc", "COHEN/Max"});
    coupe.effectif("OLYMPIC", {"BERNARD/Luc", "FAURE/Yann"});
    coupe.ecrire(x + "/Coupe 2003.~6K");
    // The extension has a small k, where the other championship has a capital one. Both are
    // expected in the window, so the extension has to be matched whatever its case. SANS is given
    // no squad, which leads to the missing players file tested below.
    fixtures::Championnat({"SANS"}).ecrire(x + "/Loisirs.~6k");
    // A folder without the extension, which must not be listed among the championships.
    QDir().mkpath(x + "/Photos");
  }
  // EXPECT and not ASSERT, because a function that returns a value cannot use ASSERT. A failed
  // cast is recorded and null goes back to the test.
  listejo* montrer() {
    auto* w = qobject_cast<listejo*>(fenetres::afficher("listejo"));
    EXPECT_NE(w, nullptr);
    return w;
  }
  // The players of a team of "Coupe 2003", every one transferred by the right button with Ctrl.
  void transferer(listejo* w, int equipe) {
    // The order matters: the folder fills the championships, a championship fills the teams, and a
    // team fills the players that the mouse press then takes.
    w->rep()->fixerchemin(x);
    cliquer(w->l2(), 0);
    cliquer(w->l3(), equipe);
    // Replaces the real drag, which would wait for a drop by the user: the drop signal is emitted
    // at once with the same mime data, so the whole transfer is over when mousePress returns.
    glisser::fixerlanceur([w](QDrag* drag) { Q_EMIT w->g1()->DragDrop(0, 0, drag->mimeData()); });
    QTest::mousePress(w->l4()->viewport(), Qt::RightButton, Qt::ControlModifier, QPoint(5, 5));
  }
  // Grid rows count from 1, and the empty rows at the bottom are returned too, as empty strings.
  // Tests that look at names only therefore cut the result with mid.
  QStringList grille(listejo* w, int col = 1) const {
    QStringList t;
    for (int r = 1; r <= w->g1()->MaxRows(); ++r) t << w->g1()->GetText(col, r);
    return t;
  }
  QString divers(const QString& nom) const { return chemins::resoudre(d.racine(), "Divers") + "/" + nom; }
  // The answer is queued before the command, because the box is opened and answered inside
  // commande(1).
  void creer(listejo* w, RepondeurScripte& r, const QString& nom) {
    r.saisie("Tapez le nom de la liste", nom);
    w->commande(1);
  }
};

TEST_F(Listes, UneListeComposeeDAutresChampionnatsOctetPourOctet) {
  ouvrir(essai());
  // Taken before the window exists and compared at the very end, so that every browsing step
  // between the two is covered.
  const Contexte avant = Contexte::maintenant();
  RepondeurScripte r;
  listejo* w = montrer();
  EXPECT_TRUE(QFileInfo(d.chemin("Divers")).isDir()) << "created at opening";
  EXPECT_EQ(w->fichier()->count(), 0);
  EXPECT_EQ(w->l2()->currentItem()->text(), "Essai") << "the open championship";
  EXPECT_EQ(w->l3()->currentItem()->text(), "Racing") << "and the current team";
  EXPECT_EQ(w->l4()->count(), 12);
  EXPECT_EQ(w->lbl(1)->text(), "12 Joueurs");

  creer(w, r, "  Seniors  ");
  // The name was typed with two blanks on either side, and the file carries it without them. A new
  // list starts as a file of zero bytes; the isFile check that follows proves it is really there.
  EXPECT_EQ(lirefichier(divers("Seniors_LJX")), QByteArray());
  EXPECT_TRUE(QFileInfo(divers("Seniors_LJX")).isFile());
  EXPECT_EQ(entrees(w->fichier()), QStringList({"Seniors"}));
  EXPECT_EQ(G().codeactivation, 0) << "consumed by the selection of the new entry";

  w->rep()->fixerchemin(x);
  EXPECT_EQ(entrees(w->l2()), QStringList({"Coupe 2003", "Loisirs"}));
  cliquer(w->l2(), 1);
  cliquer(w->l3(), 0);
  // The notice takes a row of the players list like a name would. The lines below select it and
  // ask for a transfer, which must see that it is no player and leave the grid empty.
  EXPECT_EQ(entrees(w->l4()), QStringList({"Fichier non trouvé"}));
  EXPECT_EQ(w->lbl(1)->text(), "Aucun joueur");
  w->l4()->selectAll();
  w->inscrj();
  EXPECT_EQ(w->g1()->GetText(1, 1), "") << "no transfer of a missing file";

  transferer(w, 0);
  // Five players do not shrink the grid: it keeps its 23 rows, the rest of them empty.
  EXPECT_EQ(w->g1()->MaxRows(), 23);
  EXPECT_EQ(grille(w).mid(0, 6), QStringList({"Arnaud T.", "Bernard L.", "Cohen M.", "Diallo S.", "Evrard P.", ""}));
  EXPECT_EQ(w->lbl(0)->text(), "5 Joueurs");
  EXPECT_EQ(w->g1()->GetText(4, 1), "Racing");
  capture(w, "listejo-transfert");
  EXPECT_TRUE(w->listemodifiee());

  w->g1()->saisir(1, 4, QString());  // the player cell of row 4 emptied by hand
  w->commande(3);
  const QByteArray fichierliste = lirefichier(divers("Seniors_LJX"));
  // Five records of 259 bytes. The emptied row 4 is not closed up: it is written as 259 zero bytes
  // at offset 777, and Evrard stays in the fifth record, at 1036. Only the empty rows after the
  // last name are left out.
  ASSERT_EQ(fichierliste.size(), 1295);
  EXPECT_EQ(fichierliste.mid(3 * 259, 259), QByteArray(259, '\0'));
  EXPECT_EQ(fichierliste.left(259),
            fixtures::ligneliste("Arnaud T.", "Coupe 2003", QDir::cleanPath(x).toUtf8(), "Racing"));
  EXPECT_EQ(fichierliste.mid(4 * 259, 30), QByteArray("Evrard P.").leftJustified(30, ' '));
  EXPECT_FALSE(w->listemodifiee());

  // Reads the list back from its file. The hole in row 4 must come back as an empty row, not shift
  // the names below it.
  w->commande(5);
  EXPECT_EQ(w->g1()->GetText(1, 4), "");
  w->g1()->SetActiveCell(1, 1);
  w->g1()->vue()->setFocus();
  QTest::keyClick(w->g1()->vue(), Qt::Key_Down);
  EXPECT_EQ(w->lbrecap()->text(), "Racing   (Coupe 2003)");
  // A change typed in row 3 makes the rows on screen differ from the file, and the line with the
  // team and championship goes blank even on rows that were not touched.
  w->g1()->saisir(1, 3, "Autre");
  QTest::keyClick(w->g1()->vue(), Qt::Key_Down);
  EXPECT_EQ(w->lbrecap()->text(), "") << "nothing after a change until the next save";
  // Drops the typed "Autre", so no unsaved change is left behind.
  w->commande(5);

  EXPECT_TRUE(Contexte::maintenant() == avant) << "browsing never moves the open championship";
}

TEST_F(Listes, LesRecordsDuJoueurEtLesCasesDeLaListeDesJoueurs) {
  ouvrir(essai());
  RepondeurScripte r;
  listejo* w = montrer();
  // The right button: the popup menu on the teams, a drag on the players box.
  bool glisse = false;
  // Only notes that a drag was asked for; no drop follows, so the grid stays as it was.
  glisser::fixerlanceur([&](QDrag*) { glisse = true; });
  QTest::mousePress(w->l4()->viewport(), Qt::RightButton, {}, QPoint(5, 5));
  EXPECT_TRUE(glisse);
  EXPECT_FALSE(w->m()->isVisible());
  QTest::mousePress(w->l3()->viewport(), Qt::RightButton, {}, QPoint(5, 5));
  EXPECT_TRUE(w->m()->isVisible());
  w->m()->hide();
  w->chk(1)->click();  // neither box
  EXPECT_EQ(w->l4()->count(), 0);
  // setChecked alone does not emit clicked, so the signal is added by hand. The other steps use
  // click(), which does both.
  w->chk(2)->setChecked(true);
  Q_EMIT w->chk(2)->clicked();
  EXPECT_EQ(entrees(w->l4()), QStringList({"Martin H.", "Petit L."})) << "records 66 to 80";
  w->chk(1)->click();
  EXPECT_EQ(w->l4()->count(), 14) << "players then officials";
  w->chk(1)->click();
  w->chk(2)->click();
  EXPECT_EQ(w->l4()->count(), 0);
  cliquer(w->l3(), 0);
  // With both boxes off, choosing a team ticks the players box again. Twelve names and not 24 show
  // that this tick does not fill the list a second time.
  EXPECT_TRUE(w->chk(1)->isChecked());
  EXPECT_EQ(w->l4()->count(), 12) << "listed once";

  // Repeats: a name stored with its blanks is found whatever its case.
  w->g1()->SetText(1, 1, "ARNAUD T.                     ");
  // With the first box ticked, a repeat is refused: "Arnaud T." equals the stored "ARNAUD T." once
  // the case and the trailing blanks are set aside. Unticked a few lines below, the same transfer
  // goes through.
  w->l4()->item(0)->setSelected(true);
  w->inscrj();
  EXPECT_EQ(w->g1()->GetText(1, 2), "");
  w->chk(0)->setChecked(false);
  w->inscrj();
  // The newcomer stands above the name that was already there: the transfer sorts the grid and
  // does not simply append.
  EXPECT_EQ(grille(w).mid(0, 3), QStringList({"Arnaud T.", "ARNAUD T.                     ", ""}));
  // Removal of the active row without a block, then Delete on a block of all rows.
  w->g1()->SetActiveCell(1, 1);
  w->commande(9);
  EXPECT_EQ(grille(w).mid(0, 2), QStringList({"ARNAUD T.                     ", ""}));
  EXPECT_EQ(w->lbl(0)->text(), "1 Joueurs");
  // The block covers columns 1 to 4 of all 23 rows, most of them empty. The names go, but the grid
  // still counts 23 rows afterwards.
  w->g1()->SetSelection(1, 1, 4, 23);
  w->g1()->vue()->setFocus();
  QTest::keyClick(w->g1()->vue(), Qt::Key_Delete);
  EXPECT_EQ(w->lbl(0)->text(), "Aucun joueur");
  EXPECT_EQ(w->g1()->MaxRows(), 23);

  // A transfer stops at row 1500, without a message.
  w->g1()->setMaxRows(1498);
  // 1498 names leave two places for the twelve selected players, so only Arnaud and Bernard get
  // in. The others begin with Z, which lets the two sort to rows 1 and 2, where they are checked.
  for (int ligne = 1; ligne <= 1498; ++ligne) w->g1()->SetText(1, ligne, QString("Z%1").arg(ligne, 4, 10, QChar('0')));
  w->l4()->selectAll();
  w->inscrj();
  EXPECT_EQ(w->g1()->MaxRows(), 1500);
  EXPECT_EQ(w->lbl(0)->text(), "1500 Joueurs");
  EXPECT_EQ(w->g1()->GetText(1, 1), "Arnaud T.");
  EXPECT_EQ(w->g1()->GetText(1, 2), "Bernard L.");
  w->commande(5);
}

TEST_F(Listes, LesNomsDeCreationDeRenommageEtLaSuppression) {
  ouvrir(essai());
  RepondeurScripte r;
  listejo* w = montrer();
  creer(w, r, "Seniors");
  struct Cas {
    const char* quoi;
    QString tape;
    QString message;  // empty: nothing shown
  };
  const Cas cas[] = {
      {"autre casse", "SENIORS", "Un fichier du même nom a déjà été créé, veuillez modifier svp."},
      {"blancs autour", " seniors ", "Un fichier du même nom a déjà été créé, veuillez modifier svp."},
      {"31 caractères", QString(30, 'a') + " ", "Le nom inscrit comporte plus de 30 caractères, veuillez modifier svp"},
      {"signe interdit", "Cadets*", "le signe \"*\""},
      {"blancs seuls", "   ", ""},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.quoi);
    // The count below is for one case only, so the boxes of the case before are forgotten first.
    r.vues.clear();
    r.saisie("Tapez le nom", k.tape);
    if (!k.message.isEmpty()) r.message(k.message);
    // The name's own rules keep the box open, holding the name; a twin is judged after it.
    const bool tenue = k.message.contains("30 caractères") || k.message.contains("signe");
    // The box that comes back is answered with nothing, which ends the creation; without this
    // second answer the test would leave it open.
    if (tenue) r.saisie("Tapez le nom", "", k.tape);
    w->commande(1);
    // One view is the name box alone, two are the box and the message about a twin, three are the
    // box, the message and the box again.
    EXPECT_EQ(r.vues.size(), k.message.isEmpty() ? 1u : tenue ? 3u : 2u);
    if (r.vues.size() == 2 && k.quoi != std::string("signe interdit")) { EXPECT_EQ(r.vues[1].titre, "Création"); }
    EXPECT_EQ(entrees(w->fichier()), QStringList({"Seniors"}));
  }

  // Creating while the grid holds players: No, Yes, Cancel.
  const auto avecjoueurs = [&](const QString& nom, int reponse) {
    cliquer(w->l3(), 0);
    w->l4()->item(1)->setSelected(true);
    w->inscrj();
    r.saisie("Tapez le nom", nom);
    r.message("soient inclus dans la nouvelle liste", reponse);
    w->commande(1);
    EXPECT_EQ(r.vues.back().style & ui::style::DefautBouton2, ui::style::DefautBouton2);
  };
  avecjoueurs("Non", ui::reponse::Non);
  EXPECT_EQ(lirefichier(divers("Non_LJX")), QByteArray());
  EXPECT_EQ(w->g1()->GetText(1, 1), "");
  avecjoueurs("Oui", ui::reponse::Oui);
  EXPECT_EQ(lirefichier(divers("Oui_LJX")).left(30), QByteArray("Bernard L.").leftJustified(30, ' '));
  avecjoueurs("Annule", ui::reponse::Annuler);
  // Cancel does not undo the creation: the empty file exists and is the open list, while the
  // player stays in the grid, not yet saved.
  EXPECT_EQ(lirefichier(divers("Annule_LJX")), QByteArray());
  EXPECT_EQ(w->g1()->GetText(1, 1), "Bernard L.");
  EXPECT_EQ(w->nomliste(), "Annule_LJX");
  w->commande(5);  // back to the saved list, no question

  // Renaming Seniors.
  cliquer(w->fichier(), int(entrees(w->fichier()).indexOf("Seniors")));
  d.ecrire("Divers/Seniors.LIS", "disposition");
  const struct {
    const char* quoi;
    QString tape, message;
  } refus[] = {
      {"même nom autre casse", "seniors", "Un Fichier du même nom existe déjà."},
      {"une autre liste", "OUI", "Un Fichier du même nom existe déjà."},
      {"hors du dossier", "../Autres", "le signe \"/\""},
      {"sous-dossier", "a/b", "le signe \"/\""},
  };
  for (const auto& k : refus) {
    SCOPED_TRACE(k.quoi);
    r.saisie("Tapez le nouveau nom du fichier.", k.tape);
    r.message(k.message);
    // Only the refusals about a character bring the name box back, so only they need a second
    // answer, queued after the message.
    if (k.message.contains("signe")) r.saisie("Tapez le nouveau nom du fichier.", "", k.tape);
    w->menu(6);
    EXPECT_TRUE(QFileInfo(divers("Seniors_LJX")).isFile());
    EXPECT_EQ(w->nomliste(), "Seniors_LJX");
  }
  // Where "../Autres" would have landed, one level above the lists' folder.
  EXPECT_FALSE(QFileInfo(d.chemin("Autres_LJX")).exists());
  r.saisie("Renommer Seniors", "Vétérans");
  w->menu(6);
  EXPECT_TRUE(QFileInfo(divers("Vétérans_LJX")).isFile());
  EXPECT_FALSE(QFileInfo(divers("Seniors_LJX")).exists());
  EXPECT_TRUE(QFileInfo(divers("Seniors.LIS")).isFile()) << "the squad layout keeps its name";
  EXPECT_EQ(w->fichier()->currentItem()->text(), "Vétérans");

  // Deleting: Cancel is the default; OK removes the list and its layout, then opens the first one.
  d.ecrire("Divers/Vétérans.LIS", "disposition");
  r.message("Attention, vous allez supprimer Vétérans", ui::reponse::Annuler);
  w->commande(7);
  EXPECT_EQ(r.vues.back().style, ui::style::OKAnnuler | ui::style::Exclamation | ui::style::DefautBouton2);
  EXPECT_TRUE(QFileInfo(divers("Vétérans_LJX")).isFile());
  r.message("Attention, vous allez supprimer Vétérans", ui::reponse::OK);
  w->commande(7);
  EXPECT_FALSE(QFileInfo(divers("Vétérans_LJX")).exists());
  EXPECT_FALSE(QFileInfo(divers("Vétérans.LIS")).exists());
  EXPECT_EQ(entrees(w->fichier()), QStringList({"Annule", "Non", "Oui"}));
  EXPECT_EQ(w->nomliste(), "Annule_LJX");
}

TEST_F(Listes, UneListeNonConformeEstMiseDeCoteLesVidesSontConformes) {
  ouvrir(essai());
  // 522 bytes are no whole number of records (two make 518). The 100 blanks below are none either,
  // yet they must open as an empty list: an odd length does not condemn a file by itself.
  liste("Ancienne", QByteArray(522, 'x'));
  liste("Rien", QByteArray());
  liste("Cent", QByteArray(100, ' '));
  RepondeurScripte r;
  listejo* w = montrer();
  // ASSERT, because the clicks that follow go by row number: another order would open another
  // list.
  ASSERT_EQ(entrees(w->fichier()), QStringList({"Ancienne", "Cent", "Rien"}));
  r.message("\"Ancienne\" n'est  plus conforme.");
  cliquer(w->fichier(), 0);
  ASSERT_EQ(r.vues.size(), 1u);
  EXPECT_EQ(r.vues[0].titre, "Paramètres");
  EXPECT_EQ(r.vues[0].contexte, 165);
  EXPECT_EQ(r.vues[0].style & ui::style::DefautBouton2, ui::style::DefautBouton2) << "Help is the default";
  EXPECT_EQ(entrees(w->fichier()), QStringList({"Cent", "Rien"}));
  // The added ending takes the file out of the lists shown while its bytes are kept.
  EXPECT_EQ(lirefichier(divers("Ancienne_LJX.ANC")), QByteArray(522, 'x')) << "set aside, not deleted";
  for (int i : {0, 1}) {
    cliquer(w->fichier(), i);
    EXPECT_EQ(w->g1()->GetText(1, 1), "");
    EXPECT_EQ(w->lbl(0)->text(), "Aucun joueur");
  }
}

TEST_F(Listes, LaDerniereListeRetenueEtLaQuestionALaFermeture) {
  ouvrir(essai());
  liste("A", fixtures::listejoueurs({"UN"}));
  liste("B", fixtures::listejoueurs({"DEUX", "TROIS"}));
  RepondeurScripte r;
  listejo* w = montrer();
  EXPECT_EQ(w->nomliste(), "") << "a new championship opens no list";
  cliquer(w->fichier(), 1);
  fenetres::decharger("listejo");
  // Reads the options back from disk, so the checks see what the closing really stored and not
  // what was left in memory.
  lireparametres();
  // The stored number is the row plus one: B is row 1, so 2 is kept, and 0 means no list. The next
  // line also fixes the type, a long integer.
  EXPECT_EQ(G().enrpara[52].versentier(), 2);
  EXPECT_EQ(G().enrpara[52], Valeur::entierlong(2));

  w = montrer();
  EXPECT_EQ(w->nomliste(), "B_LJX");
  EXPECT_EQ(w->g1()->GetText(1, 2).trimmed(), "TROIS");
  w->l4()->item(0)->setSelected(true);
  w->inscrj();
  r.message("Vous avez modifié la liste combinée des joueurs.\r\n\r\nVoulez vous l'enregistrer ?", ui::reponse::Non);
  // With the selection cleared, the closing must store 0. The question still names B, because the
  // changed rows belong to the open list whatever is selected.
  w->fichier()->clearSelection();
  fenetres::decharger("listejo");
  EXPECT_EQ(r.vues.back().titre, "Sauvegarder B");
  lireparametres();
  EXPECT_EQ(G().enrpara[52].versentier(), 0);
  w = montrer();
  EXPECT_EQ(w->nomliste(), "");
  EXPECT_EQ(lirefichier(divers("B_LJX")), fixtures::listejoueurs({"DEUX", "TROIS"})) << "No saves nothing";
}

TEST_F(Listes, UnEnregistrementQuiEchoueGardeLAncienneListe) {
  ouvrir(essai());
  const QByteArray ancienne = fixtures::listejoueurs(QStringList(12, "ANCIEN"));
  liste("Seniors", ancienne);
  RepondeurScripte r;
  listejo* w = montrer();
  cliquer(w->fichier(), 0);
  for (int k = 0; k < 10; ++k) w->l4()->item(k)->setSelected(true);
  w->inscrj();
  {
    // The save needs 22 records, 5698 bytes, and fails at 1000. The braces end the limit before
    // the files are compared and before the second save, which has to succeed.
    LimiteTaille limite(1000);
    r.message("n'a pas été enregistrée");
    w->commande(3);
  }
  EXPECT_EQ(lirefichier(divers("Seniors_LJX")), ancienne);
  // Hidden files are asked for as well, so a temporary file left by the failed save would show up
  // here.
  EXPECT_EQ(QDir(divers("")).entryList(QDir::Files | QDir::Hidden), QStringList({"Seniors_LJX"}));
  EXPECT_TRUE(w->listemodifiee()) << "still to be saved";

  // The name still in the cell editor is saved with the rest.
  w->activateWindow();
  // Typed keys go to the widget that has the focus, which needs an active window.
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  ASSERT_EQ(w->g1()->MaxRows(), 23);
  w->g1()->SetActiveCell(1, 23);
  w->g1()->vue()->setFocus();
  for (QChar c : QString("Zidane Z.")) frappe(c);
  // No Enter was typed: the save itself has to take the text out of the open editor. Zidane is in
  // row 23, hence 23 records and a name at offset 22 x 259.
  w->commande(3);
  const QByteArray b = lirefichier(divers("Seniors_LJX"));
  EXPECT_EQ(b.size(), 23 * 259);
  EXPECT_EQ(b.mid(22 * 259, 30), QByteArray("Zidane Z.").leftJustified(30, ' '));
}

TEST_F(Listes, UneListeEnregistreeParUneAutreCopieDemandeAvantDEtreEcrasee) {
  ouvrir(essai());
  liste("Seniors", fixtures::listejoueurs(QStringList(12, "ANCIEN")));
  RepondeurScripte r;
  listejo* w = montrer();
  cliquer(w->fichier(), 0);
  for (int k = 0; k < 10; ++k) w->l4()->item(k)->setSelected(true);
  w->inscrj();
  const QStringList tapee = grille(w);
  const QByteArray autre = fixtures::listejoueurs(QStringList(12, "AUTRE"));
  // Written after the window has read the list, so that the file on disk is no longer the one the
  // grid came from.
  ecrituredautrecopie(divers("Seniors_LJX"), autre);
  const QString question = modifieailleurs::question(divers("Seniors_LJX"));
  r.message(question, ui::reponse::Non);
  w->commande(3);
  EXPECT_EQ(lirefichier(divers("Seniors_LJX")), autre) << "nothing written";
  EXPECT_EQ(grille(w), tapee);
  EXPECT_TRUE(w->listemodifiee()) << "still to be saved";
  r.message(question, ui::reponse::Oui);
  w->commande(3);
  const QByteArray sienne = lirefichier(divers("Seniors_LJX"));
  EXPECT_NE(sienne, autre);
  EXPECT_FALSE(w->listemodifiee());
  // Its own saves after that ask nothing.
  w->commande(3);
  // After a save, the window must take its own file as the known state; otherwise this second save
  // would meet a question that the test has not scripted.
  EXPECT_EQ(lirefichier(divers("Seniors_LJX")), sienne);
}

// Names typed one after the other, each ended by Enter, fill one row each: in
// a new list, in a list opened from its file, and from the grid's last row on,
// where Enter gives the list a new row.
TEST_F(Listes, EntreeApresUnNomPasseALaLigneSuivante) {
  ouvrir(essai());
  liste("A", fixtures::listejoueurs({"UN", "DEUX"}));
  RepondeurQuiDecline muet;
  struct Cas {
    const char* quoi;
    bool ouverte;
    // The row of the first name. The opened list holds two names, so typing starts at row 3; the
    // last case starts at row 23, where the two Enters must bring rows 24 and 25.
    int premiere;
  } const cas[] = {{"new grid", false, 1}, {"list opened", true, 3}, {"last row", false, 23}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    listejo* w = montrer();
    if (c.ouverte) cliquer(w->fichier(), 0);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    const int premiere = c.premiere;
    w->g1()->SetActiveCell(1, premiere);
    w->g1()->vue()->setFocus();
    for (const char* nom : {"DUPONT", "MARTIN"}) {
      // focusWidget is asked again for every key, because the first letter opens the cell editor,
      // which then receives the rest.
      for (const char* c = nom; *c; ++c) QTest::keyClick(QApplication::focusWidget(), *c);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    EXPECT_EQ(w->g1()->GetText(1, premiere).trimmed(), "DUPONT");
    EXPECT_EQ(w->g1()->GetText(1, premiere + 1).trimmed(), "MARTIN");
    EXPECT_EQ(w->g1()->ActiveRow(), premiere + 2);
    // Each case needs a fresh window. The typed names are not saved, and any question about them
    // is answered by the responder that declines.
    fenetres::decharger("listejo");
  }
}

// Another list clicked while the list shown holds a change whose save does not
// happen (Non to the question about another copy's save): the list shown stays.
TEST_F(Listes, UnAutreChoixDeListeGardeLaListeQuiNaPasEteEnregistree) {
  ouvrir(essai());
  liste("A", fixtures::listejoueurs({"UN"}));
  const QString chemin = liste("B", fixtures::listejoueurs({"DEUX", "TROIS"}));
  RepondeurScripte r;
  listejo* w = montrer();
  cliquer(w->fichier(), 1);
  ASSERT_EQ(w->nomliste(), "B_LJX");
  w->l4()->item(0)->setSelected(true);
  w->inscrj();
  const QStringList tapee = grille(w);
  const QByteArray autre = fixtures::listejoueurs({"AUTRE"});
  ecrituredautrecopie(chemin, autre);
  // Two questions come one after the other: Yes to saving the change, then No to writing over the
  // other copy. The save therefore does not happen, and the change of list must be given up with
  // it.
  r.message("Vous avez modifié la liste combinée des joueurs.", ui::reponse::Oui);
  r.message(modifieailleurs::question(chemin), ui::reponse::Non);
  cliquer(w->fichier(), 0);
  EXPECT_EQ(w->nomliste(), "B_LJX");
  // The click had already moved the current row to 0, so the window has to put it back on the list
  // it still shows.
  EXPECT_EQ(w->fichier()->currentRow(), 1);
  EXPECT_EQ(grille(w), tapee);
  EXPECT_TRUE(w->listemodifiee());
  EXPECT_EQ(lirefichier(chemin), autre);
  // Gives up the change for good; without this answer the unloading would be held by the question.
  r.message("Vous avez modifié la liste combinée des joueurs.", ui::reponse::Non);
  EXPECT_TRUE(fenetres::decharger("listejo"));
}
