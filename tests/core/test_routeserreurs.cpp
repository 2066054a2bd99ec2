// One cause, one number, whatever road meets it: a record file opened and
// written, one only read, a whole file replaced, a grid file read and written,
// a workbook read. Each road is taken as the program takes it, on real paths
// the system refuses, with the rights of an ordinary user.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <array>
#include <cerrno>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "core/fichieraleatoire.h"
#include "core/tempo.h"
#include "platform/grille/fichiergrille.h"
#include "platform/grille/grille.h"
#include "platform/grille/lectureclasseur.h"
#include "socle/ecrituresure.h"
#include "socle/erreur.h"
#include "support/dossiertemp.h"
#include "support/panne.h"
#include "support/sansdroits.h"

// A namespace of its own: the tests of a folder are compiled in batches.
namespace routeserreurs {

// The roads, in the table's column order.
enum Route { enregistrement, lectureseule, remplacement, groupe, grillelue, grilleecrite, classeur, nbroutes };
const char* const nomsroutes[nbroutes] = {"FichierAleatoire::ouvrir + ecrire", "FichierAleatoire::ouvrirLecture",
                                          "ecrituresure::remplacer", "ecrituregroupee::Lot",
                                          "fichiergrille::charger",
                                          "fichiergrille::enregistrer", "lireFeuilleClasseur"};
constexpr int longueur = 10;
constexpr int pasunrefus = -1;  // read, but not what the road reads (no grid, no workbook): no refusal of the system

// What a road gave: its error's number (0 none) and, for a write, its words.
struct Issue {
  int numero = 0;
  QString mots;
};

Issue prendre(Route route, const QString& chemin) {
  Issue r;
  auto piege = [&r](const std::function<void()>& f) {
    try {
      f();
    } catch (const ErreurExecution& e) {
      r = {e.numero(), erreurs::raison(e)};
    }
  };
  switch (route) {
    case enregistrement:
      piege([&] {
        FichierAleatoire f;
        f.ouvrir(chemin, longueur);
        f.ecrire(1, "0123456789");
      });
      break;
    case lectureseule:
      piege([&] {
        FichierAleatoire f;
        f.ouvrirLecture(chemin, longueur);
        char tampon[longueur];
        f.lire(1, tampon);
      });
      break;
    case remplacement: piege([&] { ecrituresure::remplacer(chemin, QByteArray(100, 'N')); }); break;
    case groupe:
      piege([&] {
        ecrituregroupee::Lot lot(QFileInfo(chemin).path());
        lot.remplacer(QFileInfo(chemin).fileName(), QByteArray(100, 'G'));
        lot.valider();
      });
      break;
    case grillelue: {
      Grille g;
      int numero = 0;
      switch (fichiergrille::charger(g, chemin, &numero)) {
        case fichiergrille::Lecture::lue: break;
        case fichiergrille::Lecture::absent: r.numero = erreurs::fichierIntrouvable; break;
        case fichiergrille::Lecture::refusee: r.numero = numero; break;
        default: r.numero = pasunrefus;
      }
      break;
    }
    case grilleecrite: {
      Grille g;
      g.setMaxRows(2);
      g.setMaxCols(2);
      g.SetText(1, 1, QStringLiteral("x"));
      QString raison;
      // The number of a failed save is not kept: its words are what the user reads.
      if (!fichiergrille::enregistrer(g, chemin, &raison)) r = {-2, raison};
      break;
    }
    case classeur: {
      lectureclasseur::FeuilleLue f;
      switch (lectureclasseur::lireFeuilleClasseur(chemin, 0, f, QString(), {})) {
        case lectureclasseur::Resultat::refusee: r.numero = f.erreur; break;
        case lectureclasseur::Resultat::lue: break;
        default: r.numero = pasunrefus;
      }
      break;
    }
    case nbroutes: break;
  }
  return r;
}

const QString acces = QStringLiteral("L'accès au fichier est refusé.");
const QString introuvable = QStringLiteral("Le chemin du fichier est introuvable.");
const QString ordinaire = QStringLiteral("Le fichier ne peut pas être écrit.");
const QString taille = QStringLiteral("La taille permise pour un fichier est dépassée.");

struct CasRoute {
  const char* cause;
  QString nom;               // under the test's folder; %1 the road, for a file the road may make
  bool limite;               // under a file-size limit of a few bytes (EFBIG)
  std::array<int, nbroutes> numeros;
  QString mots;              // what a refused write says
};

}  // namespace routeserreurs

using namespace routeserreurs;

