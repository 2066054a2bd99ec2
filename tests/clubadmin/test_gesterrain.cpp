// The pitch occupancy window through its controls: a new day and its refusals,
// names dropped from the picker, the search that leaves the day shown alone,
// rename, and what the closing keeps for the next opening.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <functional>
#include <memory>

#include "../core/appli.h"
#include "clubadmin/pitches/gesterrain.h"
#include "clubadmin/pitches/journeesterrain.h"
#include "core/boutonimage.h"
#include "core/ecrans.h"
#include "core/fenetres.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/modifieailleurs.h"
#include "core/parametres.h"
#include "core/reglages.h"
#include "core/tables.h"
#include "fixtures/championnat.h"
#include "journeesterrain_fixture.h"
#include "platform/glisser/glisser.h"
#include "platform/grille/couleurs.h"
#include "platform/grille/fichiergrille.h"
#include "platform/grille/grille.h"
#include "socle/horloge.h"
#include "support/parametrespanne.h"
#include "support/enfant.h"
#include "support/impression.h"
#include "support/repondeur.h"

// Fixture with the application set up, an open championship and a common folder whose Divers
// subfolder holds the day files. Tests plant days with jour() before charger() opens the window,
// then drive its controls and answer its boxes through a scripted responder.
class FenetreTerrains : public Appli {
 protected:
  QString divers;

  void SetUp() override {
    Appli::SetUp();
    remplirtables();
    // Today is fixed to Thursday 2 April 2026, since the new day's boxes are prefilled from it:
    // "02", "04" and "2026" are expected further down.
    horloge::fixerAujourdhui(QDate(2026, 4, 2));
    G().dossiercommun = d.chemin("commun");
    divers = d.chemin("commun/Divers");
    fixtures::Championnat c({"NICE", "LENS"});
    c.journee(1, {{"NICE", "LENS", "", ""}});
    QDir().mkpath(d.chemin("commun/Essai.~6K"));
    c.ouvrir(d.chemin("commun/Essai.~6K"));
  }
  void TearDown() override {
    {
      // The responder is in place while the windows unload, and it is gone before the clock and
      // the base fixture are reset.
      RepondeurScripte muet;
      toutdecharger();
    }
    // The fixed date is global state and would otherwise carry over into later tests.
    horloge::fixerAujourdhui(std::nullopt);
    Appli::TearDown();
  }
  // A window of another type is reported without stopping the test, and the null pointer is still
  // returned.
  gesterrain* charger() {
    auto* w = qobject_cast<gesterrain*>(fenetres::afficher("gesterrain"));
    EXPECT_NE(w, nullptr);
    return w;
  }
  // Plays the whole entry of a day: the command, the three date boxes, the four hour boxes, the
  // choice of cutting, then the button. The date goes in as text so that tests can also pass
  // values no list offers, such as "1/1".
  static void nouvellejournee(gesterrain* w, const char* j, const char* m, const char* a,
                              std::array<const char*, 4> heures = {"08", "00", "22", "00"}, int decoupage = 0) {
    w->commande(1);
    w->cbd(0)->setCurrentText(j);
    w->cbd(1)->setCurrentText(m);
    w->cbd(2)->setCurrentText(a);
    for (int i = 0; i < 4; ++i) w->tx(i)->setText(heures[size_t(i)]);
    w->lab_Click(decoupage);
    w->bt_Click();
  }
  // Writes a day file directly, each case being a column, a row and a text. It has to run before
  // the window is loaded for the day to be in the list the test expects.
  void jour(const QString& entree, const CasesTerrain& cases) const {
    QDir().mkpath(divers);
    ecrirejourterrain(divers + "/" + entree + ".TER", cases);
  }
};

