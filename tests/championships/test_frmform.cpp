/*
 * Drives the championship chooser window with simulated clicks, keys and drops, then checks its
 * widgets, the globals and the files on disk. The fixture points G().repertoirecourant at a
 * temporary folder before a window is built, and the window starts browsing there. Boxes that the
 * window opens are answered by a RepondeurScripte: the expected boxes are queued before the action
 * that brings them up, and the ones shown can be read back from vues. Many commands are reached
 * both by a direct call to appuyer and by their key, so both routes are held to the same result.
 */
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <memory>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "championships/frmform.h"
#include "core/appli.h"
#include "core/boutonimage.h"
#include "core/fenetres.h"
#include "core/enregistrements.h"
#include "core/globales.h"
#include "core/reglages.h"
#include "platform/fichiers/listedossiers.h"
#include "platform/fichiers/listelecteurs.h"
#include "platform/glisser/glisser.h"
#include "platform/shell/aide.h"
#include "support/dossiertemp.h"
#include "support/repondeur.h"

namespace {

const QString rapport = QStringLiteral("Une erreur est survenue dans la procédure \"Bt_MouseUp\" de Frmform.");
// Expected both when opening and when resetting with no championship selected.
const QString pasdeselection = QStringLiteral("Veuillez sélectionner un championnat dans la liste");

class Choix : public Appli {
 protected:
  DossierTemp f;  // the folder browsed
  void SetUp() override {
    Appli::SetUp();
    // The window reads this when it is built, so a frmForm must be created in the test body, after
    // SetUp.
    G().repertoirecourant = f.racine();
  }

