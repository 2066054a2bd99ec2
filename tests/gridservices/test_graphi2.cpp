// The chart hand-over and the generic chart window.
#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include "core/boutonimage.h"
#include "core/globales.h"
#include "core/images.h"
#include <gtest/gtest.h>

#include "gridservices/graphi2.h"
#include "gridservices/remisegraphique.h"
#include "graphiques.h"
#include "platform/graphique/graphique.h"
#include "support/panne.h"
#include "support/repondeur.h"

namespace {

// n teams handed over as bars in relief: names in the legend, figures as labels.
void remettre(int n, int type = 4, int style = 0) {
  // The tables are sized first because the loop below writes straight into entries 1 to n, and
  // paramgraph is replaced whole with type, style and number of points in its first three slots.
  dimensionnergraph(n);
  G().paramgraph = {int16_t(type), int16_t(style), int16_t(n), 1, 0, 0};
  for (int p = 1; p <= n; ++p) {
    // Each row holds the value, then the colour. The -1 asks couleurgraph for a drawn colour, so
    // tests that need a known one overwrite column 1 afterwards.
    G().valeursgraph[p] = {10.0 * p, -1};
    G().textesgraph[p] = QStringLiteral("Equipe %1").arg(p);
    G().textesgraph2[p] = QString::number(10 * p);
  }
}

class Graphi2 : public Graphiques {
 protected:
  void SetUp() override {
    Graphiques::SetUp();
    // Assigned after the base set-up so that this folder is the one in force when a test first
    // creates the window.
    G().dossierimages = ressourcesdessources() + "/images/";  // the buttons' pictures and pointers
  }
  void TearDown() override {
    // existante() is asked rather than fenetre(), which would create a window just to delete it.
    // The window goes before the base tear-down runs.
    if (graphi2* f = graphi2::existante()) delete f;
    Graphiques::TearDown();
  }
  // Goes through fenetre(), so the first call after a hand-over also creates the window and loads
  // the tables. Tests that call remettre() and then m() rely on that.
  static ModeleGraphique& m() { return graphi2::fenetre()->graph1()->modele(); }
  static void clic(int bouton) { QTest::mouseClick(graphi2::fenetre()->bt(bouton), Qt::LeftButton); }
};

}  // namespace

TEST(RemiseGraphique, CouleursDesPoints) {
  // A half goes to the even neighbour: 12.5 gives 12 while 13.5 gives 14. Rounding halves upwards
  // would break the first of these.
  EXPECT_EQ(couleurgraph(12.5), 12);
  EXPECT_EQ(couleurgraph(13.5), 14);
  EXPECT_EQ(couleurgraph(12.6), 13);
  EXPECT_EQ(couleurgraph(3), 3);
  // The fixed seed makes the 400 draws repeatable. A negative colour must give each of the 15
  // values 0 to 14 at least once; 15, the white used for backgrounds, must not come out.
  hasard::graine(3);
  QSet<int> vues;
  for (int i = 0; i < 400; ++i) {
    const int c = couleurgraph(-1);
    ASSERT_TRUE(c >= 0 && c <= 14) << c;
    vues.insert(c);
  }
  EXPECT_EQ(vues.size(), 15);
}

TEST(RemiseGraphique, CycleDesTypesEtDesLignesDeStats) {
  struct Cas {
    int de, suivant, precedent;
  };
  // The cycle is 1, 2, 3, 4, 6, 7, 8, 13, 14, 17 and back to 1. Types outside it, such as 5 or 12,
  // stay where they are, but 0 goes to 17 in both directions.
  for (const Cas& c : {Cas{1, 2, 17}, Cas{2, 3, 1}, Cas{4, 6, 3}, Cas{6, 7, 4}, Cas{8, 13, 7}, Cas{13, 14, 8},
                       Cas{17, 1, 14}, Cas{0, 17, 17}, Cas{5, 5, 5}, Cas{9, 9, 9}, Cas{12, 12, 12}, Cas{16, 16, 16}}) {
    EXPECT_EQ(typegraphesuivant(c.de), c.suivant) << c.de;
    EXPECT_EQ(typegrapheprecedent(c.de), c.precedent) << c.de;
  }
  // The values wrap over 0 to 15, so one step up from 15 gives 0 and one step down from 0 gives
  // 15.
  EXPECT_EQ(lignesstatsvoisines(15, 1), 0);
  EXPECT_EQ(lignesstatsvoisines(0, -1), 15);
  EXPECT_EQ(lignesstatsvoisines(7, 1), 8);
}