TEST_F(FenetreTerrains, UneNouvelleJourneeEtSesRefus) {
  gesterrain* w = charger();
  EXPECT_TRUE(QFileInfo(divers).isDir());
  EXPECT_EQ(w->lb()->text(), "Ouvrez (liste déroulante) ou créez un nouveau fichier");
  EXPECT_EQ(w->cbd(0)->currentText(), "02");
  nouvellejournee(w, "26", "04", "1997");
  ASSERT_TRUE(QFile::exists(divers + "/26-04-1997.TER"));
  EXPECT_EQ(w->cb()->currentText(), "26-04-1997");
  EXPECT_EQ(w->lb()->text(), "Samedi 26 Avril 1997");
  // Hourly rows from 08h00 to 22h00, both ends included: 14 steps make 15 rows.
  EXPECT_EQ(w->g1()->MaxRows(), 15);
  EXPECT_EQ(w->g1()->GetText(1, 15), "22h00");
  EXPECT_EQ(w->g1()->GetText(2, 0), "Terrain 1");
  EXPECT_TRUE(w->cad()->isHidden());
  // The file holds the prepared day.
  Grille relue;
  // Read into a separate grid, so this checks what reached the disk and not what the window shows.
  ASSERT_EQ(fichiergrille::charger(relue, divers + "/26-04-1997.TER"), fichiergrille::Lecture::lue);
  EXPECT_EQ(relue.MaxRows(), 15);
  EXPECT_EQ(relue.GetText(1, 1), "08h00");
  {
    RepondeurScripte r;
    // Each expected box is scripted before the action that raises it, and the responder takes them
    // in that order.
    r.message("Ce fichier a déjà été créé.");
    nouvellejournee(w, "26", "04", "1997");
    EXPECT_EQ(r.vues.back().titre, "Occupation des terrains");
    r.message("La date de la journée n'existe pas.");
    nouvellejournee(w, "31", "02", "2024");
    r.message("La date de la journée n'existe pas.");
    // Slashes and ".." in the date boxes must be refused as a date before they become part of a
    // path; the folder listing and the check on commun/x below confirm it.
    nouvellejournee(w, "1/1", "24", "../x");
    r.message("L'heure de fin est avant l'heure de début.");
    nouvellejournee(w, "27", "04", "1997", {"10", "00", "09", "00"});
  }
  EXPECT_EQ(QDir(divers).entryList(QDir::Files), QStringList{"26-04-1997.TER"});
  EXPECT_FALSE(QFile::exists(d.chemin("commun/x")));
  // Half-hour steps from 08h00 reach 22h00 at row 29, and the end at 22h15, which falls between
  // two steps, still gets its own row 30.
  nouvellejournee(w, "27", "04", "1997", {"08", "00", "22", "15"}, 1);
  EXPECT_EQ(w->g1()->MaxRows(), 30);
  EXPECT_EQ(w->g1()->GetText(1, 30), "22h15");
}

// The new day's boxes have their whole text selected as they take the focus,
// from the command, by Enter or otherwise, so that typing replaces it.
TEST_F(FenetreTerrains, LesCasesDeLaNouvelleJourneeSelectionnentLeurTexte) {
  gesterrain* w = charger();
  w->activateWindow();
  // Keyboard focus exists only in the active window, so the test stops here if activation does not
  // come.
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  w->commande(1);
  const auto choisi = [](QWidget* f) {
    if (auto* c = qobject_cast<QComboBox*>(f)) return c->lineEdit()->selectedText();
    auto* t = qobject_cast<QLineEdit*>(f);
    return t ? t->selectedText() : QString();
  };
  // A combo box's focus may sit on its inner line edit, so the parents are climbed until a combo
  // box is found; a plain text box is returned as it is.
  const auto focus = [] {
    QWidget* f = QApplication::focusWidget();
    for (QWidget* p = f; p; p = p->parentWidget())
      if (qobject_cast<QComboBox*>(p)) return p;
    return f;
  };
  QCoreApplication::processEvents();  // the entry's selection, once the entry is done
  ASSERT_EQ(focus(), w->cbd(0));
  EXPECT_EQ(choisi(w->cbd(0)), "02");
  // Enter goes through the date, then the hours, and from the last box back to the day, so the
  // seven steps close the loop.
  const struct {
    QWidget* suivant;
    QString texte;
  } ordre[] = {{w->cbd(1), "04"}, {w->cbd(2), "2026"}, {w->tx(0), "08"}, {w->tx(1), "00"},
               {w->tx(2), "22"},  {w->tx(3), "00"},    {w->cbd(0), "02"}};
  for (const auto& o : ordre) {
    SCOPED_TRACE(o.suivant->objectName().toStdString());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    // An ASSERT, because the next key goes to whichever widget has the focus: after one miss the
    // remaining steps would test nothing.
    ASSERT_EQ(focus(), o.suivant);
    EXPECT_EQ(choisi(o.suivant), o.texte);
  }
  // A box focused anew: typing replaces its text.
  w->cbd(1)->setFocus();
  // The selection is made once the focus event has been handled; typed earlier, "11" could join
  // the "04" already there instead of replacing it.
  QCoreApplication::processEvents();
  QTest::keyClicks(QApplication::focusWidget(), "11");
  EXPECT_EQ(w->cbd(1)->currentText(), "11");
}

