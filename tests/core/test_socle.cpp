// The base layers: Windows-1252 texts, fixed-number record files, the dialog service.
#include <QBuffer>
#include <gtest/gtest.h>

#include "core/ansi.h"
#include "core/erreur.h"
#include "core/fichieraleatoire.h"
#include "core/globales.h"
#include "core/journees.h"
#include "platform/ui/dialogues.h"
#include "support/dossiertemp.h"
#include "support/panne.h"
#include "support/repondeur.h"

TEST(Ansi, CodePageAllerRetour) {
  const QString t = QStringLiteral("Révision €œŸ àéù");
  bool ok = false;
  const QByteArray b = ansi::encoder(t, &ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(b, hex("52 E9 76 69 73 69 6F 6E 20 80 9C 9F 20 E0 E9 F9"));
  EXPECT_EQ(ansi::decoder(b), t);
  ansi::encoder(QStringLiteral("α"), &ok);
  EXPECT_FALSE(ok);
}

TEST(Ansi, ChampCoupeEtComplete) {
  char champ[6];
  ansi::ecrireChamp(champ, 6, QStringLiteral("ab"));
  EXPECT_EQ(QByteArray(champ, 6), QByteArray("ab    "));
  ansi::ecrireChamp(champ, 6, QStringLiteral("abcdefgh"));
  EXPECT_EQ(QByteArray(champ, 6), QByteArray("abcdef"));
}

TEST(FichierAleatoire, LectureAuDelaEtEcritureQuiEtend) {
  DossierTemp d;
  FichierAleatoire f;
  f.ouvrir(d.chemin("X.BRL"), 4);
  char t[4] = {'a', 'b', 'c', 'd'};
  f.ecrire(3, t);
  EXPECT_EQ(d.lire("X.BRL"), QByteArray(8, '\0') + "abcd");
  char r[4] = {1, 1, 1, 1};
  f.lire(5, r);
  EXPECT_EQ(QByteArray(r, 4), QByteArray(4, '\0'));
  EXPECT_EQ(f.nombreEnregistrements(), 3);
}

TEST(FichierAleatoire, LectureSeuleNeCreeRien) {
  DossierTemp d;
  FichierAleatoire f;
  try {
    f.ouvrirLecture(d.chemin("ABSENT.BRL"), 10);
    FAIL();
  } catch (const ErreurExecution& e) {
    EXPECT_EQ(e.numero(), 53);
  }
  EXPECT_FALSE(QFile::exists(d.chemin("ABSENT.BRL")));
}

// N swept across the boundary of the second record: a short write is error 61.
TEST(FichierAleatoire, EcritureCourteEstUneErreur) {
  for (qint64 n : {3, 4, 5, 7, 8, 9}) {
    SCOPED_TRACE(n);
    FichierAleatoire f;
    auto a = std::make_unique<AppareilPanne>(n);
    a->open(QIODevice::ReadWrite | QIODevice::Unbuffered);
    f.ouvrirSur(std::move(a), 4);
    const char t[8] = {};
    int ecrits = 0;
    try {
      for (; ecrits < 2; ++ecrits) f.ecrire(ecrits + 1, t);
    } catch (const ErreurExecution& e) {
      EXPECT_EQ(e.numero(), 61);
    }
    EXPECT_EQ(ecrits, int(std::min<qint64>(n / 4, 2)));
  }
}

TEST(Journees, OuvrirJourneeBorneLeNumero) {
  DossierTemp d;
  reinitialiserGlobales();
  G().repertoirecourant = d.racine();
  G().nbjournees = 10;
  for (int j : {12, 0}) {
    G().journee = int16_t(j);
    ouvrirjournee();
    EXPECT_EQ(G().journee, j == 12 ? 10 : 1);
  }
  EXPECT_TRUE(QFile::exists(d.chemin("JOURN10.BRL")));
  EXPECT_TRUE(QFile::exists(d.chemin("JOURN01.BRL")));
  compterjournees(1);
  EXPECT_EQ(G().nbjournees, 2);
  reinitialiserGlobales();
}

TEST(Dialogues, LeRepondeurRepondDansLOrdre) {
  RepondeurScripte r;
  r.message("Voulez-vous", ui::reponse::Oui).saisie("Nom", "Dupont");
  EXPECT_EQ(ui::msgbox("Voulez-vous les enregistrer ?", ui::style::OuiNon, "Enregistrer"), ui::reponse::Oui);
  EXPECT_EQ(ui::inputbox("Nom ?"), "Dupont");
  ASSERT_EQ(r.vues.size(), 2u);
  EXPECT_EQ(r.vues[0].titre, "Enregistrer");
}
