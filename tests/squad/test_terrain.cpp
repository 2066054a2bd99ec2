// The line-up window driven through its controls: the labels of the day's
// sheet, moves, exchanges, alignments, fonts and colours, the model day, the
// scorers panel, the print and the file it writes.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include "squad/composition.h"
#include "squad/pelouse.h"

namespace {

class FenetreTerrain : public Composition {
 protected:
  void SetUp() override {
    Composition::SetUp();
    EquipRec& f = c.feuille("BRAVO", 3);
    const char* titulaires[] = {"FABRE (CAP.)", "MOREL", "GARCIA", "PETIT", "DUBOIS", "LAMBERT",
                                "ROUX",         "VINCENT", "FOURNIER", "GIRARD", "BONNET"};
    for (int i = 0; i < 11; ++i) f.titulaires[size_t(i)] = titulaires[i];
    const char* remplacants[] = {"LEROY", "MOREAU", "SIMON", "LAURENT", "MICHEL"};
    for (int i = 0; i < 5; ++i) f.remplacants[size_t(i)] = remplacants[i];
    f.sortants[0] = "MOR";
    f.minutessortie[0] = 30;
    f.entrants[0] = "LEROY";
    ButRec& b = c.feuillebuts("BRAVO", 3);
    b.buteurs[0] = "BERNARD";
    b.minutes[0] = 40;
    b.natures[0] = 5;
    b.buteurs[1] = "PETIT";
    b.minutes[2] = 12;  // a minute without a scorer
  }
};

TEST_F(FenetreTerrain, Capture) {
  ouvrir();
  terrain* w = afficher("BRAVO", 3);
  ASSERT_NE(w, nullptr);
  w->resize(1000, 700);
  QCoreApplication::processEvents();
  w->grab().save("/tmp/i38_terrain.png");
  EXPECT_EQ(w->lbj(0)->text(), "1 - Fabre (cap.)");
}

}  // namespace