// The formatting letters and the choices of the cutting point as the other buttons do.
TEST_F(FenetreTerrains, LesLettresDeMiseEnFormeEtLeDecoupageMontrentLaFleche) {
  gesterrain* w = charger();
  const QImage fleche = w->bt()->cursor().pixmap().toImage();
  // Two null images compare equal, so without this check the loops below would pass with no arrow
  // set at all.
  ASSERT_FALSE(fleche.isNull());
  for (int i = 0; i < 5; ++i) EXPECT_EQ(w->lbch(i)->cursor().pixmap().toImage(), fleche) << "lbch" << i;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(w->lab(i)->cursor().pixmap().toImage(), fleche) << "lab" << i;
}

// The player picker the window opened goes with it.
TEST_F(FenetreTerrains, LaListeDesJoueursPartAvecLaFenetre) {
  gesterrain* w = charger();
  nouvellejournee(w, "26", "04", "1997");
  w->commande(16);
  EXPECT_TRUE(fenetres::estchargee(QStringLiteral("listj")));
  RepondeurScripte r;
  w->close();
  EXPECT_FALSE(fenetres::estchargee(QStringLiteral("listj")));
}

TEST_F(FenetreTerrains, UnNomDeposeEstEcritEtElargitLaColonne) {
  gesterrain* w = charger();
  nouvellejournee(w, "26", "04", "1997");
  G().nompropre = true;
  Grille* g = w->g1();
  // The drop is emitted at 0, 0, yet the name is expected in the active cell, column 2, row 3.
  g->SetActiveCell(2, 3);
  const double avant = g->ColWidth(2);
  // The test keeps ownership of the drag data, as no real drag takes place: the signal is emitted
  // with a bare pointer. "ljo" is the source the window accepts.
  std::unique_ptr<QMimeData> m(glisser::donnees("ljo", "DE LA FONTAINE-MARTIN J."));
  Q_EMIT g->DragDrop(0, 0, m.get());
  // With nompropre on, each word gets a capital and the rest goes to lower case; a hyphen does not
  // begin a new word, hence "martin".
  EXPECT_EQ(g->GetText(2, 3), "De La Fontaine-martin J.");
  EXPECT_GT(g->ColWidth(2), avant);
  // The column is widened to its longest text plus a margin of 200.
  EXPECT_EQ(g->ColWidth(2), g->MaxTextColWidth(2) + 200);
  EXPECT_TRUE(ecran::modifiee(3));
  // Another source is ignored.
  std::unique_ptr<QMimeData> autre(glisser::donnees("gri", "X"));
  Q_EMIT g->DragDrop(0, 0, autre.get());
  EXPECT_EQ(g->GetText(2, 3), "De La Fontaine-martin J.");
  // The closing offers the dropped name for saving, into that day's file.
  RepondeurScripte r;
  r.message("Des modifications ont été effectuées.", ui::reponse::Oui);
  EXPECT_TRUE(w->close());
  Grille relue;
  ASSERT_EQ(fichiergrille::charger(relue, divers + "/26-04-1997.TER"), fichiergrille::Lecture::lue);
  EXPECT_EQ(relue.GetText(2, 3), "De La Fontaine-martin J.");
}

