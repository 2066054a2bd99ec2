// The one safe whole-file writer: the old file or the new one, never a cut one.
#include <QDir>
#include <QSaveFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "socle/ecrituresure.h"
#include "socle/erreur.h"
#include "support/dossiertemp.h"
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
