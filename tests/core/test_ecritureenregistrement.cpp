// A record write that cannot tear: killed at any moment or stopped by a full
// disk, a record file holds each record whole old or whole new, and the
// numbers open on it read what was written.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <random>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/globales.h"
#include "socle/ecrituresure.h"
#include "socle/erreur.h"
#include "support/dossiertemp.h"
#include "support/panne.h"

namespace {

// The record files a user types into, at the size a full season gives them.
struct Sorte {
  const char* nom;
  int numero;
  const char* fichier;
  int longueur;
  int nombre;
};
const Sorte sortes[] = {
    {"feuille de match", numero::equip, "EQUIP01.BRL", 4573, 46},
    {"joueurs", numero::joueurs, "J01.BRL", 1156, 80},
    {"buteurs", numero::buts, "BUT01.BRL", 2431, 46},
    {"photos", numero::photos, "Photo01.BRL", 100, 81},
    {"tableau d'honneur", numero::honneur, "Honneur01.BRL", 242, 30},
    {"composition", numero::compo, "Compo01.BRL", 800, 47},
};

// Record r of a version: its number and the version in every byte, so that a
// mix of two versions or two records is seen.
QByteArray enregistrement(int longueur, int r, char version) {
  QByteArray b(longueur, version);
  for (int i = 0; i < longueur; i += 7) b[i] = char(r);
  return b;
}

QByteArray fichierentier(const Sorte& s, char version) {
  QByteArray b;
  for (int r = 1; r <= s.nombre; ++r) b += enregistrement(s.longueur, r, version);
  return b;
}

int brouillons(const DossierTemp& d) {
  return int(QDir(d.racine()).entryList({".brouillon-*"}, QDir::Files | QDir::Hidden).size());
}

class EcritureEnregistrement : public ::testing::Test {
 protected:
  void SetUp() override {
    reinitialiserGlobales();
    G().repertoirecourant = d.racine();
  }
  void TearDown() override { reinitialiserGlobales(); }
  DossierTemp d;
};

// Killed while it rewrites records 1-3 again and again: every record is whole,
// old or new, and the others are untouched. BRALO_TUEES sets the number of kills.
TEST_F(EcritureEnregistrement, UneEcritureTueeLaisseChaqueEnregistrementEntier) {
  const int tuees = qEnvironmentVariableIsSet("BRALO_TUEES") ? qEnvironmentVariableIntValue("BRALO_TUEES") : 40;
  for (const Sorte& s : sortes) {
    SCOPED_TRACE(s.nom);
    const QByteArray depart = fichierentier(s, 'a');
    d.ecrire(s.fichier, depart);
    const QString chemin = d.chemin(s.fichier);
    auto tour = [&] {
      for (char v : {'n', 'a'})
        for (int r = 1; r <= 3; ++r) fichier(s.numero).ecrire(r, enregistrement(s.longueur, r, v).constData());
    };
    // Kills spread over the time two saves take here (a round is six).
    fichier(s.numero).ouvrir(chemin, s.longueur);
    QElapsedTimer duree;
    duree.start();
    tour();
    const int micro = int(std::max<qint64>(duree.nsecsElapsed() / 1000, 200));
    fichier(s.numero).fermer();
    std::mt19937 hasard(17);
    std::uniform_int_distribution<int> delai(0, micro / 3);
    int melanges = 0, nouveaux = 0, coupees = 0;
    for (int essai = 0; essai < tuees; ++essai) {
      const pid_t enfant = fork();
      ASSERT_GE(enfant, 0);
      if (enfant == 0) {
        try {
          fichier(s.numero).ouvrir(chemin, s.longueur);
          for (;;) tour();
        } catch (...) {
        }
        _exit(1);
      }
      usleep(useconds_t(delai(hasard)));
      kill(enfant, SIGKILL);
      int etat = 0;
      waitpid(enfant, &etat, 0);
      ASSERT_TRUE(WIFSIGNALED(etat)) << "the writing child stopped by itself";
      const QByteArray lu = d.lire(s.fichier);
      ASSERT_EQ(lu.size(), depart.size());
      // A scratch file left: killed inside a save; the next opening removes it.
      if (brouillons(d) > 0) ++coupees;
      ecrituresure::enleverbrouillons(d.racine());
      EXPECT_EQ(brouillons(d), 0);
      for (int r = 1; r <= s.nombre; ++r) {
        const QByteArray e = lu.mid(qsizetype(r - 1) * s.longueur, s.longueur);
        const bool ancien = e == enregistrement(s.longueur, r, 'a');
        const bool nouveau = r <= 3 && e == enregistrement(s.longueur, r, 'n');
        if (!ancien && !nouveau) ++melanges;
        if (nouveau) ++nouveaux;
      }
    }
    EXPECT_EQ(melanges, 0);
    if (tuees > 40)
      std::printf("%s : %d tuées, %d au milieu d'une écriture, %d enregistrements mélangés, %d nouveaux\n", s.nom,
                  tuees, coupees, melanges, nouveaux);
  }
}

// A full disk during a record write, the medium refusing it halfway through
// the record: error 61 and the file byte for byte as it was, a record inside
// the file or past its end (a short file), whether the file is rewritten or
// written in place.
TEST_F(EcritureEnregistrement, UnDisquePleinLaisseLeFichierIntact) {
  const Sorte& s = sortes[0];
  struct Cas {
    const char* quoi;
    int taille;  // of the file before the write
    int n;       // the record written
    bool enplace;
  };
  const Cas cas[] = {
      {"dedans", 3 * 4573, 2, false},
      {"le premier", 3 * 4573, 1, false},
      {"au-dela d'un fichier court", 3000, 2, false},
      {"loin au-dela", 3000, 5, false},
      {"sur place au-dela", 3000, 2, true},
      {"sur place loin au-dela", 3000, 5, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    const QByteArray avant = fichierentier(s, 'a').left(c.taille);
    d.ecrire(s.fichier, avant);
    FichierAleatoire& f = fichier(s.numero);
    f.ecrireenplace(c.enplace);
    f.ouvrir(d.chemin(s.fichier), s.longueur);
    {
      LimiteTaille limite(rlim_t(c.n - 1) * s.longueur + s.longueur / 2);
      try {
        f.ecrire(c.n, enregistrement(s.longueur, c.n, 'n').constData());
        ADD_FAILURE() << "written";
      } catch (const ErreurExecution& e) {
        EXPECT_EQ(e.numero(), erreurs::tailleDepassee);
        EXPECT_EQ(QFileInfo(e.description()).fileName(), s.fichier);
        EXPECT_EQ(erreurs::raison(e), "La taille permise pour un fichier est dépassée.");
      }
    }
    EXPECT_EQ(d.lire(s.fichier), avant);
    EXPECT_EQ(f.taille(), avant.size());
    EXPECT_EQ(brouillons(d), 0);
    // With room the same write goes through.
    f.ecrire(c.n, enregistrement(s.longueur, c.n, 'n').constData());
    const qsizetype pos = qsizetype(c.n - 1) * s.longueur;
    QByteArray attendu = avant;
    if (attendu.size() < pos) attendu.resize(pos, '\0');  // a gap reads as zeros
    attendu.replace(pos, s.longueur, enregistrement(s.longueur, c.n, 'n'));
    EXPECT_EQ(d.lire(s.fichier), attendu);
    f.fermer();
    f.ecrireenplace(false);
  }
}

// Every number and reader open on the file, even through a link of the folder,
// reads the written record at once; a number on another file is left alone.
TEST_F(EcritureEnregistrement, LesAutresOuverturesLisentLEcriture) {
  d.ecrire("EQUIP01.BRL", QByteArray(2 * 8, 'a'));
  d.ecrire("EQUIP02.BRL", QByteArray(2 * 8, 'b'));
  ASSERT_TRUE(QFile::link(d.chemin("EQUIP01.BRL"), d.chemin("LIEN.BRL")));
  fichier(numero::equip).ouvrir(d.chemin("EQUIP01.BRL"), 8);
  fichier(numero::divers).ouvrirLecture(d.chemin("EQUIP01.BRL"), 8);
  fichier(numero::buts).ouvrir(d.chemin("EQUIP02.BRL"), 8);
  FichierAleatoire lecteur, lien;
  lecteur.ouvrirLecture(d.chemin("EQUIP01.BRL"), 8);
  lien.ouvrir(d.chemin("LIEN.BRL"), 8);
  char lu[8];
  auto record2 = [&](FichierAleatoire& f) {
    f.lire(2, lu);
    return QByteArray(lu, 8);
  };
  lien.ecrire(2, "12345678");
  EXPECT_TRUE(QFileInfo(d.chemin("LIEN.BRL")).isSymLink());
  EXPECT_EQ(d.lire("EQUIP01.BRL"), QByteArray(8, 'a') + "12345678");
  fichier(numero::equip).ecrire(3, "ABCDEFGH");
  for (FichierAleatoire* f : {&fichier(numero::equip), &fichier(numero::divers), &lecteur, &lien}) {
    EXPECT_EQ(record2(*f), "12345678");
    EXPECT_EQ(f->nombreEnregistrements(), 3);
  }
  try {
    fichier(numero::divers).ecrire(1, "zzzzzzzz");
    ADD_FAILURE() << "written through a read-only opening";
  } catch (const ErreurExecution& e) {
    EXPECT_EQ(e.numero(), erreurs::permissionRefusee);
  }
  EXPECT_EQ(record2(fichier(numero::buts)), QByteArray(8, 'b'));
  EXPECT_TRUE(fichier(numero::buts).estOuvert());
  // CLASSEM.BRL and TEMPO are written in place: their descriptor stays on the same file.
  EXPECT_TRUE(fichier(numero::classem).enplace());
  EXPECT_TRUE(fichier(numero::tempo).enplace());
  EXPECT_FALSE(fichier(numero::equip).enplace());
}

}  // namespace