TEST_F(FenetreTerrains, LaRechercheLaisseLaJourneeAfficheeEtSesModifications) {
  // Row 1 is 08h00 and row 12 is 19h00; column 2 is Terrain 1. The names differ in case and share
  // the beginning "Dup", so a short search finds more of them than a full one.
  jour("01-05-2026", {{2, 3, "dupont J."}, {3, 3, "Dupuis"}});
  jour("02-04-2026", {{3, 1, "DUPONT"}, {2, 12, "Martin"}});
  jour("03-04-2026", {{2, 12, "Dup"}});
  // The setting is a position in the list counted from 0, and the list follows the file names: 1
  // is 02-04-2026, after 01-05-2026.
  G().enrreglages.memoireseule().choixterrain() = 1;
  gesterrain* w = charger();
  ASSERT_EQ(w->cb()->currentText(), "02-04-2026");
  EXPECT_TRUE(w->fichierjournee().endsWith("/02-04-2026.TER"));
  // An unsaved entry in the day shown, there to prove that reading the other day files for the
  // search does not reload or clear this grid.
  w->g1()->SetText(2, 5, "Entraînement");
  // The search takes its name from the active cell: "DUPONT" at column 3, row 1 becomes "Dupont"
  // in the search box.
  w->g1()->SetActiveCell(3, 1);
  w->commande(9);
  EXPECT_FALSE(w->cach()->isHidden());
  EXPECT_EQ(w->txn()->text(), "Dupont");
  EXPECT_EQ(w->bougc()->text(), "Réservations effectuées par Dupont");
  Grille* r = w->g2();
  EXPECT_EQ(r->MaxRows(), 12);
  // Results come in file name order, so 1 May stands before 2 April. "Dupuis" is left out, and row
  // 3 stays empty after the two matches.
  EXPECT_EQ(r->GetText(1, 1), "01-05-2026");
  EXPECT_EQ(r->GetText(4, 1), "Terrain 1");
  EXPECT_EQ(r->GetText(1, 2), "02-04-2026");
  EXPECT_EQ(r->GetText(2, 2), "Jeudi");
  EXPECT_EQ(r->GetText(3, 2), "08h00");
  EXPECT_EQ(r->GetText(1, 3), "");
  // The shorter text matches both names of 01-05-2026 and one in each other file, so 03-04-2026
  // moves to row 4.
  w->rech("DUP");
  EXPECT_EQ(r->GetText(1, 4), "03-04-2026");
  EXPECT_EQ(r->GetText(3, 4), "19h00");
  EXPECT_EQ(w->g1()->GetText(2, 5), "Entraînement");
  EXPECT_EQ(w->cb()->currentText(), "02-04-2026");
  // While the results are shown, the day cannot be saved or changed through these controls;
  // confibar(true) brings the day's own buttons back.
  EXPECT_FALSE(w->bouton(2)->isEnabled());
  EXPECT_TRUE(w->bouton(7)->isEnabled());
  EXPECT_FALSE(w->cb()->isEnabled());
  w->confibar(true);
  EXPECT_TRUE(w->bouton(2)->isEnabled());
  EXPECT_FALSE(w->bouton(8)->isEnabled());
}

TEST_F(FenetreTerrains, SansJourneeLesCommandesLeDisent) {
  gesterrain* w = charger();
  RepondeurScripte r;
  for (int k = 0; k < 4; ++k) r.message("Sélectionnez un fichier dans la liste (ou créez un nouveau fichier)");
  // Each of these commands needs a day and must stop at the message; the formatting letters answer
  // with a shorter text of their own.
  for (int b : {2, 5, 9, 15}) w->commande(b);
  r.message("Sélectionnez un fichier dans la liste");
  w->lbch_Click(2);
}

