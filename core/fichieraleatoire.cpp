#include "core/fichieraleatoire.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "socle/chemins.h"
#include "socle/ecritures.h"
#include "socle/ecrituresure.h"
#include "socle/erreur.h"

FichierAleatoire::~FichierAleatoire() { fermer(); }

namespace {

int numeroErreurOuverture(int code, const QString& chemin) {
  switch (code) {
    case EACCES:
    case EPERM:
    case EROFS:
      return erreurs::permissionRefusee;
    case ENOENT:
      return QFileInfo(QFileInfo(chemin).absolutePath()).isDir() ? erreurs::accesChemin : erreurs::cheminIntrouvable;
    case ENOSPC:
      return erreurs::disquePlein;
    default:
      return erreurs::accesChemin;  // also what is no regular file: a link out, a FIFO, a device
  }
}

// The data file on a descriptor of its own: a regular file only, never through a link out of its folder.
std::unique_ptr<QFile> ouvrirfichieraleatoire(const QString& chemin, int drapeaux, QIODevice::OpenMode mode) {
  const int fd = chemins::ouvrirordinaire(chemin, drapeaux);
  if (fd < 0) throw ErreurExecution(numeroErreurOuverture(errno, chemin), chemin);
  auto f = std::make_unique<QFile>();
  if (!f->open(fd, mode, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    throw ErreurExecution(erreurs::accesChemin, chemin);
  }
  return f;
}

}  // namespace

void FichierAleatoire::ouvrir(const QString& chemin, int longueurEnregistrement) {
  fermer();
  if (longueurEnregistrement <= 0) throw ErreurExecution(erreurs::nomFichierIncorrect, chemin);
  if (chemins::sansdossier(chemin)) throw ErreurExecution(erreurs::cheminIntrouvable, chemin);
  appareil_ = ouvrirfichieraleatoire(chemin, O_RDWR | O_CREAT, QIODevice::ReadWrite);
  chemin_ = chemin;
  longueur_ = longueurEnregistrement;
}

void FichierAleatoire::ouvrirLecture(const QString& chemin, int longueurEnregistrement) {
  fermer();
  if (longueurEnregistrement <= 0) throw ErreurExecution(erreurs::nomFichierIncorrect, chemin);
  if (chemins::sansdossier(chemin)) throw ErreurExecution(erreurs::fichierIntrouvable, chemin);
  if (!QFileInfo(chemin).exists() && !QFileInfo(chemin).isSymLink())
    throw ErreurExecution(erreurs::fichierIntrouvable, chemin);
  appareil_ = ouvrirfichieraleatoire(chemin, O_RDONLY, QIODevice::ReadOnly);
  chemin_ = chemin;
  longueur_ = longueurEnregistrement;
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
  if (appareil_) appareil_->close();
  appareil_.reset();
  chemin_.clear();
  longueur_ = 0;
}

void FichierAleatoire::synchroniser() {
  auto* f = qobject_cast<QFileDevice*>(appareil_.get());
  if (!f) return;
  if (!f->flush() || ::fsync(f->handle()) != 0)
    throw ErreurExecution(ecrituresure::numerosysteme(errno), chemin_);
}

bool FichierAleatoire::surFichier() const { return qobject_cast<QFile*>(appareil_.get()) != nullptr && !chemin_.isEmpty(); }

qint64 FichierAleatoire::taille() const { return appareil_ ? appareil_->size() : 0; }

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
  const qint64 lu = appareil_->read(tampon, total);
  if (lu < 0) throw ErreurExecution(erreurs::accesChemin, chemin_);
}

void FichierAleatoire::ecrire(int n, int nombre, const char* tampon) {
  verifier(n);
  const qint64 total = qint64(nombre) * longueur_;
  if (!appareil_->isWritable()) throw ErreurExecution(erreurs::permissionRefusee, chemin_);
  const qint64 pos = qint64(n - 1) * longueur_;
  const qint64 fin = appareil_->size();
  if (pos > fin) {
    // Fill the gap with zeros, as a record never written reads back.
    if (!appareil_->seek(fin)) throw ErreurExecution(erreurs::accesChemin, chemin_);
    const QByteArray zeros(pos - fin, '\0');
    if (appareil_->write(zeros) != zeros.size()) throw ErreurExecution(erreurs::disquePlein, chemin_);
  }
  if (!appareil_->seek(pos)) throw ErreurExecution(erreurs::accesChemin, chemin_);
  if (appareil_->write(tampon, total) != total) throw ErreurExecution(erreurs::disquePlein, chemin_);
  if (auto* f = qobject_cast<QFileDevice*>(appareil_.get())) {
    if (!f->flush()) throw ErreurExecution(erreurs::disquePlein, chemin_);
  }
  if (!chemin_.isEmpty()) ecritures::notifierecriture(chemin_, n);
}
