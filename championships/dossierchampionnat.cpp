/*
 * Finds, lists, renames, copies, creates, resets and deletes championship folders. Lookups by
 * championship name go through chemin, which matches the listed folders with trouvernom, so blanks
 * and case on disk are respected. Copies and creations are built in a scratch folder next to their
 * final place and take their name by a rename at the end. The process number in the scratch name
 * and the set of folders under way let enleverbrouillons tell leftovers from work in progress.
 */
#include "championships/dossierchampionnat.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <signal.h>
#include <filesystem>
#include <vector>

#include "socle/chemins.h"
#include "socle/ecrituresure.h"
#include "socle/erreur.h"
#include "core/globales.h"
#include "core/ouvrir.h"

namespace championnat {
namespace {

// The result must outlive any constData taken from it; the calls below use it within a single
// expression.
QByteArray natif(const QString& chemin) { return QFile::encodeName(chemin); }

// rename(2) replaces an empty folder or a file; these never replace anything.
void renommersansremplacer(const QString& de, const QString& vers) {
  if (::renameat2(AT_FDCWD, natif(de).constData(), AT_FDCWD, natif(vers).constData(), RENAME_NOREPLACE) == 0)
    return;
  // errno is saved at once, before building the error can change it. EINVAL and ENOSYS mean that
  // the flag or the call is not supported; anything else is a real failure.
  const int e = errno;
  if (e != EINVAL && e != ENOSYS) throw ErreurExecution(erreurs::numerosysteme(e), vers);
  // A file system without that flag: check, then rename.
  if (QFileInfo::exists(vers) || QFileInfo(vers).isSymLink()) throw ErreurExecution(erreurs::fichierExisteDeja, vers);
  if (std::rename(natif(de).constData(), natif(vers).constData()) != 0)
    throw ErreurExecution(erreurs::numerosysteme(errno), vers);
}

// Swaps two folders; falls back to two renames through a spare name.
void echangerdossiers(const QString& a, const QString& b, const QString& reserve) {
  // The exchange is a single step: at no moment is the name b without a folder. Both folders must
  // exist.
  if (::renameat2(AT_FDCWD, natif(a).constData(), AT_FDCWD, natif(b).constData(), RENAME_EXCHANGE) == 0) return;
  const int e = errno;
  if (e != EINVAL && e != ENOSYS) throw ErreurExecution(erreurs::numerosysteme(e), b);
  // Without the exchange, b steps aside to the spare name, a takes its place, and the former b
  // ends under the name a, the same result as above. If a cannot be moved, b gets its name back
  // before the error goes on.
  renommersansremplacer(b, reserve);
  try {
    renommersansremplacer(a, b);
  } catch (...) {
    renommersansremplacer(reserve, b);
    throw;
  }
  renommersansremplacer(reserve, a);
}

// Removal errors end in ec and are not reported, so a cleanup inside a catch block does not hide
// the error being passed on.
void enlevertout(const QString& chemin) {
  std::error_code ec;  // remove_all removes links themselves, never their targets
  std::filesystem::remove_all(std::filesystem::path(natif(chemin).toStdString()), ec);
}

// Scratch folders: ".copie-<pid>-<n>" and ".creation-<pid>-<n>.~6K" (a creation
// works in a folder that the opener takes for a championship); no listing shows them.
const QString copiedossier = QStringLiteral(".copie-"), creationdossier = QStringLiteral(".creation-");

// A new scratch folder of `dossier`.
QString dossierdetravail(const QString& dossier, const QString& prefixe, const QString& suffixe = QString()) {
  // For process 4312 the first name tried is ".copie-4312-0". A name already present moves on to
  // the next number, and a folder where nothing can be created ends in the error after 1000 tries.
  const QDir d(dossier);
  const QString base = prefixe + QString::number(QCoreApplication::applicationPid()) + QLatin1Char('-');
  for (int i = 0; i < 1000; ++i) {
    const QString nom = base + QString::number(i) + suffixe;
    if (!d.exists(nom) && d.mkdir(nom)) return d.filePath(nom);
  }
  throw ErreurExecution(erreurs::accesChemin, dossier);
}

// The scratch folders of this run's copy or creation under way.
QSet<QString>& brouillonsencours() {
  // Paths are compared as text, in the form QDir::filePath gives them.
  static QSet<QString> encours;
  return encours;
}

// Marks a scratch folder as under way while it lives.
struct BrouillonEnCours {
  // The destructor takes the path out again on every way out of the scope, exceptions included.
  // Copying is forbidden because the first copy destroyed would unmark a folder still in use.
  explicit BrouillonEnCours(const QString& chemin) : chemin_(chemin) { brouillonsencours().insert(chemin_); }
  ~BrouillonEnCours() { brouillonsencours().remove(chemin_); }
  BrouillonEnCours(const BrouillonEnCours&) = delete;
  BrouillonEnCours& operator=(const BrouillonEnCours&) = delete;
  QString chemin_;
};

bool estbrouillon(const QString& nom) { return nom.startsWith(copiedossier) || nom.startsWith(creationdossier); }

// The process that made a scratch folder, from its name; 0 when the name holds none.
qint64 auteurbrouillon(const QString& nom) {
  // Call it only on names that estbrouillon accepts: any name without the copy prefix is cut as a
  // creation. ".creation-4312-0.~6K" leaves "4312-0.~6K", and the part before the first dash gives
  // 4312.
  const QString reste = nom.mid(nom.startsWith(copiedossier) ? copiedossier.size() : creationdossier.size());
  bool ok = false;
  const qint64 pid = reste.section(QLatin1Char('-'), 0, 0).toLongLong(&ok);
  return ok ? pid : 0;
}

void copierfichier(const QFileInfo& source, const QString& cible) {
  QFile de(source.filePath());
  if (!de.open(QIODevice::ReadOnly)) throw ErreurExecution(erreurs::permissionRefusee, source.filePath());
  QFile vers(cible);
  // NewOnly makes the open fail when the target already exists, so no file is overwritten.
  if (!vers.open(QIODevice::WriteOnly | QIODevice::NewOnly)) throw ErreurExecution(erreurs::accesChemin, cible);
  // The system's reason, as the write left it.
  const auto refus = [&cible] {
    const int code = errno;
    return ErreurExecution(erreurs::numeroecriture(code), cible, code);
  };
  std::vector<char> tampon(1 << 16);
  for (;;) {
    const qint64 lu = de.read(tampon.data(), qint64(tampon.size()));
    if (lu < 0) throw ErreurExecution(erreurs::accesChemin, source.filePath());
    if (lu == 0) break;
    // Cleared first, so that the code reported comes from this write and not from an earlier call.
    errno = 0;
    if (vers.write(tampon.data(), lu) != lu) throw refus();
  }
  errno = 0;
  // Buffered bytes must reach the system before the time is set: a later write would change the
  // modification time again, and its failure would go unreported.
  if (!vers.flush()) throw refus();
  vers.setFileTime(source.lastModified(), QFileDevice::FileModificationTime);
}

// Names that differ only in case keep one order, whatever order the folder gives them in.
bool avantdossier(const QFileInfo& a, const QFileInfo& b) {
  const int c = a.fileName().toLower().compare(b.fileName().toLower());
  return c != 0 ? c < 0 : a.fileName() < b.fileName();
}

// Scratch folders are ruled out first because a creation's name also ends in the championship
// extension and would pass the last test. Other hidden folders stay only if they are
// championships.
QFileInfoList sousdossiersinfos(const QString& dossier) {
  QFileInfoList r;
  const QDir d(dossier);
  for (const QFileInfo& e : d.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Unsorted))
    if (!estbrouillon(e.fileName()) &&
        (!e.fileName().startsWith(QLatin1Char('.')) || estdossierchampionnat(e.fileName())))
      r << e;
  std::sort(r.begin(), r.end(), avantdossier);
  return r;
}

}  // namespace