TEST_F(FenetreTerrains, RenommerRefuseUneDateQuiNExistePasOuSaPropreDate) {
  jour("26-04-1997", {});
  G().enrreglages.memoireseule().choixterrain() = 0;
  gesterrain* w = charger();
  {
    RepondeurScripte r;
    // The script serves two runs of the command. The first ends at the day's own date, refused as
    // already taken. The second goes through two invalid dates, each offered again as the default
    // of the next box, and ends on the empty answer.
    r.saisie("Tapez la date de la journée", "26041997");
    r.message("Ce fichier a déjà été créé.");
    // A date refused keeps the box open, holding it.
    r.saisie("Tapez la date de la journée", "1/1/24/../x");
    r.message("Cette date n'est pas valide.");
    r.saisie("Tapez la date de la journée", "31/02/2024", "1/1/24/../x");
    r.message("Cette date n'est pas valide.");
    r.saisie("Tapez la date de la journée", "", "31/02/2024");
    for (int k = 0; k < 2; ++k) w->commande(4);
    EXPECT_EQ(r.vues.front().defaut, "26041997");
    // Six digits are enough: "270497" is read as 27-04-1997.
    r.saisie("Tapez la date de la journée", "270497");
    w->commande(4);
  }
  EXPECT_EQ(QDir(divers).entryList(QDir::Files), QStringList{"27-04-1997.TER"});
  EXPECT_EQ(w->cb()->currentText(), "27-04-1997");
  EXPECT_EQ(w->lb()->text(), "Dimanche 27 Avril 1997");
  EXPECT_TRUE(w->fichierjournee().endsWith("/27-04-1997.TER"));
}

// Closing on a full disk: the hours are not saved, the user is told why, and
// record 1 stays in the shared buffer for the next save of it.
TEST_F(FenetreTerrains, UneFermetureSurUnDisquePleinGardeLeRecord1) {
  jour("01-05-2026", {});
  gesterrain* w = charger();
  w->tx(0)->setText("9");
  // The window must still close when the settings cannot be written, or the user would be held in
  // it.
  panneparametres::refuser([&] { EXPECT_TRUE(w->close()); });
  // A saved "9" would read "09", since hours are stored on two digits; "08" shows that the new
  // hour was not written.
  EXPECT_EQ(enregistrementparametres(4)[64].verstexte().trimmed(), "08");
}

TEST_F(FenetreTerrains, LaFermetureGardeLaJourneeEtLesHeuresParDefaut) {
  jour("01-05-2026", {});
  jour("02-04-2026", {});
  gesterrain* w = charger();
  w->cb()->setCurrentIndex(1);
  // The choice handler is called explicitly after the index is set, as a user's pick would run it.
  w->cb_Click();
  w->tx(0)->setText("8");
  w->tx(2)->setText("21");
  w->lab_Click(1);
  EXPECT_TRUE(w->close());
  // Qt deletes a closed window later, by a posted event. Sending it now makes the second charger()
  // build a new window, which has to read its values from the saved settings.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(G().enrreglages.choixterrain(), 1);
  const ParaRec r4 = enregistrementparametres(4);
  // Entries 64 and 66 of record 4 hold the start and end hours as text, padded from "8" to "08";
  // entry 68 holds the cutting as an integer.
  EXPECT_EQ(r4[64].verstexte().trimmed(), "08");
  EXPECT_EQ(r4[66].verstexte().trimmed(), "21");
  EXPECT_EQ(r4[68].versentier(), 1);
  gesterrain* x = charger();
  EXPECT_EQ(x->cb()->currentText(), "02-04-2026");
  EXPECT_EQ(x->tx(0)->text(), "08");
  EXPECT_EQ(x->decoupage(), 1);
}

