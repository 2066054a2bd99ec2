// A new user on a team with photos: a picture picked through the file
// dialog, moved and resized with the mouse, the printable card with the
// photo, the information panel, then a player copied and pasted into a team
// of another championship. With BRALO_CAPTURES set to a folder, each step's
// picture is written there.
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDrag>
#include <QDragEnterEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>

#include "core/boutonimage.h"
#include "socle/horloge.h"
#include "jox_fixture.h"
#include "platform/glisser/glisser.h"

namespace {

// One test walks a whole user session through two windows of the players card, with this helper
// recording the picture after each step. The first window chooses, moves and resizes the photo,
// shows the printable card and the information panel, then copies a player and closes. The second
// opens on another championship folder and pastes him, so the copy has to outlive its window.
// Checks alternate between what the widgets show and the fields of the players and photo files.
void capturecopie(QWidget* w, const char* nom) {
  const QImage image = w->grab().toImage();
  ASSERT_FALSE(image.isNull());
  const QByteArray captures = qgetenv("BRALO_CAPTURES");
  if (!captures.isEmpty()) image.save(QString::fromLocal8Bit(captures) + "/jox-photo-" + nom + ".png");
}

// A portrait: a face on a blue background.
QString portrait(const QString& chemin) {
  QImage im(120, 150, QImage::Format_RGB32);
  im.fill(QColor(70, 110, 170));
  QPainter p(&im);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(QColor(240, 200, 160));
  p.drawEllipse(30, 25, 60, 75);
  p.setBrush(QColor(200, 40, 40));
  p.drawRect(20, 110, 80, 40);
  p.end();
  im.save(chemin);
  return chemin;
}

}  // namespace

TEST_F(FenetreJox, UnePhotoPuisUnJoueurCopieDansUnAutreChampionnat) {
  horloge::fixerAujourdhui(QDate(2003, 3, 15));
  fixtures::Championnat c = equipes();
  const char* noms[] = {"LEROY", "MOREAU", "GIRARD", "ANDRE", "FOURNIER"};
  for (int k = 1; k <= 5; ++k) {
    c.joueur("NICE", k).nom = noms[k - 1];
    c.joueur("NICE", k).prenom = "Paul";
    // Both %1 take the same k, so k = 3 gives 03/03/1983; the leading 0 is right for a single
    // digit only.
    c.joueur("NICE", k).datenaissance = QString("0%1/03/198%1").arg(k);
  }
  c.joueur("NICE", 1).auclubdepuis = "2001";
  c.joueur("NICE", 1).ville = "Nice";
  c.joueur("NICE", 1).poste = "Gardien";
  ouvrir(c);
  fichierphotos("Photo01.BRL", {});
  const QString png = portrait(d.chemin("leroy.png"));
  jox* w = charger();
  w->g3()->SetActiveCell(1, 1);
  w->ouvr();
  QTest::mouseClick(w->lbop(2), Qt::LeftButton);
  {
    RepondeurScripte r;
    ui::Reponse choisi;
    choisi.texte = png;
    r.attendre({ui::Boite::FichierOuvrir, "", choisi, {}});
    w->m(0)->trigger();
  }
  ASSERT_FALSE(w->imgj()->pixmap().isNull());
  capturecopie(w, "1-choisie");

  // The launcher stands in for the drag loop: it hands the drag's data straight to the panel as an
  // enter, then a drop at (420, 120), before the press returns.
  glisser::fixerlanceur([w](QDrag* drag) {
    QDragEnterEvent entre(QPoint(420, 120), Qt::MoveAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w->cach(), &entre);
    QDropEvent e(QPoint(420, 120), Qt::MoveAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w->cach(), &e);
  });
  QTest::mousePress(w->imgj(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
  glisser::fixerlanceur(nullptr);
  QTest::mousePress(w->imgj(), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
  // A move has no button of its own; the held right button goes in the buttons argument, which is
  // what makes this a drag.
  QMouseEvent bouge(QEvent::MouseMove, QPointF(180, 220), w->imgj()->mapToGlobal(QPointF(180, 220)), Qt::NoButton,
                    Qt::RightButton, Qt::NoModifier);
  QApplication::sendEvent(w->imgj(), &bouge);
  QTest::mouseRelease(w->imgj(), Qt::RightButton, Qt::NoModifier, QPoint(180, 220));
  // Pixels are stored times 15. The picture was gripped at (20, 20) and dropped at (420, 120), so
  // its corner lands at 120 - 20 = 100 down and 420 - 20 = 400 across; the resize then gives 180
  // for the pointer's x.
  EXPECT_EQ(photo(1, 96), 100 * 15);
  EXPECT_EQ(photo(1, 98), 400 * 15);
  EXPECT_EQ(photo(1, 90), 180 * 15);
  capturecopie(w, "2-deplacee");

  w->bar(1)->trigger();
  w->chkimg()->click();
  EXPECT_TRUE(w->chkimg()->isChecked());
  capturecopie(w, "3-fiche");
  w->bti()->click();

  QTest::mouseClick(w->bt(4), Qt::LeftButton);
  EXPECT_EQ(w->lb(1)->text(), "5 joueurs sur 5 ont leur date de naissance inscrite.");
  capturecopie(w, "4-renseignements");
  w->qt(1)->click();

  QTest::mouseClick(w->bt(1), Qt::LeftButton);
  EXPECT_EQ(w->bt(1)->text(), "Coller le joueur");
  capturecopie(w, "5-joueur-copie");
  w->close();

  fixtures::Championnat autre({"PARIS", "BREST"});
  autre.journee(1, {{"PARIS", "BREST", "", ""}});
  autre.joueur("PARIS", 1).nom = "GIRARD";
  autre.joueur("PARIS", 80);
  const QString premier = dossier;
  dossier = d.chemin("Autre.~6K");
  QDir().mkpath(dossier);
  autre.ouvrir(dossier);
  G().nomequipe = "PARIS";
  chercherequipe();
  lireparametres();
  jox* x = charger();
  EXPECT_EQ(x->bt(1)->text(), "Coller le joueur");
  x->g3()->SetActiveCell(1, 2);
  x->ouvr();
  QTest::mouseClick(x->bt(1), Qt::LeftButton);
  EXPECT_EQ(champ(2, 0, 25), texte("LEROY", 25));
  EXPECT_EQ(fiche("Photo01.BRL", 2, 100).left(90), png.toLatin1().leftJustified(90, ' '));
  EXPECT_EQ(x->bt(1)->text(), "Copier le joueur");
  capturecopie(x, "6-joueur-colle");
  horloge::fixerAujourdhui(std::nullopt);
}
