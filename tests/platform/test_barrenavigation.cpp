// The bar whose change may ask or load: one change handled at a time, and a
// repeat that never steps from inside the handler.
#include <QSignalBlocker>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

#include "platform/ui/barrenavigation.h"
#include "support/flechebarre.h"

namespace {

struct BarreEssai {
  QWidget fenetre;
  BarreNavigation* barre = new BarreNavigation(Qt::Horizontal, &fenetre);
  std::vector<int> recus;
  int profondeur = 0, profondeurmaxi = 0;
  BarreEssai() {
    barre->setGeometry(10, 10, 200, 20);
    barre->setRange(1, 10);
    barre->setValue(5);
    fenetre.resize(220, 40);
    fenetre.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
  }
  // Connects `traiter`, run for each change handed over, and counts how deep the calls went.
  template <class F>
  void relier(F traiter) {
    QObject::connect(barre, &BarreNavigation::changement, &fenetre, [this, traiter](int v) {
      recus.push_back(v);
      profondeurmaxi = std::max(profondeurmaxi, ++profondeur);
      traiter(v);
      --profondeur;
    });
  }
};

}  // namespace

// A handler that puts its own bar back without a blocker (a range refused)
// gets that value once it has returned, never from inside itself.
TEST(BarreNavigation, LaValeurRemiseParLeTraitementArriveApresLui) {
  BarreEssai e;
  e.relier([&e](int v) {
    if (v > 7) e.barre->setValue(1);
  });
  e.barre->setValue(8);
  EXPECT_EQ(e.recus, (std::vector<int>{8, 1}));
  EXPECT_EQ(e.profondeurmaxi, 1);
  EXPECT_EQ(e.barre->value(), 1);
}

// The arrow held while the handler lets the event loop turn past the repeat's
// delay: no step from inside it, and the repeat stops there.
TEST(BarreNavigation, LaRepetitionNAvancePasPendantLeTraitement) {
  BarreEssai e;
  const GuetteRepetition guet(e.barre);
  e.relier([&](int) { ASSERT_TRUE(QTest::qWaitFor([&] { return guet.jouee(); }, 5000)); });
  appuyerbarre(e.barre);
  EXPECT_EQ(e.recus, (std::vector<int>{4}));
  EXPECT_FALSE(e.barre->enfoncee());
  EXPECT_FALSE(e.barre->repete());
  relacherbarre(e.barre);
  EXPECT_EQ(e.recus, (std::vector<int>{4}));
  EXPECT_EQ(e.barre->value(), 4);
}

// A change its window refuses goes back, untold, to the value the window shows:
// the one its handler last took, or one it set with the bar's signals blocked;
// an arrow's press ends there, so that no repeat steps on.
TEST(BarreNavigation, UnChangementRefuseRevientSansBruitALaValeurMontree) {
  BarreEssai e;
  bool refuser = false;
  e.relier([&](int) {
    if (refuser) e.barre->remettre();
  });
  e.barre->setValue(7);
  refuser = true;
  appuyerbarre(e.barre);
  EXPECT_EQ(e.barre->value(), 7);
  EXPECT_EQ(e.barre->sliderPosition(), 7);
  EXPECT_FALSE(e.barre->repete());
  relacherbarre(e.barre);
  {
    const QSignalBlocker bloque(e.barre);
    e.barre->setValue(3);
  }
  e.barre->setValue(9);
  EXPECT_EQ(e.barre->value(), 3);
  EXPECT_EQ(e.recus, (std::vector<int>{7, 6, 9}));
}
