// The club sheet driven as the user does: creating and deleting clubs, free
// texts, names refused, typing that asks before it is lost, reopening from
// the parameters, the link of a general-data cell, and the picture zone.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>

#include "club/sheet/fichiersclub.h"
#include "club/sheet/leclub.h"
#include "championships/cale.h"
#include "core/boutonimage.h"
#include "core/demarrage.h"
#include "core/ecrans.h"
#include "core/fenetres.h"
#include "core/enregistrements.h"
#include "core/fichiersdonnees.h"
#include "core/globales.h"
#include "core/images.h"
#include "core/logo.h"
#include "core/modifieailleurs.h"
#include "core/parametres.h"
#include "core/sources.h"
#include "fixtures/championnat.h"
#include "platform/grille/fichiergrille.h"
#include "platform/grille/grille.h"
#include "platform/grille/peintrecellules.h"
#include "platform/shell/aide.h"
#include "support/ecransimule.h"
#include "support/ecrituresbrutes.h"
#include "support/enfant.h"
#include "support/imprimantepdf.h"
#include "support/listeouverte.h"
#include "support/parametrespanne.h"
#include "support/panne.h"
#include "support/repondeur.h"
#include "support/zonetexture.h"

namespace fc = fichiersclub;

namespace {

// Receives the addresses that would otherwise go to the browser. QDesktopServices calls the slot
// by its name, so the class needs Q_OBJECT and the .moc include further down.
class Liens : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> ouverts;
 public Q_SLOTS:
  void ouvrir(const QUrl& u) { ouverts << u; }
};

class LeClub : public fixtures::TestChampionnat {
 protected:
  // A small championship is opened first, then the common folder and its "Divers" subfolder are
  // made: the club files of every test live there. The pictures come from the source tree, since
  // some tests compare buttons with them.
  void SetUp() override {
    fixtures::TestChampionnat::SetUp();
    fixtures::Championnat c({"NICE", "LENS", "METZ", "BREST"});
    c.journee(1, {{"NICE", "LENS", "", ""}, {"METZ", "BREST", "", ""}});
    c.ouvrir(d.racine());
    QDir(d.racine()).mkdir("commun");
    G().dossiercommun = d.chemin("commun");
    G().dossierimages = ressourcesdessources() + "/images/";
    QDir(d.chemin("commun")).mkdir("Divers");
  }
  void TearDown() override {
    ecran::marquer(ecran::numero("leclub"), false);
    {
      RepondeurScripte muet;
      for (const QString& n : fenetres::chargees()) fenetres::decharger(n);
    }
    fixtures::TestChampionnat::TearDown();
  }
  QString club(const QString& nom) const { return d.chemin("commun/Divers/" + nom); }
  // Capitals sort before small letters, so "Alpha.img" comes after "Alpha.Staff" in the expected
  // lists. Links to files are listed too.
  QStringList fichiersclub() const {
    return QDir(d.chemin("commun/Divers")).entryList(QDir::Files, QDir::Name);
  }
  // Writes real, empty grids, so the window can load them, unlike a file of arbitrary bytes. An
  // ASSERT in a helper only leaves the helper: the test itself would go on.
  void poser(const QStringList& noms) const {
    Grille vide;
    for (const QString& n : noms) ASSERT_TRUE(fichiergrille::enregistrer(vide, club(n)));
  }
  // The older twin " Alpha" whose general data tell it apart: founded in 1905.
  void jumeaumarque() const {
    Grille marque;
    marque.setMaxCols(1);
    marque.setMaxRows(22);
    // Row 2 is the entry below the label "Club fondé en....", so reading that cell tells which
    // twin is open.
    marque.SetText(1, 2, "1905");
    ASSERT_TRUE(fichiergrille::enregistrer(marque, club(" Alpha.CLBRL")));
  }
  leclub* ouvrirfenetre() {
    auto* w = qobject_cast<leclub*>(fenetres::afficher("leclub"));
    EXPECT_NE(w, nullptr);
    // Many tests check visibility, geometry or keyboard focus, which mean little before the window
    // is on screen.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
    return w;
  }
  // The club Alpha chosen, with a free text "Notes.Alpha" of two lines and two columns.
  leclub* ouvrirclubavecnotes() {
    poser({"Alpha.CLBRL"});
    Grille notes;
    notes.setMaxCols(2);
    notes.setMaxRows(2);
    // ASSERT cannot be used in a function that returns a value, so a failure comes back as null
    // and each caller asserts on the pointer.
    if (!fichiergrille::enregistrer(notes, club("Notes.Alpha"))) return nullptr;
    leclub* w = ouvrirfenetre();
    w->cb()->setCurrentIndex(0);
    // The handler is called by hand after the index is set, as in the other tests that choose a
    // club or a text.
    w->cb_Click();
    return w;
  }
  // Calls the creation directly, without the focus leaving the box; the two tests on leaving the
  // box by Tab use real keys instead.
  static void creer(leclub* w, const QString& nom) {
    w->tx()->setText(nom);
    w->creer();
  }
  static void taper(Grille* g, int col, int row, const QString& texte) {
    g->window()->activateWindow();
    g->SetActiveCell(col, row);
    g->vue()->setFocus();
    // The focus widget is asked for again at each key: the first key opens the cell's editor,
    // which then takes the rest. The characters go through Latin-1, so a text outside it cannot be
    // typed this way. Return ends the entry.
    for (QChar c : texte) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  }
  // The officials' functions of the list options: "Président " and "  Trésorier", a blank between.
  void fonctionsdefinies() {
    fichier(numero::optlist).ouvrir(d.chemin("Optlist.BRL"), OptlistRec::longueur);
    OptlistRec l;
    l.elements[0] = "Président ";
    l.elements[2] = "  Trésorier";
    // Record 5 holds the functions; the other ten are written blank. The blank element between the
    // two names and the spaces around them must disappear from the list offered.
    for (int n = 1; n <= 11; ++n) ecrireenr(numero::optlist, n, n == 5 ? l : OptlistRec());
  }
  static ImgRec img(const QString& chemin) {
    ImgRec r;
    // EXPECT rather than ASSERT because the function returns a value: after a failed read the
    // caller gets a default-made record.
    EXPECT_EQ(fc::lireimg(chemin, r), lectureunique::Etat::lue);
    return r;
  }
};

}  // namespace

TEST_F(LeClub, CreerUnPremierClubEcritSesQuatreFichiers) {
  // With an empty folder the window opens on the creation panel and its notice. One creation must
  // write all four files, select the club and hide the panel.
  leclub* w = ouvrirfenetre();
  EXPECT_TRUE(w->cach()->isVisible());
  EXPECT_TRUE(w->aver()->isVisible());
  EXPECT_TRUE(w->aver()->text().startsWith("Vous n'avez aucun club initialisé pour ce module actuellement."));
  creer(w, "Alpha");
  EXPECT_EQ(fichiersclub(), QStringList({"Alpha.CLBRL", "Alpha.Palm", "Alpha.Staff", "Alpha.img"}));
  EXPECT_EQ(QFileInfo(club("Alpha.img")).size(), 442);
  EXPECT_EQ(w->cb()->currentText(), "Alpha");
  EXPECT_FALSE(w->cach()->isVisible());
  EXPECT_EQ(w->g1(0)->GetText(1, 1), "Club fondé en....");
  EXPECT_EQ(w->g1(1)->GetText(2, 0), "Fonctions");
  EXPECT_EQ(w->g1(2)->GetText(3, 0), "Résultats");
  // Grids 0 and 1 share panel 0, the general data and the officials; grid 2 sits on panel 1 and
  // grid 3 on panel 2.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(w->g1(i)->parentWidget(), w->cad(i <= 1 ? 0 : i - 1)) << i;
  // Four officials' columns in view, whether from the templates or the files.
  EXPECT_EQ(w->g1(1)->VisibleCols(), 4);
  w->ouvr(4);
  EXPECT_EQ(w->g1(1)->VisibleCols(), 4);
  w->defaut(1);
  EXPECT_EQ(w->g1(1)->VisibleCols(), 4);
}

