// The players file created with its blank records, and the numbers of the card.
#include <gtest/gtest.h>

#include <QFile>

#include "socle/erreur.h"
#include "core/fichiersdonnees.h"
#include "core/globales.h"
#include "players/fichejoueurs.h"
#include "support/dossiertemp.h"

TEST(FichierJoueurs, UnNouveauFichierTient80FichesVierges) {
  reinitialiserGlobales();
  DossierTemp d;
  G().repertoirecourant = d.racine();
  creerjoueurs(7);
  QFile f(d.chemin("J07.BRL"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray b = f.readAll();
  ASSERT_EQ(b.size(), 92480);
  // Texts blank, numbers 0: reserve1 and reserve2 at 1099 (10 bytes), dossard at 1119, 1146 to 1155.
  QByteArray vierge(1156, ' ');
  for (auto [o, l] : {std::pair{1099, 10}, {1119, 2}, {1146, 10}}) vierge.replace(o, l, QByteArray(l, '\0'));
  for (int n = 0; n < 80; ++n) EXPECT_EQ(b.mid(n * 1156, 1156), vierge) << n + 1;
  EXPECT_TRUE(fichier(numero::joueurs).estOuvert());
  // Blanking through number 5 gives the same record.
  G().enrjoueurs.nom = "DUPONT";
  G().enrjoueurs.reserve1 = 5;
  viderjoueurs(3, 3);
  fichier(numero::joueurs).fermer();
  f.seek(0);
  EXPECT_EQ(f.readAll().mid(2 * 1156, 1156), vierge);
  reinitialiserGlobales();
}

TEST(FichierJoueurs, LesNombresDeLaCarte) {
  const std::pair<const char*, int> cas[] = {{"12b", 12}, {"abc", 0}, {"", 0}, {" 7 ", 7},
                                             {"2.5", 2},  {"3.5", 4}, {"-4", -4}, {"32767", 32767}};
  for (auto [t, v] : cas) EXPECT_EQ(fichejoueurs::nombresaisi(t), v) << t;
  EXPECT_THROW(fichejoueurs::nombresaisi("40000"), ErreurExecution);
}
