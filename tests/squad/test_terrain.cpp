// The line-up window driven through its controls: the labels of the day's
// sheet, moves, exchanges, alignments, fonts and colours, the model day, the
// scorers panel, the print, and the one file it writes.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QScrollBar>

#include "core/boutonimage.h"
#include "core/enregistrements.h"
#include "core/fichiersdonnees.h"
#include "core/journees.h"
#include "core/twips.h"
#include "matchsheets/equi.h"
#include "squad/composition.h"
#include "squad/initial.h"
#include "squad/pelouse.h"
#include "support/imprimantepdf.h"
#include "support/panne.h"

namespace {

class FenetreTerrain : public Composition {
 protected:
  void SetUp() override {
    Composition::SetUp();
    for (const char* equipe : {"LENS", "BREST"}) {
      for (int j = 1; j <= 6; ++j) {
        EquipRec& f = c.feuille(equipe, j);
        const char* titulaires[] = {"FABRE (CAP.)", "MOREL", "GARCIA",   "PETIT",  "DUBOIS", "LAMBERT",
                                    "ROUX",         "VINCENT", "FOURNIER", "GIRARD", "BONNET"};
        for (int i = 0; i < 11; ++i) f.titulaires[size_t(i)] = QString(titulaires[i]) + (QString(equipe) == "BREST" ? "B" : "");
        const char* remplacants[] = {"LEROY", "MOREAU", "SIMON", "LAURENT", "MICHEL"};
        for (int i = 0; i < 5; ++i) f.remplacants[size_t(i)] = remplacants[i];
      }
    }
    ButRec& b = c.feuillebuts("LENS", 3);
    b.buteurs[0] = "BERNARD";
    b.minutes[0] = 40;
    b.natures[0] = 5;
    b.buteurs[1] = "PETIT";
    b.minutes[2] = 12;  // a minute without a scorer
    c.feuillebuts("LENS", 1).buteurs[0] = "BERNARD";
  }