QStringList sousdossiers(const QString& dossier) {
  QStringList noms;
  for (const QFileInfo& e : sousdossiersinfos(dossier)) noms << e.fileName();
  return noms;
}

QVector<Entree> entrees(const QString& dossier) {
  QVector<Entree> r;
  // QDir takes an empty path as the current folder, which would list championships from there.
  if (dossier.isEmpty()) return r;
  for (const QFileInfo& e : sousdossiersinfos(dossier))
    if (estdossierchampionnat(e.fileName()))
      r.push_back({e.fileName().chopped(extension.size()), e.absoluteFilePath(), e.isSymLink()});
  return r;
}

QStringList lister(const QString& dossier) {
  QStringList noms;
  for (const Entree& e : entrees(dossier)) noms << e.nom;
  return noms;
}

// Each looser comparison runs over the whole list only after the stricter one has failed. With "
// Ligue", "ligue" and "Ligue", the name "Ligue" gives 2, while "LIGUE" gives 0, the first match
// without regard to case.
qsizetype trouvernom(const QStringList& noms, const QString& nom) {
  const qsizetype exact = noms.indexOf(nom);
  if (exact >= 0) return exact;
  const QString cherche = nom.trimmed();
  for (qsizetype i = 0; i < noms.size(); ++i)
    if (noms[i].trimmed() == cherche) return i;
  for (qsizetype i = 0; i < noms.size(); ++i)
    if (noms[i].trimmed().compare(cherche, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

QString normaliserdossier(const QString& chemin) { return chemins::sansSeparateurFinal(chemin.trimmed()); }

// noms and e share their indexes. The path is rebuilt on `dossier` as the caller spelled it, with
// the folder's name as on disk. The fallback path need not exist, so callers test it.
QString chemin(const QString& dossier, const QString& nom) {
  const QVector<Entree> e = entrees(dossier);
  QStringList noms;
  for (const Entree& x : e) noms << x.nom;
  const qsizetype i = trouvernom(noms, nom);
  return i >= 0 ? QDir(dossier).filePath(QFileInfo(e[i].chemin).fileName()) : QDir(dossier).filePath(nom + extension);
}

// isDir follows links: a link to a folder counts as a championship, one whose target is gone does
// not.
bool existe(const QString& dossier, const QString& nom) { return QFileInfo(chemin(dossier, nom)).isDir(); }

// Entries of every kind count, files and broken links included, since any of them would block the
// name. `sauf` is compared exactly, which lets a folder change only the case of its own name.
bool dossierpris(const QString& dossier, const QString& nomdossier, const QString& sauf) {
  const QStringList entrees = QDir(dossier).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                                      QDir::System);
  for (const QString& e : entrees)
    if (e != sauf && e.compare(nomdossier, Qt::CaseInsensitive) == 0) return true;
  return false;
}

void renommer(const QString& dossier, const QString& ancien, const QString& nouveaunomdossier) {
  const QString source = chemin(dossier, ancien);
  if (!QFileInfo(source).isDir()) throw ErreurExecution(erreurs::fichierIntrouvable, source);
  // An empty result means that the name is refused as an entry of this folder. This is tested
  // before anything on disk changes.
  const QString cible = chemins::dansDossier(dossier, nouveaunomdossier);
  if (cible.isEmpty()) throw ErreurExecution(erreurs::nomFichierIncorrect, nouveaunomdossier);
  if (dossierpris(dossier, nouveaunomdossier, QFileInfo(source).fileName()))
    throw ErreurExecution(erreurs::fichierExisteDeja, cible);
  renommersansremplacer(source, QDir(dossier).filePath(nouveaunomdossier));
}

void supprimer(const QString& dossier, const QString& nom) {
  const QString p = chemin(dossier, nom);
  const QFileInfo info(p);
  // Tested before isDir, which would follow the link and lead to deleting the target's files.
  if (info.isSymLink()) {
    if (!QFile::remove(p)) throw ErreurExecution(erreurs::accesChemin, p);
    return;
  }
  if (!info.isDir()) throw ErreurExecution(erreurs::cheminIntrouvable, p);
  const QFileInfoList entrees =
      QDir(p).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
  for (const QFileInfo& e : entrees) {
    // Real sub-folders are passed over; rmdir below removes only an empty folder, so their
    // presence turns into the error. A link to a folder is not skipped and is removed as a link.
    if (e.isDir() && !e.isSymLink()) continue;
    if (!QFile::remove(e.filePath())) throw ErreurExecution(erreurs::accesChemin, e.filePath());
  }
  if (!QDir(dossier).rmdir(info.fileName())) throw ErreurExecution(erreurs::accesChemin, p);
}

// All checks on both ends come before the first write. `origine` is given without a trailing
// separator, as QFileInfo would otherwise find an empty name.
void copier(const QString& origine, const QString& destination, const CopieFichier& copiefichier) {
  const QFileInfo o(origine);
  if (!o.isDir()) throw ErreurExecution(erreurs::cheminIntrouvable, origine);
  if (!QFileInfo(destination).isDir()) throw ErreurExecution(erreurs::cheminIntrouvable, destination);
  const QString nom = o.fileName();
  const QString finale = chemins::resoudre(destination, nom);
  const QFileInfo f(finale);
  const bool remplacer = f.exists() || f.isSymLink();
  // Only a real folder may be replaced; a file or a link of that name is refused.
  if (remplacer && (!f.isDir() || f.isSymLink())) throw ErreurExecution(erreurs::fichierExisteDeja, finale);

  enleverbrouillons(destination);
  // The scratch folder lies inside the destination because a rename cannot cross file systems.
  const QString travail = dossierdetravail(destination, copiedossier);
  const BrouillonEnCours encours(travail);
  try {
    const QFileInfoList fichiers = QDir(origine).entryInfoList(QDir::Files | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo& e : fichiers)
      if (e.isFile() && !e.isSymLink()) {
        const QString cible = QDir(travail).filePath(e.fileName());
        copiefichier ? copiefichier(e, cible) : copierfichier(e, cible);
      }
    if (remplacer) {
      // The swap brings in the scratch folder with its own permissions, so it first takes those of
      // the folder it replaces.
      QFile::setPermissions(travail, f.permissions());
      echangerdossiers(travail, finale, travail + QStringLiteral("-ancien"));
    } else {
      // After a plain rename nothing is left under the scratch name, hence the return before the
      // final removal.
      renommersansremplacer(travail, finale);
      return;
    }
  } catch (...) {
    // Until the swap, everything written lies in the scratch folder, so removing it undoes the
    // copy.
    enlevertout(travail);
    throw;
  }
  enlevertout(travail);  // now the former destination folder
}

// `remplir` gets the scratch path, not the final one, and must not keep it: the folder changes its
// name once filled.
void creer(const QString& dossier, const QString& nomdossier, const std::function<void(const QString&)>& remplir) {
  const QString travail = dossierdetravail(dossier, creationdossier, extension);
  const BrouillonEnCours encours(travail);
  try {
    remplir(travail);
    // Every file on the medium before the folder takes its name: a power cut leaves none half written.
    for (const QFileInfo& e : QDir(travail).entryInfoList(QDir::Files | QDir::Hidden)) {
      // O_NOFOLLOW makes the open fail on a link; what cannot be opened is left out of the
      // synchronisation.
      const int fd = ::open(natif(e.filePath()).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
      if (fd < 0) continue;
      const bool synchro = ::fsync(fd) == 0;
      // Saved before close, which may change errno.
      const int code = errno;
      ::close(fd);
      if (!synchro) throw erreurs::erreursysteme(code, e.filePath());
    }
    // The order matters: file contents, then the folder's entries, then the rename, then the
    // parent folder that records the new name.
    ecrituresure::synchroniserdossier(travail);
    renommersansremplacer(travail, QDir(dossier).filePath(nomdossier));
    ecrituresure::synchroniserdossier(dossier);
  } catch (...) {
    enlevertout(travail);
    throw;
  }
}

void enleverbrouillons(const QString& dossier) {
  const QFileInfoList entrees = QDir(dossier).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
  for (const QFileInfo& e : entrees) {
    // A link bearing a scratch name is left alone.
    if (!estbrouillon(e.fileName()) || e.isSymLink()) continue;
    const qint64 pid = auteurbrouillon(e.fileName());
    // The scratch folder of a copy or creation still under way, here or in another running instance, stays.
    if (brouillonsencours().contains(e.filePath())) continue;
    // The set above knows only this process; the process number from the name serves for the
    // folders of other instances.
    if (ecrituresure::brouillonencours(pid, e.filePath())) continue;
    enlevertout(e.filePath());
  }
}

// Compares texts only: "/a/b/../c" equals "/A/c", but links are not resolved and a relative path
// does not equal its absolute form.
bool memechemin(const QString& a, const QString& b) {
  return QDir::cleanPath(a).compare(QDir::cleanPath(b), Qt::CaseInsensitive) == 0;
}

bool reinitialiser(const QString& dossierchampionnat) {
  const QString para = chemins::resoudre(dossierchampionnat, QStringLiteral("PARA.BRL"));
  // Leaves before any file is closed, so a folder without parameters changes nothing.
  if (!QFileInfo(para).isFile()) return false;
  fichier(numero::textures).fermer();
  fichier(numero::para).fermer();
  const QString ancien = chemins::resoudre(dossierchampionnat, QStringLiteral("PARA.ANC"));
  std::error_code ec;
  // Unlike the folder renames above, this one replaces an existing "PARA.ANC": only the latest
  // former parameters are kept. It comes before the textures removal, so a failure here leaves the
  // table in place.
  std::filesystem::rename(natif(para).toStdString(), natif(ancien).toStdString(), ec);
  if (ec) throw ErreurExecution(erreurs::numerosysteme(ec.value()), para);
  const QString textures = chemins::sansSeparateurFinal(G().dossiertextures);
  // With no textures folder set, there is no table to look for and the reset ends here.
  if (!textures.isEmpty()) {
    const QString table = chemins::resoudre(textures, QStringLiteral("textures.BRL"));
    const QFileInfo t(table);
    if ((t.exists() || t.isSymLink()) && !QFile::remove(table)) throw ErreurExecution(erreurs::accesChemin, table);
  }
  return true;
}

void fermerfichiers() {
  for (auto& f : G().fichiers) f.fermer();
}

}  // namespace championnat