// The creation panel's two buttons stand 300 twips in from the right and from
// the bottom, the upper one 200 twips above the lower, whatever the size.
TEST_F(LeClub, LesBoutonsDeCreationAPartirDuBordDroit) {
  leclub* w = ouvrirfenetre();
  ASSERT_TRUE(w->cach()->isVisible());
  // Two sizes show that the distances are kept when the window is resized, not only at the size it
  // opens with.
  for (const QSize& taille : {QSize(900, 600), QSize(1200, 760)}) {
    w->resize(taille);
    // Delivers the events still posted after the resize, so that the positions read below are
    // settled.
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(w->width(), taille.width());
    // 300 twips at 15 twips a pixel make 20 pixels.
    EXPECT_EQ(w->bt(0)->x(), w->width() - w->bt(0)->width() - 20);
    EXPECT_EQ(w->bt(1)->x(), w->bt(0)->x());
    EXPECT_EQ(w->bt(1)->y(), w->height() - w->bt(1)->height() - 20);
    // bottom() is the last row of pixels inside the button, hence the extra 1. 200 / 15 is cut to
    // 13, and a pixel of rounding is allowed.
    EXPECT_NEAR(w->bt(1)->y() - w->bt(0)->geometry().bottom() - 1, 200 / 15, 1);
  }
}

// The screens where the small layouts serve (up to 1280 x 800): the officials
// lie right of the general data with their four columns wherever they fit
// there, and only two where they do not (640 x 480); nothing of the general
// zone lies over another control, and every field of the general data is
// seen and typed into.
TEST_F(LeClub, LesDirigeantsABordDesDonneesGeneralesSurLesPetitsEcrans) {
  struct Cas {
    QSize ecran;
    int colonnes;
  } const cas[] = {{{1280, 800}, 4}, {{1024, 768}, 4}, {{640, 480}, 2}};
  // The club is made once and the window unloaded, because the layout is chosen when the window
  // opens: each size below opens it afresh.
  creer(ouvrirfenetre(), "Alpha");
  fenetres::decharger("leclub");
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.ecran.width() << " x " << c.ecran.height());
    EcranSimule ecran(c.ecran);
    // The flag is cleared and then worked out again from the simulated screen; a value left by the
    // previous size would choose the wrong layout. Only 640 x 480 sets it.
    G().petitecran = 0;
    verifierecran();
    ASSERT_EQ(G().petitecran, c.ecran == QSize(640, 480) ? 1 : 0);
    leclub* w = ouvrirfenetre();
    ASSERT_EQ(w->cb()->currentText(), "Alpha");
    QWidget* zone = w->cad(0);
    // Only when the environment variable is set: keeps a view of the window to look at, and plays
    // no part in the checks.
    if (qEnvironmentVariableIsSet("BRALO_VUES")) w->grab().save(QString("/tmp/clubfin_%1.png").arg(c.ecran.width()));
    auto* lbl1 = zone->findChild<QLabel*>("lbl1");
    ASSERT_NE(lbl1, nullptr);
    const std::vector<std::pair<const char*, QWidget*>> controles{
        {"txc", w->txc()}, {"g1(0)", w->g1(0)}, {"g1(1)", w->g1(1)}, {"lbl1", lbl1}};
    // Each control must lie inside the zone, and each pair is compared once, since j starts after
    // i.
    for (size_t i = 0; i < controles.size(); ++i) {
      EXPECT_TRUE(zone->rect().contains(controles[i].second->geometry())) << controles[i].first;
      for (size_t j = i + 1; j < controles.size(); ++j)
        EXPECT_FALSE(controles[i].second->geometry().intersects(controles[j].second->geometry()))
            << controles[i].first << " over " << controles[j].first;
    }
    // The label stands above its grid, at its left.
    EXPECT_EQ(lbl1->x(), w->g1(1)->x());
    EXPECT_LE(lbl1->geometry().bottom(), w->g1(1)->y());
    Grille* off = w->g1(1);
    EXPECT_EQ(off->VisibleCols(), c.colonnes);
    QTableView* vo = off->vue();
    // The small layout keeps the first column whole; the second may scroll.
    for (int col = 1; col <= (c.colonnes == 4 ? 4 : 1); ++col) {
      const QRect r = vo->visualRect(vo->model()->index(0, col - 1));
      // The whole cell must be inside the viewport; a column cut at the edge fails.
      EXPECT_TRUE(vo->viewport()->rect().contains(r)) << "officials' column " << col;
    }
    // On the narrow screen the typing checks are left out. Nothing was typed there, so the window
    // unloads without a question.
    if (c.colonnes < 4) {
      fenetres::decharger("leclub");
      continue;
    }
    // The eleven entries, from « Club fondé en.... » to « E-Mail ».
    Grille* gen = w->g1(0);
    QTableView* vg = gen->vue();
    // Labels are in the odd rows and entries in the even ones, so 2 to 22 gives eleven entries,
    // each under the label in the row before.
    for (int row = 2; row <= 22; row += 2) {
      SCOPED_TRACE(gen->GetText(1, row - 1).toStdString());
      const QRect r = vg->visualRect(vg->model()->index(row - 1, 0));
      EXPECT_TRUE(vg->viewport()->rect().contains(r));
      // Asks which control is on top at the middle of the cell: it must be the grid or something
      // inside it, or a neighbour would hide the entry and take the clicks.
      QWidget* dessus = zone->childAt(vg->viewport()->mapTo(zone, r.center()));
      EXPECT_TRUE(dessus && (dessus == gen || gen->isAncestorOf(dessus)));
      const QString texte = QStringLiteral("v%1").arg(row);
      taper(gen, 1, row, texte);
      EXPECT_EQ(gen->GetText(1, row), texte);
    }
    {
      RepondeurScripte r;
      // The answer Non drops what was typed, so the next size starts from the same club.
      r.message("Des changements n'ont pas été validés.", ui::reponse::Non);
      fenetres::decharger("leclub");
    }
  }
}

TEST_F(LeClub, QuitterLaSaisieDuNomCreeLeClub) {
  leclub* w = ouvrirfenetre();
  w->activateWindow();
  w->tx()->setFocus();
  for (QChar c : QString("Beta")) QTest::keyClick(w->tx(), c.toLatin1());
  // Only the Tab key triggers the creation here; nothing calls creer().
  QTest::keyClick(w->tx(), Qt::Key_Tab);
  // Waits for the file instead of checking at once, as the creation may run after the key event
  // has returned.
  QTRY_VERIFY(QFileInfo::exists(club("Beta.CLBRL")));
  EXPECT_EQ(w->cb()->currentText(), "Beta");
  EXPECT_FALSE(w->cach()->isVisible());
}

TEST_F(LeClub, LesNomsInterditsSontRefusesSansRienEcrire) {
  leclub* w = ouvrirfenetre();
  // A wildcard, a path out of the folder, a word kept for the club's own files and a character
  // refused in names. Each must give a message and leave the folder empty.
  for (const char* nom : {"*", "../x", "Staff", "a:b"}) {
    SCOPED_TRACE(nom);
    RepondeurScripte r;
    // The scripted text is a part of the message expected, so an empty one accepts any wording:
    // only the fact that a message is shown counts here.
    r.message("");
    creer(w, nom);
    EXPECT_TRUE(fichiersclub().isEmpty());
  }
  EXPECT_TRUE(w->cach()->isVisible());
}

// A new club's name refused as the box is left by Tab: said once, the box takes the keys
// back holding it, and the close box then asks before it drops the typing.
TEST_F(LeClub, UnNomRefuseEnQuittantLaBoiteGardeLaFrappe) {
  leclub* w = ouvrirfenetre();
  // With a club already there the creation panel has to be called up with voircreation(), and the
  // file list at the end can show that only Alpha exists.
  creer(w, "Alpha");
  w->voircreation();
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  w->tx()->setFocus(Qt::MouseFocusReason);
  QTest::keyClicks(w->tx(), "Staff");
  const QString refus = "Le nom « Staff » est réservé aux fichiers du club.";
  {
    RepondeurScripte r;
    r.message(refus);
    QTest::keyClick(w->tx(), Qt::Key_Tab);
    QCoreApplication::processEvents();
    // One message only: the refusal gives the focus back to the box, and this must not start a
    // second check of the same name.
    EXPECT_EQ(r.vues.size(), 1u);
    EXPECT_FALSE(r.reste());
  }
  EXPECT_EQ(QApplication::focusWidget(), w->tx());
  EXPECT_EQ(w->tx()->text(), "Staff");
  // On closing, the same refusal is shown again with the question added, so the user knows why the
  // name was not taken. Non keeps the window and the text; Oui closes and drops them.
  const QString question = refus + "\r\n\r\nVeuillez modifier svp.\r\n\r\nAbandonner ce qui a été tapé ?";
  {
    RepondeurScripte r;
    r.message(question, ui::reponse::Non);
    EXPECT_FALSE(w->close());
    EXPECT_FALSE(r.reste());
  }
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->tx()->text(), "Staff");
  // Closing may delete the window, so the pointer is guarded and tested before it is used again.
  QPointer<leclub> garde(w);
  {
    RepondeurScripte r;
    r.message(question, ui::reponse::Oui);
    w->close();
    EXPECT_FALSE(r.reste());
  }
  EXPECT_TRUE(garde.isNull() || !garde->isVisible());
  EXPECT_EQ(fichiersclub(), QStringList({"Alpha.CLBRL", "Alpha.Palm", "Alpha.Staff", "Alpha.img"}));
}

