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
#include <functional>

#include "core/fichieraleatoire.h"
#include "core/tempo.h"
#include "socle/ecritures.h"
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
        EXPECT_EQ(e.numero(), erreurs::tailleDepassee);
        EXPECT_EQ(erreurs::raison(e), "La taille permise pour un fichier est dépassée.");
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
    EXPECT_EQ(e.numero(), erreurs::cheminIntrouvable) << "the folder is missing: a path not found";
  }
}

// A rename refused (a folder holds the name) carries the system's reason: no
// file written over, the folder as it was, no scratch left.
TEST(EcritureSure, UnRenommageRefuseGardeSaRaison) {
  DossierTemp d;
  QDir().mkpath(d.chemin("Journees.V07"));
  d.ecrire("Journees.V07/garde", "g");
  try {
    ecrituresure::remplacer(d.chemin("Journees.V07"), "octets");
    FAIL();
  } catch (const ErreurExecution& e) {
    EXPECT_EQ(e.systeme(), EISDIR);
    EXPECT_EQ(e.numero(), erreurs::accesChemin);
    EXPECT_EQ(e.description(), d.chemin("Journees.V07"));
  }
  EXPECT_EQ(d.lire("Journees.V07/garde"), "g");
  EXPECT_EQ(fichiersecrituresure(d), 0);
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

// A file its reader keeps as it stands is copied whole beside it before the
// first write over it, whatever the write, and once a run.
TEST(EcritureSure, UnFichierGardeTelQuelEstCopieAvantSaPremiereEcriture) {
  auto lot = [](const QString& c, bool supprimer) {
    ecrituregroupee::Lot l(QFileInfo(c).absolutePath());
    if (supprimer) l.supprimer(QFileInfo(c).fileName());
    else l.remplacer(QFileInfo(c).fileName(), "neuf");
    l.valider();
  };
  struct Cas {
    const char* quoi;
    std::function<void(const QString& chemin)> ecrire;
  };
  const Cas cas[] = {
      {"remplacé", [](const QString& c) { ecrituresure::remplacer(c, "neuf"); }},
      {"un enregistrement écrit",
       [](const QString& c) {
         FichierAleatoire f;
         f.ouvrir(c, 4);
         f.ecrire(2, "neuf");
       }},
      {"un enregistrement écrit en place",
       [](const QString& c) {
         FichierAleatoire f;
         f.ouvrir(c, 4);
         f.ecrireenplace(true);
         f.ecrire(2, "neuf");
       }},
      {"remplacé par un lot", [&](const QString& c) { lot(c, false); }},
      {"supprimé par un lot", [&](const QString& c) { lot(c, true); }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    DossierTemp d;
    d.ecrire("JOURN01.BRL", "abcdefg");  // one whole record of 4 and a tail
    bool faite = true;
    EXPECT_EQ(ecrituresure::conserver(d.chemin("JOURN01.BRL"), &faite), "JOURN01.BRL.ANC");
    EXPECT_FALSE(faite);
    ecrituresure::remplacer(d.chemin("PARA.BRL"), "autre");
    EXPECT_FALSE(QFile::exists(d.chemin("JOURN01.BRL.ANC"))) << "no copy before a write over that file";
    c.ecrire(d.chemin("JOURN01.BRL"));
    EXPECT_EQ(d.lire("JOURN01.BRL.ANC"), "abcdefg");
    ecrituresure::remplacer(d.chemin("JOURN01.BRL"), "encore");
    EXPECT_EQ(d.lire("JOURN01.BRL.ANC"), "abcdefg") << "the copy is the file as it was";
    EXPECT_EQ(ecrituresure::conserver(d.chemin("JOURN01.BRL"), &faite), "JOURN01.BRL.ANC");
    EXPECT_TRUE(faite);
    EXPECT_EQ(QDir(d.racine()).entryList(QDir::Files | QDir::Hidden).size(), 3) << "one copy, no scratch left";
  }
}

// A copy's name that holds other bytes is never written over: the next one of
// its family is taken; one that holds these very bytes is the copy already.
TEST(EcritureSure, UneCopieDejaLaNestPasEcrasee) {
  DossierTemp d;
  d.ecrire("J01.BRL", "abcdefg");
  d.ecrire("J01.BRL.ANC", "plus ancien");
  bool faite = true;
  EXPECT_EQ(ecrituresure::conserver(d.chemin("J01.BRL"), &faite), "J01.BRL1.ANC");
  EXPECT_FALSE(faite);
  d.ecrire("J01.BRL1.ANC", "venu entre-temps");
  ecrituresure::remplacer(d.chemin("J01.BRL"), "neuf");
  EXPECT_EQ(d.lire("J01.BRL.ANC"), "plus ancien");
  EXPECT_EQ(d.lire("J01.BRL1.ANC"), "venu entre-temps");
  EXPECT_EQ(d.lire("J01.BRL2.ANC"), "abcdefg");

  d.ecrire("BUT01.BRL", "abcdefg");
  d.ecrire("BUT01.BRL.ANC", "abcdefg");
  EXPECT_EQ(ecrituresure::conserver(d.chemin("BUT01.BRL"), &faite), "BUT01.BRL.ANC");
  EXPECT_TRUE(faite);
}

// The copy cannot be made: the write does not happen.
TEST(EcritureSure, SansCopieLeFichierGardeTelQuelNEstPasEcrit) {
  DossierTemp d;
  d.ecrire("J01.BRL", QByteArray(6000, 'a'));
  ecrituresure::conserver(d.chemin("J01.BRL"));
  {
    LimiteTaille l(4096);
    EXPECT_THROW(ecrituresure::remplacer(d.chemin("J01.BRL"), "neuf"), ErreurExecution);
  }
  EXPECT_EQ(d.lire("J01.BRL"), QByteArray(6000, 'a'));
  EXPECT_FALSE(QFile::exists(d.chemin("J01.BRL.ANC")));
  ecrituresure::remplacer(d.chemin("J01.BRL"), "neuf");
  EXPECT_EQ(d.lire("J01.BRL.ANC"), QByteArray(6000, 'a')) << "promised still, made at the next write";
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
      {"another program's rewrite of the same bytes", "lu", dehors("lu"), true},
      {"an own save, then another program's rewrite of its bytes", "lu",
       [&](const QString& c) { ici("z")(c); dehors("z")(c); }, true},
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
    const Releve lu = releve(chemin);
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
      if (vu) { EXPECT_EQ(d.lire("CARRIERE.BRL"), *vu); }
      EXPECT_EQ(fichiersecrituresure(d), vu ? 1 : 0) << "no scratch left";
    }
  }
}

