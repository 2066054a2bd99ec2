// The creation wizard of the chooser, driven through its controls as a user
// would: its six screens, their checks and messages, going back and forth,
// the final panel and the creation it starts.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "championships/frmform.h"
#include "core/appli.h"
#include "core/boutonimage.h"
#include "core/globales.h"
#include "core/octets.h"
#include "core/fenetres.h"
#include "core/journrec.h"
#include "core/reglages.h"
#include "matchdays/jx.h"
#include "platform/fichiers/listedossiers.h"
#include "platform/grille/grille.h"
#include "support/dossiertemp.h"
#include "support/lignesgrille.h"
#include "support/repondeur.h"
#include "support/saisiegrille.h"

namespace {

// Drives the creation wizard of frmForm with key presses, mouse clicks and direct cell writes,
// then checks the screens, the boxes and the files left on disk. The fixture gives each test a
// temporary folder to browse, and its helpers carry a form to a known screen: ouvrir stops on the
// teams screen, jusquaufinal on the final panel. Expected boxes are scripted in a RepondeurScripte
// before the action that raises them, and the boxes seen are then read back by index.
// etapecourante counts from 0, so screen 1 is step 0 and screen 6 is step 5. The chosen
// championship and the settings are read through G(), which the form also changes.
const QString creation = QStringLiteral("Création");

class Assistant : public Appli {
 protected:
  DossierTemp f;  // the folder browsed, where championships are made
  void SetUp() override {
    Appli::SetUp();
    // Set before a test builds its frmForm, so the chooser lists this temporary folder and new
    // championships land in it.
    G().repertoirecourant = f.racine();
  }

  // Alt+T goes to the next screen and is sent to the window itself, so it does not depend on which
  // field has the focus. Alt+D is its counterpart and goes back one screen.
  static void altT(frmForm& w) { QTest::keyClick(&w, Qt::Key_T, Qt::AltModifier); }
  static void altD(frmForm& w) { QTest::keyClick(&w, Qt::Key_D, Qt::AltModifier); }
  static void entree(QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }
  static void relacher(QWidget* bouton) { QTest::mouseClick(bouton, Qt::LeftButton); }
  // Compares the title and the exact style flags. The text has already been matched by the script,
  // often on a fragment only, so here it is just printed to tell which box failed.
  static void boite(const ui::Boite& b, const QString& titre, int style) {
    EXPECT_EQ(b.titre, titre) << b.texte.toStdString();
    EXPECT_EQ(b.style, style) << b.texte.toStdString();
  }