TEST_F(LeClub, TextesLibresListesRenommesEtConvertis) {
  poser({"Alpha.CLBRL", "Libre.Alpha", "Notes.Alpha", "Beta.CLBRL", "Beta.Libre", "Gamma.CLBRL"});
  leclub* w = ouvrirfenetre();
  // Opening the window alone converts the old ".Libre" files, before any club is chosen.
  EXPECT_TRUE(QFileInfo::exists(club("Libre.Beta")));
  EXPECT_FALSE(QFileInfo::exists(club("Beta.Libre")));
  // The list is sorted, so index 0 is Alpha.
  w->cb()->setCurrentIndex(0);
  w->cb_Click();
  QStringList listes;
  for (int i = 0; i < w->cbl()->count(); ++i) listes << w->cbl()->itemText(i);
  EXPECT_EQ(listes, QStringList({"Libre", "Notes"}));
  w->cbl()->setCurrentIndex(1);
  w->cbl_Click();
  EXPECT_EQ(w->fichierlibre(), "Notes.Alpha");
  {
    RepondeurScripte r;
    // The first answer is the name of an existing text and is refused; the second is free. The
    // text opened must be the same after the refusal, or the second rename would start from
    // another file.
    r.saisie("Tapez le nouveau nom du fichier svp.", "Libre");
    r.message("existe déjà");
    w->renommertexte();
    r.saisie("Tapez le nouveau nom du fichier svp.", "Projets");
    w->renommertexte();
  }
  EXPECT_TRUE(QFileInfo::exists(club("Projets.Alpha")));
  EXPECT_FALSE(QFileInfo::exists(club("Notes.Alpha")));
  EXPECT_EQ(w->cbl()->currentText(), "Projets");
  // A club without texts must not keep those of the previous one: the list is empty, the grid is
  // back to 2 by 2 and the title to its default.
  w->cb()->setCurrentIndex(w->cb()->findText("Gamma"));
  w->cb_Click();
  EXPECT_EQ(w->cbl()->count(), 0);
  EXPECT_EQ(w->g1(3)->MaxCols(), 2);
  EXPECT_EQ(w->g1(3)->MaxRows(), 2);
  EXPECT_EQ(w->lblibre()->text(), "Mention Libre");
}

// A text that cannot be written under its new name stays the one opened.
TEST_F(LeClub, UnEnregistrerSousEchoueGardeLeTexteOuvert) {
  leclub* w = ouvrirclubavecnotes();
  ASSERT_TRUE(w);
  w->cbl()->setCurrentIndex(0);
  w->cbl_Click();
  ASSERT_EQ(w->fichierlibre(), "Notes.Alpha");
  {
    RepondeurScripte r;
    r.saisie("Tapez le nom du fchier svp.", "Projets");
    r.message("n'a pas pu être enregistré");
    // Declared after the responder, so it ends first: the full disk lasts only for this save. The
    // checks below show that neither the name nor the list moved on to "Projets".
    LimiteTaille disqueplein(8);
    w->enregistrersous();
  }
  EXPECT_EQ(w->fichierlibre(), "Notes.Alpha");
  EXPECT_FALSE(QFileInfo::exists(club("Projets.Alpha")));
  EXPECT_EQ(w->cbl()->currentText(), "Notes");
}

TEST_F(LeClub, SupprimerUnClubLaisseLesAutres) {
  // Three names built to be confused with Alpha: a club that begins with it, a club that ends with
  // it, and that club's own text. None may go with Alpha.
  poser({"Alpha B.CLBRL", "X.Alpha.CLBRL", "N.X.Alpha", "Beta.CLBRL"});
  leclub* w = ouvrirfenetre();
  w->choisirzone(0);
  creer(w, "Alpha");
  {
    RepondeurScripte r;
    r.saisie("Tapez le nom du fchier svp.", "Notes");
    w->choisirzone(2);
    w->enregistrersous();
  }
  EXPECT_TRUE(QFileInfo::exists(club("Notes.Alpha")));
  w->voirsuppr(w->grilleclub());
  // The first option removes the whole club; the second, tested further down, only the active
  // grid.
  w->ops(0)->setChecked(true);
  {
    RepondeurScripte r;
    r.message("ATTENTION, TOUTES LES DONNEES DU CLUB VONT ETRE EFFACEES !!", ui::reponse::Oui);
    w->supprimage();
  }
  // Alpha B was opened first and got its picture settings then.
  EXPECT_EQ(fichiersclub(), QStringList({"Alpha B.CLBRL", "Alpha B.img", "Beta.CLBRL", "N.X.Alpha", "X.Alpha.CLBRL"}));
  EXPECT_EQ(w->cb()->findText("Alpha"), -1);
  // No club may remain open after the deletion, or a later save would bring its files back.
  EXPECT_TRUE(w->fichierclub().isEmpty());
}

TEST_F(LeClub, LaSaisieDemandeAvantDEtrePerdue) {
  poser({"Beta.CLBRL"});
  leclub* w = ouvrirfenetre();
  creer(w, "Alpha");
  // Typed with real keys, so that the window sees an edit by the user and marks itself changed.
  taper(w->g1(0), 1, 4, "Dupont");
  EXPECT_TRUE(w->modifiee());
  {
    RepondeurScripte r;
    r.message("Des changements n'ont pas été validés.", ui::reponse::Oui);
    // The box already shows Beta when the question comes; Oui must still write the typing into
    // Alpha, the club that was open.
    w->cb()->setCurrentIndex(w->cb()->findText("Beta"));
    w->cb_Click();
  }
  Grille relu;
  ASSERT_TRUE(fichiergrille::charger(relu, club("Alpha.CLBRL")) == fichiergrille::Lecture::lue);
  EXPECT_EQ(relu.GetText(1, 4), "Dupont");
  // A free text typed for Beta and never named, then Alpha picked: the text is Beta's.
  w->choisirzone(2);
  taper(w->g1(3), 1, 1, "Histoire");
  {
    RepondeurScripte r;
    r.message("Des changements n'ont pas été validés.", ui::reponse::Oui);
    r.saisie("Tapez le nom du fchier svp.", "Notes");
    w->cb()->setCurrentIndex(w->cb()->findText("Alpha"));
    w->cb_Click();
  }
  // The same order of events for an unnamed text: the box shows Alpha by the time the name is
  // asked for, but the file must take the name of Beta, whose text it is.
  EXPECT_TRUE(QFileInfo::exists(club("Notes.Beta")));
  EXPECT_FALSE(QFileInfo::exists(club("Notes.Alpha")));
}

// "Nouveau" replaces the free text shown: its changes are offered for saving
// first, as choosing another text does; with none, nothing is asked.
TEST_F(LeClub, UnNouveauTexteLibreDemandeAvantDeRemplacerLeTexteModifie) {
  leclub* w = ouvrirclubavecnotes();
  ASSERT_TRUE(w);
  w->choisirzone(2);
  // Choosing the club already opened its first text, so "Nouveau" has a real file behind it to
  // save before it empties the grid.
  ASSERT_EQ(w->fichierlibre(), "Notes.Alpha");
  taper(w->g1(3), 1, 1, "Histoire");
  {
    RepondeurScripte r;
    r.message("Des changements n'ont pas été validés.", ui::reponse::Oui);
    // The button's release signal is sent directly, which runs the same path as a click on it.
    Q_EMIT w->btl(0)->relache(Qt::LeftButton, {});
  }
  Grille relu;
  ASSERT_EQ(fichiergrille::charger(relu, club("Notes.Alpha")), fichiergrille::Lecture::lue);
  EXPECT_EQ(relu.GetText(1, 1), "Histoire");
  // An empty name marks a text not saved yet: saving it would ask for a name instead of writing
  // over "Notes.Alpha".
  EXPECT_EQ(w->fichierlibre(), "");
  EXPECT_EQ(w->g1(3)->GetText(1, 1), "");
  RepondeurScripte r;  // nothing changed since: no question
  Q_EMIT w->btl(0)->relache(Qt::LeftButton, {});
}

