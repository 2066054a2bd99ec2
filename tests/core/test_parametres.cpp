// The championship parameters file: defaults by level, backup, copied-out values.
#include <QDir>
#include <gtest/gtest.h>

#include "socle/erreur.h"
#include "core/globales.h"
#include "socle/horloge.h"
#include "core/parametres.h"
#include "support/dossiertemp.h"
#include "support/ecrituresbrutes.h"
#include "support/panne.h"
#include "support/parametrespanne.h"
#include "support/repondeur.h"

namespace {

class Parametres : public ::testing::Test {
 protected:
  void SetUp() override {
    reinitialiserGlobales();
    G().repertoirecourant = d_.racine();
    horloge::fixerAujourdhui(QDate(2003, 12, 14));
  }
  void TearDown() override {
    horloge::fixerAujourdhui(std::nullopt);
    reinitialiserGlobales();
  }
  QByteArray para() const { return d_.lire("PARA.BRL"); }
  static QByteArray record(const QByteArray& fichier, int n) { return fichier.mid((n - 1) * 1136, 1136); }

  DossierTemp d_;
};

QByteArray latin1(const char* texte) { return QByteArray(texte); }

}  // namespace

TEST_F(Parametres, NouveauFichierAvecLesDefauts) {
  creerparametres(0);
  const QByteArray f = para();
  ASSERT_EQ(f.size(), 7952);
  // Record 1: I 100; I 100; I 780; I 0; B true; L 0x008080; T "Times New Roman"; I 28; B true; B false.
  EXPECT_EQ(f.left(53), hex("02 00 64 00 02 00 64 00 02 00 0C 03 02 00 00 00 0B 00 FF FF 03 00 80 80 00 00 08 00 0F 00") +
                            latin1("Times New Roman") + hex("02 00 1C 00 0B 00 FF FF"));
  // Record 2, slots 65 to 70, then nothing.
  EXPECT_EQ(f.mid(1136 + 266, 43), hex("03 00 08 00 00 80 02 00 0C 00 0B 00 FF FF 08 00 0F 00") + latin1("Times New Roman") +
                                       hex("03 00 05 00 00 80 0B 00 FF FF"));
  EXPECT_EQ(f.mid(1136 + 309, 1136 - 309), QByteArray(1136 - 309, '\0'));
  // Record 3: eight empty texts, then I 3; I 3.
  EXPECT_EQ(f.mid(2272, 40), hex("08 00 00 00").repeated(8) + hex("02 00 03 00 02 00 03 00"));
  // Record 4: slots 39 and 40 from 14/12/2003 as Doubles 73 and 11; slot 70 the revision stamp.
  EXPECT_EQ(f.mid(3408 + 196, 20), hex("05 00 00 00 00 00 00 40 52 40 05 00 00 00 00 00 00 00 26 40"));
  EXPECT_EQ(f.mid(3756, 20), hex("08 00 10 00") + latin1("R\xE9vision 7.0.100"));
  // Record 5: slot 0 not written (empty), then I 0; I 1; I 1; I 0; L 0xFF0000; T "Times".
  EXPECT_EQ(f.mid(4544, 33), hex("00 00 02 00 00 00 02 00 01 00 02 00 01 00 02 00 00 00 03 00 00 00 FF 00 08 00 05 00") +
                                 latin1("Times"));
  // Record 6: its typed form takes 448 bytes, the last an empty text.
  EXPECT_EQ(f.mid(5680, 28), hex("02 00 01 00 02 00 01 00 02 00 01 00 02 00 00 00 02 00 00 00 03 00 00 00 FF 00 08 00"));
  EXPECT_EQ(f.mid(5680 + 444, 4), hex("08 00 00 00"));
  EXPECT_EQ(f.mid(5680 + 448, 1136 - 448), QByteArray(1136 - 448, '\0'));
  // Record 7: T empty; T "+Points"; T "+Différence de buts".
  EXPECT_EQ(f.mid(6816, 38), hex("08 00 00 00 08 00 07 00") + latin1("+Points") + hex("08 00 13 00") +
                                 latin1("+Diff\xE9rence de buts"));

  // Left open on number 7 with record 1 in the buffer.
  EXPECT_TRUE(fichier(numero::para).estOuvert());
  EXPECT_EQ(G().enrpara[2], Valeur::entier(780));
  const ParaRec r7 = enregistrementparametres(7);
  EXPECT_TRUE(r7[70].estvide());
  EXPECT_EQ(r7[67], Valeur::entierlong(0x00FFFF));
  const ParaRec r5 = enregistrementparametres(5);
  EXPECT_TRUE(r5[0].estvide());
  EXPECT_FALSE(QFile::exists(d_.chemin("PARA.ANC")));
}

TEST_F(Parametres, NiveauZeroGardeLAncienFichier) {
  creerparametres(0);
  G().enrpara.memoireseule()[0] = Valeur::simple(555.0f);
  ecrireparametres();
  const QByteArray ancien = para();
  creerparametres(0);
  EXPECT_EQ(d_.lire("PARA.ANC"), ancien);
  EXPECT_EQ(para().left(4), hex("02 00 64 00"));
  EXPECT_EQ(G().enrpara[0], Valeur::entier(100));
}