  void dossier(const QString& nom) const { QDir().mkpath(f.chemin(nom)); }
  // Returns the names as displayed, without extension and in display order, so comparisons check
  // the sorting too.
  QStringList liste(const frmForm& w) const {
    QStringList n;
    for (int i = 0; i < w.fichier()->topLevelItemCount(); ++i) n << w.fichier()->topLevelItem(i)->text(0);
    return n;
  }
  QStringList contenu(const QString& nom) const {
    // Sorting ignores case, which puts "Coupe 2.~6K" before "cup.~6k" whatever the case of later
    // names.
    return QDir(f.chemin(nom)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                         QDir::Name | QDir::IgnoreCase);
  }
  void cliquer(frmForm& w, int ligne) const {
    // The row must exist: its rectangle gives the point to click. The event goes to the viewport,
    // which is the part of an item view that receives the mouse.
    QTreeWidgetItem* it = w.fichier()->topLevelItem(ligne);
    QTest::mouseClick(w.fichier()->viewport(), Qt::LeftButton, {}, w.fichier()->visualItemRect(it).center());
  }
  // A control of the window dropped on the folder list.
  void deposer(frmForm& w, const QByteArray& etiquette) const {
    // The events keep only a pointer to this data, so it has to outlive both of them. The label
    // names the control being dragged, such as "repo" or "lbcop".
    std::unique_ptr<QMimeData> donnees(glisser::donnees(QString::fromUtf8(etiquette)));
    QMimeData& m = *donnees;
    // A drag enters before it drops, so the list gets the same two events, in the same order, as
    // from a real drag.
    QDragEnterEvent entre(QPoint(10, 10), Qt::CopyAction, &m, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w.Dirdirs()->viewport(), &entre);
    QDropEvent e(QPointF(10, 10), Qt::CopyAction, &m, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w.Dirdirs()->viewport(), &e);
  }
  // Two teams in CLASSEM.BRL.
  void equipes(const QString& champ) const {
    // 170 bytes make two records of 85, which the opening test finds again as nbequipes equal to
    // 2.
    f.ecrire(champ + "/CLASSEM.BRL", QByteArray(170, ' '));
  }
};

TEST_F(Choix, ListeLesChampionnatsDuDossier) {
  dossier("Coupe.~6K");
  dossier("cup.~6k");
  dossier("Notes");
  frmForm w;
  w.show();
  EXPECT_EQ(liste(w), QStringList({"Coupe", "cup"}));
  EXPECT_EQ(w.nbchampionnats(), 2);
  EXPECT_TRUE(w.fichier()->topLevelItem(0)->isSelected());
  // The first row is highlighted at once, yet nomchamp stays empty until the user chooses.
  // Commands work on the highlighted row, so they are already enabled.
  EXPECT_EQ(G().nomchamp, "");
  EXPECT_EQ(G().dossiercourant, f.racine());
  for (int i : {0, 1, 2, 3}) EXPECT_TRUE(w.bt(i)->isEnabled());
  cliquer(w, 1);
  EXPECT_EQ(G().nomchamp, "cup");

  // A folder without championships: the explanation instead of the list.
  w.Dirdirs()->fixerchemin(f.chemin("Notes"));
  EXPECT_EQ(G().dossiercourant, f.chemin("Notes"));
  // Changing folder forgets the chosen name, "cup" here, which would mean nothing in the new
  // folder.
  EXPECT_EQ(G().nomchamp, "");
  EXPECT_FALSE(w.fichier()->isVisible());
  EXPECT_FALSE(w.lab(0)->isVisible());
  EXPECT_TRUE(w.lbnon()->isVisible());
  EXPECT_TRUE(w.lbnon()->text().startsWith("Aucun championnat ne se trouve dans ce répertoire. (ce dossier)"));
  // Buttons 0, 2 and 3 need a championship and go off together, while button 1 stays usable. The
  // first three imgint pictures are shown meanwhile; the fourth appears with the copy panel.
  for (int i : {0, 2, 3}) EXPECT_FALSE(w.bt(i)->isEnabled());
  for (int k : {0, 1, 2}) EXPECT_TRUE(w.imgint(k)->isVisible());
  EXPECT_TRUE(w.bt(1)->isEnabled());
  EXPECT_FALSE(w.imgint(3)->isVisible());

  // Entering a folder of the list: a left click on it.
  w.Dirdirs()->fixerchemin(f.racine());
  // Notes is the last row. Making it current does not enter it; the click that follows does.
  w.Dirdirs()->setCurrentRow(w.Dirdirs()->count() - 1);
  QTest::mouseClick(w.Dirdirs()->viewport(), Qt::LeftButton, {},
                    w.Dirdirs()->visualItemRect(w.Dirdirs()->currentItem()).center());
  EXPECT_EQ(w.Dirdirs()->chemin(), f.chemin("Notes"));
}

TEST_F(Choix, UnLecteurIndisponibleRameneLePrecedent) {
  frmForm w;
  const QString avant = w.drvdrives()->lecteur();
  RepondeurScripte r;
  r.message("Le lecteur /NULLE/PART n'est pas disponible, veuillez insérer une disquette svp.");
  // The signal is emitted by hand, so no real drive is needed. The message shows the path in
  // capitals, and both the drive and the folder must end up as they were.
  Q_EMIT w.drvdrives()->lecteurchange("/nulle/part");
  EXPECT_EQ(w.drvdrives()->lecteur(), avant);
  EXPECT_EQ(w.Dirdirs()->chemin(), f.racine());
}

TEST_F(Choix, OuvrirUnChampionnatSansEquipes) {
  dossier("Old.~6K");
  frmForm w;
  w.show();
  RepondeurScripte r;
  r.message("Ce championnat n'est pas valable, veuillez vérifier le contenu du répertoire : Old.~6K");
  // Nothing was clicked before: the highlighted first row is enough for the command.
  QTest::keyClick(w.fichier(), Qt::Key_O, Qt::AltModifier);
  ASSERT_EQ(r.vues.size(), 1u);
  EXPECT_EQ(r.vues[0].titre, "BRALO-II");
  // The mask keeps only the icon part of the style, so the buttons are not compared.
  EXPECT_EQ(r.vues[0].style & 0x70, ui::style::Critique);
  // The refusal comes late: the current folder has already moved and the three files below have
  // been created.
  EXPECT_EQ(G().repertoirecourant, f.chemin("Old.~6K"));
  EXPECT_EQ(QFileInfo(f.chemin("Old.~6K/CLASSEM.BRL")).size(), 0);
  // A new parameters file gets seven records of 1136 bytes, 7952 in all, whereas the files that
  // hold one record per team stay empty.
  EXPECT_EQ(QFileInfo(f.chemin("Old.~6K/PARA.BRL")).size(), 7 * 1136);
  EXPECT_EQ(QFileInfo(f.chemin("Old.~6K/FichDivers.BRL")).size(), 0);
}

TEST_F(Choix, OuvrirUnChampionnatValable) {
  dossier("Coupe.~6K");
  dossier("cup.~6k");
  equipes("cup.~6k");
  // A read-only team file must not prevent the opening.
  QFile::setPermissions(f.chemin("cup.~6k/CLASSEM.BRL"), QFileDevice::ReadOwner);
  frmForm w;
  w.show();
  cliquer(w, 1);
  QTest::keyClick(w.fichier(), Qt::Key_Return);
  EXPECT_EQ(G().nomchamp, "cup");
  EXPECT_EQ(G().repertoirecourant, f.chemin("cup.~6k"));
  EXPECT_EQ(G().nbequipes, 2);
  // No PARA.BRL was written for this championship, so 45 comes from the values given to new
  // parameters.
  EXPECT_EQ(G().dureemitemps, 45);
  for (int n : {numero::classem, numero::para, numero::divers, numero::optlist})
    EXPECT_TRUE(fichier(n).estOuvert()) << n;
  // One record of 87 bytes is made for each of the two teams, 174 in all.
  EXPECT_EQ(QFileInfo(f.chemin("cup.~6k/FichDivers.BRL")).size(), 2 * 87);
  ASSERT_TRUE(fenetres::estchargee("jx"));
  EXPECT_TRUE(fenetres::trouver("jx")->isVisible());

  // Nothing selected at all.
  w.fichier()->clearSelection();
  // The highlight and the remembered name are both cleared, since a highlighted row alone would be
  // enough for the command.
  G().nomchamp.clear();
  RepondeurScripte r;
  r.message(pasdeselection);
  w.appuyer(0);
}

// A key that moves the highlight chooses the championship as a click does,
// and every command acts on the one highlighted, even before the event loop runs.
TEST_F(Choix, LesTouchesChoisissentLeChampionnatEnSurbrillance) {
  // Each name has its own first letter, so typing D can lead only to Delta.
  for (const char* n : {"Alpha", "Beta", "Delta", "Gamma"}) dossier(QString::fromLatin1(n) + ".~6K");
  frmForm w;
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  cliquer(w, 0);
  ASSERT_EQ(G().nomchamp, "Alpha");
  w.fichier()->setFocus();
  // The cases form one walk from Alpha, each starting where the last one ended: Down to Beta, Down
  // to Delta, End to Gamma, Up to Delta. Moving a line of the table changes the names expected
  // after it.
  const struct {
    const char* quoi;
    Qt::Key touche;
    const char* nom;
  } cas[] = {{"Bas", Qt::Key_Down, "Beta"},          {"Bas encore", Qt::Key_Down, "Delta"},
             {"Fin", Qt::Key_End, "Gamma"},          {"Haut", Qt::Key_Up, "Delta"},
             {"Début", Qt::Key_Home, "Alpha"},       {"Page suivante", Qt::Key_PageDown, "Gamma"},
             {"Page précédente", Qt::Key_PageUp, "Alpha"}, {"Première lettre", Qt::Key_D, "Delta"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.quoi);
    QTest::keyClick(w.fichier(), c.touche);
    // Work queued by the key runs here. The presses after the loop go without this step, so there
    // the command has to find the highlighted row by itself.
    QCoreApplication::processEvents();
    EXPECT_EQ(G().nomchamp, c.nom);
    EXPECT_EQ(w.fichier()->currentItem()->text(0), c.nom);
  }
  {
    RepondeurScripte r;
    r.message("Voulez-vous vraiment supprimer le championnat:\r\nGamma ?", ui::reponse::Non);
    r.saisie("Tapez le nouveau nom du Championnat.", "", QStringLiteral("Beta"));
    // The walk ended on Delta, so Down reaches Gamma, the name in the question. Home then Down
    // gives Beta, which the rename box must offer as its default.
    QTest::keyClick(w.fichier(), Qt::Key_Down);
    w.appuyer(3);
    QTest::keyClick(w.fichier(), Qt::Key_Home);
    QTest::keyClick(w.fichier(), Qt::Key_Down);
    w.appuyer(2);
  }
  // Clicked, then Down, then Enter at once: the one highlighted opens.
  cliquer(w, 0);
  RepondeurScripte r;
  r.message("Ce championnat n'est pas valable, veuillez vérifier le contenu du répertoire : Beta.~6K");
  QTest::keyClick(w.fichier(), Qt::Key_Down);
  QTest::keyClick(w.fichier(), Qt::Key_Return);
  EXPECT_EQ(G().repertoirecourant, f.chemin("Beta.~6K"));
  // Opening creates a missing CLASSEM.BRL, as the test without teams shows, so its absence proves
  // that Alpha was never opened.
  EXPECT_FALSE(QFileInfo::exists(f.chemin("Alpha.~6K/CLASSEM.BRL")));
}

TEST_F(Choix, LaFermetureRetientLeDossierEtLeChampionnat) {
  dossier("Coupe.~6K");
  dossier("cup.~6k");
  {
    frmForm w;
    w.show();
    cliquer(w, 1);
    // Closing is what saves the folder and the choice. The block then destroys the window, so the
    // next one can get them only from the settings.
    w.close();
  }
  ouvrirreglages();
  EXPECT_EQ(lirereglage(champs::dernierdossier), f.racine());
  EXPECT_EQ(lirereglage(champs::dernierchampionnat), "cup");
  QFile brut(cheminReglages());
  ASSERT_TRUE(brut.open(QIODevice::ReadOnly));
  EXPECT_FALSE(brut.readAll().contains(f.racine().toLatin1()));  // stored scrambled

  frmForm suivant;
  // Unlike on a first start, the remembered name is put back into nomchamp without a click.
  EXPECT_EQ(G().nomchamp, "cup");
  EXPECT_TRUE(suivant.fichier()->topLevelItem(1)->isSelected());
  // The usual highlight of the first row must give way to the restored one, not be added to it.
  EXPECT_FALSE(suivant.fichier()->topLevelItem(0)->isSelected());
}

TEST_F(Choix, Renommer) {
  dossier("Coupe.~6K");
  dossier("cup.~6k");
  f.ecrire("Coupe.~6K/CLASSEM.BRL", "e");
  frmForm w;
  {
    RepondeurScripte r;
    // Trailing spaces are dropped: the folder becomes "Coupe 2.~6K".
    r.saisie("Tapez le nouveau nom du Championnat.", "Coupe 2  ");
    w.appuyer(2);
    EXPECT_EQ(r.vues[0].titre, "Renommer");
    EXPECT_EQ(r.vues[0].defaut, "Coupe");
    EXPECT_EQ(r.vues[0].contexte, 150) << "the box's Help button";
  }
  EXPECT_EQ(f.lire("Coupe 2.~6K/CLASSEM.BRL"), "e");
  EXPECT_EQ(liste(w), QStringList({"Coupe 2", "cup"}));
  // The list is filled again after a rename, and the old choice is forgotten.
  EXPECT_EQ(G().nomchamp, "");
  {
    RepondeurScripte r;
    // The second argument is the answer typed, the third the default the box must show. A refused
    // name comes back as that default, so the user can correct it.
    r.saisie("", "U17 (A)");
    r.message("le signe \"(\", que vous avez inclu dans le nom, est interdit par le système.");
    r.saisie("", "", "U17 (A)");  // the box back, holding the name
    w.appuyer(2);
  }
  {
    // The refusal names what was typed, never the extension the folder takes; the
    // extension still counts in the length the folder name may have.
    RepondeurScripte r;
    r.saisie("", "Copie « Ω » test");
    r.message("Le nom « Copie « Ω » test » contient le caractère « Ω », que les fichiers ne savent pas enregistrer.");
    // 97 letters are one too many: 96 leave room for the four characters of ".~6K", 100 in all.
    r.saisie("", QString(97, 'a'), "Copie « Ω » test");
    r.message("Ce nom compte 97 caractères ; il ne peut pas en compter plus de 96.");
    // A dot is refused, so a typed extension never gets doubled.
    r.saisie("", "Coupe.~6K.");
    r.message("le signe \".\", que vous avez inclu dans le nom");
    r.saisie("", "", "Coupe.~6K.");
    w.appuyer(2);
    for (const auto& v : r.vues) EXPECT_FALSE(v.texte.contains(".~6K.~6K")) << v.texte.toStdString();
  }
  {
    // Another folder of that name, in another case: asked, then refused in French, nothing replaced.
    RepondeurScripte r;
    r.saisie("", "CUP");
    // Answering yes does not allow a replacement: the refusal follows all the same, and the folder
    // "cup.~6k" is kept.
    r.message("Un championnat du même nom existe déjà.\r\nRenommer quand même ?", ui::reponse::Oui);
    r.message("Un championnat nommé « CUP » se trouve déjà dans ce dossier : il ne peut pas être remplacé.");
    w.appuyer(2);
    // vues[0] is the input box, so the question is the second one. Its title ends with a space.
    EXPECT_EQ(r.vues[1].titre, "Renommer ");
    EXPECT_TRUE(r.vues[1].style & ui::style::DefautBouton2);
  }
  {
    RepondeurScripte r;
    r.saisie("", "");
    w.appuyer(2);
  }
  // After all the refusals the disk still holds the result of the first rename.
  EXPECT_EQ(contenu(""), QStringList({"Coupe 2.~6K", "cup.~6k"}));
  EXPECT_EQ(f.lire("Coupe 2.~6K/CLASSEM.BRL"), "e");
  // Nothing to rename.
  dossier("Notes");
  w.Dirdirs()->fixerchemin(f.chemin("Notes"));
  RepondeurScripte r;
  // Button 2 is off in a folder without championships, but appuyer reaches the command directly,
  // which must therefore cope with an empty list itself.
  r.message("Sélectionnez une équipe svp");
  w.appuyer(2);
}

TEST_F(Choix, Supprimer) {
  dossier("Coupe.~6K");
  dossier("cup.~6k");
  f.ecrire("Coupe.~6K/CLASSEM.BRL", "e");
  f.ecrire("Coupe.~6K/PARA.BRL", "p");
  frmForm w;
  {
    RepondeurScripte r;
    r.message("Voulez-vous vraiment supprimer le championnat:\r\nCoupe ?\r\n\r\nVeuillez lire l'aide fournie svp.",
              ui::reponse::Non);
    w.appuyer(3);
    EXPECT_EQ(r.vues[0].titre, "SUPPRIMER");
    // No is the default button, so pressing Enter in haste deletes nothing. The whole style is
    // compared, the Help button included.
    EXPECT_EQ(r.vues[0].style, ui::style::OuiNon | ui::style::Question | ui::style::DefautBouton2 |
                                   ui::style::BoutonAide);
    EXPECT_EQ(r.vues[0].contexte, 150);
  }
  EXPECT_TRUE(QFileInfo::exists(f.chemin("Coupe.~6K/CLASSEM.BRL")));
  {
    RepondeurScripte r;
    r.message("Coupe ?", ui::reponse::Oui);
    // The same deletion is asked for through its key this time.
    QTest::keyClick(w.fichier(), Qt::Key_S, Qt::AltModifier);
  }
  EXPECT_FALSE(QFileInfo::exists(f.chemin("Coupe.~6K")));
  EXPECT_EQ(liste(w), QStringList({"cup"}));
  // Deleting must leave the settings file open, since the window goes on using it.
  EXPECT_TRUE(fichier(numero::reglages).estOuvert());
}

TEST_F(Choix, LesCommandesAttendentLaFermetureDuChampionnatOuvert) {
  dossier("Coupe.~6K");
  dossier("cup.~6k");
  equipes("Coupe.~6K");
  frmForm w;
  // Opens Coupe, the first row, highlighted from the start.
  w.appuyer(0);
  ASSERT_EQ(G().repertoirecourant, f.chemin("Coupe.~6K"));
  fenetres::charger("jx");
  const QString refus = QStringLiteral("Veuillez d'abord le fermer (menu Gestion des championnats)");
  {
    RepondeurScripte r;
    r.message(refus);  // delete
    r.message(refus);  // rename of the open championship
    r.message(refus);  // opening another one
    // The presses follow the queue above: delete and rename while Coupe is highlighted, then an
    // opening after the click on cup.
    w.appuyer(3);
    w.appuyer(2);
    cliquer(w, 1);
    w.appuyer(0);
  }
  // The open one: only brought to the front.
  cliquer(w, 0);
  // No box is queued here: asking for the championship already open is not refused and leaves its
  // files open.
  w.appuyer(0);
  EXPECT_TRUE(fichier(numero::classem).estOuvert());
  EXPECT_EQ(contenu(""), QStringList({"Coupe.~6K", "cup.~6k"}));
}

TEST_F(Choix, LePanneauDeCopieEtSesTouches) {
  dossier("Coupe.~6K");
  frmForm w;
  w.show();
  QTest::keyClick(w.fichier(), Qt::Key_E, Qt::AltModifier);
  // isHidden reads the panel's own state and not its parents', so the same test works in Copier,
  // where the window is never shown.
  EXPECT_TRUE(!w.cachc()->isHidden());
  // While the panel is open the main folder list picks the destination, and repo picks the origin.
  EXPECT_EQ(w.lab(1)->text(), "Destination");
  EXPECT_TRUE(w.lab(1)->font().bold());
  // The four commands are held back until the panel closes.
  for (int i : {0, 1, 2, 3}) EXPECT_FALSE(w.bt(i)->isEnabled()) << i;
  EXPECT_TRUE(w.imgint(3)->isVisible());
  EXPECT_TRUE(w.Label8()->text().endsWith("sur la touche \"Echap\"."));

  // Entering a championship folder in repo puts its name in lbcop; any other folder, like the root
  // below, brings back the request to choose one.
  w.repo()->fixerchemin(f.chemin("Coupe.~6K"));
  EXPECT_EQ(w.lbcop()->text(), "Coupe.~6K");
  // A long name reads whole within the panel, clear of its buttons.
  const QString longue = QString::fromUtf8("Championnat de Besançon Côte 2027 - Promotion d'honneur.~6K");
  dossier(longue);
  // The short name comes after the long one, so whatever the label did to make room must also suit
  // an ordinary name.
  for (const QString& nom : {longue, QString("Coupe.~6K")}) {
    SCOPED_TRACE(nom.toStdString());
    w.repo()->fixerchemin(f.chemin(nom));
    QLabel* l = w.lbcop();
    ASSERT_EQ(l->text(), nom);
    // Compares the width of the text in the label's own font with the width it has, which catches
    // a name that is cut off on screen.
    EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(nom), l->width());
    EXPECT_TRUE(w.cachc()->rect().contains(l->geometry()));
    for (QWidget* autre : w.cachc()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      // The label would intersect itself, and hidden controls cannot cover anything, so both are
      // skipped.
      if (autre == l || !autre->isVisibleTo(w.cachc())) continue;
      EXPECT_FALSE(autre->geometry().intersects(l->geometry())) << autre->metaObject()->className();
    }
  }
  w.repo()->fixerchemin(f.racine());
  EXPECT_EQ(w.lbcop()->text(), "Sélectionnez un championnat");

