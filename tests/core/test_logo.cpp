// The welcome-screen file LOGO_.BRL: its default record and its opener.
#include <gtest/gtest.h>

#include "core/globales.h"
#include "core/logo.h"
#include "support/dossiertemp.h"
#include "support/ecrituresbrutes.h"
#include "support/repondeur.h"

namespace {

class Logo : public ::testing::Test {
 protected:
  DossierTemp appli;
  void SetUp() override {
    reinitialiserGlobales();
    G().dossierappli = appli.racine();
    G().dossierimages = QStringLiteral("/i/");
  }
  void TearDown() override { reinitialiserGlobales(); }
};

QByteArray texte(const QByteArray& t) {
  const char l[2] = {char(t.size()), 0};
  return QByteArray("\x08\x00", 2) + QByteArray(l, 2) + t;
}

}  // namespace

TEST_F(Logo, PremiereOuvertureEcritLeDessinParDefaut) {
  Ouvrlog(1);
  const QByteArray f = appli.lire("LOGO_.BRL");
  ASSERT_EQ(f.size(), 1120);
  // Slot 0 T "58.JPG"; slots 1, 2 Singles; 3 I 7080; 4 I 9450; 5 L 0x88B0C8; 6 the first picture.
  EXPECT_EQ(f.left(10), texte("58.JPG"));
  EXPECT_EQ(f.mid(10, 2), hex("04 00"));
  EXPECT_EQ(f.mid(22, 14), hex("02 00 A8 1B 02 00 EA 24 03 00 C8 B0 88 00"));
  EXPECT_EQ(f.mid(36, 24), texte("/i/coupe de foot.gif"));
  EXPECT_EQ(f.mid(80, 24), texte("Football Club de ???"));
  // Slots 44 and 45, the chart backgrounds, after 311 bytes of the slots before them.
  EXPECT_EQ(f.mid(311, 12), texte("11") + texte("15"));
  // Slot 59 shows the welcome screen; the last slot, 69, is I 0.
  EXPECT_EQ(G().enrlogo[59].versentier(), 1);
  EXPECT_EQ(G().enrlogo[69], Valeur::entier(0));
  EXPECT_EQ(G().enrlogo[46].verstexte().count("\r\n"), 2);
  EXPECT_EQ(intituleclub(), "Football Club de ???");
  EXPECT_TRUE(fichier(numero::logo).estOuvert());
}

TEST_F(Logo, LeMode1GardeLeDessinLeMode0LeRemplace) {
  Ouvrlog(1);
  G().enrlogo.memoireseule()[12] = Valeur::texte("US Bralo");
  ecrirelogo();
  Ouvrlog(1);
  EXPECT_EQ(intituleclub(), "US Bralo");
  Ouvrlog(0);
  EXPECT_EQ(intituleclub(), "Football Club de ???");
  EXPECT_EQ(appli.lire("LOGO_.BRL").mid(80, 24), texte("Football Club de ???"));
}

TEST_F(Logo, EnregistrementIllisibleSignaleEtGarde) {
  QByteArray f(1120, '\0');
  f[0] = char(0x63);  // an unknown type tag
  appli.ecrire("logo_.brl", f);
  G().enrlogo.memoireseule()[12] = Valeur::texte("avant");
  {
    RepondeurScripte r;
    r.message("\"Ouvrlog\" de Bralo");
    Ouvrlog(1);
  }
  EXPECT_EQ(intituleclub(), "avant");
  EXPECT_EQ(appli.lire("logo_.brl"), f) << "the file found in another case is read, not replaced";
}
