// The one safe whole-file writer: the old file or the new one, never a cut one.
#include <QDir>
#include <QSaveFile>
#include <gtest/gtest.h>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "socle/ecrituresure.h"
#include "socle/erreur.h"
#include "support/dossiertemp.h"
#include "support/enfant.h"
#include "support/panne.h"

namespace {
int fichiersecrituresure(const DossierTemp& d) {
  return int(QDir(d.racine()).entryList(QDir::Files | QDir::Hidden | QDir::System).size());
}
}  // namespace

TEST(EcritureSure, UneEcritureCoupeeLaisseLAncienFichier) {
  DossierTemp d;
  ecrituresure::remplacer(d.chemin("PARA.BRL"), QByteArray(7952, 'A'));
  // Cut inside the buffer of a QSaveFile (4096) and beyond it (12000).
  for (rlim_t limite : {rlim_t(0), rlim_t(4096), rlim_t(12000)}) {
    SCOPED_TRACE(limite);
    {
      LimiteTaille l(limite);
      try {
        ecrituresure::remplacer(d.chemin("PARA.BRL"), QByteArray(16000, 'B'));
        FAIL();
      } catch (const ErreurExecution& e) {
        EXPECT_EQ(e.numero(), erreurs::disquePlein);
        EXPECT_EQ(ecrituresure::raison(e), "Le disque est plein.");
      }
    }
    EXPECT_EQ(d.lire("PARA.BRL"), QByteArray(7952, 'A'));
    EXPECT_EQ(fichiersecrituresure(d), 1);  // no scratch left
  }
  ecrituresure::remplacer(d.chemin("PARA.BRL"), QByteArray(16000, 'B'));
  EXPECT_EQ(d.lire("PARA.BRL"), QByteArray(16000, 'B'));
}

// The fault the writer exists for: under the same limit a bare QSaveFile says it succeeded.
TEST(EcritureSure, QSaveFileSeulAnnonceUnSucces) {
  DossierTemp d;
  d.ecrire("PARA.BRL", QByteArray(7952, 'A'));
  bool commit = false;
  {
    LimiteTaille l(4096);
    QSaveFile f(d.chemin("PARA.BRL"));
    f.open(QIODevice::WriteOnly);
    f.write(QByteArray(7952, 'B'));
    commit = f.commit();
  }
  if (commit) {
    EXPECT_NE(d.lire("PARA.BRL"), QByteArray(7952, 'B'));
  }
}

TEST(EcritureSure, GardeLesDroitsEtRefuseUnDossierAbsent) {
  DossierTemp d;
  d.ecrire("Liste.BRL", "ancien");
  const QByteArray chemin = QFile::encodeName(d.chemin("Liste.BRL"));
  ::chmod(chemin.constData(), 0640);
  ecrituresure::remplacer(d.chemin("Liste.BRL"), "nouveau");
  EXPECT_EQ(d.lire("Liste.BRL"), "nouveau");
  struct stat s {};
  ::stat(chemin.constData(), &s);
  EXPECT_EQ(s.st_mode & 0777, 0640u);
  try {
    ecrituresure::remplacer(d.chemin("manque/Liste.BRL"), "x");
    FAIL();
  } catch (const ErreurExecution& e) {
    EXPECT_EQ(e.numero(), erreurs::accesChemin);
  }
}

// A link in the folder is replaced by a regular file; its target is never written.
TEST(EcritureSure, UnLienEstRemplaceSansEcrireSaCible) {
  DossierTemp d, ailleurs;
  ailleurs.ecrire("cible", "hors du dossier");
  ASSERT_TRUE(QFile::link(ailleurs.chemin("cible"), d.chemin("CLASSEM.BRL")));
  ecrituresure::remplacer(d.chemin("CLASSEM.BRL"), "nouveau");
  EXPECT_EQ(ailleurs.lire("cible"), "hors du dossier");
  EXPECT_FALSE(QFileInfo(d.chemin("CLASSEM.BRL")).isSymLink());
  EXPECT_EQ(d.lire("CLASSEM.BRL"), "nouveau");
}