TEST_F(LeClub, UnTableauEnregistreParUneAutreCopieDemandeAvantDEtreEcrase) {
  leclub* w = ouvrirfenetre();
  creer(w, "Alpha");
  taper(w->g1(0), 1, 4, "Dupont");
  Grille sienne;
  sienne.SetText(1, 4, "Martin");
  const QByteArray autre = fichiergrille::ecrire(sienne.stock());
  // Changes the file behind the window's back, as a second copy of the program would, after the
  // typing and before the save.
  ecrituredautrecopie(club("Alpha.CLBRL"), autre);
  const QString question = modifieailleurs::question(club("Alpha.CLBRL"));
  {
    RepondeurScripte r;
    r.message(question, ui::reponse::Non);
    // puter() returns false when the user refuses. The other copy's bytes, the typing and the
    // changed mark must all remain, so that a later save can still be made.
    EXPECT_FALSE(w->puter());
  }
  EXPECT_EQ(d.lire("commun/Divers/Alpha.CLBRL"), autre) << "nothing written";
  EXPECT_EQ(w->g1(0)->GetText(1, 4), "Dupont");
  EXPECT_TRUE(w->modifiee()) << "still to be saved";
  {
    RepondeurScripte r;
    r.message(question, ui::reponse::Oui);
    EXPECT_TRUE(w->puter());
  }
  Grille relu;
  ASSERT_TRUE(fichiergrille::charger(relu, club("Alpha.CLBRL")) == fichiergrille::Lecture::lue);
  EXPECT_EQ(relu.GetText(1, 4), "Dupont");
  // Its own saves after that ask nothing.
  taper(w->g1(0), 1, 4, "Durand");
  // After the accepted save the window compares with its own bytes, not with those it first read;
  // otherwise every later save would ask again.
  EXPECT_TRUE(w->puter());
}

TEST_F(LeClub, LIntituleDuClubVaDansLEcranDAccueil) {
  G().dossierappli = d.racine();
  Ouvrlog(0);
  leclub* w = ouvrirfenetre();
  creer(w, "Alpha");
  EXPECT_EQ(w->txc()->text(), "Football Club de ???");
  // Differs from the stored title only by case and a trailing blank, which does not count as a
  // change.
  w->txc()->setText("football club de ??? ");
  w->enregistrer();  // the same letters: no question
  {
    RepondeurScripte r;
    // Cancelling leaves the stored title alone; the title is read back after each step to make
    // sure.
    r.message("Vous avez modifié l'intitulé de votre club.", ui::reponse::Annuler);
    w->txc()->setText("US Bralo");
    w->enregistrer();
    EXPECT_EQ(intituleclub(), "Football Club de ???");
    // A title the file cannot keep is said, never stored as "?".
    w->txc()->setText(QString::fromUtf8("US Ωmega"));
    r.message(QString::fromUtf8("« Ω », que les fichiers ne savent pas enregistrer"));
    w->enregistrer();
    EXPECT_EQ(intituleclub(), "Football Club de ???");
    // The typed title is set again, since the box still holds the refused one. Only the answer OK
    // stores it.
    w->txc()->setText("US Bralo");
    r.message("Vous avez modifié l'intitulé de votre club.", ui::reponse::OK);
    w->enregistrer();
  }
  Ouvrlog(1);
  EXPECT_EQ(intituleclub().trimmed(), "US Bralo");
}

TEST_F(LeClub, EntrerDansUneFonctionProposeLesFonctionsDefinies) {
  // The list must be written before the window opens and the club is made.
  fonctionsdefinies();
  leclub* w = ouvrirfenetre();
  creer(w, "Alpha");
  Grille* g = w->g1(1);
  g->window()->activateWindow();
  g->SetActiveCell(1, 2);
  g->vue()->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  // The list is read for the cell given by setCol and setRow, not for the active one, so both are
  // set after the key has moved the cursor to it.
  g->setCol(2);
  g->setRow(2);
  // The names are trimmed, the blank element between them is skipped, and each name is followed by
  // a tab.
  EXPECT_EQ(g->TypeComboBoxList(), "Président\tTrésorier\t");
}

// The functions' list of an official and the kinds of an honour open as the
// system's lists do: one click on the arrow, the first into the grid too, or F4.
TEST_F(LeClub, LesListesDesFonctionsEtDesNaturesSOuvrentDUnClic) {
  fonctionsdefinies();
  leclub* w = ouvrirfenetre();
  creer(w, "Alpha");
  Grille* officiels = w->g1(1);
  officiels->window()->activateWindow();
  QTableView* v = officiels->vue();
  // Model indexes start at 0, so (1, 1) is column 2 of row 2. The click falls on the drawn arrow
  // while the grid does not have the focus yet: one click must both enter the cell and open the
  // list.
  QTest::mouseClick(v->viewport(), Qt::LeftButton, {},
                    PeintreCellules::boutonListe(v->visualRect(v->model()->index(1, 1))).center());
  EXPECT_EQ(fermerlisteouverte(), QStringList({"Président", "Trésorier"}));
  Grille* palmares = w->g1(2);
  palmares->SetActiveCell(2, 1);
  palmares->vue()->setFocus();
  QTest::keyClick(palmares->vue(), Qt::Key_F4);
  EXPECT_EQ(fermerlisteouverte(), QStringList({"Championnat", "Coupe", "Tournois", "Match Amical"}));
}

TEST_F(LeClub, LaReouvertureRendZoneClubEtTexte) {
  poser({"Alpha.CLBRL", "Beta.CLBRL", "Libre.Beta", "Notes.Beta"});
  // Slot 14 holds the zone, 68 the position of the club in the list and 70 the file name of the
  // text. They are set in memory first, then written together by ecrireparametres().
  G().enrpara.memoireseule()[14] = Valeur::entier(2);
  G().enrpara.memoireseule()[68] = Valeur::entier(1);
  G().enrpara.memoireseule()[70] = Valeur::texte("Notes.Beta");
  ecrireparametres();
  leclub* w = ouvrirfenetre();
  EXPECT_EQ(w->zoneclub(), 2);
  EXPECT_TRUE(w->cad(2)->isVisible());
  EXPECT_EQ(w->cb()->currentText(), "Beta");
  EXPECT_EQ(w->cbl()->currentText(), "Notes");
  // The zone is changed before closing and the parameters are read again, to show that the close
  // writes the current state and not the one loaded.
  w->choisirzone(3);
  w->close();
  lireparametres();
  EXPECT_EQ(G().enrpara[14].versentier(), 3);
  EXPECT_EQ(G().enrpara[68].versentier(), 1);
  EXPECT_EQ(G().enrpara[70].verstexte(), "Notes.Beta");
  // Values of the wrong type: a text as the zone, a number as the file name. The window must open
  // on zone 0 and the first text rather than fail.
  G().enrpara.memoireseule()[14] = Valeur::texte("abc");
  G().enrpara.memoireseule()[70] = Valeur::entier(5);
  ecrireparametres();
  w = ouvrirfenetre();
  EXPECT_EQ(w->zoneclub(), 0);
  EXPECT_EQ(w->cbl()->currentText(), "Libre");
  // Made a zone and a name at load, and written so by the closing.
  w->close();
  lireparametres();
  // The close puts the right types back, so the next opening finds usable values.
  EXPECT_EQ(G().enrpara[14].type(), Valeur::Entier);
  EXPECT_EQ(G().enrpara[14].versentier(), 0);
  EXPECT_EQ(G().enrpara[70].type(), Valeur::Texte);
}

// Another window's option refused by a full disk, then the club sheet closed:
// record 1 keeps the championship's rules, only the sheet's own slots change.
TEST_F(LeClub, FermerApresUnReglageRefuseGardeLeRecord1) {
  poser({"Alpha.CLBRL"});
  leclub* w = ouvrirfenetre();
  ParaRec avant;
  // The record as it stood before the refused write, to be compared slot by slot with what is on
  // disk after the close.
  avant.lire(panneparametres::record1().constData());
  auto* c = qobject_cast<Cale*>(fenetres::charger("Cale"));
  ASSERT_NE(c, nullptr);
  c->show();
  const bool coche = c->chk()->isChecked();
  // The click runs while the write of the parameters is refused. The box must return to its former
  // state, since the option was not stored.
  panneparametres::refuser([&] { QTest::mouseClick(c->chk(), Qt::LeftButton); });
  EXPECT_EQ(c->chk()->isChecked(), coche);
  w->close();
  ParaRec apres;
  apres.lire(panneparametres::fichierpara().constData());
  // All slots but the sheet's three must be unchanged. If the refused option had stayed in memory,
  // the close would have written it along with them.
  for (int i = 0; i < ParaRec::nombre; ++i)
    if (i != 14 && i != 68 && i != 70) { EXPECT_EQ(apres[i], avant[i]) << i; }
}