TEST(RoutesErreurs, UneCauseUnNumeroSurChaqueRoute) {
  if (!SansDroits().actif())
    GTEST_SKIP() << "Les droits d'un utilisateur ordinaire n'ont pas pu être pris : les refus d'accès ne peuvent pas "
                    "être essayés ici.";
  DossierTemp d;
  const QString ouvert = d.chemin("ouvert"), ferme = d.chemin("ferme"), lu = d.chemin("lu");
  ASSERT_TRUE(QDir().mkpath(ouvert) && QDir().mkpath(ferme) && QDir().mkpath(lu));
  // The test's folder is crossed by the ordinary user; "ouvert" is the user's to write in.
  ::chmod(QFile::encodeName(d.racine()).constData(), 0755);
  ::chmod(QFile::encodeName(ouvert).constData(), 0777);
  d.ecrire("ouvert/plat", "un fichier, pas un dossier");
  d.ecrire("ferme/FICHIER.BRL", "derriere un dossier ferme");
  d.ecrire("ouvert/prive.BRL", "illisible");
  d.ecrire("ouvert/lecture.BRL", "protege");
  d.ecrire("ouvert/grand.BRL", "AAAA");
  ASSERT_EQ(QFile::link(d.chemin("ouvert/boucle.BRL"), d.chemin("ouvert/boucle.BRL")), true);
  // Owned by the user, who made it read-only; the other, private, belongs to someone else.
  const bool racine = ::geteuid() == 0;
  for (const char* sien : {"ouvert/lecture.BRL", "ouvert/grand.BRL"})
    ASSERT_EQ(::chown(QFile::encodeName(d.chemin(sien)).constData(), SansDroits::utilisateur(), SansDroits::groupe()), 0);
  ::chmod(QFile::encodeName(d.chemin("ouvert/lecture.BRL")).constData(), 0444);
  ::chmod(QFile::encodeName(d.chemin("ouvert/prive.BRL")).constData(), racine ? 0600 : 0000);
  ::chmod(QFile::encodeName(ferme).constData(), racine ? 0700 : 0000);
  // Crossed and read, not written: no scratch file can be made there.
  ::chmod(QFile::encodeName(lu).constData(), racine ? 0755 : 0555);

  const CasRoute cas[] = {
      {"ENOENT", "ouvert/absent-%1.BRL", false, {0, 53, 0, 0, 53, 0, 53}, {}},
      {"ENOTDIR", "ouvert/plat/FICHIER.BRL", false, {76, 76, 76, 76, 76, -2, 76}, introuvable},
      {"ENAMETOOLONG", "ouvert/" + QString(300, 'a') + ".BRL", false, {76, 76, 76, 76, 76, -2, 76}, introuvable},
      {"ELOOP", "ouvert/boucle.BRL", false, {75, 75, 75, 75, pasunrefus, -2, pasunrefus}, ordinaire},
      {"EACCES, dossier", "ferme/FICHIER.BRL", false, {70, 70, 70, 70, 70, -2, 70}, acces},
      {"EACCES, dossier en lecture seule", "lu/absent-%1.BRL", false, {70, 53, 70, 70, 53, -2, 53}, acces},
      {"EACCES, fichier", "ouvert/prive.BRL", false, {70, 70, 70, 70, 70, -2, 70}, acces},
      {"0444, dossier ouvert", "ouvert/lecture.BRL", false, {70, 0, 70, 70, pasunrefus, -2, pasunrefus}, acces},
      {"EFBIG", "ouvert/grand.BRL", true, {60, 0, 60, 60, pasunrefus, -2, pasunrefus}, taille},
  };
  for (const CasRoute& c : cas) {
    SCOPED_TRACE(c.cause);
    const auto avant = contenusdossier(ouvert, QDir::Hidden | QDir::System);
    for (int route = 0; route < nbroutes; ++route) {
      SCOPED_TRACE(nomsroutes[route]);
      const QString nom = c.nom.contains("%1") ? c.nom.arg(route) : c.nom;
      Issue r;
      {
        SansDroits sans;
        ASSERT_TRUE(sans.actif());
        std::optional<LimiteTaille> limite;
        if (c.limite) limite.emplace(8);
        r = prendre(Route(route), d.chemin(nom));
      }
      EXPECT_EQ(r.numero, c.numeros[size_t(route)]);
      const bool ecriture = route == enregistrement || route == remplacement || route == groupe || route == grilleecrite;
      if (ecriture && r.numero != 0) {
        EXPECT_EQ(r.mots, c.mots);
      }
    }
    // Refused: nothing written, nothing left beside (no scratch file).
    if (c.nom.contains("%1")) continue;
    EXPECT_EQ(contenusdossier(ouvert, QDir::Hidden | QDir::System), avant);
    EXPECT_EQ(d.lire("ferme/FICHIER.BRL"), "derriere un dossier ferme");
  }
  QFileInfo lecture(d.chemin("ouvert/lecture.BRL"));
  EXPECT_EQ(lecture.permissions() & QFileDevice::WriteOwner, 0) << "the user's protection is kept";
  ::chmod(QFile::encodeName(ferme).constData(), 0700);
  ::chmod(QFile::encodeName(lu).constData(), 0700);
  EXPECT_TRUE(QDir(lu).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
}
