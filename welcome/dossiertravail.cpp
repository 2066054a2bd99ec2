/*
 * Turns a typed folder into the path of the common working folder, makes that folder level by
 * level, lists what a source folder offers and copies files across. niveauxmanquants works out the
 * levels to make, and both the question test and creer rest on its order from the top down.
 * Nothing is kept between calls: each function reads the disk afresh. The copying functions throw
 * ErreurExecution at the first failure, whereas creer hands its reason back as text.
 */
#include "welcome/dossiertravail.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include "socle/chemins.h"
#include "socle/ecrituresure.h"
#include "socle/erreur.h"

namespace dossiertravail {

namespace {

constexpr int maxdossiers = 400;

bool finitpar(const QString& chemin, const QString& fin) { return chemin.endsWith(fin, Qt::CaseInsensitive); }

// The folder's own entries of one kind, links left out, in name order without regard to case.
QStringList entrees(const QString& dossier, QDir::Filters genre) {
  QStringList noms;
  for (const QFileInfo& e : QDir(dossier).entryInfoList(genre | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
    if (!e.isSymLink()) noms << e.fileName();
  return noms;
}

// Gives the folder `nom` inside `dossier` and makes it when absent. mkdir makes a single level, so
// `dossier` itself must already be there.
QString cibleexistante(const QString& dossier, const QString& nom) {
  const QString c = chemins::resoudre(dossier, nom);
  if (c.isEmpty()) throw ErreurExecution(erreurs::cheminIntrouvable, dossier);
  if (!QFileInfo(c).isDir() && !QDir().mkdir(c)) throw ErreurExecution(erreurs::accesChemin, c);
  return c;
}

// Folders of `dossier` whose names end with `marque`, 400 at most.
QStringList marques(const QString& dossier, const QString& marque) {
  QStringList noms;
  for (const QString& n : sousdossiers(dossier))
    if (n.endsWith(marque)) noms << n;
  // 400 names pass and the 401st throws, before any folder of this level has been copied.
  if (noms.size() > maxdossiers)
    throw ErreurExecution(erreurs::indiceHorsLimites, QStringLiteral("Plus de 400 dossiers dans ") + dossier);
  return noms;
}

}  // namespace

QString cheminvoulu(const QString& tape) {
  QString c = tape.trimmed();
  // The size test keeps a lone "/" whole. Only one separator goes: "/a//" becomes "/a/", and
  // cleanPath folds the doubled slash that is left after the name is added.
  if (c.size() > 1 && (c.endsWith(QLatin1Char('/')) || c.endsWith(QLatin1Char('\\')))) c.chop(1);
  if (chemins::sansdossier(c)) return QString();
  if (!finitpar(c, nomdossier)) c += (c == QLatin1String("/") ? QString() : QStringLiteral("/")) + nomdossier;
  return QDir::cleanPath(c);
}

QStringList niveauxmanquants(const QString& chemin) {
  QStringList manquants;
  QString c = QDir::cleanPath(chemin);
  // Climbs until a level exists. With only "/a" on disk, "/a/b/Fichiers_BRALO" gives "/a/b" then
  // "/a/b/Fichiers_BRALO"; prepend puts them in the order mkdir needs.
  while (!c.isEmpty() && !QFileInfo(c).isDir()) {
    manquants.prepend(c);
    const QString parent = QFileInfo(c).absolutePath();
    // The root is its own parent, so the climb has to stop here or it would never end.
    if (parent == c) break;
    c = parent;
  }
  return manquants;
}

bool questionnecessaire(const QStringList& manquants) {
  for (const QString& n : manquants)
    if (!finitpar(n, nomdossier)) return true;
  return false;
}

QString creer(const QString& chemin) {
  // Stops at the first level that cannot be made; the levels made before it stay on disk.
  for (const QString& n : niveauxmanquants(chemin))
    if (!QDir().mkdir(n)) return QStringLiteral("Le dossier ") + QDir::toNativeSeparators(n) + QStringLiteral(" n'a pas pu être créé.");
  if (!QFileInfo(chemin).isDir()) return QStringLiteral("Le dossier ") + QDir::toNativeSeparators(chemin) + QStringLiteral(" n'existe pas.");
  // A folder the program cannot write in would take nothing of what it keeps there.
  QTemporaryFile essai(chemin + QStringLiteral("/.essai-XXXXXX"));
  // The trial file takes a unique name, so it cannot hit a kept file, and it is removed when
  // `essai` goes out of scope.
  if (!essai.open())
    return QStringLiteral("Le dossier ") + QDir::toNativeSeparators(chemin) +
           QStringLiteral(" n'accepte pas de fichiers (droits d'écriture insuffisants).");
  return QString();
}

QStringList sousdossiers(const QString& dossier) { return entrees(dossier, QDir::Dirs); }

std::vector<Element> elements(const QString& source) {
  std::vector<Element> liste;
  const QString base = chemins::sansSeparateurFinal(source.trimmed());
  for (const QString& n : sousdossiers(base)) {
    const QString chemin = base + QLatin1Char('/') + n;
    // Only the end of the name counts, in any case: "Ligue.~6K" is listed as "Ligue
    // (Championnat)" but keeps its full name as target, whereas the other kinds get a fixed target
    // name.
    if (finitpar(chemin, QStringLiteral(".~6K")))
      liste.push_back({Genre::championnat, n.chopped(4) + QStringLiteral("  (Championnat)"), n, chemin});
    else if (finitpar(chemin, QStringLiteral("JOUEURS")))
      liste.push_back({Genre::joueurs, QStringLiteral("Joueurs  (Fichiers des joueurs)"), QStringLiteral("Joueurs"), chemin});
    else if (finitpar(chemin, QStringLiteral("DIVERS")))
      liste.push_back({Genre::divers, QStringLiteral("Divers  (Fichiers divers)"), QStringLiteral("Divers"), chemin});
    else if (finitpar(chemin, QStringLiteral("TESTS")))
      liste.push_back({Genre::tests, QStringLiteral("Tests  (Fichiers des entraînements)"), QStringLiteral("Tests"), chemin});
  }
  return liste;
}

QStringList fichiers(const QString& dossier) { return entrees(dossier, QDir::Files); }

int copierfichiers(const QString& source, const QString& cible, const std::function<void()>& pas) {
  int n = 0;
  for (const QString& nom : fichiers(source)) {
    QFile f(source + QLatin1Char('/') + nom);
    if (!f.open(QIODevice::ReadOnly)) throw ErreurExecution(erreurs::accesChemin, f.fileName());
    // The whole file is read and the read checked before the target is touched, so a partial read
    // never replaces a good file.
    const QByteArray octets = f.readAll();
    if (f.error() != QFileDevice::NoError) throw ErreurExecution(erreurs::accesChemin, f.fileName());
    ecrituresure::remplacer(chemins::resoudre(cible, nom), octets);
    ++n;
    if (pas) pas();
  }
  return n;
}

int copierentrainements(const QString& source, const QString& cible) {
  int n = copierfichiers(source, cible);
  for (const QString& club : marques(source, QStringLiteral("&~"))) {
    // The club folder is made before its categories, even when it has none: "A&~/U15~" needs "A&~"
    // in the target first.
    const QString clubcible = cibleexistante(cible, club);
    for (const QString& categorie : marques(source + QLatin1Char('/') + club, QStringLiteral("~"))) {
      n += copierfichiers(source + QLatin1Char('/') + club + QLatin1Char('/') + categorie, cibleexistante(clubcible, categorie));
    }
  }
  return n;
}

}  // namespace dossiertravail
