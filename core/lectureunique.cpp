/*
 * Reads a file as a whole or refuses it, and words the refusal in French. Both readers follow the
 * same path: a name on no folder is absent, fichierdudossier settles what the name may be read as,
 * and an empty answer is turned into a state through errno. The state then feeds message for one
 * file, or a Releve that collects several during a scan. Since errno carries the reason between
 * these steps, no other call may come between a failure and the reading of errno.
 */
#include "core/lectureunique.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/grille/fichiergrille.h"
#include "socle/chemins.h"

namespace lectureunique {

namespace {

const QString finunique = QStringLiteral("\r\n");

// Worded for refused files: lue and absent would fall into the default text, so message and
// Releve::noter drop them beforehand.
QString causeunique(Etat e) {
  switch (e) {
    case Etat::refuse: return QStringLiteral("ce n'est pas un fichier ordinaire de son dossier");
    case Etat::inaccessible: return QStringLiteral("le système en refuse l'accès");
    default: return QStringLiteral("il est endommagé");
  }
}

// Why no descriptor could be had: the system's refusal, or no regular file there.
Etat refusouverture(int code) { return code == ELOOP || code == EINVAL ? Etat::refuse : Etat::inaccessible; }

}  // namespace

// A link /a/x to /a/y gives /a/y; a link to /b/y gives an empty text with errno set to ELOOP,
// which refusouverture turns into refuse.
QString fichierdudossier(const QString& chemin) {
  const QString cible = chemins::fichierordinaire(chemin);
  if (cible.isEmpty() || cible == chemin) return cible;
  const QString dossier = QFileInfo(QFileInfo(chemin).absolutePath()).canonicalFilePath();
  if (QFileInfo(cible).absolutePath() == dossier) return cible;
  errno = ELOOP;  // a link out of the folder: no regular file of it
  return QString();
}

Etat grille(const QString& chemin, Grille& g) {
  // A name on no folder is never looked up in the process's working folder.
  if (chemins::sansdossier(chemin)) return Etat::absent;
  const QString cible = fichierdudossier(chemin);
  if (cible.isEmpty()) return refusouverture(errno);
  switch (fichiergrille::charger(g, cible)) {
    case fichiergrille::Lecture::lue: return Etat::lue;
    case fichiergrille::Lecture::absent: return Etat::absent;
    case fichiergrille::Lecture::refusee: return Etat::inaccessible;
    default: return Etat::endommage;
  }
}

Etat octets(const QString& chemin, int longueur, QByteArray& sortie) {
  sortie.clear();
  if (chemins::sansdossier(chemin)) return Etat::absent;
  const QString cible = fichierdudossier(chemin);
  if (cible.isEmpty()) return refusouverture(errno);
  const int fd = chemins::ouvrirordinaire(cible, O_RDONLY);
  // A missing file passes fichierdudossier and is found out here, when the opening fails with
  // ENOENT.
  if (fd < 0) return errno == ENOENT ? Etat::absent : refusouverture(errno);
  // The length is known before anything is read: a file of another length is not one record.
  struct stat etat {};
  Etat r = Etat::endommage;
  if (::fstat(fd, &etat) == 0 && etat.st_size == longueur) {
    QByteArray b;
    // The size is checked again on the bytes read, as the file may change length after fstat;
    // sortie is filled only after both checks.
    if (chemins::lirecontenu(fd, b, etat) && b.size() == longueur) {
      sortie = b;
      r = Etat::lue;
    }
  }
  ::close(fd);
  return r;
}

QString message(Etat e, const QString& nom) {
  if (e == Etat::lue || e == Etat::absent) return QString();
  return QStringLiteral("Le fichier « ") + nom + QStringLiteral(" » n'a pas été lu : ") + causeunique(e) +
         QStringLiteral(".") + finunique + finunique + QStringLiteral("Il n'a pas été modifié.");
}

void Releve::noter(const QString& nom, Etat e) {
  if (e == Etat::lue || e == Etat::absent) return;
  // A name already noted keeps its first state: refuse, then endommage for the same name, still
  // reads refuse.
  for (const auto& f : fichiers_)
    if (f.first == nom) return;
  fichiers_.push_back({nom, e});
}

QStringList Releve::noms() const {
  QStringList r;
  for (const auto& f : fichiers_) r << f.first;
  return r;
}

QString Releve::message() const {
  if (fichiers_.isEmpty()) return QString();
  // The namespace is spelled out because the member message hides the free function here.
  if (fichiers_.size() == 1) return lectureunique::message(fichiers_.front().second, fichiers_.front().first);
  QString t = QStringLiteral("Ces fichiers n'ont pas été lus :") + finunique;
  for (const auto& [nom, e] : fichiers_)
    t += finunique + QStringLiteral("« ") + nom + QStringLiteral(" » : ") + causeunique(e) + QStringLiteral(".");
  return t + finunique + finunique + QStringLiteral("Ils n'ont pas été modifiés.");
}

}  // namespace lectureunique