TEST(RemiseGraphique, ChargementToleant) {
  // Never dimensioned: every step is skipped.
  G().valeursgraph.clear();
  G().paramgraph.clear();
  G().textesgraph.clear();
  G().textesgraph2.clear();
  ModeleGraphique vierge;
  // With nothing to read, the 2 passed in comes back, and comparing the JSON with that of a fresh
  // model shows that no property was touched.
  EXPECT_EQ(chargertablesgraph(vierge, 2), 2);
  EXPECT_EQ(vierge.versJson(), ModeleGraphique().versJson());

  // Dimensioned, not filled: type 0, no points, no sets.
  dimensionnergraph(3);
  ModeleGraphique zero;
  EXPECT_EQ(chargertablesgraph(zero, 2), 0);
  EXPECT_EQ(zero.type(), 0);
  EXPECT_EQ(zero.nombrePoints(), 0);
  EXPECT_EQ(zero.nombreEnsembles(), 0);

  // Style 4 (pies): legends and values, no labels; explicit colours kept.
  remettre(3, 2, 4);
  // Rows 1 and 2 get explicit colours while row 3 keeps -1. Its colour is therefore drawn, and
  // only its upper bound can be checked below.
  G().valeursgraph[1][1] = 12;
  G().valeursgraph[2][1] = 11;
  ModeleGraphique m;
  EXPECT_EQ(chargertablesgraph(m, 2), 2);
  EXPECT_EQ(m.style(), 4);
  EXPECT_EQ(m.valeur(1, 3), 30);
  EXPECT_EQ(m.legende(2), "Equipe 2");
  EXPECT_EQ(m.etiquette(2), "");
  EXPECT_EQ(m.couleur(1), 12);
  EXPECT_EQ(m.couleur(2), 11);
  EXPECT_LE(m.couleur(3), 14);

  // A one-column table: the colours are skipped, the rest is loaded.
  remettre(2);
  // Only the value column is left in each row, so reading a colour at index 1 would go past the
  // end.
  for (auto& ligne : G().valeursgraph) ligne.resize(1);
  ModeleGraphique sanscouleur;
  chargertablesgraph(sanscouleur, 2);
  EXPECT_EQ(sanscouleur.valeur(1, 2), 20);
  EXPECT_EQ(sanscouleur.etiquette(2), "20");
}