TEST_F(LeClub, UnClicDroitOuvreSeulementLesAdressesHttp) {
  Liens liens;
  QDesktopServices::setUrlHandler("http", &liens, "ouvrir");
  leclub* w = ouvrirfenetre();
  creer(w, "Alpha");
  Grille* g = w->g1(0);
  g->SetText(1, 22, "http://example.org/club");
  g->SetText(1, 20, "javascript:x");
  g->SetText(1, 18, "file:///etc/passwd");
  // Starts with http, whatever the case, but a blank in the host makes it unusable: the only one
  // of these four to give a message.
  g->SetText(1, 16, "HTTP://a b");
  // Rows 20 and 18 hold other schemes and must be passed over without a message; row 22 is the one
  // address to open.
  for (int r : {22, 20, 18}) Q_EMIT g->RightClick(0, 1, r, 0, 0);
  {
    RepondeurScripte rep;
    rep.message("n'est pas une adresse internet valable");
    Q_EMIT g->RightClick(0, 1, 16, 0, 0);
  }
  // Done before the ASSERT below, which may leave the test at once: the receiver is a local object
  // and must not stay registered after it is gone.
  QDesktopServices::unsetUrlHandler("http");
  ASSERT_EQ(liens.ouverts.size(), 1);
  EXPECT_EQ(liens.ouverts[0].toString(), "http://example.org/club");
}

TEST_F(LeClub, LaZoneImageEstEnregistreeAussitot) {
  // One plain colour, so the picture can be found again by its pixels on the printed page.
  QImage bleu(80, 100, QImage::Format_RGB32);
  bleu.fill(Qt::blue);
  const QString png = d.chemin("logo.png");
  bleu.save(png);
  leclub* w = ouvrirfenetre();
  creer(w, "Alpha");
  w->choisirzone(3);
  {
    RepondeurScripte r;
    r.fichier(ui::Boite::FichierOuvrir, png);
    w->Imag();
  }
  // The record is read from the disk with no save in between: choosing a picture is stored at
  // once.
  EXPECT_EQ(img(club("Alpha.img")).image.trimmed(), png);
  EXPECT_TRUE(w->m(2)->isEnabled());
  QLabel* m = w->maillot();
  const QPoint avant = m->pos();
  // Grabbed at (10, 10) and moved to (40, 30), so the picture must move by (30, 20).
  QTest::mousePress(m, Qt::LeftButton, {}, QPoint(10, 10));
  QTest::mouseMove(m, QPoint(40, 30));
  // The picture follows the pointer: the release is at the grab point.
  QTest::mouseRelease(m, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(m->pos(), avant + QPoint(30, 20));
  // Positions on screen are in pixels and the record keeps twips, 15 to a pixel.
  EXPECT_EQ(img(club("Alpha.img")).gaucheimage, m->x() * 15);
  EXPECT_EQ(img(club("Alpha.img")).hautimage, m->y() * 15);

  // The printed page: the caption (red) above the picture (blue).
  const QString pdf = d.chemin("image.pdf");
  {
    // With no printer the output goes to a PDF whose name is given by the scripted file box.
    const SansImprimante sans;
    RepondeurScripte r;
    r.fichier(ui::Boite::FichierEnregistrer, pdf);
    w->imprimer();
  }
  ASSERT_TRUE(QFileInfo::exists(pdf));
  // Needs the pdftoppm tool. If it is missing or fails, no page is produced and the check that the
  // image is not null stops the test.
  QProcess::execute("pdftoppm", {"-png", "-r", "96", "-singlefile", pdf, d.chemin("page")});
  if (!qEnvironmentVariable("BRALO_APERCUS").isEmpty())
    QFile::copy(d.chemin("page.png"), qEnvironmentVariable("BRALO_APERCUS") + QStringLiteral("/leclub_image.png"));
  const QImage page = QImage(d.chemin("page.png")).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(page.isNull());
  QRect rouge, bleue;
  // Collects the rectangles around all red and all blue pixels. The thresholds are wide enough for
  // softened edges, and white or black pixels fall in neither.
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) {
      const QColor c = page.pixelColor(x, y);
      if (c.red() > 150 && c.green() < 100 && c.blue() < 100) rouge |= QRect(x, y, 1, 1);
      if (c.blue() > 150 && c.red() < 100 && c.green() < 100) bleue |= QRect(x, y, 1, 1);
    }
  ASSERT_FALSE(rouge.isEmpty());
  ASSERT_FALSE(bleue.isEmpty());
  EXPECT_LT(rouge.bottom(), bleue.top());

  {
    RepondeurScripte r;
    r.message("Effacer l'image ?", ui::reponse::Non);
    // Erasing always asks. Non leaves the stored path; Oui empties it and disables the entry that
    // the picture had enabled.
    w->m_Click(4);
    EXPECT_EQ(img(club("Alpha.img")).image.trimmed(), png);
    r.message("Effacer l'image ?", ui::reponse::Oui);
    w->m_Click(4);
  }
  EXPECT_TRUE(img(club("Alpha.img")).image.trimmed().isEmpty());
  EXPECT_FALSE(w->m(2)->isEnabled());
}

TEST_F(LeClub, LaBarreSuitLaZoneEtLAideSonSujet) {
  G().fichieraide = ressourcesdessources() + "/BRALO.HLP";  // its pages: resources/help
  leclub* w = ouvrirfenetre();
  creer(w, "Alpha");
  // Saving as another name is offered only for the free text, zone 2, as only texts bear a name of
  // their own. Zone 3 has nothing to save, since its settings are stored at once.
  struct Cas {
    int zone;
    bool enregistrer, enregistrersous;
    const char* page;
  };
  for (const Cas& c : {Cas{0, true, false, "113.html"}, Cas{1, true, false, "22.html"},
                       Cas{2, true, true, "113.html"}, Cas{3, false, false, "113.html"}}) {
    SCOPED_TRACE(c.zone);
    w->choisirzone(c.zone);
    EXPECT_EQ(w->bouton(2)->isEnabled(), c.enregistrer);
    EXPECT_EQ(w->bouton(6)->isEnabled(), c.enregistrer);
    EXPECT_EQ(w->bouton(8)->isEnabled(), c.enregistrer);
    EXPECT_EQ(w->bouton(3)->isEnabled(), c.enregistrersous);
    EXPECT_TRUE(w->bouton(14)->isEnabled());
    // The help window stays open from one zone to the next, so its page must change with each
    // call.
    w->commande(14);
    ASSERT_NE(shell::fenetreAide(), nullptr);
    EXPECT_TRUE(shell::fenetreAide()->source().toString().endsWith(c.page));
  }
  shell::fenetreAide()->close();
}

TEST_F(LeClub, SupprimerLaGrilleActiveNeTouchePasAuReste) {
  leclub* w = ouvrirfenetre();
  creer(w, "Alpha");
  // The text is put in by code, then saved under a name, so that there is a file to delete for
  // grid 3.
  w->g1(3)->SetText(1, 1, "texte");
  {
    RepondeurScripte r;
    r.saisie("Tapez le nom du fchier svp.", "Notes");
    w->choisirzone(2);
    w->enregistrersous();
  }
  w->g1(0)->SetText(1, 2, "1920");
  ASSERT_TRUE(w->puter());
  struct Cas {
    int zone, grille;
    const char* disparu;
  };
  // The grids are deleted one after another in the same club. The general data come last and have
  // no file to lose: "Alpha.CLBRL" is what makes the club exist, so it stays and goes back to its
  // template.
  for (const Cas& c : {Cas{2, 3, "Notes.Alpha"}, Cas{0, 1, "Alpha.Staff"}, Cas{1, 2, "Alpha.Palm"}, Cas{0, 0, ""}}) {
    SCOPED_TRACE(c.grille);
    w->choisirzone(c.zone);
    // A real click makes the grid active, because the deletion works on the active grid. The
    // ASSERT makes sure of the right one before anything is removed.
    QTest::mouseClick(w->g1(c.grille)->vue()->viewport(), Qt::LeftButton, {},
                      w->g1(c.grille)->vue()->visualRect(w->g1(c.grille)->vue()->model()->index(0, 0)).center());
    ASSERT_EQ(w->grilleclub(), c.grille);
    w->voirsuppr(w->grilleclub());
    w->ops(1)->setChecked(true);
    RepondeurScripte r;
    r.message("Attention, les données de la grille active vont être effacées.", ui::reponse::Oui);
    w->supprimage();
    if (*c.disparu) { EXPECT_FALSE(QFileInfo::exists(club(c.disparu))); }
  }
  EXPECT_TRUE(QFileInfo::exists(club("Alpha.CLBRL")));
  EXPECT_TRUE(QFileInfo::exists(club("Alpha.img")));
  Grille relu;
  ASSERT_TRUE(fichiergrille::charger(relu, club("Alpha.CLBRL")) == fichiergrille::Lecture::lue);
  // The year is gone but the label is back: the file was rewritten with an empty template, not
  // merely emptied.
  EXPECT_EQ(relu.GetText(1, 2), "");
  EXPECT_EQ(relu.GetText(1, 1), "Club fondé en....");
}