  // The wizard opened by the create button, the name and the team count typed.
  static void ouvrir(frmForm& w, const QString& nom, const QString& nombre) {
    w.show();
    w.bt_MouseUp(1);
    w.tx()->setText(nom);
    entree(w.tx());
    w.txnb()->setText(nombre);
    // An odd count raises the box about the exempt team, so the responder must exist before Enter
    // is pressed. toInt gives 0 for a text that is not wholly a number, which takes the even
    // branch.
    if (nombre.toInt() % 2 != 0) {
      RepondeurScripte r;
      r.message(QStringLiteral("Nombre impair"));
      entree(w.txnb());
    } else {
      entree(w.txnb());
    }
  }
  // Screens 3 to 6 passed with these teams; the followed one and the club's ticked.
  static void jusquaufinal(frmForm& w, const QStringList& equipes, int suivie, const QList<int>& club,
                           const QString& image = QString()) {
    // Expects the form on screen 3 with as many rows as names, since a missing name stops the
    // wizard there. Grid rows start at 1 and the list at 0, hence r - 1.
    for (int r = 1; r <= int(equipes.size()); ++r) w.g1()->saisir(1, r, equipes[r - 1]);
    if (!image.isEmpty()) capture(w, image);
    // The first Alt+T leaves the teams, the second passes the parameters screen with its default
    // values.
    altT(w);
    altT(w);
    // Rows start at 1, so 0 can stand for no followed team. Column 2 holds the followed mark and
    // column 3 the club marks.
    if (suivie) w.g1()->actionnerCellule(2, suivie);
    altT(w);
    for (int r : club) w.g1()->actionnerCellule(3, r);
    // Leaves screen 6 for the final panel. Nothing is created yet: that waits for the click on
    // lk(0).
    altT(w);
  }
  static QStringList noms(int n) {
    QStringList l;
    for (int i = 1; i <= n; ++i) l << QStringLiteral("Club %1").arg(i);
    return l;
  }
  // Captures for looking at the screens, when asked for.
  static void capture(QWidget& w, const QString& nom) {
    // Without the variable nothing is written, so ordinary runs leave no images. The folder it
    // names must already exist, because the result of save is not looked at.
    const QByteArray dossier = qgetenv("BRALO_CAPTURES");
    if (!dossier.isEmpty()) w.grab().save(QString::fromLocal8Bit(dossier) + "/" + nom + ".png");
  }
};

TEST_F(Assistant, LesSixEcransLeursControlesEtLeursMessages) {
  // Made before the form so that a championship of this name exists when screen 1 checks for
  // duplicates.
  QDir().mkpath(f.chemin("coupe.~6K"));
  frmForm w;
  w.show();
  capture(w, "0-choix");
  EXPECT_EQ(w.cadr(1), nullptr) << "the wizard is built when first shown";
  w.bt_MouseUp(1);
  ASSERT_NE(w.cadr(1), nullptr);
  EXPECT_TRUE(w.cadr(1)->isVisible());
  EXPECT_FALSE(w.cadr(0)->isVisible());
  EXPECT_FALSE(w.mlog()->isVisible());
  EXPECT_EQ(w.lbch()->text(), QStringLiteral("Création d'un championnat "));
  EXPECT_EQ(w.etape()->text(), QStringLiteral("Nom du nouveau championnat"));
  EXPECT_EQ(w.letape()->text(), QStringLiteral("  (Etape n° 1)"));
  EXPECT_TRUE(w.lbl()->text().endsWith(
      QStringLiteral("\n\nCliquez ensuite sur \"Etape Suivante\" ou appuyez sur la touche \"Entrée\".")));
  EXPECT_TRUE(w.lb9()->isVisible());
  EXPECT_FALSE(w.ok(3)->isVisible());
  EXPECT_EQ(w.repertoir()->text(), G().dossiercourant);
  capture(w, "1-nom");
  // The folder chooser: a folder of its list applied to the destination.
  QDir().mkpath(f.chemin("Saisons"));
  w.cmdrep()->click();
  EXPECT_TRUE(w.cachrep()->isVisible());
  w.repc()->fixerchemin(f.chemin("Saisons"));
  capture(w, "1b-dossier");
  w.nrep()->click();
  EXPECT_FALSE(w.cachrep()->isVisible());
  EXPECT_EQ(w.repertoir()->text(), f.chemin("Saisons"));
  // Escape on the window puts the destination back to the browsed folder, the one that holds
  // coupe.~6K.
  QTest::keyClick(&w, Qt::Key_Escape);
  EXPECT_EQ(w.repertoir()->text(), f.racine());

  {  // Screen 1: the name is checked when leaving it, by Enter as by the button.
    // The three messages answer three attempts in order: Enter on the empty field, the button with
    // a parenthesis in the name, then Enter on a name already used.
    RepondeurScripte r;
    r.message(QStringLiteral("Vous n'avez pas inscrit le nom du championnat."));
    r.message(QStringLiteral("le signe \"(\", que vous avez inclu dans le nom, est interdit par le système."));
    r.message(QStringLiteral("Il existe déjà un championnat de ce nom."));
    entree(w.tx());
    w.tx()->setText(QStringLiteral("U17 (A)"));
    relacher(w.ok(2));
    // Differs from the existing "coupe" by its capitals and two trailing spaces, and must still
    // count as the same name.
    w.tx()->setText(QStringLiteral("COUPE  "));
    entree(w.tx());
    // An assertion that stops the test, because the lines after it index the boxes and would read
    // past the end if one were missing.
    ASSERT_EQ(r.vues.size(), 3u);
    boite(r.vues[0], creation, ui::style::Critique);
    boite(r.vues[2], creation, ui::style::Critique);
    EXPECT_EQ(w.etapecourante(), 0);
    EXPECT_TRUE(w.tx()->isVisible());
  }
  // A click on the caption ticks the check box beside it.
  QTest::mouseClick(w.Label2(), Qt::LeftButton);
  EXPECT_TRUE(w.chk()->isChecked());
  // Outer spaces go, the inner double space stays, and each word gets a capital followed by small
  // letters. The letter after the apostrophe is not a word start: d'HONNEUR becomes D'honneur.
  w.tx()->setText(QStringLiteral("  promotion  d'HONNEUR  "));
  entree(w.tx());
  EXPECT_EQ(w.tx()->text(), QStringLiteral("Promotion  D'honneur"));
  EXPECT_EQ(w.etape()->text(), QStringLiteral("Nombre d'équipes"));
  EXPECT_EQ(w.lbch()->text(), QStringLiteral("Création du championnat :\nPromotion  D'honneur"));
  EXPECT_TRUE(w.txnb()->isVisible());
  EXPECT_TRUE(w.ok(3)->isVisible());
  EXPECT_FALSE(w.lb9()->isVisible());
  EXPECT_FALSE(w.repertoir()->isVisible());
  capture(w, "2-nombre");

  {  // Screen 2: counts refused, an odd count asked about.
    RepondeurScripte r;
    const QString aucun = QStringLiteral("Vous n'avez pas inscrit le nombre d'équipes de ce championnat.");
    for (int i = 0; i < 4; ++i) r.message(aucun);
    r.message(QStringLiteral("Un championnat ne peut pas comporter plus de 50 équipes."));
    r.message(QStringLiteral("Nombre impair, il y aura donc un exempt pour chaque journée de championnat."),
              ui::reponse::Annuler);
    // The first four texts all count as no number given, 51 is above the limit of 50, and 7 is
    // allowed but odd, so it raises the question that the script answers with Annuler.
    for (const char* t : {"0", "", "abc", "-4", "51", "7"}) {
      w.txnb()->setText(QString::fromUtf8(t));
      entree(w.txnb());
    }
    ASSERT_EQ(r.vues.size(), 6u);
    boite(r.vues[0], creation, ui::style::Critique);
    boite(r.vues[5], QStringLiteral("Création d'un championnat"), ui::style::Information | ui::style::OKAnnuler);
    // Cancelling the odd count empties the field and keeps the wizard on screen 2.
    EXPECT_EQ(w.txnb()->text(), QString());
    EXPECT_EQ(w.etapecourante(), 1);
  }
  // The leading digits are enough: the grid gets 4 rows, while the field keeps the text as typed,
  // which is checked again after coming back to the first screen.
  w.txnb()->setText(QStringLiteral("4 équipes"));
  entree(w.txnb());
  EXPECT_EQ(w.etapecourante(), 2);
  EXPECT_EQ(w.etape()->text(), QStringLiteral("Nom des équipes"));
  EXPECT_TRUE(w.lbl()->text().endsWith(QStringLiteral("ou appuyez sur les touches \"ALT + T\".")));
  EXPECT_TRUE(w.g1()->isVisible());
  EXPECT_EQ(w.g1()->MaxRows(), 4);
  // setCol picks the column that ColHidden then reports on. The two mark columns stay hidden while
  // names are typed.
  w.g1()->setCol(2);
  EXPECT_TRUE(w.g1()->ColHidden());
  w.g1()->setCol(3);
  EXPECT_TRUE(w.g1()->ColHidden());

  {  // Screen 3: every name, each once, none that would leave its folder.
    RepondeurScripte r;
    // Raised by Alt+T on the empty grid. The next two come from a typed and a pasted twin of Nice,
    // the last two from leaving the screen with a twin of Lens and then with a slash in a name.
    r.message(QStringLiteral("Vous n'avez pas inscrit la totalité des équipes de ce championnat."));
    r.message(QStringLiteral("Nice est déjà inscrit !! "));
    r.message(QStringLiteral("Nice est déjà inscrit !! "));
    r.message(QStringLiteral("Lens est déjà inscrit !! "));
    r.message(QStringLiteral("le signe \"/\", que vous avez inclu dans le nom"));
    altT(w);
    w.g1()->saisir(1, 1, QStringLiteral("nice"));
    w.g1()->saisir(1, 2, QStringLiteral("Lens"));
    // A twin typed waits in its editor; pasted, it is left out with the paste's refusals.
    donneracellule(w.g1(), 1, 3, QStringLiteral(" NICE "), false);
    // The refused text is still open in the cell's editor and must be dropped before the same cell
    // is given a pasted value.
    abandonnersaisie();
    donneracellule(w.g1(), 1, 3, QStringLiteral("nice"), true);
    EXPECT_EQ(w.g1()->GetText(1, 1), QStringLiteral("Nice"));
    EXPECT_EQ(w.g1()->GetText(1, 3), QString());
    // Names put there without typing are checked when leaving the screen.
    w.g1()->SetText(1, 3, QStringLiteral("LENS "));
    // Fills the last empty row, so the check for missing names passes and the one for twins is
    // reached.
    w.g1()->SetText(1, 4, QStringLiteral("Brest"));
    altT(w);
    w.g1()->SetText(1, 3, QStringLiteral("Metz/B"));
    altT(w);
    ASSERT_EQ(r.vues.size(), 5u);
    // This title starts with a small letter, unlike the shared constant, so it is spelt out.
    boite(r.vues[0], QStringLiteral("création"), ui::style::Critique);
    boite(r.vues[1], creation, ui::style::Question);
    boite(r.vues[2], creation, ui::style::Question);
    boite(r.vues[3], creation, ui::style::Question);
    boite(r.vues[4], QStringLiteral("BRALO-II"), ui::style::Critique);
    EXPECT_EQ(w.etapecourante(), 2);
    EXPECT_TRUE(w.g1()->isVisible());
  }
  w.g1()->saisir(1, 3, QStringLiteral("Metz"));
  capture(w, "3-equipes");
  // Unlike in the fields of screens 1 and 2, Enter in the grid does not change the screen.
  QTest::keyClick(w.g1(), Qt::Key_Return);
  EXPECT_EQ(w.etapecourante(), 2);
  altT(w);
  EXPECT_EQ(w.etape()->text(), QStringLiteral("Paramètres du Championnat  (Facultatif)"));
  EXPECT_TRUE(w.cach()->isVisible());
  EXPECT_FALSE(w.g1()->isVisible());
  EXPECT_EQ(w.txmd(2)->text(), QStringLiteral("90"));
  w.txmd(0)->setText(QStringLiteral("2"));
  entree(w.txmd(0));
  // Selects what the field holds so that the six digits replace it. They are read as day, month
  // and two-digit year: 010926 shows as 01/09/2026 once the field is left.
  w.Txd()->selectAll();
  QTest::keyClicks(w.Txd(), QStringLiteral("010926"));  // typed
  QFocusEvent sortie(QEvent::FocusOut);
  // The focus event is sent directly, so the code that completes the date runs whether or not the
  // window really has the focus.
  QApplication::sendEvent(w.Txd(), &sortie);
  capture(w, "4-parametres");
  altT(w);

  // Screen 5: the followed team, then its colours.
  EXPECT_EQ(w.etape()->text(), QStringLiteral("Equipe suivie  (Facultatif)"));
  EXPECT_FALSE(w.cach()->isVisible());
  EXPECT_TRUE(w.lbco(0)->isVisible());
  w.g1()->setCol(2);
  EXPECT_FALSE(w.g1()->ColHidden());
  {
    RepondeurScripte r;
    // The colours belong to the followed team's row, so clicking one before a team is ticked is
    // refused.
    r.message(QStringLiteral("Déterminez d'abord l'équipe à suivre svp."));
    relacher(w.lbco(0));
    ASSERT_EQ(r.vues.size(), 1u);
    boite(r.vues[0], creation, ui::style::Critique);
  }
  w.g1()->actionnerCellule(2, 2);
  // Only one team can be followed: ticking row 3 takes the mark off row 2, which then reads "0".
  w.g1()->actionnerCellule(2, 3);
  EXPECT_EQ(w.g1()->GetText(2, 2), QStringLiteral("0"));
  EXPECT_EQ(w.g1()->GetText(2, 3), QStringLiteral("1"));
  {
    RepondeurScripte r;
    RepondeurScripte::Attendu a;
    // Scripts the colour dialog instead of a message box, with the colour it is to return.
    a.genre = ui::Boite::Couleur;
    a.reponse.couleur = QColor(1, 2, 3);
    r.attendre(a);
    relacher(w.lbco(0));
  }
  EXPECT_EQ(G().codeactivation, 144);
  const auto fond = [&w](int ligne) {
    w.g1()->setCol(1);
    w.g1()->setRow(ligne);
    return w.g1()->BackColor();
  };
  // Grid colours hold blue, green and red from the high byte down, so red 1, green 2, blue 3 gives
  // 0x00030201. Row 2, no longer followed, shows the plain grey.
  EXPECT_EQ(fond(3), 0x00030201u);
  EXPECT_EQ(fond(2), 0x00EBEBEBu);
  capture(w, "5-suivie");

  // Back to the parameters and forward again: marks and colours stay.
  altD(w);
  EXPECT_EQ(w.etapecourante(), 3);
  EXPECT_TRUE(w.cach()->isVisible());
  EXPECT_FALSE(w.g1()->isVisible());
  EXPECT_FALSE(w.lbco(0)->isVisible());
  EXPECT_EQ(w.Txd()->text(), QStringLiteral("01/09/2026"));
  altT(w);
  EXPECT_EQ(w.g1()->GetText(2, 3), QStringLiteral("1"));
  EXPECT_EQ(fond(3), 0x00030201u);
  EXPECT_EQ(w.lbco(0)->palette().color(QPalette::Window), QColor(1, 2, 3));

  altT(w);
  EXPECT_EQ(w.etape()->text(), QStringLiteral("Equipe(s) du Club  (Facultatif)"));
  w.g1()->setCol(2);
  EXPECT_TRUE(w.g1()->ColHidden());
  w.g1()->setCol(3);
  EXPECT_FALSE(w.g1()->ColHidden());
  // Unlike the followed mark, several rows may carry the club mark. Row 4 is read again after
  // going back to the first screen.
  w.g1()->actionnerCellule(3, 1);
  w.g1()->actionnerCellule(3, 4);
  capture(w, "6-club");
  altT(w);
  EXPECT_TRUE(w.img()->isVisible());
  // The name is already in the globals when the final panel shows, before anything is created.
  EXPECT_EQ(G().nomchamp, QStringLiteral("Promotion  D'honneur"));
  capture(w, "7-final");

  // The final panel back to screen 6, then back to the first screen: everything typed stays.
  relacher(w.lk(2));
  EXPECT_FALSE(w.img()->isVisible());
  EXPECT_EQ(w.etapecourante(), 5);
  // Five steps back lead from step 5 to step 0.
  for (int i = 0; i < 5; ++i) altD(w);
  EXPECT_EQ(w.etapecourante(), 0);
  EXPECT_TRUE(w.tx()->isVisible());
  EXPECT_FALSE(w.ok(3)->isVisible());
  EXPECT_EQ(w.tx()->text(), QStringLiteral("Promotion  D'honneur"));
  EXPECT_EQ(w.txnb()->text(), QStringLiteral("4 équipes"));
  EXPECT_EQ(w.g1()->GetText(1, 4), QStringLiteral("Brest"));
  EXPECT_EQ(w.g1()->GetText(3, 4), QStringLiteral("1"));

  // Closing the window during the wizard brings the chooser back.
  w.close();
  EXPECT_TRUE(w.isVisible());
  EXPECT_TRUE(w.cadr(0)->isVisible());
  EXPECT_FALSE(w.cadr(1)->isVisible());
  // Cancelling also empties what was typed, so the next creation starts blank, with txmd(2) back
  // at its default of 90.
  EXPECT_EQ(w.g1()->GetText(1, 4), QString());
  EXPECT_EQ(w.tx()->text(), QString());
  EXPECT_EQ(w.txmd(2)->text(), QStringLiteral("90"));
}

// Names the teams file could not keep apart, or would store raw, stop the wizard on the teams screen.
TEST_F(Assistant, LesNomsSontComparesTelsQuIlsSerontEnregistres) {
  frmForm w;
  ouvrir(w, QStringLiteral("Promotion"), QStringLiteral("4"));
  // Both names have 27 characters and share the first 25, "Association Sportive Mont", which is
  // all that the file keeps.
  const QString longA = QStringLiteral("Association Sportive Mont A"), longB = QStringLiteral("Association Sportive Mont B");
  // One refusal: a label for the failure trace, the names put in rows 3 and 4, and the text or
  // fragment expected in the box.
  struct Cas {
    const char* quoi;
    QString nom3, nom4;
    QString message;
  };
  const Cas cas[] = {
      {"un caractère hors de Windows-1252", QStringLiteral("Ωmega"), QStringLiteral("Lyon"),
       QStringLiteral("Le nom d'équipe « Ωmega » contient le caractère « Ω », que les fichiers du championnat ne "
                      "savent pas enregistrer.\r\n\r\nVeuillez modifier svp.")},
      {"une tabulation", QStringLiteral("Metz\tB"), QStringLiteral("Lyon"),
       QStringLiteral("Le nom d'équipe « Metz·B » contient une tabulation, qui ne peut pas figurer dans un nom "
                      "d'équipe.")},
      {"le caractère nul", QStringLiteral("Metz") + QChar(0) + QStringLiteral("B"), QStringLiteral("Lyon"),
       QStringLiteral("contient le caractère nul")},
      {"deux noms égaux sur 25 caractères", longA, longB,
       QStringLiteral("Les équipes « ") + longA + QStringLiteral(" » et « ") + longB +
           QStringLiteral(" » seraient enregistrées sous le même nom « Association Sportive Mont » : un nom d'équipe "
                          "n'est gardé que sur ses 25 premiers caractères.\r\n\r\nVeuillez modifier l'un des deux "
                          "noms svp.")},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    // SetText skips the checks made while typing, so what is tested is the check on leaving the
    // screen.
    w.g1()->SetText(1, 1, QStringLiteral("Nice"));
    w.g1()->SetText(1, 2, QStringLiteral("Lens"));
    w.g1()->SetText(1, 3, c.nom3);
    w.g1()->SetText(1, 4, c.nom4);
    RepondeurScripte r;
    r.message(c.message);
    altT(w);
    EXPECT_EQ(w.etapecourante(), 2);
    EXPECT_TRUE(w.g1()->isVisible());
    EXPECT_FALSE(w.cach()->isVisible());
  }
  {
    // Typed, the character is refused at once; the text stays in the cell's editor, selected, and Esc gives the old name.
    RepondeurScripte r;
    r.message(QStringLiteral("Le nom d'équipe « Δmega » contient le caractère « Δ »"));
    // Row 3 still holds longA from the last case above. That is the old name expected after
    // Escape.
    w.g1()->SetActiveCell(1, 3);
    // Each key to the widget that takes it: the view opens the editor, which gets the others.
    auto touche = [](QWidget* vers, QChar c) {
      // Qt's key codes for ASCII letters are those of the capitals. A letter such as Δ has no code
      // here, so Key_A stands in and the text argument carries the real character.
      QTest::sendKeyEvent(QTest::Click, vers, c.unicode() < 0x80 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_A,
                          QString(c), {});
    };
    touche(w.g1()->vue(), QChar(0x0394));
    // The first key made the view open its editor as a child of the viewport. The remaining keys
    // must go to that editor.
    auto* l = w.g1()->vue()->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(l, nullptr);
    for (QChar c : QStringLiteral("mega")) touche(l, c);
    QTest::keyClick(l, Qt::Key_Return);
    EXPECT_FALSE(r.reste());
    ASSERT_TRUE(w.g1()->EditMode()) << "the editor is still open";
    // Nothing is selected and the cursor stands at 5, after the five letters of Δmega, so further
    // keys would add to the text rather than replace it.
    EXPECT_FALSE(l->hasSelectedText());
    EXPECT_EQ(l->cursorPosition(), 5);
    EXPECT_EQ(w.g1()->GetText(1, 3), QStringLiteral("Association Sportive Mont A"));
    QTest::keyClick(l, Qt::Key_Escape);
    EXPECT_FALSE(w.g1()->EditMode());
    EXPECT_EQ(w.g1()->GetText(1, 3), QStringLiteral("Association Sportive Mont A"));
  }
  // Once they differ as stored, the wizard goes on.
  w.g1()->SetText(1, 3, QStringLiteral("Association Sportive Mon"));
  // Row 3 now has 24 characters and ends in "Mon", while the first 25 of this name end in "Mont",
  // so the two differ once cut.
  w.g1()->SetText(1, 4, longB);
  altT(w);
  EXPECT_EQ(w.etapecourante(), 3);
  EXPECT_TRUE(w.cach()->isVisible());
}

TEST_F(Assistant, DixEquipesOuiEtOuiAuxRetours) {
  frmForm w;
  ouvrir(w, QStringLiteral("Excellence"), QStringLiteral("10"));
  jusquaufinal(w, noms(10), 7, {2, 5});
  ASSERT_TRUE(w.img()->isVisible());
  {
    RepondeurScripte r;
    // Ten teams need 10 - 1 = 9 outward days. Answering Oui adds the return days, hence the 18 day
    // files checked below.
    r.message(QStringLiteral("Les 9 matchs \"Aller\" ont été créé."), ui::reponse::Oui);
    r.message(QStringLiteral("Votre Championnat a été créé."));
    relacher(w.lk(0));
    ASSERT_EQ(r.vues.size(), 2u);
  }
  const QString dossier = f.chemin("Excellence.~6K");
  const QByteArray classem = f.lire("Excellence.~6K/CLASSEM.BRL");
  // Ten records of 85 bytes: a name of 25 characters followed by 30 two-byte integers.
  ASSERT_EQ(classem.size(), 850);
  for (int t = 1; t <= 10; ++t) {
    SCOPED_TRACE(t);
    EXPECT_EQ(classem.mid((t - 1) * 85, 25), QStringLiteral("Club %1").arg(t).toLatin1().leftJustified(25, ' '));
    // Integer 29 of the record marks the followed team and integer 18 the club's teams. For team 7
    // the followed mark is at 6 * 85 + 25 + 58 = 593.
    EXPECT_EQ(octets::lireInt16(classem.constData() + (t - 1) * 85 + 25 + 29 * 2), t == 7 ? 1 : 0);
    EXPECT_EQ(octets::lireInt16(classem.constData() + (t - 1) * 85 + 25 + 18 * 2), t == 2 || t == 5 ? 1 : 0);
  }
  for (const char* nom : {"PARA.BRL", "FichDivers.BRL"}) EXPECT_TRUE(QFileInfo::exists(dossier + "/" + nom)) << nom;
  // Day numbers are padded to two digits, as in JOURN01. Each file holds 5 matches of 175 bytes,
  // 875 in all.
  for (int d = 1; d <= 18; ++d)
    EXPECT_EQ(QFileInfo(dossier + QStringLiteral("/JOURN%1.BRL").arg(d, 2, 10, QLatin1Char('0'))).size(), 875) << d;
  // Colours untouched in this run: the settings keep theirs.
  ouvrirreglages();
  EXPECT_EQ(G().enrreglages.couleurfondsuivie(), 0x0000FFFF);
}

TEST_F(Assistant, TrenteEquipesOuiLeChampionnatEstCreeListeEtChoisi) {
  // A second championship in the list, so that finding the new one selected afterwards means
  // something.
  QDir().mkpath(f.chemin("Autre.~6K"));
  frmForm w;
  ouvrir(w, QStringLiteral("Grand Tournoi"), QStringLiteral("30"));
  jusquaufinal(w, noms(30), 0, {}, QStringLiteral("3b-trente"));
  RepondeurScripte r;
  // Thirty teams are beyond the 24 that calendars allow. The box only announces that no fixtures
  // are made; the creation goes on.
  r.message(QStringLiteral("La création des calendriers n'est possible que pour les championnats comportant de 3 à "
                           "24 équipes"));
  r.message(QStringLiteral("\r\nVotre Championnat a été créé.\r\n\r\nVeuillez lire quelques informations inportantes "
                           "en cliquant sur le bouton \"Aide\".\r\n\r\n"));
  relacher(w.lk(0));
  ASSERT_EQ(r.vues.size(), 2u);
  boite(r.vues[0], creation, ui::style::Critique);
  boite(r.vues[1], creation, ui::style::OK | ui::style::BoutonAide | ui::style::DefautBouton2);
  EXPECT_EQ(r.vues[1].contexte, 190);
  QStringList jours = QDir(f.chemin("Grand Tournoi.~6K")).entryList({"JOURN*.BRL"});
  // Day files exist even without fixtures: 2 * 29 = 58 days, each with room for 15 matches.
  EXPECT_EQ(jours.size(), 58);
  EXPECT_EQ(f.lire("Grand Tournoi.~6K/JOURN58.BRL").size(), 15 * 175);

  EXPECT_FALSE(w.cadr(1)->isVisible());
  EXPECT_TRUE(w.cadr(0)->isVisible());
  ASSERT_EQ(w.fichier()->topLevelItemCount(), 2);
  EXPECT_EQ(w.nbchampionnats(), 2);
  EXPECT_EQ(G().nomchamp, QStringLiteral("Grand Tournoi"));
  EXPECT_EQ(w.fichier()->currentItem()->text(0), QStringLiteral("Grand Tournoi"));
  EXPECT_TRUE(w.fichier()->currentItem()->isSelected());
  EXPECT_TRUE(::fichier(numero::reglages).estOuvert());
  capture(w, "8-cree");
}

TEST_F(Assistant, DestinationAbsenteEtAnnulation) {
  QDir().mkpath(f.chemin("cup.~6K"));
  QDir().mkpath(f.chemin("Zone.~6K"));
  // The remembered name has a leading space and other capitals, yet must find the folder "cup"
  // when the wizard is cancelled.
  ecrirereglage(G().enrreglages.memoireseule(), champs::dernierchampionnat, QStringLiteral(" CUP"));
  frmForm w;
  w.show();
  // Another championship chosen before the wizard.
  QTreeWidgetItem* zone = w.fichier()->topLevelItem(1);
  QTest::mouseClick(w.fichier()->viewport(), Qt::LeftButton, {}, w.fichier()->visualItemRect(zone).center());
  ASSERT_EQ(G().nomchamp, QStringLiteral("Zone"));
  w.bt_MouseUp(1);
  w.tx()->setText(QStringLiteral("Nouveau"));
  const QString question = QStringLiteral("Le répertoire de destination n'existe pas.\r\nVoulez vous le créer ?");
  {
    RepondeurScripte r;
    // Non puts the destination back to the browsed folder and stays on screen 1. Oui, on the
    // second try, creates the folder and goes on.
    r.message(question, ui::reponse::Non);
    r.message(question, ui::reponse::Oui);
    w.repertoir()->setText(f.chemin("Saison"));
    entree(w.tx());
    EXPECT_EQ(w.repertoir()->text(), f.racine());
    EXPECT_EQ(w.etapecourante(), 0);
    // The trailing slash must not prevent the folder from being made.
    w.repertoir()->setText(f.chemin("Saison") + "/");
    entree(w.tx());
    ASSERT_EQ(r.vues.size(), 2u);
    boite(r.vues[0], creation, ui::style::Critique | ui::style::OuiNon);
  }
  EXPECT_TRUE(QFileInfo(f.chemin("Saison")).isDir());
  EXPECT_EQ(w.etapecourante(), 1);

  // Cancelling selects the championship the settings remember.
  QTest::keyClick(&w, Qt::Key_N, Qt::AltModifier);
  EXPECT_FALSE(w.cadr(1)->isVisible());
  EXPECT_EQ(G().nomchamp, QStringLiteral("cup"));
  EXPECT_EQ(w.fichier()->currentItem()->text(0), QStringLiteral("cup"));
  // The folder agreed to on screen 1 stays after cancelling, but nothing has been written in it.
  EXPECT_TRUE(QDir(f.chemin("Saison")).isEmpty());
}

// A new user's first evening: six teams created with their fixtures, the
// championship opened from the list, day 1 typed through the grid and saved.
TEST_F(Assistant, DuNouveauChampionnatALaPremiereJourneeEnregistree) {
  frmForm w;
  ouvrir(w, QStringLiteral("Promotion"), QStringLiteral("6"));
  jusquaufinal(w, {"AS Saint-Pierre", "FC Les Ormes", "US Valmont", "Stade Rennais B", "Olympique Vern",
                   "ES Montreuil"},
               1, {1});
  {
    RepondeurScripte r;
    r.message(QStringLiteral("Les 5 matchs \"Aller\" ont été créé."), ui::reponse::Oui);
    r.message(QStringLiteral("Votre Championnat a été créé."));
    relacher(w.lk(0));
  }
  // The championship just created is the selected one, so Enter on the list opens it.
  QTest::keyClick(w.fichier(), Qt::Key_Return);
  auto* j = qobject_cast<jx*>(fenetres::trouver(QStringLiteral("jx")));
  ASSERT_NE(j, nullptr);
  EXPECT_EQ(G().nbjournees, 10);
  ASSERT_TRUE(j->isVisible());
  const char* scores[3][2] = {{"2", "1"}, {"0", "0"}, {"3", "2"}};
  // Six teams make three matches a day. Columns 2 and 3 take the home and away goals, which are
  // read back from the saved records below.
  for (int k = 1; k <= 3; ++k)
    for (int c = 0; c < 2; ++c) j->g1()->saisir(2 + c, k, QString::fromLatin1(scores[k - 1][c]));
  j->valider();
  const QByteArray jour = f.lire("Promotion.~6K/JOURN01.BRL");
  ASSERT_EQ(jour.size(), 3 * JournRec::longueur);
  for (int k = 1; k <= 3; ++k) {
    JournRec m;
    m.lire(jour.constData() + (k - 1) * JournRec::longueur);
    EXPECT_EQ(m.butsdom.trimmed(), scores[k - 1][0]) << k;
    EXPECT_EQ(m.butsext.trimmed(), scores[k - 1][1]) << k;
  }
  capture(*j, QStringLiteral("jx_premiere_journee"));
  j->marquerjournee(0);
  // Set up before the windows are unloaded, with an empty script, since closing them is expected
  // to raise no box.
  RepondeurScripte muet;
  toutdecharger();
}

}  // namespace

