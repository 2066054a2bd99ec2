#include "core/fichieraleatoire.h"

#include <QBuffer>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "socle/chemins.h"
#include "socle/ecritures.h"
#include "socle/ecrituresure.h"
#include "socle/erreur.h"

FichierAleatoire::~FichierAleatoire() { fermer(); }

namespace {

// A file missing where it is only read is 53, as a reader expects it.
ErreurExecution erreurouverture(int code, const QString& chemin, bool lecture) {
  if (code == ENOENT && lecture) return ErreurExecution(erreurs::fichierIntrouvable, chemin, code);
  return erreurs::erreursysteme(code, chemin, erreurs::Contexte::ouverture);
}

// The data file on a descriptor of its own: a regular file only, never through a link out of its folder.
std::unique_ptr<QFile> ouvrirfichieraleatoire(const QString& chemin, int drapeaux, QIODevice::OpenMode mode) {
  const int fd = chemins::ouvrirordinaire(chemin, drapeaux);
  if (fd < 0) throw erreurouverture(errno, chemin, drapeaux == O_RDONLY);
  auto f = std::make_unique<QFile>();
  // Unbuffered: a write reaches the system at once, so that a failed one leaves
  // nothing pending to land later, and a read never answers from a buffer
  // that another descriptor's write has made stale.
  if (!f->open(fd, mode | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    throw ErreurExecution(erreurs::accesChemin, chemin);
  }
  return f;
}

// The head of the list of every FichierAleatoire open on a file. A plain
// pointer: no destructor of its own runs before those of the fixed numbers.
FichierAleatoire* premierouvert = nullptr;

// The whole content of the regular file, read once from a descriptor of its
// own: the file as it is now on the medium, whatever another descriptor holds.
QByteArray lireentier(const QString& chemin, struct stat& etat) {
  const int fd = chemins::ouvrirordinaire(chemin, O_RDONLY);
  if (fd < 0) throw erreurouverture(errno, chemin, false);
  QByteArray octets;
  const bool lu = chemins::lirecontenu(fd, octets, etat);
  ::close(fd);
  if (!lu) throw ErreurExecution(erreurs::accesChemin, chemin);
  return octets;
}

}  // namespace

void FichierAleatoire::ouvrir(const QString& chemin, int longueurEnregistrement) {
  fermer();
  if (longueurEnregistrement <= 0) throw ErreurExecution(erreurs::nomFichierIncorrect, chemin);
  if (chemins::sansdossier(chemin)) throw ErreurExecution(erreurs::cheminIntrouvable, chemin);
  appareil_ = ouvrirfichieraleatoire(chemin, O_RDWR | O_CREAT, QIODevice::ReadWrite);
  chemin_ = chemin;
  drapeaux_ = O_RDWR;
  longueur_ = longueurEnregistrement;
  inscrire();
}

void FichierAleatoire::ouvrirLecture(const QString& chemin, int longueurEnregistrement) {
  fermer();
  if (longueurEnregistrement <= 0) throw ErreurExecution(erreurs::nomFichierIncorrect, chemin);
  if (chemins::sansdossier(chemin)) throw ErreurExecution(erreurs::fichierIntrouvable, chemin);
  appareil_ = ouvrirfichieraleatoire(chemin, O_RDONLY, QIODevice::ReadOnly);
  chemin_ = chemin;
  drapeaux_ = O_RDONLY;
  longueur_ = longueurEnregistrement;
  inscrire();
}

void FichierAleatoire::ouvrirSur(std::unique_ptr<QIODevice> appareil, int longueurEnregistrement,
                                 const QString& chemin) {
  fermer();
  if (!appareil || longueurEnregistrement <= 0) throw ErreurExecution(erreurs::nomFichierIncorrect);
  if (!appareil->isOpen() && !appareil->open(QIODevice::ReadWrite))
    throw ErreurExecution(erreurs::accesChemin, chemin);
  appareil_ = std::move(appareil);
  chemin_ = chemin;
  longueur_ = longueurEnregistrement;
}

void FichierAleatoire::fermer() {
  desinscrire();
  if (appareil_) appareil_->close();
  appareil_.reset();
  chemin_.clear();
  cible_.clear();
  drapeaux_ = 0;
  longueur_ = 0;
}

void FichierAleatoire::inscrire() {
  const QString cible = chemins::fichierordinaire(chemin_);
  cible_ = chemins::absolu(cible.isEmpty() ? chemin_ : cible);
  suivant_ = premierouvert;
  if (suivant_) suivant_->precedent_ = this;
  premierouvert = this;
}

void FichierAleatoire::desinscrire() {
  if (cible_.isEmpty()) return;  // never listed: closed, or a device of ouvrirSur
  if (precedent_) precedent_->suivant_ = suivant_;
  else premierouvert = suivant_;
  if (suivant_) suivant_->precedent_ = precedent_;
  precedent_ = suivant_ = nullptr;
}

// The same path, the same flags, on the file that the rename put there.
void FichierAleatoire::rouvrir() {
  appareil_ = ouvrirfichieraleatoire(chemin_, drapeaux_,
                                     drapeaux_ == O_RDONLY ? QIODevice::ReadOnly : QIODevice::ReadWrite);
}

void FichierAleatoire::synchroniser() {
  auto* f = qobject_cast<QFileDevice*>(appareil_.get());
  if (!f) return;
  if (!f->flush() || ::fsync(f->handle()) != 0) {
    const int code = errno;
    throw erreurs::erreursysteme(code, chemin_);
  }
}

bool FichierAleatoire::surFichier() const { return qobject_cast<QFile*>(appareil_.get()) != nullptr && !chemin_.isEmpty(); }

qint64 FichierAleatoire::taille() const { return appareil_ ? appareil_->size() : 0; }

std::optional<Empreinte> FichierAleatoire::empreinte() const {
  const auto* f = qobject_cast<const QFileDevice*>(appareil_.get());
  return f && surFichier() ? empreintedescripteur(f->handle()) : std::nullopt;
}

int FichierAleatoire::nombreEnregistrements() const {
  return longueur_ > 0 ? int(taille() / longueur_) : 0;
}

void FichierAleatoire::verifier(int n) const {
  if (!appareil_) throw ErreurExecution(erreurs::nomFichierIncorrect, QStringLiteral("fichier non ouvert"));
  if (n < 1) throw ErreurExecution(63, QStringLiteral("numéro d'enregistrement incorrect"));
}

void FichierAleatoire::lire(int n, int nombre, char* tampon) {
  verifier(n);
  const qint64 total = qint64(nombre) * longueur_;
  std::memset(tampon, 0, size_t(total));
  const qint64 pos = qint64(n - 1) * longueur_;
  if (pos >= appareil_->size()) return;
  if (!appareil_->seek(pos)) throw ErreurExecution(erreurs::accesChemin, chemin_);
  errno = 0;
  if (appareil_->read(tampon, total) < 0) {
    const int code = qobject_cast<QFileDevice*>(appareil_.get()) ? errno : 0;
    throw erreurs::erreursysteme(code, chemin_);
  }
}

void FichierAleatoire::ecrire(int n, int nombre, const char* tampon) {
  verifier(n);
  const qint64 total = qint64(nombre) * longueur_;
  if (!appareil_->isWritable()) throw ErreurExecution(erreurs::permissionRefusee, chemin_);
  const qint64 pos = qint64(n - 1) * longueur_;
  if (!cible_.isEmpty()) ecrituresure::avantecriture(cible_);
  // The one place every record write passes: the season in memory hears of it here, told
  // the file written (never what the path names a moment later: another copy's save).
  std::optional<Releve> laissee;
  if (enplace_ || cible_.isEmpty()) {
    ecrireendirect(pos, tampon, total);
    if (const auto e = empreinte()) laissee = Releve{e, {}};
  } else {
    remplacerenregistrements(pos, tampon, total);
    laissee = ecritures::laissee(cible_);
  }
  if (chemin_.isEmpty()) return;
  if (laissee) ecritures::notifierecriture(chemin_, n, *laissee);
  else ecritures::notifierecriture(chemin_, n);
}

void FichierAleatoire::ecrireendirect(qint64 pos, const char* tampon, qint64 total) {
  const qint64 fin = appareil_->size();
  // Past the end the gap goes with the record, in one write: zeros, as a record never written reads back.
  QByteArray avecvide;
  if (pos > fin) {
    avecvide = QByteArray(qsizetype(pos - fin), '\0') + QByteArray(tampon, qsizetype(total));
    tampon = avecvide.constData();
    total = avecvide.size();
    pos = fin;
  }
  if (!appareil_->seek(pos)) throw ErreurExecution(erreurs::accesChemin, chemin_);
  errno = 0;
  if (appareil_->write(tampon, total) != total) {
    // The system's reason, read before the clean-up may change it (a buffer has none).
    const int code = qobject_cast<QFileDevice*>(appareil_.get()) ? errno : 0;
    // What a failed write added past the old end goes: no partial record stays.
    if (pos + total > fin) {
      if (auto* f = qobject_cast<QFileDevice*>(appareil_.get())) f->resize(fin);
      else if (auto* b = qobject_cast<QBuffer*>(appareil_.get()); b && b->size() > fin) b->buffer().truncate(fin);
    }
    throw ErreurExecution(erreurs::numeroecriture(code), chemin_, code);
  }
}

void FichierAleatoire::remplacerenregistrements(qint64 pos, const char* tampon, qint64 total) {
  struct stat avant {};
  QByteArray octets = lireentier(cible_, avant);
  // Past the end: zeros up to the record, as a record never written reads back.
  if (pos + total > octets.size()) octets.resize(qsizetype(pos + total), '\0');
  std::memcpy(octets.data() + pos, tampon, size_t(total));
  try {
    ecrituresure::remplacer(cible_, octets);
  } catch (const ErreurExecution& e) {
    throw ErreurExecution(e.numero(), chemin_, e.systeme());
  }
  // Every descriptor on the old file, this one included, moves to the new one.
  bool rouvert = true;
  const QString cible = cible_, chemin = chemin_;
  for (FichierAleatoire *f = premierouvert, *suivant = nullptr; f; f = suivant) {
    suivant = f->suivant_;
    auto* d = qobject_cast<QFileDevice*>(f->appareil_.get());
    struct stat s {};
    const bool meme = f->cible_ == cible || (d && ::fstat(d->handle(), &s) == 0 && s.st_dev == avant.st_dev &&
                                              s.st_ino == avant.st_ino);
    if (!meme) continue;
    try {
      f->rouvrir();
    } catch (const ErreurExecution&) {
      rouvert = false;
      f->fermer();  // closed rather than left reading the old file
    }
  }
  if (!rouvert) throw ErreurExecution(erreurs::accesChemin, chemin);
}