TEST_F(LeClub, LesInterrupteursEtLeurImageSEnfoncentEnsemble) {
  leclub* w = ouvrirfenetre();
  creer(w, "Alpha");
  // Loads the expected picture from the same folder as the window, to compare the images
  // themselves.
  const auto image = [](const char* nom) { return chargerimage(G().dossierimages + nom).toImage(); };
  EXPECT_EQ(w->imv(2)->pixmap().toImage(), image("zonelibre.png"));
  EXPECT_EQ(w->imcmd()->pixmap().toImage(), image("configimage.png"));
  // One button is pressed, the other must follow: first the switch with its picture, then the
  // picture with its label, so both directions are covered.
  struct Paire {
    BoutonImage *appuye, *compagnon;
  };
  w->choisirzone(3);
  for (const Paire& p : {Paire{w->chkp(2), w->imv(2)}, Paire{w->imcmd(), w->cmd()}}) {
    SCOPED_TRACE(p.appuye->objectName().toStdString());
    const QPoint a = p.appuye->pos(), c = p.compagnon->pos();
    QTest::mousePress(p.appuye, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_GT(p.appuye->y(), a.y());
    // The companion must move by exactly the same step, whatever that step is, and both return to
    // their places on release.
    EXPECT_EQ(p.compagnon->pos() - c, p.appuye->pos() - a);
    QTest::mouseRelease(p.appuye, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(p.appuye->pos(), a);
    EXPECT_EQ(p.compagnon->pos(), c);
  }
  // The switch chose its zone; the picture opened the label's menu.
  EXPECT_EQ(w->zoneclub(), 2);
  EXPECT_TRUE(w->a()->isVisible());
  w->a()->hide();
}

TEST_F(LeClub, LeMenuDeLImageEtLesLegendes) {
  leclub* w = ouvrirfenetre();
  creer(w, "Alpha");
  w->choisirzone(3);
  // The border goes from 1 to 0 and back to 1, while the adjustment uses -1 for on. Both are read
  // from the disk after each click, so each click must be stored at once.
  w->m_Click(6);
  EXPECT_EQ(img(club("Alpha.img")).bordure, 0);
  w->m_Click(6);
  EXPECT_EQ(img(club("Alpha.img")).bordure, 1);
  w->m_Click(8);
  EXPECT_EQ(img(club("Alpha.img")).ajuster, 0);
  w->m_Click(8);
  EXPECT_EQ(img(club("Alpha.img")).ajuster, -1);
  {
    RepondeurScripte r;
    r.saisie("Tapez le texte voulu svp.", "Champions 2024");
    // Ctrl with a click retypes the caption; on the free text's title, the right button opens the
    // choice of font instead.
    QTest::mouseClick(w->loga(), Qt::LeftButton, Qt::ControlModifier, QPoint(3, 3));
  }
  EXPECT_EQ(img(club("Alpha.img")).texte2.trimmed(), "Champions 2024");
  EXPECT_EQ(w->loga()->text(), "Champions 2024");
  // The picture's record is already on the disk, so there is nothing left to save.
  EXPECT_FALSE(w->modifiee());
  // A drag with the right button resizes the picture; stored on release.
  QTest::mousePress(w->maillot(), Qt::RightButton, {}, QPoint(5, 5));
  // The size follows the pointer inside the label: 50 by 60 pixels, stored as 750 by 900 twips.
  QTest::mouseMove(w->maillot(), QPoint(50, 60));
  QTest::mouseRelease(w->maillot(), Qt::RightButton, {}, QPoint(50, 60));
  EXPECT_EQ(img(club("Alpha.img")).largeurimage, 50 * 15);
  EXPECT_EQ(img(club("Alpha.img")).hauteurimage, 60 * 15);

  w->choisirzone(2);
  {
    RepondeurScripte r;
    ui::Police p;
    p.police = QFont("Liberation Sans", 30);
    p.police.setItalic(true);
    p.couleur = QColor(0, 128, 0);
    // The answer of the font box: a font and a colour, accepted. Each part must reach its own
    // field: -1 stands for italic, and 0x008000 is the green chosen.
    r.attendre({ui::Boite::ChoixPolice, "", {ui::reponse::OK, QString(), std::nullopt, p}, {}});
    QTest::mouseClick(w->lblibre(), Qt::RightButton, {}, QPoint(3, 3));
  }
  const ImgRec apres = img(club("Alpha.img"));
  EXPECT_EQ(apres.police1.trimmed(), "Liberation Sans");
  EXPECT_EQ(apres.taille1, 30.0f);
  EXPECT_EQ(apres.italique1, -1);
  EXPECT_EQ(apres.couleur1, 0x008000);
  // Unlike the retyped caption above, the font of the title also marks the window as changed,
  // though the record already holds it.
  EXPECT_TRUE(w->modifiee());
  // Apply shows a font on the caption at once, the dialog still open; Cancel puts the caption's back.
  {
    RepondeurScripte r;
    ui::Police essai;
    essai.police = QFont("DejaVu Serif", 12);
    essai.couleur = QColor(255, 0, 0);
    int vue = 0;
    // The callback runs while the box is still open and notes the size then shown; the empty last
    // argument stands for Cancel. So 12 must be seen during the trial and 30 after it.
    r.appliquerPolice(essai, [&] { vue = w->lblibre()->font().pointSize(); }, std::nullopt);
    QTest::mouseClick(w->lblibre(), Qt::RightButton, {}, QPoint(3, 3));
    EXPECT_EQ(vue, 12);
    EXPECT_EQ(r.vues.at(0).style, 769);
  }
  EXPECT_EQ(w->lblibre()->font().pointSize(), 30);
  EXPECT_EQ(w->lblibre()->palette().color(QPalette::WindowText), QColor(0, 128, 0));
  EXPECT_EQ(img(club("Alpha.img")).taille1, 30.0f);

  w->choisirzone(1);
  {
    RepondeurScripte r;
    r.saisie("Tapez le texte voulu svp.", "Nos titres");
    QTest::mouseClick(w->lb(), Qt::LeftButton, Qt::ControlModifier, QPoint(3, 3));
  }
  // This title is kept in the grid of honours rather than in the picture's record, so it waits for
  // a save.
  EXPECT_EQ(w->g1(2)->ColUserData(0), "Nos titres");
  EXPECT_TRUE(w->modifiee());

  // A stored picture that was deleted since: the picture-error message, the rest as it was.
  ImgRec r = img(club("Alpha.img"));
  // The path is written behind the window's back, then the same club is chosen again so that its
  // record is reread. The question about the caption comes before the message about the picture.
  r.image = d.chemin("parti.png");
  fc::ecrireimg(club("Alpha.img"), r);
  {
    RepondeurScripte rep;
    rep.message("Des changements n'ont pas été validés.", ui::reponse::Non);  // the retyped caption
    rep.message("n'a pas été trouvée ou n'est pas conforme.");
    w->cb_Click();
  }
}

#include "test_leclub.moc"

TEST_F(LeClub, LesNomsSontGardesCommeLesFichiersLesGardent) {
  poser({"Alpha.CLBRL", "Notes.Alpha"});
  leclub* w = ouvrirfenetre();
  ASSERT_EQ(w->fichierclub(), "Alpha.CLBRL");
  // Each refused or declined name must leave the folder exactly as this list shows it.
  const QStringList avant = fichiersclub();
  const QString nbsp(QChar(0x00A0));
  struct Cas {
    const char* quoi;
    QString nom;
    QString message;  // the fault named; empty: the replace question of the existing club
  };
  // The first four names are refused with the reason: the euro sign takes 3 bytes in UTF-8, so 100
  // of them make 300, over the limit of 255, though the count of characters is allowed. The last
  // four become "Alpha" once blanks, the no-break space included, and case are set aside, and meet
  // the existing club.
  const Cas cas[] = {
      {"hors code page", QString::fromUtf8("漢字"), QString::fromUtf8("« 漢 »")},
      {"tabulation", "Al\tpha", "caractère de contrôle"},
      {"101 caractères", QString(101, 'a'), "Ce nom compte 101 caractères ; il ne peut pas en compter plus de 100."},
      {"trop d'octets", QString(100, QChar(0x20AC)), "le système de fichiers ne garde pas un nom de fichier de plus de 255"},
      {"blanc après", "Alpha ", ""},
      {"blanc avant", " Alpha", ""},
      {"espace insécable", "Alpha" + nbsp, ""},
      {"autre casse", " ALPHA ", ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    RepondeurScripte r;
    if (c.message.isEmpty())
      r.message("ATTENTION, ce fichier existe déjà.", ui::reponse::Non);
    else
      r.message(c.message);
    // Brings the creation panel back each time, since a club is already open.
    w->voircreation();
    creer(w, c.nom);
    EXPECT_EQ(fichiersclub(), avant);
    EXPECT_EQ(w->fichierclub(), "Alpha.CLBRL");
  }
  // The free texts follow the same rule.
  w->cbl()->setCurrentIndex(0);
  w->cbl_Click();
  const Cas textes[] = {
      {"hors code page", QString::fromUtf8("Ωmega"), QString::fromUtf8("« Ω »")},
      // A pasted line break is left out of the answer: the name is then the one that exists.
      {"saut de ligne", "No\ntes", ""},
      {"blancs autour", " Notes ", ""},
  };
  for (const Cas& c : textes) {
    SCOPED_TRACE(c.quoi);
    RepondeurScripte r;
    r.saisie("Tapez le nom du fchier svp.", c.nom);
    if (c.message.isEmpty())
      r.message("ATTENTION, ce fichier existe déjà.", ui::reponse::Non);
    else
      r.message(c.message).saisie("Tapez le nom du fchier svp.", "", c.nom);  // the box back, holding the name
    w->enregistrersous();
    EXPECT_EQ(fichiersclub(), avant);
  }
  {
    RepondeurScripte r;
    // Blanks before the name and a no-break space after it: the rename must drop both before it
    // makes the file name.
    r.saisie("Tapez le nouveau nom du fichier svp.", "  Projets" + nbsp);
    w->renommertexte();
  }
  EXPECT_EQ(w->fichierlibre(), "Projets.Alpha");
  EXPECT_TRUE(QFileInfo::exists(club("Projets.Alpha")));
  // A new club typed with blanks around is written and opened under its stored name.
  {
    RepondeurScripte r;
    w->voircreation();
    creer(w, "  Beta ");
  }
  EXPECT_EQ(w->fichierclub(), "Beta.CLBRL");
  EXPECT_EQ(w->cb()->currentText(), "Beta");
  EXPECT_TRUE(QFileInfo::exists(club("Beta.CLBRL")));
  // No file may have been written beside the "Divers" folder.
  EXPECT_EQ(QDir(d.chemin("commun")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList({"Divers"}));
}

TEST_F(LeClub, DesJumeauxSurLeDisqueOuvrentChacunLeurFichier) {
  // Left by older versions: names that differ by blanks alone.
  poser({" Alpha.CLBRL", "Alpha.CLBRL", "Notes.Alpha", " Notes.Alpha"});
  jumeaumarque();
  // The window remembers Alpha and its text " Notes": the clean name opens without a question.
  G().enrpara.memoireseule()[68] = Valeur::entier(1);
  G().enrpara.memoireseule()[70] = Valeur::texte(" Notes.Alpha");
  ecrireparametres();
  // One responder for the whole test: the opening runs with nothing scripted, and each question is
  // added just before the step that should ask it.
  RepondeurScripte r;
  leclub* w = ouvrirfenetre();
  QStringList listes;
  for (int i = 0; i < w->cb()->count(); ++i) listes << w->cb()->itemText(i);
  EXPECT_EQ(listes, QStringList({" Alpha", "Alpha"}));
  EXPECT_EQ(w->fichierclub(), "Alpha.CLBRL");
  EXPECT_EQ(w->fichierlibre(), " Notes.Alpha");
  EXPECT_EQ(w->cbl()->currentText(), " Notes");
  // The year is only in the twin's file, so the clean name has opened its own.
  EXPECT_NE(w->g1(0)->GetText(1, 2), "1905");
  // Each opens its own file; the rename is offered once, on the name with the blanks.
  auto choisirclub = [w](int i) {
    w->cb()->setCurrentIndex(i);
    w->cb_Click();
  };
  r.message("Le nom «  Alpha » et un autre nom de la liste ne diffèrent que par des blancs.", ui::reponse::Non);
  choisirclub(0);
  EXPECT_EQ(w->fichierclub(), " Alpha.CLBRL");
  EXPECT_EQ(w->g1(0)->GetText(1, 2), "1905");
  choisirclub(1);
  EXPECT_EQ(w->fichierclub(), "Alpha.CLBRL");
  // The same twin a second time, with no question scripted: the proposal is made once per name.
  choisirclub(0);
  EXPECT_EQ(w->fichierclub(), " Alpha.CLBRL");
  choisirclub(1);
  r.message("Le nom «  Notes.Alpha » et un autre nom de la liste ne diffèrent que par des blancs.", ui::reponse::Non);
  for (const QString t : {" Notes", "Notes", " Notes"}) {
    SCOPED_TRACE(t.toStdString());
    w->cbl()->setCurrentIndex(w->cbl()->findText(t, Qt::MatchExactly));
    w->cbl_Click();
    // The blank must stay in the name. Trimming it here would open, and later save over, the other
    // text.
    EXPECT_EQ(w->fichierlibre(), t + ".Alpha");
  }
  EXPECT_FALSE(r.reste());
}

// Answered Yes, the rename: the twin's own name is refused, another one taken by all its files.
TEST_F(LeClub, UnJumeauRenommeEmporteSesFichiers) {
  poser({" Alpha.CLBRL", "Alpha.CLBRL"});
  jumeaumarque();
  // Position 0 is the name with the blank, so the question comes while the window is opening.
  G().enrpara.memoireseule()[68] = Valeur::entier(0);
  ecrireparametres();
  RepondeurScripte r;
  r.message("ne diffèrent que par des blancs", ui::reponse::Oui);
  // Differs from the twin's name only by case, and must be refused as that same name. The club "
  // Alpha" then stays open under its old name.
  r.saisie("Tapez le nouveau nom du club svp.", "alpha");
  r.message("porte déjà ce nom");
  leclub* w = ouvrirfenetre();
  EXPECT_EQ(w->fichierclub(), " Alpha.CLBRL");
  // The names already proposed are remembered for the session; without this the question would not
  // be asked again.
  G().renommagesproposes.clear();  // as in the next run
  r.message("ne diffèrent que par des blancs", ui::reponse::Oui);
  r.saisie("Tapez le nouveau nom du club svp.", "Alpha 1905");
  w->cb()->setCurrentIndex(0);
  w->cb_Click();
  EXPECT_FALSE(r.reste());
  EXPECT_EQ(w->fichierclub(), "Alpha 1905.CLBRL");
  EXPECT_EQ(w->g1(0)->GetText(1, 2), "1905");
  // The picture's record, made when the club was opened, has followed the new name, and nothing is
  // left under the old one.
  EXPECT_EQ(fichiersclub(), QStringList({"Alpha 1905.CLBRL", "Alpha 1905.img", "Alpha.CLBRL"}));
}

TEST_F(LeClub, LeFondDeChaqueZoneDontCelleDeLImage) {
  leclub* w = ouvrirfenetre();
  creer(w, "Alpha");
  for (int i = 0; i < 4; ++i) {
    // Each zone is checked with its own number, 88 to 91, while it is the one shown.
    w->choisirzone(i);
    verifierzonetexture(w->cad(i), 88 + i, 2, w->cad(i));
  }
}

TEST_F(LeClub, LesFichiersIllisiblesDuClubSontDitsEtLaissesTelsQuels) {
  poser({"Alpha.CLBRL", "Alpha.Staff", "Beta.CLBRL"});
  QFile palm(club("Alpha.Palm"));
  ASSERT_TRUE(palm.open(QIODevice::WriteOnly));
  // Bytes that are no grid: the read must fail as damaged, not give an empty grid that a save
  // would then write over the file.
  palm.write("pas une grille");
  palm.close();
  // The picture record through a link out of the club folder.
  QByteArray img(442, '\0');
  fc::imgdefaut().ecrire(img.data());
  QFile ailleurs(d.chemin("ailleurs.img"));
  ASSERT_TRUE(ailleurs.open(QIODevice::WriteOnly));
  ailleurs.write(img);
  ailleurs.close();
  // The record behind the link is complete and correct, so the refusal can only come from the link
  // itself.
  ASSERT_TRUE(QFile::link(d.chemin("ailleurs.img"), club("Alpha.img")));
  const QStringList avant = fichiersclub();
  leclub* w = nullptr;
  {
    RepondeurScripte r;
    r.message("Le fichier « Alpha.img » n'a pas été lu : ce n'est pas un fichier ordinaire de son dossier.");
    r.message("Le fichier « Alpha.Palm » n'a pas été lu : il est endommagé.");
    w = ouvrirfenetre();
    w->cb()->setCurrentIndex(w->cb()->findText("Alpha"));
    w->cb_Click();
  }
  // Nothing renamed nor rewritten: the club stays listed, its picture record the defaults on screen.
  EXPECT_EQ(fichiersclub(), avant);
  EXPECT_TRUE(QFileInfo(club("Alpha.img")).isSymLink());
  QFile relu(club("Alpha.Palm"));
  ASSERT_TRUE(relu.open(QIODevice::ReadOnly));
  EXPECT_EQ(relu.readAll(), "pas une grille");
  EXPECT_EQ(w->cb()->findText("Alpha"), w->cb()->currentIndex());
  // 660 is the default height position: the screen shows the defaults although the file holds
  // something else.
  EXPECT_EQ(w->enrclub().hautimage, 660);
  // A short picture record is no record either.
  QFile beta(club("Beta.img"));
  ASSERT_TRUE(beta.open(QIODevice::WriteOnly));
  // 200 bytes of 442: a part of a record must not be used for the fields it happens to cover.
  beta.write(img.left(200));
  beta.close();
  {
    RepondeurScripte r;
    r.message("Le fichier « Beta.img » n'a pas été lu : il est endommagé.");
    w->cb()->setCurrentIndex(w->cb()->findText("Beta"));
    w->cb_Click();
  }
  EXPECT_EQ(QFileInfo(club("Beta.img")).size(), 200);
}

// A kind of honour picked in its list and the toolbar's save pressed at once,
// the list still in its cell's editor: the pick is what is saved.
TEST_F(LeClub, UnChoixDeLaListeEnregistreParLaBarre) {
  leclub* w = ouvrirfenetre();
  creer(w, "Alpha");
  Grille* palmares = w->g1(2);
  palmares->SetActiveCell(2, 1);
  palmares->vue()->setFocus();
  // F4 opens the list, Down goes from "Championnat" to "Coupe" and Return picks it. The cell's
  // editor is still open afterwards, which the ASSERT confirms.
  for (Qt::Key k : {Qt::Key_F4, Qt::Key_Down, Qt::Key_Return}) QTest::keyClick(QApplication::focusWidget(), k);
  ASSERT_TRUE(palmares->EditMode());
  w->bouton(2)->trigger();
  // Empties the cell in memory only, so that "Coupe" in the last check can only have come from the
  // saved file.
  palmares->SetText(2, 1, QString());
  w->commande(4);
  EXPECT_EQ(w->g1(2)->GetText(2, 1), "Coupe");
}

namespace {

// A file that cannot be opened gives empty bytes, so in a comparison it looks the same as an empty
// file.
QByteArray octetsde(const QString& chemin) {
  QFile f(chemin);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

// The other copy, on the club folder it is given: « Bordure » unticked, then an address typed and saved.
TEST_F(LeClub, AutreCopie) {
  // Skipped in an ordinary run: the test below starts it in a second process with the role "club".
  if (roleenfant() != "club") GTEST_SKIP() << "run by the tests of two copies only";
  // Replaces the folder made by SetUp with that of the parent, so both processes work on the same
  // club.
  G().dossiercommun = argumentsenfant().value(0);
  leclub* w = ouvrirfenetre();
  w->cb()->setCurrentIndex(w->cb()->findText("Alpha"));
  w->cb_Click();
  w->m_Click(6);
  etapeenfant("bordure");
  // Waits for the parent's order between the two writes, so that the parent can try its own save
  // against the first change alone.
  ordreenfant();
  taper(w->g1(0), 1, 6, "Rue du Stade");
  w->enregistrer();
  etapeenfant("enregistre");
}

// Two copies on one club: each save of the other's files asks once, naming
// only the files whose bytes the other changed; Non writes none of them.
TEST_F(LeClub, LesFichiersDuClubEnregistresParUneAutreCopieDemandentUneFois) {
  leclub* w = ouvrirfenetre();
  creer(w, "Alpha");
  const QStringList noms{"Alpha.CLBRL", "Alpha.Staff", "Alpha.Palm", "Alpha.img"};
  // Takes the four files' bytes in a fixed order, so that two moments can be compared whole.
  const auto contenus = [&] {
    QList<QByteArray> c;
    for (const QString& n : noms) c << octetsde(club(n));
    return c;
  };
  // The name must match the test above, and the folder passed is the one it reads as its first
  // argument.
  Enfant b("LeClub.AutreCopie", "club", {d.chemin("commun")});
  ASSERT_TRUE(b.attendre("bordure")) << b.sortie().toStdString();
  const QByteArray sonimage = octetsde(club("Alpha.img"));
  ASSERT_EQ(img(club("Alpha.img")).bordure, 0);
  {
    RepondeurScripte r;
    r.message(modifieailleurs::question(club("Alpha.img")), ui::reponse::Non);
    // The record is written whole, so this save would also put back the border the other copy has
    // just turned off. Non must leave the file as it is, while the new setting stays in this
    // window's memory.
    w->m_Click(8);  // « Ajuster l'image »
  }
  EXPECT_EQ(octetsde(club("Alpha.img")), sonimage) << "its border kept";
  b.dire("enregistrer");
  ASSERT_TRUE(b.attendre("enregistre")) << b.sortie().toStdString();
  // The child must have ended before its bytes are taken, so that nothing changes after the
  // snapshot.
  ASSERT_EQ(b.finir(), 0) << b.sortie().toStdString();
  const QList<QByteArray> siens = contenus();

  taper(w->g1(0), 1, 12, "Stade Bralo");
  // The officials and the honours are not named: the other copy's save left their bytes as they
  // were.
  const QString question = modifieailleurs::question(QStringList{club("Alpha.CLBRL"), club("Alpha.img")});
  EXPECT_EQ(question, "Les fichiers « Alpha.CLBRL » et « Alpha.img » ont été modifiés sur le disque depuis leur "
                      "ouverture dans cette fenêtre (une autre copie de BRALO-II ?). Les enregistrer quand même ?");
  {
    RepondeurScripte r;
    r.message(question, ui::reponse::Non);
    w->enregistrer();
    EXPECT_EQ(r.vues.size(), 1u) << "one question for one save";
  }
  EXPECT_EQ(contenus(), siens) << "none of them written";
  EXPECT_EQ(w->g1(0)->GetText(1, 12), "Stade Bralo");
  EXPECT_TRUE(w->modifiee());
  {
    RepondeurScripte r;
    r.message(question, ui::reponse::Oui);
    w->enregistrer();
  }
  Grille relu;
  ASSERT_TRUE(fichiergrille::charger(relu, club("Alpha.CLBRL")) == fichiergrille::Lecture::lue);
  EXPECT_EQ(relu.GetText(1, 12), "Stade Bralo");
  // After Oui the window's whole record wins: the border is back to 1, and the adjustment is 0,
  // the change refused at the first question and kept in memory until now.
  EXPECT_EQ(img(club("Alpha.img")).bordure, 1) << "this window's record, over the other's";
  EXPECT_EQ(img(club("Alpha.img")).ajuster, 0);
  {
    // The window now knows the bytes on disk as its own, so a further save has nothing to ask.
    RepondeurScripte aucune;
    w->enregistrer();
  }
}

TEST_F(LeClub, UnEnregistrementSurUnDisquePleinDitUneFoisLesReglagesDeLImage) {
  leclub* w = ouvrirfenetre();
  creer(w, "Alpha");
  taper(w->g1(0), 1, 12, "Stade Bralo");
  RepondeurScripte r;
  // One message for each of the three grids that have a file; the free text has none yet. The
  // picture's settings must add a single message, for four in all.
  for (int i = 0; i < 3; ++i) r.message("Le tableau n'a pas pu être enregistré");
  r.message("Les réglages de l'image du club n'ont pas été enregistrés.");
  {
    // The full disk lasts only for the save and ends before the count; the responder, declared
    // outside, still holds what was shown.
    LimiteTaille disqueplein(8);
    w->enregistrer();
  }
  EXPECT_EQ(r.vues.size(), 4u);
}