TEST_F(Graphi2, CreationDessineLesTablesPuisFermetureLesVide) {
  remettre(4, 4);
  graphi2* f = graphi2::fenetre();
  EXPECT_EQ(f->windowTitle(), "Graphiques divers");
  EXPECT_EQ(m().type(), 4);
  EXPECT_EQ(m().nombrePoints(), 4);
  EXPECT_EQ(m().valeur(1, 4), 40);
  EXPECT_EQ(m().legende(3), "Equipe 3");
  EXPECT_EQ(m().etiquette(3), "30");
  EXPECT_TRUE(f->chklg()->isChecked());
  // The statistics-line controls are hidden for type 4; TypesEtStyles shows them appearing when
  // the type becomes 6.
  EXPECT_TRUE(f->bt(6)->isHidden());
  EXPECT_TRUE(f->lb(1)->isHidden());
  EXPECT_EQ(m().fond(), 15) << "the stored background \"15\" is white";
  f->resize(900, 560);
  f->show();
  garder(f, "graphi2.png");

  // A second hand-over while the window is open draws nothing new.
  remettre(2, 3);
  // The tables now describe 2 points, but the open window keeps the 4 it loaded at creation. New
  // data needs the window closed and created again.
  EXPECT_EQ(graphi2::fenetre(), f);
  EXPECT_EQ(m().nombrePoints(), 4);

  // Both globals get a value first, so that the checks after closing prove they were reset and not
  // merely unset from the start.
  G().graphactif = f->graph1();
  G().codeactivation = 7;
  QPointer<graphi2> garde(f);
  clic(9);
  // Objects released with deleteLater are destroyed only when their deferred event is handled. No
  // event loop runs here, so the events are flushed before the guard is tested.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(garde.isNull());
  EXPECT_TRUE(G().graphactif.isNull());
  EXPECT_EQ(G().codeactivation, 0);
  // Closing shrinks the tables to one entry instead of none: index 0 still exists, but points from
  // 1 upwards are gone until the next dimensionnergraph.
  EXPECT_EQ(G().paramgraph.size(), 1);
  EXPECT_EQ(G().valeursgraph.size(), 1);
  EXPECT_EQ(G().valeursgraph[0].size(), 1);
  EXPECT_EQ(G().textesgraph.size(), 1);
  EXPECT_EQ(G().textesgraph2.size(), 1);
}

TEST_F(Graphi2, LesBoutonsPortentLeursImagesEtLaPorteSOuvreQuandOnAppuie) {
  remettre(4, 4);
  graphi2* f = graphi2::fenetre();
  f->resize(900, 560);
  f->show();
  // Pixmaps are turned into images because QImage can be compared pixel by pixel, and the expected
  // picture comes through chargerimage from the same folder.
  const auto image = [](const char* nom) { return chargerimage(G().dossierimages + nom).toImage(); };
  EXPECT_EQ(f->bt(0)->pixmap().toImage(), image("grenreg.png"));
  EXPECT_EQ(f->bt(8)->pixmap().toImage(), image("aide.png"));
  BoutonImage* porte = f->bt(9);
  EXPECT_EQ(porte->pixmap().toImage(), image("Portefer.ico"));
  garder(f, "graphi2_images.png");
  // Pressed: the door opens and the button sinks; released off it: closed again, back, nothing run.
  const QPoint place = porte->pos();
  QTest::mousePress(porte, Qt::LeftButton, {}, porte->rect().center());
  EXPECT_EQ(porte->pixmap().toImage(), image("Portouv.ico"));
  EXPECT_GT(porte->x(), place.x());
  // The release point lies outside the button, so Qt sends no click and the window must still be
  // visible at the end.
  QTest::mouseRelease(porte, Qt::LeftButton, {}, QPoint(-5, -5));
  EXPECT_EQ(porte->pixmap().toImage(), image("Portefer.ico"));
  EXPECT_EQ(porte->pos(), place);
  EXPECT_TRUE(f->isVisible());
}

TEST_F(Graphi2, FondStockeEnCouleurOuImage) {
  struct Cas {
    const char* texte;
    int fond;
  };
  // A numeric text gives that colour; an empty or non-numeric one gives 0 and sets no image.
  for (const Cas& c : {Cas{"15", 15}, Cas{"", 0}, Cas{"11", 11}, Cas{"vert", 0}}) {
    G().enrlogo.memoireseule()[45] = Valeur::texte(c.texte);
    remettre(2);
    EXPECT_EQ(m().fond(), c.fond) << c.texte;
    EXPECT_EQ(m().image(), "");
    // The background is checked on a newly created window each time, so the old one must go before
    // the next case's m() builds another.
    delete graphi2::fenetre();
  }
  // The spaces around the path are there on purpose: the model must receive it trimmed, with image
  // mode 2.
  G().enrlogo.memoireseule()[45] = Valeur::texte("  /images/Fond.bmp ");
  remettre(2);
  EXPECT_EQ(m().image(), "/images/Fond.bmp");
  EXPECT_EQ(m().modeImage(), 2);
  delete graphi2::fenetre();

  // Zone backgrounds off: the chart keeps its own.
  G().enrreglages.memoireseule().textures() = 0;
  G().enrlogo.memoireseule()[45] = Valeur::texte("3");
  remettre(2);
  EXPECT_EQ(m().fond(), 15);
}