TEST_F(Parametres, NiveauxCinqEtSixNeChangentQueLeurRecord) {
  for (int niveau : {5, 6}) {
    creerparametres(0);
    for (int n = 1; n <= 7; ++n)
      modifierparametres(n, [n](ParaRec& r) {
        r[0] = Valeur::texte(QString("marque %1").arg(n));
        r[1] = Valeur::entier(999);
      });
    const QByteArray avant = para();
    creerparametres(int16_t(niveau));
    const QByteArray apres = para();
    for (int n = 1; n <= 7; ++n)
      if (n != niveau) {
        EXPECT_EQ(record(apres, n), record(avant, n)) << "niveau " << niveau << ", record " << n;
      }
    EXPECT_EQ(G().enrpara[0], Valeur::texte("marque 1"));
    const ParaRec r = enregistrementparametres(niveau);
    if (niveau == 5) {
      EXPECT_EQ(r[0], Valeur::texte("marque 5"));  // not written: kept
      EXPECT_EQ(r[1], Valeur::entier(0));
    } else {
      EXPECT_EQ(r[0], Valeur::entier(1));
      EXPECT_EQ(r[1], Valeur::entier(1));
    }
  }
}

TEST_F(Parametres, ValeursCopieesALOuverture) {
  creerparametres(0);
  copierparametres();
  const std::array<int16_t, 18> officiel = {3, 3, 1, 1, 0, 0, 3, 3, 3, 3, 0, 0, 0, 0, 2, 2, 1, 1};
  const std::array<int16_t, 18> personnel = {4, 5, 2, 3, 0, 1, 3, 3, 3, 3, 0, 0, 0, 0, 2, 2, 1, 1};
  EXPECT_EQ(G().baremepoints, officiel);
  EXPECT_EQ(G().dureemitemps, 45);
  EXPECT_EQ(G().confrontdirecte, 0);
  EXPECT_TRUE(G().nompropre);
  EXPECT_EQ(G().nulsadmis, -1);  // draws allowed

  ParaRec r7 = enregistrementparametres(7);
  r7[38] = Valeur::entier(1);
  r7[69] = Valeur::entier(1);
  ecrireenregistrementparametres(7, r7);
  G().enrpara.memoireseule()[37] = Valeur::entier(0);
  G().enrpara.memoireseule()[60] = Valeur::simple(71.0f);
  ecrireparametres();
  copierparametres();
  EXPECT_EQ(G().baremepoints, personnel);
  EXPECT_EQ(G().nulsadmis, 0);
  EXPECT_EQ(G().dureemitemps, 35);
  EXPECT_FALSE(G().nompropre);
  EXPECT_EQ(G().enrpara[60], Valeur::simple(71.0f)) << "record 1 is back in the buffer";

  for (const Valeur& duree : {Valeur::texte("abc"), Valeur::entier(1), Valeur::entier(-90)}) {
    G().enrpara.memoireseule()[60] = duree;
    ecrireparametres();
    copierparametres();
    EXPECT_EQ(G().dureemitemps, 45) << duree.verstexte().toStdString();
  }
}

// A reset on a full disk (the file-size limit here: error 60), PARA.BRL and its former backup kept byte for byte, no scratch file.
TEST_F(Parametres, UnDisquePleinGardeLesParametresEtLeurCopie) {
  const QByteArray brl = QByteArray("parametres ").repeated(723).left(7952), anc = QByteArray(7952, 'A');
  d_.ecrire("PARA.BRL", brl);
  d_.ecrire("PARA.ANC", anc);
  {
    LimiteTaille limite(4096);
    try {
      creerparametres(0);
      FAIL();
    } catch (const ErreurExecution& e) {
      EXPECT_EQ(e.numero(), erreurs::tailleDepassee);
    }
  }
  EXPECT_EQ(para(), brl);
  EXPECT_EQ(d_.lire("PARA.ANC"), anc);
  EXPECT_EQ(QDir(d_.racine()).entryList(QDir::Files | QDir::Hidden).size(), 2);
  creerparametres(0);
  EXPECT_EQ(d_.lire("PARA.ANC"), brl);
  EXPECT_EQ(para().size(), 7952);
}

// Another record changed in a record of its own: written whole, never through
// the shared buffer; a full disk tells why and leaves file and buffer as they were.
TEST_F(Parametres, UnAutreRecordSeModifieHorsDuTamponPartage) {
  creerparametres(0);
  G().enrpara.memoireseule()[0] = Valeur::entier(55);  // record 1 as the program holds it
  const QByteArray record1 = panneparametres::record1();
  ASSERT_TRUE(modifierparametres(4, [](ParaRec& r) { r[35] = Valeur::entier(9); }));
  EXPECT_EQ(enregistrementparametres(4)[35], Valeur::entier(9));
  EXPECT_EQ(panneparametres::record1(), record1);
  const QByteArray avant = para();
  {
    RepondeurScripte r;
    r.message("La taille permise pour un fichier est dépassée.").message("La taille permise pour un fichier est dépassée.");
    LimiteTaille limite(4096);
    EXPECT_FALSE(modifierparametres(4, [](ParaRec& e) { e[35] = Valeur::entier(12); }));
    EXPECT_FALSE(modifierparametres(1, [](ParaRec& e) { e[0] = Valeur::entier(66); }));
  }
  EXPECT_EQ(para(), avant);
  EXPECT_EQ(panneparametres::record1(), record1);
  // Record 1 written: the buffer takes it.
  ASSERT_TRUE(modifierparametres(1, [](ParaRec& r) { r[0] = Valeur::entier(66); }));
  EXPECT_EQ(G().enrpara[0], Valeur::entier(66));
  EXPECT_EQ(record(para(), 1).left(4), hex("02 00 42 00"));
}
