// The championship window on the screens of a laptop and an older office
// computer: its frame, title bar included, over the free part of the screen,
// and its bottom frame's buttons clear of the totals.
#include <gtest/gtest.h>

#include "core/twips.h"
#include "jx_fixture.h"
#include "platform/ui/ecran.h"
#include "support/ecransimule.h"

TEST_F(FenetreJx, LeCadreEtSaBarreDeTitreTiennentDansLaPartieLibreDeLEcran) {
  struct Cas {
    const char* quoi;
    QSize ecran;
    QMargins panneaux;
  } const cas[] = {
      {"1280 x 800", {1280, 800}, {}},
      {"1024 x 768", {1024, 768}, {}},
      {"1024 x 768, a panel of 24 at the top", {1024, 768}, {0, 24, 0, 0}},
      {"1280 x 800, a panel of 40 at the bottom and a dock of 48 at the left", {1280, 800}, {48, 0, 0, 40}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    EcranSimule ecran(c.ecran, c.panneaux);
    ouvrir(sixequipes());
    jx* w = charger();
    ASSERT_NE(w, nullptr);
    ASSERT_FALSE(w->frameGeometry() == w->geometry()) << "the offscreen windows have a frame";
    const QRect libre = ui::zoneecran(w), cadre = w->frameGeometry();
    EXPECT_TRUE(libre.contains(cadre)) << cadre.x() << ", " << cadre.y() << " " << cadre.width() << " x " << cadre.height();
    EXPECT_EQ(cadre.topLeft(), libre.topLeft());
    EXPECT_EQ(cadre.width(), libre.width());
    EXPECT_EQ(cadre.height(), libre.height() - int(enpixels(70)));
    // The view buttons of the bottom frame stop short of the totals and their captions.
    for (int i = 0; i < 8; ++i) {
      const QWidget* b = w->fr()->findChild<QWidget*>(QStringLiteral("bt%1").arg(i));
      ASSERT_NE(b, nullptr);
      for (int k = 0; k < 3; ++k) {
        EXPECT_FALSE(b->geometry().intersects(w->nbu(k)->geometry())) << "bt" << i << " over nbu" << k;
        if (k < 2) {
          EXPECT_FALSE(b->geometry().intersects(w->eti(k)->geometry())) << "bt" << i << " over eti" << k;
        }
      }
    }
    G().codeappel = 934;  // closed as for the chooser: the next case opens the window again
    toutdecharger();
  }
}