  // Presses label i, moves the mouse and releases it at `cible` (pixels within the pitch).
  static void glisser(terrain* w, int i, QPoint cible) {
    QLabel* l = w->lbj(i);
    const QPointF depart(l->width() / 2.0, l->height() / 2.0);
    QMouseEvent appui(QEvent::MouseButtonPress, depart, l->mapToGlobal(depart), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(l, &appui);
    const QPointF ici = l->mapFrom(w->cach(), cible);
    QMouseEvent bouge(QEvent::MouseMove, ici, l->mapToGlobal(ici), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(l, &bouge);
    const QPointF la = l->mapFrom(w->cach(), cible);
    QMouseEvent lache(QEvent::MouseButtonRelease, la, l->mapToGlobal(la), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(l, &lache);
  }
  static void cliquer(QWidget* cible, Qt::MouseButton b, Qt::KeyboardModifiers m, QPointF p = QPointF(2, 2)) {
    QMouseEvent appui(QEvent::MouseButtonPress, p, cible->mapToGlobal(p), b, b, m);
    QApplication::sendEvent(cible, &appui);
    QMouseEvent lache(QEvent::MouseButtonRelease, p, cible->mapToGlobal(p), b, Qt::NoButton, m);
    QApplication::sendEvent(cible, &lache);
  }
  static QPoint centre(terrain* w, int j) { return w->lbj(j)->geometry().center(); }
  // The 16 records of a line-up file, record `jour` changed.
  void ecrirecompo(const QString& nom, int jour, const std::function<void(CompoRec&)>& changer) {
    QByteArray b;
    for (int r = 1; r <= 16; ++r) {
      CompoRec e;
      e.lire(recordinitial().constData());
      if (r == jour) changer(e);
      QByteArray o(800, '\0');
      e.ecrire(o.data());
      b += o;
    }
    ecrireoctets(nom, b);
  }
};

TEST_F(FenetreTerrain, CreationPuisAgrandissementEtFichierEndommage) {
  c.feuille("ALBI", 1).titulaires[0] = "SEUL";
  ouvrir();
  terrain* w = afficher("ALBI", 1);
  ASSERT_TRUE(w && w->isVisible());
  const QByteArray cree = octets("Compo05.BRL");
  ASSERT_EQ(cree.size(), 12800);
  for (int r = 0; r < 16; ++r) EXPECT_EQ(cree.mid(r * 800, 800), recordinitial()) << r;
  EXPECT_EQ(w->lbj(0)->text(), "1 - Seul");
  w->close();

  // An eighth team: the next opening keeps every day and adds two.
  G().nbequipes = 8;
  w = afficher("ALBI", 1);
  const QByteArray huit = octets("Compo05.BRL");
  ASSERT_EQ(huit.size(), 14400);
  EXPECT_EQ(huit.left(12800), cree);
  EXPECT_EQ(huit.mid(16 * 800), recordinitial() + recordinitial());
  w->close();

  // Cut inside a record: the message, the copy, the whole records kept.
  ecrireoctets("Compo05.BRL", cree + "x");
  G().nbequipes = 7;
  {
    RepondeurScripte r;
    r.message("Compo05.BRL.ANC");
    w = afficher("ALBI", 1);
  }
  EXPECT_EQ(octets("Compo05.BRL.ANC"), cree + "x");
  EXPECT_EQ(octets("Compo05.BRL"), cree);
}

// A full disk as a moved label is saved: the line-up file as it was, the message says why.
TEST_F(FenetreTerrain, UnDisquePleinLaisseLeFichierDesCompositionsIntact) {
  ouvrir();
  ecrirecompo("Compo02.BRL", 3, [](CompoRec&) {});
  terrain* w = afficher("LENS", 3);
  ASSERT_NE(w, nullptr);
  const QByteArray avant = octets("Compo02.BRL");
  {
    RepondeurScripte r;
    r.message("La composition de l'équipe n'a pas été enregistrée.\r\n\r\nLa taille permise pour un fichier est dépassée.");
    LimiteTaille limite(2 * 800 + 570);  // day 3, between the moved label's top and left: cut where it changes
    glisser(w, 0, QPoint(300, 40));
  }
  EXPECT_EQ(octets("Compo02.BRL"), avant);
  glisser(w, 0, QPoint(300, 40));
  EXPECT_NE(octets("Compo02.BRL"), avant);
}

TEST_F(FenetreTerrain, EchangerAlignerPolicesCouleursEtSens) {
  // Day 3: a line around label 1 (Top 1200): 2 at +300, 7 at -300, 6 on it; 3 at +301.
  ouvrir();
  ecrirecompo("Compo02.BRL", 3, [](CompoRec& e) {
    e.gauche(7) = 300;
    e.haut(7) = 900;
    e.gauche(1) = 1080;
    e.haut(2) = 1500;
    e.gauche(2) = 2000;
    e.haut(3) = 1501;
    e.polices[0] = "Arial";
  });
  terrain* w = afficher("LENS", 3);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->lbj(2)->text(), "3 - Garcia");

  // Label 4 dropped on label 9: their Top and Left exchanged, nothing else.
  const QByteArray avant = octets("Compo02.BRL");
  glisser(w, 4, centre(w, 9));
  QByteArray attendu = avant;
  const int r3 = 2 * 800;
  attendu.replace(r3 + 568 + 16, 4, avant.mid(r3 + 568 + 36, 4));
  attendu.replace(r3 + 568 + 36, 4, avant.mid(r3 + 568 + 16, 4));
  EXPECT_EQ(octets("Compo02.BRL").toHex(' '), attendu.toHex(' '));
  EXPECT_EQ(w->haut(4), 3180);
  EXPECT_EQ(w->gauche(9), 1080);

  // Dropped on the pitch: its new place, by the mouse's offset inside it.
  glisser(w, 0, QPoint(300, 40));
  const CompoRec deplace = enr("Compo02.BRL", 3);
  EXPECT_EQ(deplace.gauche(0), 300 * 15 - std::lround(w->lbj(0)->width() / 2.0 * 15));
  EXPECT_EQ(deplace.haut(0), 40 * 15 - std::lround(w->lbj(0)->height() / 2.0 * 15));

  // Shift on label 1: the line at Top 1200, equal gaps, left-to-right order kept.
  cliquer(w->lbj(1), Qt::LeftButton, Qt::ShiftModifier);
  const CompoRec a = enr("Compo02.BRL", 3);
  for (int i : {1, 2, 6, 7}) EXPECT_EQ(a.haut(i), 1200) << i;
  EXPECT_EQ(a.haut(3), 1501);
  const int ordre[] = {7, 1, 2, 6};
  auto largeur = [&](int i) { return int(entwips(w->lbj(i)->width())); };
  const int ecart = a.gauche(7);
  EXPECT_GT(ecart, 0);
  for (int k = 1; k < 4; ++k)
    EXPECT_EQ(a.gauche(ordre[k]) - a.gauche(ordre[k - 1]) - largeur(ordre[k - 1]), ecart) << k;

  // The right button on one label: the face that stands in for "MS Sans Serif"
  // keeps the stored name, the size changes.
  {
    RepondeurScripte r;
    ui::Reponse rep;
    rep.police = ui::Police{QFont(QFontInfo(QFont("MS Sans Serif")).family(), 14), QColor(Qt::white), false, false};
    r.attendre({ui::Boite::ChoixPolice, "", rep, {}});
    cliquer(w->lbj(5), Qt::RightButton, Qt::NoModifier);
  }
  EXPECT_EQ(enr("Compo02.BRL", 3).polices[5].trimmed(), "MS Sans Serif");
  EXPECT_EQ(enr("Compo02.BRL", 3).taillespolice[5], 14);
  EXPECT_EQ(enr("Compo02.BRL", 3).taillespolice[4], 8);

  // Ctrl and the right button: the font of all 16 from the dialog, started from label 0.
  {
    RepondeurScripte r;
    ui::Police p;
    p.police = QFont("Times New Roman");
    p.police.setPointSizeF(12);
    p.police.setBold(true);
    p.couleur = QColor(0, 0, 255);
    p.souligne = true;
    ui::Reponse rep;
    rep.police = p;
    r.attendre({ui::Boite::ChoixPolice, "", rep, [](const ui::Boite& b, QDialog*) { EXPECT_EQ(b.defaut, "Arial"); }});
    cliquer(w->lbj(5), Qt::RightButton, Qt::ControlModifier);
    // Cancelled: nothing changes, nothing is written.
    r.attendre({ui::Boite::ChoixPolice, "", ui::Reponse{}, {}});
    const QByteArray avantannule = octets("Compo02.BRL");
    cliquer(w->lbj(5), Qt::RightButton, Qt::NoModifier);
    EXPECT_EQ(octets("Compo02.BRL"), avantannule);
  }
  const CompoRec p = enr("Compo02.BRL", 3);
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(p.polices[size_t(i)].trimmed(), "Times New Roman") << i;
    EXPECT_EQ(p.taillespolice[size_t(i)], 12);
    EXPECT_EQ(p.gras[size_t(i)], -1);
    EXPECT_EQ(p.souligne[size_t(i)], -1);
    EXPECT_EQ(p.couleurs[size_t(i)], 0xFF0000);  // blue, 0x00BBGGRR
  }

  // Zone colours from the colour dialog, at a right click in each zone.
  Pelouse* cach = w->cach();
  {
    RepondeurScripte r;
    ui::Reponse rouge, jaune;
    rouge.couleur = QColor(255, 0, 0);
    jaune.couleur = QColor(255, 255, 0);
    r.attendre({ui::Boite::Couleur, "", rouge, {}});
    cliquer(cach, Qt::RightButton, Qt::NoModifier, QPointF(5, 5));
    r.attendre({ui::Boite::Couleur, "", jaune, {}});
    cliquer(cach, Qt::RightButton, Qt::NoModifier, QPointF(5, cach->height() - 10));
  }
  const CompoRec z = enr("Compo02.BRL", 3);
  EXPECT_EQ(z.couleurtitulaires, 0x0000FF);
  EXPECT_EQ(z.options[3], 0x00FFFF);

  // The direction button: 1, then 0; the labels never move.
  const int hautavant = w->haut(8), gaucheavant = w->gauche(8);
  const double hautzone = cach->ztit.haut;
  QTest::mouseClick(w->clbt(6), Qt::LeftButton);
  EXPECT_EQ(enr("Compo02.BRL", 3).options[4], 1);
  EXPECT_GT(cach->ztit.haut, hautzone);
  EXPECT_EQ(cach->zremp.haut, 0);
  QTest::mouseClick(w->clbt(6), Qt::LeftButton);
  EXPECT_EQ(enr("Compo02.BRL", 3).options[4], 0);
  EXPECT_EQ(cach->ztit.haut, hautzone);
  EXPECT_EQ(w->haut(8), hautavant);
  EXPECT_EQ(w->gauche(8), gaucheavant);
  // The circle straddles the line between the zones.
  EXPECT_EQ(cach->zrond.haut + cach->zrond.hauteur / 2, cach->ztit.hauteur);

  // The title colour goes to the textures record, not to the line-up file.
  const QByteArray compoavant = octets("Compo02.BRL");
  {
    RepondeurScripte r;
    ui::Reponse vert;
    vert.couleur = QColor(0, 255, 0);
    r.attendre({ui::Boite::Couleur, "", vert, {}});
    cliquer(w->eti(), Qt::RightButton, Qt::NoModifier);
  }
  TexturesRec t;
  lireenr(numero::textures, 1, t);
  EXPECT_EQ(t.couleurs[0], 0x00FF00);
  EXPECT_EQ(octets("Compo02.BRL"), compoavant);
}

TEST_F(FenetreTerrain, JourneeModele) {
  ouvrir();
  fixtures::ecrireslotpara(1, 11, Valeur::entier(0));
  ecrirecompo("Compo02.BRL", 4, [](CompoRec& e) {
    e.couleurs[12] = 255;
    e.polices[12] = "Arial";
    e.taillespolice[12] = 10;
    e.italique[12] = -1;
    e.couleurtitulaires = 12345;
    e.options = {0, 0, 0, 54321, 1};
    e.haut(12) = 111;
  });
  terrain* w = afficher("LENS", 4);
  // No model yet: no question.
  QTest::mouseClick(w->lbmod(0), Qt::LeftButton);
  lireparametres();
  EXPECT_EQ(G().enrpara[11].versentier(), 4);
  EXPECT_EQ(w->lbmod(1)->text(), "Appliquer modèle\r\n(Journée n° 4)");

  // Day 6: the question, No writes nothing.
  w->afficherjour(6);
  {
    RepondeurScripte r;
    r.message("La journée 6 va devenir la journée modéle et remplacer la journée modèle actuelle. (la n° 4)",
              ui::reponse::Non);
    QTest::mouseClick(w->lbmod(0), Qt::LeftButton);
    ASSERT_EQ(r.vues.size(), 1u);
    EXPECT_EQ(r.vues[0].titre, "Journée modèle");
    EXPECT_EQ(r.vues[0].contexte, 140);
    EXPECT_TRUE(r.vues[0].style & ui::style::DefautBouton2);
  }
  lireparametres();
  EXPECT_EQ(G().enrpara[11].versentier(), 4);

  // Applied on day 2: fonts, colours, zones and direction of day 4; its own places and options.
  w->afficherjour(2);
  const CompoRec avant = enr("Compo02.BRL", 2);
  QTest::mouseClick(w->lbmod(1), Qt::LeftButton);
  const CompoRec apres = enr("Compo02.BRL", 2);
  EXPECT_EQ(apres.couleurs[12], 255);
  EXPECT_EQ(apres.polices[12].trimmed(), "Arial");
  EXPECT_EQ(apres.taillespolice[12], 10);
  EXPECT_EQ(apres.italique[12], -1);
  EXPECT_EQ(apres.couleurtitulaires, 12345);
  EXPECT_EQ(apres.options, (std::array<double, 5>{avant.options[0], avant.options[1], avant.options[2], 54321, 1}));
  EXPECT_EQ(apres.positions, avant.positions);
  EXPECT_EQ(w->lbl()->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

TEST_F(FenetreTerrain, ButeursDuJourEtImpression) {
  ouvrir();
  terrain* w = afficher("LENS", 3);
  QTest::mouseClick(w->clbt(4), Qt::LeftButton);
  ASSERT_TRUE(w->mh()->isVisible());
  EXPECT_EQ(w->resul()->text(), "Bernard  sur coup franc à la 40ème\nPetit  ");
  EXPECT_EQ(entwips(w->mh()->width()), entwips(w->resul()->width()) + 300);
  EXPECT_EQ(entwips(w->mh()->height()), entwips(w->resul()->height()) + 300);
  // The panel follows the day.
  w->afficherjour(2);
  EXPECT_EQ(w->resul()->text(), "Aucun buteur inscrit pour cette journée");
  w->afficherjour(3);
  // The pop-up: the team's scorers of days 1 to the day shown.
  QTest::mouseClick(w->clbt(5), Qt::LeftButton);
  QWidget* pop = fenetres::trouver("clbut");
  ASSERT_TRUE(pop && pop->isVisible());
  EXPECT_EQ(pop->windowTitle(), "Lens");
  // Esc hides both.
  QTest::keyClick(w, Qt::Key_Escape);
  QCoreApplication::processEvents();
  EXPECT_FALSE(w->mh()->isVisible());
  EXPECT_FALSE(fenetres::trouver("clbut") && fenetres::trouver("clbut")->isVisible());

  // Printed without colours to a PDF (on a machine without a printer, the file
  // the user names after the two questions): the screen and the file as they were.
  const QByteArray avant = octets("Compo02.BRL");
  const QString pdf = dossier + "/terrain.pdf";
  {
    const SansImprimante sans;
    RepondeurScripte r;
    r.message("Imprimer cet écran ?", ui::reponse::OK);
    r.message("Voulez -vous imprimer avec les couleurs ? (non recommandé, voir aide)", ui::reponse::Non);
    r.fichier(ui::Boite::FichierEnregistrer, dossier + "/terrain");
    w->imprim();
    EXPECT_EQ(r.vues.at(1).contexte, 139);
  }
  EXPECT_GT(QFileInfo(pdf).size(), 1000);
  if (!qEnvironmentVariable("BRALO_APERCUS").isEmpty())
    QFile::copy(pdf, qEnvironmentVariable("BRALO_APERCUS") + "/terrain_impression.pdf");
  // The page as a picture: black names and lines on white, no colour left (no
  // green pitch, no tool panel).
  const QString base = dossier + "/terrain-page";
  QProcess::execute("pdftoppm", {"-png", "-r", "72", "-singlefile", "-f", "1", pdf, base});
  const QImage page = QImage(base + ".png").convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(page.isNull());
  int noirs = 0, couleurs = 0;
  for (int x = 0; x < page.width(); ++x)
    for (int y = 0; y < page.height(); ++y) {
      const QColor p = page.pixelColor(x, y);
      if (p.lightness() < 60) ++noirs;
      if (p.saturation() > 60 && p.value() > 60) ++couleurs;
    }
  EXPECT_GT(noirs, 500);
  EXPECT_EQ(couleurs, 0);
  EXPECT_EQ(octets("Compo02.BRL"), avant);
  EXPECT_TRUE(w->im()->isVisible());
  EXPECT_EQ(w->cach()->ztit.remplissage, 32768u);
  EXPECT_EQ(w->cach()->ztit.bord, 0xFFFFFFu);
  EXPECT_EQ(w->lbj(3)->palette().color(QPalette::WindowText), QColor(255, 255, 255));
}

TEST_F(FenetreTerrain, JamaisLeMauvaisFichier) {
  ouvrir();
  ecrirecompo("Compo04.BRL", 5, [](CompoRec&) {});
  G().codeappel = 0;
  G().journee = 1;
  terrain* w = afficher("LENS", 3);
  const int16_t origine = 3;
  // Behind the window's back: another team, another day, numbers 14 and 6 moved.
  Globales& g = G();
  g.journee = 5;
  g.nomequipe = "BREST";
  g.numequipe = 4;
  fichier(numero::compo).ouvrir(cheminCourant("Compo04.BRL"), CompoRec::longueur);
  ouvrirequip(4, 0);
  const QByteArray brest = octets("Compo04.BRL");
  const QByteArray lens = octets("Compo02.BRL");
  glisser(w, 4, centre(w, 9));
  EXPECT_EQ(octets("Compo04.BRL"), brest);
  const QByteArray apres = octets("Compo02.BRL");
  EXPECT_EQ(apres.left(2 * 800), lens.left(2 * 800));
  EXPECT_NE(apres.mid(2 * 800, 800), lens.mid(2 * 800, 800));
  EXPECT_EQ(apres.mid(3 * 800), lens.mid(3 * 800));
  EXPECT_EQ(w->lbj(0)->text(), "1 - Fabre (cap.)");
  // Closing gives back the day found at the opening; not from the sheet: no activer.
  g.journee = 5;
  w->close();
  EXPECT_EQ(g.journee, origine);
}

TEST_F(FenetreTerrain, DepuisLaFeuilleDeMatchLaFeuilleEstPrepareeALaFermeture) {
  ouvrir();
  for (const bool depuisfeuille : {false, true}) {
    SCOPED_TRACE(depuisfeuille);
    G().nomequipe = "LENS";
    G().journee = 1;
    ouvrirjournee();
    auto* feuille = qobject_cast<equi*>(fenetres::charger("equi"));
    ASSERT_NE(feuille, nullptr);
    feuille->activer();
    ASSERT_EQ(feuille->lcb()->value(), 1);
    G().codeappel = depuisfeuille ? 8654 : 0;
    terrain* w = afficher("LENS", 3);
    w->close();
    EXPECT_EQ(G().codeappel, 0);
    EXPECT_EQ(G().journee, 3);
    // activer brings the sheet to the day given back.
    EXPECT_EQ(feuille->lcb()->value(), depuisfeuille ? 3 : 1);
    RepondeurScripte muet;
    fenetres::decharger("equi");
  }
}

TEST_F(FenetreTerrain, UnJourApresLeDernierJoueSansChoixDansLaListe) {
  ouvrir();
  terrain* w = afficher("LENS", 8);
  EXPECT_EQ(w->journeemontree(), 8);
  EXPECT_EQ(w->cb()->count(), 6);
  EXPECT_EQ(w->cb()->currentIndex(), -1);
  QTest::mouseClick(w->ima(0), Qt::LeftButton);
  EXPECT_EQ(w->journeemontree(), 6);
  EXPECT_EQ(w->cb()->currentIndex(), 5);
  QTest::mouseClick(w->ima(1), Qt::LeftButton);
  EXPECT_EQ(w->journeemontree(), 6);
  EXPECT_EQ(G().journee, 6);
  // A team without match sheets: empty labels.
  terrain* autre = w;
  autre->close();
  autre = afficher("NICE", 2);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(autre->lbj(i)->text(), "") << i;
}

}  // namespace

namespace {

// The window at full screen and in the 640 × 480 layout: the tool box inside
// its panel, the pitch inside the window, each name inside the pitch.
TEST_F(FenetreTerrain, PleinEcranEtPetitEcran) {
  ouvrir();
  for (const bool petit : {false, true}) {
    SCOPED_TRACE(petit);
    G().petitecran = petit ? 1 : 0;
    terrain* w = afficher("LENS", 3);
    w->resize(petit ? QSize(640, 480) : QSize(1280, 1000));
    QCoreApplication::processEvents();
    EXPECT_NEAR(entwips(w->im()->width()), petit ? 2050 : 3000, 8);
    EXPECT_LE(w->cadd()->geometry().right(), w->im()->width());
    EXPECT_LE(w->cach()->geometry().right(), w->width());
    EXPECT_LE(w->cach()->geometry().bottom(), w->height());
    for (int i = 0; i < 16; ++i) EXPECT_TRUE(w->cach()->rect().contains(w->lbj(i)->geometry())) << i;
    const QString dossierapercus = qEnvironmentVariable("BRALO_APERCUS");
    if (!dossierapercus.isEmpty()) w->grab().save(dossierapercus + (petit ? "/terrain_640.png" : "/terrain_plein.png"));
    w->close();
  }
}

}  // namespace
