// The match-day page settings in the parameters file: the bytes of record 6
// and of record 2's slots, the trimmed titles and the reset.
#include <gtest/gtest.h>

#include <QFile>

#include "core/globales.h"
#include "core/parametres.h"
#include "fixtures/championnat.h"
#include "gridservices/agenc_reglages.h"

namespace {

// PARA.BRL: seven records of 1136 bytes; record 6 starts at byte 5680.
constexpr int debutrecord6 = 5680, longueurpara = 1136;

// Gives each test a new championship on disk with its own PARA.BRL, which the tests compare byte
// by byte before and after a change to the settings.
class ReglagesAgenc : public fixtures::TestChampionnat {
 protected:
  void SetUp() override {
    fixtures::TestChampionnat::SetUp();
    fixtures::Championnat({"NICE", "LENS", "METZ", "BREST"}).ouvrir(d.racine());
    G().nomchamp = "Promotion 2002";
  }
  // Reads the whole file again at each call, so a change held only in memory does not show.
  QByteArray para() const {
    QFile f(d.chemin("PARA.BRL"));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
  }
  static QByteArray octets(const char* hex) { return QByteArray::fromHex(QByteArray(hex).replace(' ', "")); }
};

TEST_F(ReglagesAgenc, UneOptionNeChangeQueSesOctetsEtLesTaillesSontDesSingle) {
  const QByteArray neuf = para();
  EXPECT_EQ(neuf.mid(debutrecord6 + 12, 4), octets("02 00 00 00"));  // slot 3, affclassbut
  EXPECT_EQ(neuf.mid(debutrecord6 + 43, 4), octets("02 00 08 00"));  // slot 7, taillejour
  agencreglages::Reglages r;
  // Two calls fill the settings: the first reads the options, the block order and the position,
  // the second the styles and the titles.
  agencreglages::lireoptions(r);
  agencreglages::lirestyles(r);
  EXPECT_EQ(std::vector<bool>(r.options.begin(), r.options.end()),
            std::vector<bool>({true, true, true, false, false, false, true, false, false, false, false}));
  EXPECT_EQ(r.ordreblocs, 2);
  EXPECT_EQ(r.gauche, 300);
  EXPECT_EQ(r.haut, 500);
  // Blue is in the high byte and red in the low one, so (0, 0, 255) reads as 0xFF0000.
  EXPECT_EQ(r.echantillons[0].couleur, 0xFF0000u);  // (0, 0, 255)
  EXPECT_EQ(r.echantillons[1].police, "Times");
  EXPECT_TRUE(r.echantillons[1].gras);
  EXPECT_EQ(r.echantillons[7].couleur, 0xC0C000u);  // borders (0, 192, 192)
  EXPECT_EQ(r.echantillons[19].couleur, 0xFFFFC0u);
  EXPECT_EQ(r.titre1, "Promotion 2002");  // an empty first title shows the championship

  const Valeur premier = G().enrpara[0];  // record 1 is in the buffer
  r.options[3] = true;
  agencreglages::ecrireoption(r, 3);
  QByteArray attendu = neuf;
  // Only this slot may differ; the options are passed whole, but the number 3 picks what is
  // written.
  attendu.replace(debutrecord6 + 12, 4, octets("02 00 01 00"));
  EXPECT_EQ(para(), attendu);
  EXPECT_EQ(G().enrpara[0], premier);  // record 1 back in the buffer

  r.echantillons[0].taille = 9;
  r.titre2 = "  District  ";
  agencreglages::ecrirestyles(r);
  // A size is stored as a four-byte float, low byte first: 00 00 10 41 is 0x41100000, that is 9.
  // The slot grows from 4 to 6 bytes, and the size read back for sample 2 shows that the later
  // slots are still found.
  EXPECT_EQ(para().mid(debutrecord6 + 43, 6), octets("04 00 00 00 10 41"));
  agencreglages::Reglages relu;
  agencreglages::lirestyles(relu);
  EXPECT_EQ(relu.titre2, "District");
  EXPECT_EQ(relu.titre1, "Promotion 2002");  // stored as shown
  EXPECT_EQ(relu.echantillons[0].taille, 9);
  EXPECT_EQ(relu.echantillons[2].taille, 8);
}

TEST_F(ReglagesAgenc, LesOptionsDuRecord2SEcriventEnsembleEtLOrdreBascule) {
  agencreglages::Reglages r;
  agencreglages::lireoptions(r);
  r.options[7] = true;
  r.options[10] = true;
  // Option 6 is named, yet the changes to 7 and 10 are stored with it, because the options of
  // record 2 are written together.
  agencreglages::ecrireoption(r, 6);
  const ParaRec r2 = enregistrementparametres(2);
  EXPECT_EQ(r2[19].versentier(), 1);
  EXPECT_EQ(r2[20].versentier(), 1);
  EXPECT_EQ(r2[64].versentier(), 1);
  EXPECT_EQ(r2[63].versentier(), 0);
  // The new order comes back through the argument: a first toggle gives 1, a second returns to 2,
  // the order of a new championship.
  int16_t ordre = 0;
  EXPECT_TRUE(agencreglages::basculerordre(ordre));
  EXPECT_EQ(ordre, 1);
  EXPECT_TRUE(agencreglages::basculerordre(ordre));
  EXPECT_EQ(ordre, 2);
  agencreglages::ecrireposition(1234, 567);
  agencreglages::lireoptions(r);
  EXPECT_EQ(r.gauche, 1234);
  EXPECT_EQ(r.haut, 567);
}

TEST_F(ReglagesAgenc, LaReinitialisationLaisseLeRecord7) {
  const QByteArray neuf = para();
  agencreglages::Reglages r;
  agencreglages::lireoptions(r);
  agencreglages::lirestyles(r);
  r.options[6] = r.options[7] = r.options[8] = true;
  agencreglages::ecrireoption(r, 7);
  r.echantillons[4].couleur = 0x123456;
  r.titre1 = "Titre";
  agencreglages::ecrirestyles(r);
  // Record 7 is filled with a value of its own, and its bytes are kept to show that the reset does
  // not touch it. Record n starts at (n - 1) x 1136, so this one starts at 6816.
  ParaRec r7 = enregistrementparametres(7);
  r7[1] = Valeur::texte("+Victoires");
  ecrireenregistrementparametres(7, r7);
  const QByteArray record7 = para().mid(6 * longueurpara, longueurpara);

  agencreglages::reinitialiser();
  const QByteArray apres = para();
  // The changed colour and title must both be gone, since record 6 has to equal that of the new
  // file byte for byte.
  EXPECT_EQ(apres.mid(debutrecord6, longueurpara), neuf.mid(debutrecord6, longueurpara));
  EXPECT_EQ(apres.mid(6 * longueurpara, longueurpara), record7);
  const ParaRec r2 = enregistrementparametres(2);
  // Record 2 is checked by slot against 0, not against the new file.
  for (int slot : {19, 20, 21, 63, 64}) EXPECT_EQ(r2[slot].versentier(), 0) << slot;
}

}  // namespace