TEST_F(Graphi2, TypesEtStyles) {
  remettre(3, 4);
  graphi2* f = graphi2::fenetre();
  clic(3);  // 4 -> 6
  EXPECT_EQ(m().type(), 6);
  EXPECT_EQ(f->typecourant(), 6);
  EXPECT_FALSE(f->bt(6)->isHidden());
  EXPECT_FALSE(f->lb(1)->isHidden());
  // The type is changed in the model, behind the window's back. The button must start from the
  // model's type, so one step back from 1 gives 17 and not the type before 6.
  m().fixerType(1);
  clic(2);  // 1 -> 17
  EXPECT_EQ(m().type(), 17);
  EXPECT_EQ(m().style(), 0);
  EXPECT_EQ(m().etiquette(2), "20");
  // Arriving at a pie forces style 4 and empties the labels. Leaving the pies must fill them
  // again, which is why point 3 is checked for \"30\" at type 3.
  clic(3);  // 17 -> 1: a pie, style 4, no labels
  EXPECT_EQ(m().type(), 1);
  EXPECT_EQ(m().style(), 4);
  EXPECT_EQ(m().etiquette(2), "");
  EXPECT_TRUE(f->bt(6)->isHidden());
  clic(3);
  clic(3);  // 1 -> 2 -> 3: labels back
  EXPECT_EQ(m().type(), 3);
  EXPECT_EQ(m().etiquette(3), "30");
  // Type 5 is outside the cycle, so the button leaves it unchanged.
  m().fixerType(5);
  clic(3);
  EXPECT_EQ(m().type(), 5);

  // Style: beyond the styles of the type, back to 0.
  m().fixerType(3);
  // Style 2 is the last one type 3 accepts here: the next click wraps to 0 and the one after gives
  // 1.
  m().fixerStyle(2);
  clic(4);
  EXPECT_EQ(m().style(), 0);
  clic(4);
  EXPECT_EQ(m().style(), 1);
}

TEST_F(Graphi2, LignesDeStatsLegendesEtClics) {
  remettre(3, 6);
  graphi2* f = graphi2::fenetre();
  // Starting at the top value, button 7 steps up and wraps to 0, then button 6 steps down and
  // wraps back to 15.
  m().fixerLignesStats(15);
  clic(7);
  EXPECT_EQ(m().lignesStats(), 0);
  EXPECT_EQ(m().couleurTexte(9), 9);
  clic(6);
  EXPECT_EQ(m().lignesStats(), 15);

  // The first click clears the legends in the model and the second brings the names back, so they
  // have to be kept somewhere other than the model's legends.
  f->chklg()->click();
  EXPECT_EQ(m().legende(1), "");
  f->chklg()->click();
  EXPECT_EQ(m().legende(3), "Equipe 3");

  // A click on an element steps its colour through the palette.
  m().fixerCouleur(2, 15);
  Q_EMIT f->graph1()->elementClique(1, 2);
  EXPECT_EQ(m().couleur(2), 0);
  EXPECT_EQ(m().pointCourant(), 2);
  // In the chart's other element mode, a click toggles the element's attribute.
  m().fixerModeElement(0);
  Q_EMIT f->graph1()->elementClique(1, 3);
  EXPECT_TRUE(m().attribut(1, 3));
  Q_EMIT f->graph1()->elementClique(1, 3);
  EXPECT_FALSE(m().attribut(1, 3));
}