// Screens 5 and 6 show every team that fits above what lies under the grid, with a scroll bar for the rest.
TEST_F(Assistant, LesEcransCinqEtSixMontrentLesEquipes) {
  // Six teams fit without scrolling, twenty do not.
  for (int n : {6, 20}) {
    SCOPED_TRACE(n);
    frmForm w;
    ouvrir(w, QStringLiteral("Essai%1").arg(n), QString::number(n));
    for (int r = 1; r <= n; ++r) w.g1()->saisir(1, r, QStringLiteral("Club %1").arg(r));
    altT(w);
    for (int ecran : {5, 6}) {
      SCOPED_TRACE(ecran);
      // The wizard is on screen 4 when the loop starts, so each pass moves on to the screen named
      // by ecran.
      altT(w);
      // Lets pending layout and paint events run before sizes and visible rows are measured.
      QCoreApplication::processEvents();
      capture(w, QStringLiteral("assistant_%1_ecran%2").arg(n).arg(ecran));
      const int vues = lignesentieres(w.g1());
      // The scroll bar must show exactly when some team has no whole row in view.
      EXPECT_EQ(w.g1()->vue()->verticalScrollBar()->isVisible(), vues < n);
      if (n == 6) {
        EXPECT_EQ(vues, 6);
      } else {
        // Screen 5 has the colour controls under the grid and so less height, hence the lower
        // minimum of 6 rows against 10.
        EXPECT_GE(vues, ecran == 5 ? 6 : 10);
      }
      // Nothing under it is covered.
      const QWidget* dessous = ecran == 5 ? static_cast<QWidget*>(w.lbco(2)) : w.ok(0);
      // The grid's bottom edge may touch the top of the control under it but not pass it.
      EXPECT_LE(w.g1()->y() + w.g1()->height(), dessous->y());
    }
  }
}