// The colour dialog starts on the colour the cells show, a system colour
// included; the formatting is kept for the closing to ask about.
TEST_F(FenetreTerrains, LaCouleurDeDepartEstCelleQueLaGrilleAffiche) {
  gesterrain* w = charger();
  nouvellejournee(w, "26", "04", "1997");
  Grille* g = w->g1();
  g->SetSelection(2, 3, 3, 4);
  g->setCol(2);
  g->setRow(3);
  g->setCol2(3);
  g->setRow2(4);
  // Block mode applies the two colours to the whole range from column 2, row 3 to column 3, row 4.
  // It is switched off again so that later property calls address a single cell.
  g->setBlockMode(true);
  g->setBackColor(couleurs::systeme(5));
  g->setForeColor(couleurs::rgb(10, 20, 30));
  g->setBlockMode(false);
  // Setting the colours from the test may mark the screen as modified; clearing the mark lets the
  // later check prove that the formatting letter sets it.
  ecran::marquer(3, false);
  g->SetSelection(2, 3, 3, 4);
  RepondeurScripte r;
  ui::Reponse rouge;
  rouge.couleur = QColor(255, 0, 0);
  r.attendre({ui::Boite::Couleur, "", rouge, {}});
  // The second dialog returns no colour; it is there only for the starting colour it was given,
  // that of the text.
  r.attendre({ui::Boite::Couleur, "", {}, {}});
  w->lbch_Click(0);
  w->lbch_Click(1);
  ASSERT_EQ(r.vues.size(), 2u);
  EXPECT_EQ(r.vues[0].defaut, couleurs::versQColor(couleurs::systeme(5), g->palette()).name());
  EXPECT_EQ(r.vues[1].defaut, QColor(10, 20, 30).name());
  // The far corner of the selection is read, since the active cell alone would not show that the
  // colour went to the whole range.
  g->setCol(3);
  g->setRow(4);
  EXPECT_EQ(g->BackColor(), couleurs::rgb(255, 0, 0));
  EXPECT_TRUE(ecran::modifiee(3));
  r.message("Des modifications ont été effectuées.", ui::reponse::Non);
  EXPECT_TRUE(w->close());
}

// Another copy's save of the day shown, between its loading and the save: asked
// before it is overwritten; Non keeps the typing and the day's name.
TEST_F(FenetreTerrains, UneJourneeEnregistreeParUneAutreCopieDemandeAvantDEtreEcrasee) {
  jour("02-04-2026", {{2, 3, "DUPONT"}});
  jour("autre", {{2, 3, "MARTIN"}});
  // The bytes of a valid day as another copy would save it. The file that produced them is removed
  // before the window loads, so that it does not appear in the list.
  const QByteArray autre = d.lire("commun/Divers/autre.TER");
  QFile::remove(divers + "/autre.TER");
  G().enrreglages.memoireseule().choixterrain() = 0;
  gesterrain* w = charger();
  ASSERT_EQ(w->cb()->currentText(), "02-04-2026");
  const QString chemin = divers + "/02-04-2026.TER";
  w->g1()->saisir(2, 5, "Entraînement");
  enregistreraprescopie(chemin, autre, [&] { w->commande(2); }, [&] {
    EXPECT_EQ(w->g1()->GetText(2, 5), "Entraînement");
    EXPECT_TRUE(ecran::modifiee(3)) << "still to be saved";
    // Renaming saves the pending changes first: the new date is asked, then the save, then the
    // overwriting. Non to the last must stop the rename as well, leaving the other copy's bytes
    // under the old name.
    RepondeurScripte r;
    r.saisie("Tapez la date de la journée", "03042026");
    r.message("Des modifications", ui::reponse::Oui);
    r.message(modifieailleurs::question(chemin), ui::reponse::Non);
    w->commande(4);
    EXPECT_EQ(d.lire("commun/Divers/02-04-2026.TER"), autre) << "the day not renamed";
  });
  Grille relue;
  ASSERT_EQ(fichiergrille::charger(relue, chemin), fichiergrille::Lecture::lue);
  EXPECT_EQ(relue.GetText(2, 5), "Entraînement");
}