// The copy kept aside and the stamp of a save belong to the save that happens:
// one refused leaves no copy, and another copy's save landing right after the
// rename is never taken for this one's.
TEST(EcritureSure, LaCopieEtLEmpreinteSontCellesDeLaSauvegardeFaite) {
  DossierTemp d;
  const QString chemin = d.chemin("J01.BRL");
  d.ecrire("J01.BRL", "abcdefg");
  ecrituresure::conserver(chemin);
  const Releve lu = releve(chemin);
  ecrituredautrecopie(chemin, "autre copie");
  EXPECT_THROW(ecrituresure::remplacer(chemin, "neuf", &lu), ecrituresure::ModifieAilleurs);
  EXPECT_FALSE(QFile::exists(d.chemin("J01.BRL.ANC"))) << "refused: nothing kept aside";
  EXPECT_EQ(d.lire("J01.BRL"), "autre copie");
  ecrituresure::remplacer(chemin, "neuf");
  EXPECT_EQ(d.lire("J01.BRL.ANC"), "autre copie") << "made at the write, of the file it replaces";

  ecrituresure::apresrenommage = [](const QString& c) { ecrituredautrecopie(c, "entre le renommage et l'empreinte"); };
  Releve apres = releve(chemin);
  ecrituresure::remplacer(chemin, "ici", &apres);
  ecrituresure::apresrenommage = nullptr;
  const Releve laissee = *ecritures::laissee(chemin);
  EXPECT_THROW(ecrituresure::remplacer(chemin, "encore", &laissee), ecrituresure::ModifieAilleurs);
  EXPECT_EQ(d.lire("J01.BRL"), "entre le renommage et l'empreinte");
}

// The same for a save of several files in one change: no copy aside when it is
// refused, and each file stamped as this change left it.
TEST(EcritureSure, UnLotRefuseNeGardeRienEtChaqueFichierEstCeluiQuIlAEcrit) {
  DossierTemp d;
  d.ecrire("J01.BRL", "joueurs");
  d.ecrire("Photo01.BRL", "photos");
  ecrituresure::conserver(d.chemin("J01.BRL"));
  const Releve joueurs = releve(d.chemin("J01.BRL")), photos = releve(d.chemin("Photo01.BRL"));
  ecrituredautrecopie(d.chemin("Photo01.BRL"), "photos d'une autre copie");
  {
    ecrituregroupee::Lot lot(d.racine());
    lot.remplacer(QStringLiteral("J01.BRL"), "neuf", &joueurs);
    lot.remplacer(QStringLiteral("Photo01.BRL"), "neuves", &photos);
    EXPECT_THROW(lot.valider(), ecrituresure::ModifieAilleurs);
  }
  EXPECT_FALSE(QFile::exists(d.chemin("J01.BRL.ANC"))) << "refused: nothing kept aside";
  EXPECT_EQ(d.lire("J01.BRL"), "joueurs");

  ecrituresure::apresrenommage = [](const QString& c) {
    if (c.endsWith(QLatin1String("Photo01.BRL"))) ecrituredautrecopie(c, "entre le renommage et l'empreinte");
  };
  {
    const Releve photoslues = releve(d.chemin("Photo01.BRL"));
    ecrituregroupee::Lot lot(d.racine());
    lot.remplacer(QStringLiteral("J01.BRL"), "neuf", &joueurs);
    lot.remplacer(QStringLiteral("Photo01.BRL"), "neuves", &photoslues);
    lot.valider();
  }
  ecrituresure::apresrenommage = nullptr;
  EXPECT_EQ(d.lire("J01.BRL.ANC"), "joueurs");
  const Releve joueurslaisses = *ecritures::laissee(d.chemin("J01.BRL"));
  const Releve photoslaissees = *ecritures::laissee(d.chemin("Photo01.BRL"));
  EXPECT_NO_THROW(ecrituresure::remplacer(d.chemin("J01.BRL"), "encore", &joueurslaisses));
  EXPECT_THROW(ecrituresure::remplacer(d.chemin("Photo01.BRL"), "encore", &photoslaissees),
               ecrituresure::ModifieAilleurs);
  EXPECT_EQ(d.lire("Photo01.BRL"), "entre le renommage et l'empreinte");
}