TEST_F(Graphi2, EnregistrerPuisOuvrirParLaBibliotheque) {
  remettre(3, 4);
  m().fixerTitre("Buts");
  DossierTemp ailleurs;
  {
    RepondeurScripte r;
    // The answer is queued before the click because the file dialog opens and returns within it.
    r.fichier(ui::Boite::FichierEnregistrer, ailleurs.chemin("Buts.bmp"));
    clic(0);
    // \"BM\" is the signature at the start of a BMP file, so this shows the content matches the
    // extension and not only the name.
    ASSERT_TRUE(ailleurs.lire("Buts.bmp").startsWith("BM"));
    EXPECT_TRUE(ailleurs.lire("Liste.GSP").contains("\"Buts.bmp\""));
  }
  {
    // Any other name writes nothing.
    RepondeurScripte r;
    r.fichier(ui::Boite::FichierEnregistrer, ailleurs.chemin("Buts.png"));
    r.fichier(ui::Boite::FichierEnregistrer, ailleurs.chemin("Buts"));
    r.fichier(ui::Boite::FichierEnregistrer, QString());
    clic(0);
    clic(0);
    clic(0);
    // The two files are Buts.bmp and Liste.GSP from the first save. A wrong extension, a missing
    // one and a cancelled dialog added nothing.
    EXPECT_EQ(QDir(ailleurs.racine()).entryList(QDir::Files).size(), 2);
  }
  {
    // The vector picture is another entry of the same library.
    m().fixerTitre("Buts en SVG");
    RepondeurScripte r;
    r.fichier(ui::Boite::FichierEnregistrer, ailleurs.chemin("Buts.svg"));
    clic(0);
    EXPECT_TRUE(ailleurs.lire("Buts.svg").contains("<svg"));
  }
  // Later, from a library whose name was written in another case.
  QFile::rename(ailleurs.chemin("Liste.GSP"), ailleurs.chemin("LISTE.gsp"));
  // Title and type are altered first, so finding \"Buts\" and 4 again proves that opening restored
  // them from the library.
  m().fixerTitre("changé");
  m().fixerType(1);
  {
    RepondeurScripte r;
    // The replacement turns the name back into Buts.bmp, as it stands on disk, so the library's
    // own name is the only one in a different case.
    r.fichier(ui::Boite::FichierOuvrir, ailleurs.chemin("Buts.BMP").replace("Buts.BMP", "Buts.bmp"));
    clic(1);
  }
  EXPECT_EQ(m().titre(), "Buts");
  EXPECT_EQ(m().type(), 4);
  {
    RepondeurScripte r;
    r.fichier(ui::Boite::FichierOuvrir, ailleurs.chemin("Buts.svg"));
    clic(1);
  }
  EXPECT_EQ(m().titre(), "Buts en SVG");
}

TEST_F(Graphi2, DisquePleinLeDitEtGardeLesFichiers) {
  remettre(3, 4);
  DossierTemp ailleurs;
  const QByteArray ancien("l'ancienne image");
  for (const char* nom : {"Buts.bmp", "Buts.svg"}) {
    SCOPED_TRACE(nom);
    // An earlier picture of the same name is in place, so a failed save that had already truncated
    // or replaced it would show up.
    ailleurs.ecrire(nom, ancien);
    RepondeurScripte r;
    r.fichier(ui::Boite::FichierEnregistrer, ailleurs.chemin(nom));
    r.message("Le graphique n'a pas été enregistré.\r\n\r\nLa taille permise pour un fichier est dépassée.");
    {
      // The limit covers only the click. It ends with the block, before the files are read back.
      LimiteTaille limite(1024);
      clic(0);
    }
    EXPECT_EQ(ailleurs.lire(nom), ancien);
    EXPECT_FALSE(QFile::exists(ailleurs.chemin("Liste.GSP"))) << "no entry for a picture that was not saved";
  }

  // The picture fits, the library (holding a large entry) does not: the picture stays, the user is told.
  const QByteArray bibliotheque = "{\"format\": \"bibliotheque de graphiques BRALO-II\", \"graphiques\": "
                                  "{\"Gros.bmp\": {\"notes\": \"" + QByteArray(250000, 'a') + "\"}}}";
  ailleurs.ecrire("Liste.GSP", bibliotheque);
  RepondeurScripte r;
  r.fichier(ui::Boite::FichierEnregistrer, ailleurs.chemin("Buts.svg"));
  r.message("L'image est enregistrée, mais le graphique n'a pas été ajouté à la bibliothèque Liste.GSP");
  {
    // The limit lies between the two sizes: the SVG fits under 200000 bytes, while the library,
    // with 250000 bytes of notes in one entry, cannot be rewritten.
    LimiteTaille limite(200000);
    clic(0);
  }
  // The scripted text gave only the beginning of the message, so the reason at its end is checked
  // separately.
  EXPECT_TRUE(r.vues.back().texte.endsWith("La taille permise pour un fichier est dépassée.")) << r.vues.back().texte.toStdString();
  EXPECT_TRUE(ailleurs.lire("Buts.svg").contains("<svg"));
  EXPECT_EQ(ailleurs.lire("Liste.GSP"), bibliotheque);
}