// Scratch files of killed saves: those of a process gone, or left for more than
// a day (the number may have gone to another process since), are removed, down
// to the depth asked; a fresh one of a running process is a save under way.
TEST(EcritureSure, LesBrouillonsMortsOuVieuxSontEnleves) {
  const pid_t mort = ::fork();
  if (mort == 0) ::_exit(0);
  ASSERT_GT(mort, 0);
  ASSERT_EQ(::waitpid(mort, nullptr, 0), mort);
  const pid_t vivant = ::getppid();
  ASSERT_EQ(::kill(vivant, 0), 0);
  struct Cas {
    const char* quoi;
    QString nom;
    int jours;  // age of the file
    bool garde;
  };
  const QString sous = QStringLiteral("club&~/seniors~/");
  const Cas cas[] = {
      {"processus fini", QStringLiteral(".brouillon-%1-a1b2c3").arg(mort), 0, false},
      {"ce processus", QStringLiteral(".brouillon-%1-a1b2c3").arg(::getpid()), 0, false},
      {"processus vivant, frais", QStringLiteral(".brouillon-%1-d4e5f6").arg(vivant), 0, true},
      {"processus vivant, de plus d'un jour", QStringLiteral(".brouillon-%1-g7h8i9").arg(vivant), 2, false},
      {"sans numero", QStringLiteral(".brouillon-XYZ"), 0, false},
      {"deux niveaux plus bas, vieux", sous + QStringLiteral(".brouillon-%1-j1k2l3").arg(vivant), 2, false},
      {"deux niveaux plus bas, frais", sous + QStringLiteral(".brouillon-%1-m4n5o6").arg(vivant), 0, true},
      {"pas un brouillon", QStringLiteral("brouillon-%1-a1b2c3").arg(mort), 0, true},
  };
  DossierTemp d;
  QDir().mkpath(d.chemin(sous));
  for (const Cas& c : cas) {
    d.ecrire(c.nom, "coupé");
    QFile f(d.chemin(c.nom));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addDays(-c.jours), QFileDevice::FileModificationTime));
  }
  ecrituresure::enleverbrouillons(d.racine(), 1);
  EXPECT_TRUE(QFileInfo::exists(d.chemin(cas[5].nom))) << "below the depth asked";
  ecrituresure::enleverbrouillons(d.racine(), 2);
  for (const Cas& c : cas) EXPECT_EQ(QFileInfo::exists(d.chemin(c.nom)), c.garde) << c.quoi;
}

// Given the file as a window read it, the writer replaces it only when nothing
// but this process changed it since; otherwise nothing is written.
TEST(EcritureSure, LeFichierModifieAilleursDepuisSaLectureNEstPasRemplace) {
  struct Cas {
    const char* quoi;
    QByteArray avant;  // empty: no file when read
    std::function<void(const QString&)> entretemps;
    bool remplace;
  };
  auto dehors = [](const QByteArray& b) { return [b](const QString& c) { ecrituredautrecopie(c, b); }; };
  auto enplace = [](const QString& c) {  // another program writing into the file itself
    QFile f(c);
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("+");
  };
  auto ici = [](const QByteArray& b) { return [b](const QString& c) { ecrituresure::remplacer(c, b); }; };
  const std::vector<Cas> cas = {
      {"nothing in between", "lu", [](const QString&) {}, true},
      {"this process's own save in between", "lu", ici("ici"), true},
      {"two own saves", "lu", [&](const QString& c) { ici("un")(c); ici("deux!")(c); }, true},
      {"another program's write of the same size", "lu", dehors("xy"), false},
      {"another program's write, then an own save", "lu", [&](const QString& c) { dehors("xy")(c); ici("z")(c); }, true},
      {"an own save, then another program's write", "lu", [&](const QString& c) { ici("z")(c); dehors("xy")(c); }, false},
      {"another program's write in place", "lu", enplace, false},
      {"removed by another program", "lu", [](const QString& c) { QFile::remove(c); }, false},
      {"missing, then made empty", "", dehors(""), true},
      {"missing, then written by another program", "", dehors("xy"), false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    DossierTemp d;
    const QString chemin = d.chemin("CARRIERE.BRL");
    if (!c.avant.isEmpty()) d.ecrire("CARRIERE.BRL", c.avant);
    const std::optional<Empreinte> lu = empreintefichier(chemin);
    c.entretemps(chemin);
    const std::optional<QByteArray> vu =
        QFileInfo::exists(chemin) ? std::optional<QByteArray>(d.lire("CARRIERE.BRL")) : std::nullopt;
    try {
      ecrituresure::remplacer(chemin, "nouveau", &lu);
      EXPECT_TRUE(c.remplace);
      EXPECT_EQ(d.lire("CARRIERE.BRL"), "nouveau");
    } catch (const ecrituresure::ModifieAilleurs& e) {
      EXPECT_FALSE(c.remplace);
      EXPECT_EQ(e.chemin(), chemin);
      EXPECT_EQ(QFileInfo::exists(chemin), vu.has_value());
      if (vu) EXPECT_EQ(d.lire("CARRIERE.BRL"), *vu);
      EXPECT_EQ(fichiersecrituresure(d), vu ? 1 : 0) << "no scratch left";
    }
  }
}