// The toolbar, the arrows and the title bar take no focus: a name still in its
// cell's editor is what the search reads and what the day left is saved with.
TEST_F(FenetreTerrains, LesActionsSansFocusPrennentLaSaisieEnCours) {
  // geste scripts the boxes it expects and performs the action. enregistre tells whether the typed
  // name must then be in the day's file; the search only reads it.
  struct Cas {
    const char* quoi;
    std::function<void(gesterrain*, RepondeurScripte&)> geste;
    bool enregistre;
  };
  const Cas cas[] = {
      {"la recherche",
       [](gesterrain* w, RepondeurScripte&) {
         w->bouton(9)->trigger();
         EXPECT_EQ(w->txn()->text(), "Martin");
       },
       false},
      {"la journée précédente",
       [](gesterrain* w, RepondeurScripte& r) {
         r.message("Des modifications ont été effectuées.", ui::reponse::Oui);
         Q_EMIT w->findChild<BoutonImage*>("cmd1")->clic();
         EXPECT_EQ(w->cb()->currentText(), "01-05-2026");
       },
       true},
      {"la fermeture",
       [](gesterrain* w, RepondeurScripte& r) {
         r.message("Des modifications ont été effectuées.", ui::reponse::Oui);
         EXPECT_TRUE(w->close());
       },
       true},
      // Closed by the championship window's closing or by Quitter, the
      // championship window in front: the question is still this window's.
      {"la fermeture des autres fenêtres",
       [](gesterrain*, RepondeurScripte& r) {
         r.message("Des modifications ont été effectuées.", ui::reponse::Oui);
         // Another window's number is made current, so the save has to be asked for this window
         // all the same, and the number put back afterwards.
         G().numecran = ecran::numero("jx");
         EXPECT_TRUE(fermerfenetres());
         EXPECT_EQ(G().numecran, ecran::numero("jx"));
       },
       true},
      {"Quitter",
       [](gesterrain*, RepondeurScripte& r) {
         r.message("Des modifications ont été effectuées.", ui::reponse::Oui);
         G().numecran = ecran::numero("jx");
         EXPECT_TRUE(fenetres::dechargertout());
       },
       true},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.quoi);
    // Both days are written again for each case, because an earlier one may have saved "Martin"
    // into them.
    jour("01-05-2026", {});
    jour("02-04-2026", {});
    G().enrreglages.memoireseule().choixterrain() = 1;
    gesterrain* w = charger();
    ASSERT_EQ(w->cb()->currentText(), "02-04-2026");
    Grille* g = w->g1();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    g->SetActiveCell(3, 1);
    g->vue()->setFocus();
    // The first letter opens the cell's editor, which then takes the focus; that is why the focus
    // widget is looked up again for the rest. Enter is not pressed, so the name is still
    // uncommitted when the gesture runs.
    QTest::keyClick(QApplication::focusWidget(), 'M');
    ASSERT_TRUE(g->EditMode());
    QTest::keyClicks(QApplication::focusWidget(), "artin");
    {
      RepondeurScripte r;
      k.geste(w, r);
    }
    if (k.enregistre) {
      Grille relue;
      ASSERT_EQ(fichiergrille::charger(relue, divers + "/02-04-2026.TER"), fichiergrille::Lecture::lue);
      EXPECT_EQ(relue.GetText(3, 1), "Martin");
    }
    // The search leaves its day unsaved; without the mark, unloading has no reason to ask, and no
    // responder is left to answer.
    ecran::marquer(ecran::numero("gesterrain"), false);
    fenetres::decharger("gesterrain");
  }
}

// Delete on a booking cuts it and leaves the day to be saved; in the cell's editor it
// deletes a character of the typing only.
TEST_F(FenetreTerrains, SupprCoupeLaReservationHorsDeLEditeur) {
  gesterrain* w = charger();
  nouvellejournee(w, "26", "04", "1997");
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  Grille* g = w->g1();
  for (bool editeur : {false, true}) {
    SCOPED_TRACE(editeur ? "dans l'éditeur" : "sur la cellule");
    g->SetText(2, 3, "Durand");
    // The mark is cleared and the clipboard given a known text, so that each pass shows by itself
    // whether Delete cut the booking or only edited the typing.
    ecran::marquer(3, false);
    QGuiApplication::clipboard()->setText("presse");
    g->SetActiveCell(2, 3);
    g->vue()->setFocus();
    if (editeur) {
      // Typing over "Durand" starts a new text, "abc". Left puts the caret before the c, Delete
      // removes it, and Enter commits "ab".
      for (char c : std::string("abc")) QTest::keyClick(QApplication::focusWidget(), c);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    if (editeur) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(g->GetText(2, 3), editeur ? "ab" : "");
    EXPECT_EQ(QGuiApplication::clipboard()->text().trimmed(), editeur ? "presse" : "Durand");
    EXPECT_TRUE(ecran::modifiee(3));
  }
  RepondeurScripte r;
  r.message("Des modifications ont été effectuées.", ui::reponse::Non);
  EXPECT_TRUE(w->close());
}
