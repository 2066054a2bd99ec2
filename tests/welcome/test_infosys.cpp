// The system check: its thresholds, texts and lamps on given measures.
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "core/appli.h"
#include "welcome/infosys.h"

namespace {

using verifsysteme::Mesures;

// The lamp test spoils three fields of this set to raise faults, then passes the set unspoiled and
// expects all five lamps clear, so a value changed here must stay acceptable to each check.
Mesures bonnemachine() {
  Mesures m;
  m.bitsparpixel = 16;
  m.ecran = QSize(1024, 768);
  m.memoiretotale = uint64_t(2047.5 * 1024 * 1024);
  m.memoirelibre = uint64_t(1000.5 * 1024 * 1024);
  m.polices = {"Arial", "Courier New", "Times New Roman"};
  m.separateur = ",";
  return m;
}

TEST(VerifSysteme, SeuilsEtTextes) {
  struct Cas {
    int bits;
    bool valable;
    const char* texte;
  };
  // The count is two to the power of the bits: 32 bits give 4294967296, one more than a 32-bit
  // unsigned integer holds, while a double carries it exactly. Deeper is not better here, as 24
  // and 32 bits are refused just like 8.
  for (const Cas& c : {Cas{8, false, "256"}, Cas{15, true, "32768"}, Cas{16, true, "65536"},
                       Cas{24, false, "16777216"}, Cas{32, false, "4294967296"}}) {
    const double n = verifsysteme::couleurs(c.bits);
    EXPECT_EQ(verifsysteme::couleursvalables(n), c.valable) << c.bits;
    EXPECT_EQ(verifsysteme::textecouleurs(n), c.texte);
  }
  const auto mo = [](double x) { return uint64_t(x * 1024 * 1024); };
  // Totals round a half up: 14.5 gives 15, where half to even would give 14. The limit falls
  // between 14 and 15, so 13.9 fails. The used memory expected below matches the rounded figures,
  // 2048 - 1000 = 1048.
  EXPECT_EQ(verifsysteme::memoire(mo(14.5), 0).totale, 15);
  EXPECT_TRUE(verifsysteme::memoirevalable(verifsysteme::memoire(mo(14.5), 0)));
  EXPECT_FALSE(verifsysteme::memoirevalable(verifsysteme::memoire(mo(13.9), 0)));
  // Free memory rounded half to even.
  EXPECT_EQ(verifsysteme::textememoire(verifsysteme::memoire(mo(2047.5), mo(1000.5))),
            "2048 Mo,   Libre : 1000 Mo,  Occupée : 1048 Mo");
  EXPECT_EQ(verifsysteme::texteresolution(QSize(1024, 768)), "1024 x  768");
  EXPECT_EQ(verifsysteme::texteseparateur("."), "Le Point");
  EXPECT_EQ(verifsysteme::texteseparateur(","), "La Virgule");
  EXPECT_EQ(verifsysteme::texteseparateur(""), "La Virgule");
  EXPECT_FALSE(verifsysteme::policepresente({"times new roman"}, "Times New Roman")) << "exact names";
}

class Infosys : public Appli {};

TEST_F(Infosys, LampesVerdictEtActualiser) {
  infosys w;
  Mesures m = bonnemachine();
  m.bitsparpixel = 24;
  m.separateur = ".";
  m.polices = {"Courier New"};
  w.messag(m);
  EXPECT_TRUE(w.pasideal());
  EXPECT_EQ(w.lbr(2)->text(), "16777216");
  // Labels and lamps are numbered apart: label 4 shows the resolution and label 5 the separator,
  // yet lamp 4 is lit although this same resolution passes later.
  EXPECT_EQ(w.lbr(5)->text(), "Le Point");
  EXPECT_EQ(w.lbr(0)->text(), "Absent");
  EXPECT_EQ(w.lbr(1)->text(), "Présent");
  EXPECT_EQ(w.lbr(4)->text(), "1024 x  768");
  for (int i : {0, 2, 4}) EXPECT_TRUE(w.enpanne(i)) << i;
  for (int i : {1, 3}) EXPECT_FALSE(w.enpanne(i)) << i;
  EXPECT_TRUE(w.message()->text().startsWith("Votre configuration n'est pas idéale"));
  EXPECT_TRUE(w.message()->text().endsWith("Veuillez cliquer sur le bouton \"Informations\" svp."));
  EXPECT_TRUE(w.message()->alignment() & Qt::AlignLeft);
  EXPECT_TRUE(w.minu()->isActive());
  EXPECT_EQ(w.minu()->interval(), 400);
  EXPECT_FALSE(w.bt(0)->isEnabled());
  // The blink step is called directly, so the test need not wait 400 ms for the timer.
  w.clignoter();
  EXPECT_TRUE(w.im(2)->styleSheet().contains("black;")) << "black first";
  EXPECT_FALSE(w.im(1)->styleSheet().contains("background: black"));

  // The display changed, checked again: every lamp green, no blinking, the verdict centred.
  w.messag(bonnemachine());
  EXPECT_FALSE(w.pasideal());
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(w.enpanne(i)) << i;
  EXPECT_EQ(w.lbr(0)->text(), "Présent");
  EXPECT_FALSE(w.minu()->isActive());
  EXPECT_EQ(w.message()->text(), "\r\nVotre configuration est correcte pour utiliser pleinement BRALO-II.");
  EXPECT_TRUE(w.message()->alignment() & Qt::AlignHCenter);
}

}  // namespace
