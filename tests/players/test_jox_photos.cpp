// The photos panel of the players window: the frame brought back inside its
// area, moving and resizing with the mouse, the pop-up menu, each step
// checked in the photo record by the offsets of its table (100 bytes: path,
// width at 90, height 92, fit flag 94, top 96, left 98).
#include <QAction>
#include <QComboBox>
#include <QDropEvent>
#include <QDrag>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <sys/stat.h>

#include "support/panne.h"
#include "core/boutonimage.h"
#include "socle/horloge.h"
#include "platform/glisser/glisser.h"
#include "jox_fixture.h"
#include "support/parametrespanne.h"

namespace {

// A frame as the photo record holds it, in twips, 15 to the pixel. The fields follow the record's
// order, with the fit flag between height and top left out.
struct Cadre {
  int largeur, hauteur, haut, gauche;
  bool operator==(const Cadre&) const = default;
};

class PhotosJox : public FenetreJox {
 protected:
  void TearDown() override {
    // The launcher outlives a test and the lambdas given to it hold the test's window pointer, so
    // it is cleared before the base class tears the rest down.
    glisser::fixerlanceur(nullptr);
    FenetreJox::TearDown();
  }
  // NICE with DUPONT on line 1, its photo record 1 as given; the photos panel shown.
  jox* photos(const QByteArray& fiche1) {
    fixtures::Championnat c = equipes();
    c.joueur("NICE", 1).nom = "DUPONT";
    c.joueur("NICE", 2).nom = "MARTIN";
    ouvrir(c);
    fichierphotos("Photo01.BRL", {{1, fiche1}});
    jox* w = charger();
    w->g3()->SetActiveCell(1, 1);
    w->ouvr();
    int p = 2;
    w->affich(p);
    return w;
  }
  Cadre cadre(int n = 1) const { return {photo(n, 90), photo(n, 92), photo(n, 96), photo(n, 98)}; }
};

// The drop of a drag under way on a control, as the system delivers it.
void deposerjox(QWidget* cible, QDrag* drag, QPoint p) {
  // sendEvent returns once the control has handled the event, so whatever the drop stores at once
  // is done when this function ends. p is in the control's own coordinates.
  QDragEnterEvent entre(p, Qt::MoveAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(cible, &entre);
  QDropEvent e(p, Qt::MoveAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(cible, &e);
}

// Lets gtest print a frame when a comparison fails, as 2000x2200 @2500,5500: width, height, top,
// left. It sits in the namespace of Cadre so that argument-dependent lookup finds it.
std::ostream& operator<<(std::ostream& o, const Cadre& c) {
  return o << c.largeur << "x" << c.hauteur << " @" << c.haut << "," << c.gauche;
}

}  // namespace

TEST_F(PhotosJox, UnCadreHorsDeLaZoneEstRameneEnUneFois) {
  struct Cas {
    const char* quoi;
    Cadre stocke, attendu;
  };
  // Size and position are mended apart. A height of 3000 at top 3500 ends at 6500: the height is
  // kept and the top goes to 2400. A height of 6000 is itself replaced by 2025 with the top of
  // 2500 kept, while 5000 at 3000 has both replaced. A width of 5800 becomes 2000 and its left
  // goes to 5500.
  const Cas cas[] = {
      {"hauteur 6000", {2000, 6000, 2500, 5500}, {2000, 2025, 2500, 5500}},
      {"3000 de haut placée à 3500", {2000, 3000, 3500, 5500}, {2000, 3000, 2400, 5500}},
      {"5000 de haut hors de la zone", {2000, 5000, 3000, 5500}, {2000, 2025, 2400, 5500}},
      {"5800 de large hors de la zone", {5800, 2000, 2500, 4000}, {2000, 2000, 2500, 5500}},
      {"gauche trop à gauche", {2000, 2000, 2500, 100}, {2000, 2000, 2500, 5500}},
  };
  const QString png = image("dupont.png");
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.quoi);
    jox* w = photos(fichephoto(png, int16_t(k.stocke.largeur), int16_t(k.stocke.hauteur), 0,
                               int16_t(k.stocke.haut), int16_t(k.stocke.gauche)));
    EXPECT_EQ(cadre(), k.attendu);
    // The record was written with 0 here: bringing a frame back also turns fitting on, in the file
    // and in the menu.
    EXPECT_EQ(photo(1, 94), -1);
    EXPECT_TRUE(w->m(4)->isChecked());
    EXPECT_EQ(w->imgj()->height(), std::lround(k.attendu.hauteur / 15.0));
    EXPECT_EQ(w->imgj()->y(), std::lround(k.attendu.haut / 15.0));
    EXPECT_TRUE(w->imgj()->isVisible());
    EXPECT_FALSE(w->imgj()->pixmap().isNull());
    RepondeurScripte muet;
    toutdecharger();
  }
}