TEST_F(Graphi2, ImageDeFondAuClicCtrlMaj) {
  remettre(2);
  graphi2* f = graphi2::fenetre();
  QImage i(4, 4, QImage::Format_RGB32);
  i.fill(Qt::blue);
  i.save(appli.chemin("Pelouse.bmp"));
  {
    RepondeurScripte r;
    // The answers are used in order: the first release meets the cancelled dialog, the second gets
    // the picture.
    r.fichier(ui::Boite::FichierOuvrir, QString());  // cancelled: nothing changes
    r.fichier(ui::Boite::FichierOuvrir, appli.chemin("Pelouse.bmp"));
    Q_EMIT f->graph1()->sourisRelachee(Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(m().image(), "");
    EXPECT_EQ(G().enrlogo[45].verstexte(), "15");
    Q_EMIT f->graph1()->sourisRelachee(Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier);
    // The second dialog still proposes \"15\", the stored text, which confirms that the cancelled
    // one changed nothing.
    EXPECT_EQ(r.vues[1].defaut, "15");
  }
  EXPECT_EQ(m().image(), appli.chemin("Pelouse.bmp"));
  // Record 1 is read back from LOGO_.BRL, so the choice must have been written to the file and not
  // just kept in memory.
  EXPECT_EQ(record<LogoRec>(appli, "LOGO_.BRL", 1)[45].verstexte(), appli.chemin("Pelouse.bmp"));

  // Ctrl+Maj and a key hide the picture; a plain click does nothing.
  QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_FALSE(m().afficherImage());
  Q_EMIT f->graph1()->sourisRelachee(Qt::LeftButton, Qt::ControlModifier);

  // With textures at 0 the same gesture must bring up the explanatory message in place of the file
  // dialog.
  G().enrreglages.memoireseule().textures() = 0;
  RepondeurScripte r;
  r.message("cochez la case dédiée dans le menu \"option\" .");
  Q_EMIT f->graph1()->sourisRelachee(Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier);
}

TEST_F(Graphi2, FondDeLaBandeZone71) {
  remettre(2);
  verifierfondbande(graphi2::fenetre(), 71);
}

TEST_F(Graphi2, ConfigurationSurLeGraphiqueDeLaFenetre) {
  remettre(2);
  graphi2* f = graphi2::fenetre();
  RepondeurScripte r;
  ui::Reponse ok;
  // The check runs while the dialog is open, the moment when graphactif has to point to this
  // window's chart. Button 5 uses up this expectation and F2 the next.
  r.attendre({ui::Boite::Modale, "configraph", ok, [f](const ui::Boite&, QDialog*) {
                EXPECT_EQ(G().graphactif.data(), f->graph1());
              }});
  r.attendre({ui::Boite::Modale, "configraph", ok, {}});
  clic(5);
  QTest::keyClick(f, Qt::Key_F2);
}