  // Escape works from the destination list too, not only from the list of championships.
  QTest::keyClick(w.Dirdirs(), Qt::Key_Escape);
  EXPECT_FALSE(!w.cachc()->isHidden());
  EXPECT_EQ(w.lab(1)->text(), "Dossiers");
  EXPECT_FALSE(w.lab(1)->font().bold());
  for (int i : {0, 1, 2, 3}) EXPECT_TRUE(w.bt(i)->isEnabled()) << i;

  // The button again; a drop of anything else closes the panel.
  w.appuyer(7);
  EXPECT_TRUE(!w.cachc()->isHidden());
  // "fichier" is not a label that starts a copy, unlike "repo" and "lbcop".
  deposer(w, "fichier");
  EXPECT_FALSE(!w.cachc()->isHidden());
}

TEST_F(Choix, Copier) {
  dossier("Coupe.~6K");
  dossier("autre");
  f.ecrire("Coupe.~6K/CLASSEM.BRL", "e");
  frmForm w;
  w.appuyer(7);
  // The origin is Coupe.~6K while the destination is still the folder that contains it, so the
  // copy would land on itself. The panel stays open for another choice.
  w.repo()->fixerchemin(f.chemin("Coupe.~6K"));
  {
    RepondeurScripte r;
    r.message("L'origine et la destination de la copie sont identiques, veuillez modifier svp.");
    deposer(w, "lbcop");
    EXPECT_TRUE(!w.cachc()->isHidden());
  }
  w.Dirdirs()->fixerchemin(f.chemin("autre"));
  {
    RepondeurScripte r;
    r.message("Vous allez copier le championnat : ", ui::reponse::Non);
    // Dropping the origin list starts the copy just as dropping its name label does.
    deposer(w, "repo");
    EXPECT_EQ(r.vues[0].titre, "Copier");
    EXPECT_EQ(r.vues[0].style, ui::style::OuiNon | ui::style::DefautBouton2);
  }
  EXPECT_TRUE(contenu("autre").isEmpty());
  {
    RepondeurScripte r;
    r.message("Vous allez copier le championnat : ", ui::reponse::Oui);
    deposer(w, "repo");
  }
  // The folder chosen is the parent: the championship gets its own folder inside it.
  EXPECT_EQ(f.lire("autre/Coupe.~6K/CLASSEM.BRL"), "e");
  EXPECT_FALSE(!w.cachc()->isHidden());
  // The main list is already on "autre", so it must be filled again to show the new arrival.
  EXPECT_EQ(liste(w), QStringList({"Coupe"}));
  EXPECT_TRUE(fichier(numero::reglages).estOuvert());

  // Over an existing one: asked first; No copies nothing.
  f.ecrire("Coupe.~6K/CLASSEM.BRL", "neuf");
  w.appuyer(7);
  {
    RepondeurScripte r;
    r.message("Vous allez copier le championnat : ", ui::reponse::Oui);
    // The second question is asked only when the destination already has the championship, and No
    // at this point still leaves it untouched.
    r.message("Ce championnat existe déjà, vous allez \"ecraser\" les fichiers", ui::reponse::Non);
    // A click on the picture is another way to start the copy, with the same questions.
    QTest::mouseClick(w.imcop(), Qt::LeftButton);
  }
  EXPECT_EQ(f.lire("autre/Coupe.~6K/CLASSEM.BRL"), "e");
  {
    RepondeurScripte r;
    r.message("Vous allez copier le championnat : ", ui::reponse::Oui);
    r.message("Ce championnat existe déjà", ui::reponse::Oui);
    QTest::mouseClick(w.imcop(), Qt::LeftButton);
  }
  EXPECT_EQ(f.lire("autre/Coupe.~6K/CLASSEM.BRL"), "neuf");

  // An origin that is no championship keeps the panel open.
  w.appuyer(7);
  // The root has no ".~6K" extension, so it is refused before any question about copying.
  w.repo()->fixerchemin(f.racine());
  RepondeurScripte r;
  r.message("Le championnat d'origine n'est pas conforme. (Il doit avoir une extension de type  :  \".~6K\") ");
  deposer(w, "repo");
  EXPECT_TRUE(!w.cachc()->isHidden());
}