TEST_F(PhotosJox, DeplacerEtRedimensionnerEnregistrentLeCadreAussitot) {
  jox* w = photos(fichephoto(image("dupont.png"), 2000, 2200, 0, 2500, 5500));
  ASSERT_EQ(w->imgj()->geometry(), QRect(367, 167, 133, 147));  // twips to the nearest pixel
  EXPECT_EQ(photo(1, 94), 0);  // inside the area: not rewritten
  // Grabbed 10, 12 inside the picture, dropped at 300, 150 of the panel.
  glisser::fixerlanceur([w](QDrag* drag) {
    EXPECT_EQ(glisser::lire(drag->mimeData()).etiquette, "imgj");
    deposerjox(w->cach(), drag, QPoint(300, 150));
  });
  // The launcher runs the drop inside this press, so the record can be checked on the next line.
  // The frame's corner is the drop point less the grab point: top 138 pixels or 2070 twips, left
  // 290 or 4350.
  QTest::mousePress(w->imgj(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 12));
  EXPECT_EQ(cadre(), (Cadre{2000, 2200, (150 - 12) * 15, (300 - 10) * 15}));
  // Dropped on itself: moved by the drop point less the grab point.
  glisser::fixerlanceur([w](QDrag* drag) {
    deposerjox(w->imgj(), drag, QPoint(30, 40));
  });
  QTest::mousePress(w->imgj(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
  // The picture stood at 290, 138; dropped at 30, 40 after a grab at 10, 10 it goes 20 right and
  // 30 down, to left 310 and top 168.
  EXPECT_EQ(cadre(), (Cadre{2000, 2200, (138 + 30) * 15, (290 + 20) * 15}));

  // The right button resizes from the top-left corner.
  QTest::mousePress(w->imgj(), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
  QMouseEvent bouge(QEvent::MouseMove, QPointF(100, 120), w->imgj()->mapToGlobal(QPointF(100, 120)), Qt::NoButton,
                    Qt::RightButton, Qt::NoModifier);
  QApplication::sendEvent(w->imgj(), &bouge);
  QTest::mouseRelease(w->imgj(), Qt::RightButton, Qt::NoModifier, QPoint(100, 120));
  // The new size is the pointer's position in the picture, 100 by 120 pixels or 1500 by 1800
  // twips; the grab at 5, 5 is not taken off. The corner stays where the last drop left it.
  EXPECT_EQ(cadre(), (Cadre{1500, 1800, 168 * 15, 310 * 15}));
  EXPECT_EQ(photo(1, 94), 0);
  EXPECT_EQ(fiche("Photo01.BRL", 1, 100).left(90).trimmed(), d.chemin("dupont.png").toLatin1());
}

// A full disk as a moved frame is saved: the photos file as it was, the report says why.
TEST_F(PhotosJox, UnDisquePleinLaisseLeFichierDesPhotosIntact) {
  jox* w = photos(fichephoto(image("dupont.png"), 2000, 2200, 0, 2500, 5500));
  const QByteArray avant = octets("Photo01.BRL");
  glisser::fixerlanceur([w](QDrag* drag) { deposerjox(w->cach(), drag, QPoint(300, 150)); });
  {
    RepondeurScripte r;
    r.message("Le fichier « Photo01.BRL » n'a pas été enregistré. La taille permise pour un fichier est dépassée.");
    LimiteTaille limite(97);  // inside the frame's top (96-97): the record cut where it changes
    QTest::mousePress(w->imgj(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 12));
  }
  EXPECT_EQ(octets("Photo01.BRL"), avant);
  // The limit ended with the block, so the same gesture now goes through. The expected corner
  // rests on the drop and grab points alone, not on where the failed move left the picture.
  QTest::mousePress(w->imgj(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 12));
  EXPECT_EQ(cadre(), (Cadre{2000, 2200, (150 - 12) * 15, (300 - 10) * 15}));
}

TEST_F(PhotosJox, UnDisquePleinRefuseLaBordureSansToucherAuRecord1) {
  jox* w = photos(fichephoto(image("dupont.png"), 2000, 2200, 0, 2500, 5500));
  const bool coche = w->m(5)->isChecked();
  const QFrame::Shape cadre = w->imgj()->frameShape();
  // A checkable QAction flips its tick before it emits triggered, so when the setting can't be
  // stored the tick has to be put back and the frame left as it was.
  panneparametres::refuser([&] { w->m(5)->trigger(); });
  EXPECT_EQ(w->m(5)->isChecked(), coche);
  EXPECT_EQ(w->imgj()->frameShape(), cadre);
}

TEST_F(PhotosJox, AfficherUneImageCreeLeFichierDesPhotosSurOui) {
  fixtures::Championnat c = equipes();
  c.joueur("NICE", 1).nom = "DUPONT";
  ouvrir(c);
  const QString png = image("dupont.png");
  jox* w = charger();
  w->g3()->SetActiveCell(1, 1);
  w->ouvr();
  int p = 2;
  w->affich(p);
  {
    RepondeurScripte r;
    // No photo file was written for this test, so the command asks whether to create one; Non must
    // leave the folder without it.
    r.message("Photo01.BRL qui correspond", ui::reponse::Non);
    w->m(0)->trigger();
  }
  EXPECT_FALSE(QFile::exists(dossier + "/Photo01.BRL"));
  RepondeurScripte r;
  r.message("Photo01.BRL qui correspond", ui::reponse::Oui);
  ui::Reponse choisi;
  choisi.texte = png;
  r.attendre({ui::Boite::FichierOuvrir, "", choisi, [this](const ui::Boite& b, QDialog*) {
                // The file exists with its 81 frames before the dialog opens.
                EXPECT_EQ(octets("Photo01.BRL").size(), 81 * 100);
                EXPECT_EQ(b.titre, "Veuillez indiquer le chemin et le nom de l'image voulue svp.");
                EXPECT_TRUE(b.filtre.startsWith("Images (*.bmp *.ico *.wmf *.jpg *.gif)"));
                EXPECT_TRUE(b.filtre.contains(";;Tous fichiers"));
                EXPECT_EQ(b.dossier, dossier);
              }});
  w->m(0)->trigger();
  EXPECT_EQ(fiche("Photo01.BRL", 1, 100).left(90), png.toLatin1().leftJustified(90, ' '));
  EXPECT_EQ(cadre(), (Cadre{2000, 2200, 2500, 5500}));
  EXPECT_EQ(fiche("Photo01.BRL", 81, 100).mid(90), fichephoto("", 1815, 2025, -1, 1380, 1950).mid(90));
  EXPECT_FALSE(w->imgj()->pixmap().isNull());
  EXPECT_EQ(G().repertoirecourant, dossier);
}

TEST_F(PhotosJox, UneImageRefuseeNEcritRien) {
  const QString fifo = d.chemin("tube.png");
  // A pipe with no writer blocks a plain open for reading, so the choice has to be refused without
  // one or the test would hang.
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  QFile texte(d.chemin("texte.png"));
  ASSERT_TRUE(texte.open(QIODevice::WriteOnly));
  texte.write("pas une image");
  texte.close();
  struct Cas {
    const char* quoi;
    QString chemin;
    const char* message;
  };
  // The long path has 100 characters and names no file, yet the message is about its length, so
  // that check has to win over the one for a missing file.
  const Cas cas[] = {
      {"plus de 90 caractères", "/" + QString(95, 'a') + ".png", "Le chemin de l'image dépasse 90 caractères."},
      {"un tube", fifo, "n'a pas été trouvée ou n'est pas conforme."},
      {"pas une image", texte.fileName(), "n'a pas été trouvée ou n'est pas conforme."},
      {"un chemin de Windows", "C:\\Photos\\dupont.jpg", "n'a pas été trouvée ou n'est pas conforme."},
  };
  jox* w = photos(fichephoto("", 2000, 2200, -1, 2500, 5500));
  const QByteArray avant = octets("Photo01.BRL");
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.quoi);
    RepondeurScripte r;
    ui::Reponse choisi;
    choisi.texte = k.chemin;
    r.attendre({ui::Boite::FichierOuvrir, "", choisi, {}});
    r.message(k.message);
    w->m(0)->trigger();
  }
  EXPECT_EQ(octets("Photo01.BRL"), avant);
}

TEST_F(PhotosJox, LeMenuAjusterBordureEtInfos) {
  jox* w = photos(fichephoto("", 2000, 2200, -1, 2500, 5500));
  // Without a picture: fitting does nothing, not even its tick; no information.
  const bool coche = w->m(4)->isChecked();
  w->m(4)->trigger();
  EXPECT_EQ(w->m(4)->isChecked(), coche);
  {
    RepondeurScripte r;
    r.message("Aucune photo décelée.");
    w->m(7)->trigger();
    EXPECT_EQ(r.vues.at(0).titre, "Informations sur l'image affichée");
  }

  const QString png = image("dupont.png", 30, 40);
  // The file changes under the open window, so affichphoto is called to show the new record.
  fichierphotos("Photo01.BRL", {{1, fichephoto(png, 2000, 2200, 0, 2500, 5500)}});
  fichierphotos("Photo02.BRL", {{1, fichephoto(png, 2000, 2200, 0, 2500, 5500)}});
  w->affichphoto();
  w->m(4)->trigger();
  EXPECT_TRUE(w->m(4)->isChecked());
  EXPECT_EQ(photo(1, 94), -1);
  EXPECT_TRUE(w->imgj()->hasScaledContents());
  {
    RepondeurScripte r;
    // The date in the middle varies with the run, so the start and the end of the text are checked
    // apart.
    r.message("Cette image est intitulée : dupont.png\r\n\r\nElle se trouve dans : \r\n\r\n" + d.racine() +
              "\r\n\r\nElle a été créée ou modifiée le ");
    w->m(7)->trigger();
    EXPECT_TRUE(r.vues.at(0).texte.endsWith("   \r\n\r\nSa taille est de " + QString::number(QFileInfo(png).size()) +
                                            " octets.\r\n"));
  }

  // The border is one setting of the championship: record 3, slot 45.
  ParaRec r3 = enregistrementparametres(3);
  const int16_t bordure = int16_t(r3[45].versentier());
  ASSERT_EQ(bordure, 1);  // a new parameters file draws it
  EXPECT_EQ(w->imgj()->frameShape(), QFrame::Box);
  w->m(5)->trigger();
  EXPECT_EQ(w->imgj()->frameShape(), QFrame::NoFrame);
  r3 = enregistrementparametres(3);
  EXPECT_EQ(r3[45].versentier(), 0);
  w->lcl()->setCurrentText("Lens");
  // setCurrentText doesn't emit activated, which Qt keeps for the user's own choice, so the test
  // emits it to switch teams.
  Q_EMIT w->lcl()->activated(w->lcl()->currentIndex());
  EXPECT_FALSE(w->m(5)->isChecked());
  EXPECT_EQ(w->imgj()->frameShape(), QFrame::NoFrame);
}

// The photo follows the line chosen in the list, by a click and by the arrows:
// the second player has none, the first his own back.
TEST_F(PhotosJox, LaPhotoSuitLaLigneChoisie) {
  jox* w = photos(fichephoto(image("dupont.png"), 2000, 2200, 0, 2500, 5500));
  ASSERT_FALSE(w->imgj()->pixmap().isNull());
  QTableView* v = w->g3()->vue();
  const auto cliquer = [v](int ligne) {
    // Grid lines count from 1 and model rows from 0.
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(ligne - 1, 0)).center());
  };
  const auto touches = [v](Qt::Key k) { return [v, k](int) { QTest::keyClick(v, k); }; };
  const struct {
    const char* quoi;
    std::function<void(int)> aller, revenir;
  } cas[] = {{"clic", cliquer, cliquer}, {"flèches", touches(Qt::Key_Down), touches(Qt::Key_Up)}};
  for (const auto& k : cas) {
    SCOPED_TRACE(k.quoi);
    v->setFocus();
    k.aller(2);
    EXPECT_EQ(w->leno()->text(), "MARTIN");
    EXPECT_TRUE(w->imgj()->pixmap().isNull());
    k.revenir(1);
    EXPECT_EQ(w->leno()->text(), "DUPONT");
    EXPECT_FALSE(w->imgj()->pixmap().isNull());
  }
}