TEST_F(Choix, Reinitialiser) {
  dossier("Coupe.~6K");
  dossier("vide");
  frmForm w;
  {
    RepondeurScripte r;
    r.message("Le programme va étre réinitialisé.", ui::reponse::Annuler);
    // Ctrl+Shift+F12 starts the reset; Cancel ends it at the first box.
    QTest::keyClick(w.fichier(), Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(r.vues[0].titre, "Initialisation");
  }
  {
    // No parameters file: nothing more.
    RepondeurScripte r;
    // Only one box is queued: without PARA.BRL the command stops quietly and the program goes on.
    r.message("Le programme va étre réinitialisé.", ui::reponse::OK);
    QTest::keyClick(w.fichier(), Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
  }
  f.ecrire("Coupe.~6K/PARA.BRL", "p");
  // The program ends itself after a reset, so this runs in a child process. Changes to the disk
  // remain and are checked below, but the window and globals of the test itself are left as they
  // were.
  EXPECT_EXIT(
      {
        RepondeurScripte r;
        r.message("Le programme va étre réinitialisé.", ui::reponse::OK);
        r.message("Le programme va à présent être arrété.");
        QTest::keyClick(w.fichier(), Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(contenu("Coupe.~6K"), QStringList({"PARA.ANC"}));

  w.Dirdirs()->fixerchemin(f.chemin("vide"));
  RepondeurScripte r;
  r.message("Le programme va étre réinitialisé.", ui::reponse::OK);
  // The selection is checked after the confirmation, so an empty folder brings up two boxes.
  r.message(pasdeselection);
  QTest::keyClick(w.fichier(), Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
}

TEST_F(Choix, MenuDesCouleursEtAnimation) {
  frmForm w;
  RepondeurScripte r;
  // The expected colour box is built by hand and kept, because the same answer is queued again
  // further down.
  RepondeurScripte::Attendu c;
  c.genre = ui::Boite::Couleur;
  c.reponse.couleur = QColor(10, 20, 30);
  r.attendre(c);
  w.m(0)->trigger();
  // The colour is stored with blue in the highest byte: 30, 20 and 10 are 1E, 14 and 0A, giving
  // 0x1E140A.
  EXPECT_EQ(G().enrreglages->couleurs[1], 0x1E140A);
  EXPECT_EQ(w.fichier()->palette().color(QPalette::Text), QColor(10, 20, 30));
  EXPECT_TRUE(w.m(7)->isChecked());
  w.m(7)->trigger();
  // The setting is stored as 0 or -1, and the check mark follows it.
  EXPECT_EQ(G().enrreglages.animation(), 0);
  EXPECT_FALSE(w.m(7)->isChecked());
  w.m(7)->trigger();
  EXPECT_EQ(G().enrreglages.animation(), -1);
  // Hidden in memory, then written with the next colour.
  w.m(7)->trigger();
  // Reads the record from disk into a separate copy, so it can differ from the one in memory.
  const auto fichier = [] {
    ReglagesRec f;
    lireenr(numero::reglages, 1, f);
    return f.animation();
  };
  // The menu changes only the memory: the animation is off there while the file still says -1.
  // Choosing a colour writes the whole record, which carries the 0 along.
  EXPECT_EQ(fichier(), -1);
  r.attendre(c);
  w.m(0)->trigger();
  EXPECT_EQ(fichier(), 0);
  r.message("Modification de texture impossible sur cette zone.");
  // A release with Ctrl and Shift held asks for another texture, which this frame refuses.
  QTest::mouseRelease(w.cadr(2), Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier);
}

TEST_F(Choix, AideEtQuitter) {
  dossier("Coupe.~6K");
  // The window is loaded through fenetres, so the unloading done by Quitter covers it. The pointer
  // is not used once Alt+Q has been sent.
  auto* w = qobject_cast<frmForm*>(fenetres::charger("frmForm"));
  ASSERT_NE(w, nullptr);
  QTest::keyClick(w->fichier(), Qt::Key_A, Qt::AltModifier);
  ASSERT_NE(shell::fenetreAide(), nullptr);
  EXPECT_TRUE(shell::fenetreAide()->isVisible());
  shell::fenetreAide()->close();

  // Quitter: every window unloaded, the chooser's closing included.
  fenetres::charger("jx");
  // The click sets the name that closing the chooser must save, even when the closing comes from
  // Quitter.
  cliquer(*w, 0);
  QTest::keyClick(w->fichier(), Qt::Key_Q, Qt::AltModifier);
  EXPECT_TRUE(fenetres::chargees().isEmpty());
  // Quitting leaves the folder browsed and goes back to the application's own.
  EXPECT_EQ(G().repertoirecourant, G().dossierappli);
  ouvrirreglages();
  EXPECT_EQ(lirereglage(champs::dernierchampionnat), "Coupe");
}

}  // namespace


// "Protéger" opens the access-code window to choose a code: closing it ends nothing.
TEST_F(Choix, ProtegerPuisFermerLaFenetreDuCodeLaissentLeProgramme) {
  frmForm w;
  w.show();
  RepondeurScripte r;
  // The callback receives the dialog in place of a user and closes it with reject. Its labels must
  // not announce that the program will stop, since here the window is only used to choose a code.
  r.attendre({ui::Boite::Modale, "sesam", {}, [](const ui::Boite&, QDialog* d) {
                ASSERT_NE(d, nullptr);
                for (auto* l : d->findChildren<QLabel*>()) EXPECT_FALSE(l->text().contains("va s'arrêter"));
                d->show();
                d->reject();  // the stand-in at the start-up's gate would end the process here
              }});
  w.bt_MouseUp(6);
  // The chooser must still be on screen once the code window has been dismissed.
  EXPECT_TRUE(w.isVisible());
}
