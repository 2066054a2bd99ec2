#include "core/fichieraleatoire.h"

#include <QFile>
#include <QFileInfo>
#include <cstring>

#include "core/erreur.h"

FichierAleatoire::~FichierAleatoire() { fermer(); }

namespace {

int numeroErreurOuverture(const QFile& f) {
  switch (f.error()) {
    case QFileDevice::PermissionsError:
      return erreurs::permissionRefusee;
    case QFileDevice::OpenError:
      return QFileInfo(QFileInfo(f.fileName()).absolutePath()).isDir() ? erreurs::accesChemin
                                                                         : erreurs::cheminIntrouvable;
    default:
      return erreurs::accesChemin;
  }
}

}  // namespace

void FichierAleatoire::ouvrir(const QString& chemin, int longueurEnregistrement) {
  fermer();
  if (longueurEnregistrement <= 0 || chemin.isEmpty())
    throw ErreurExecution(erreurs::nomFichierIncorrect, chemin);
  auto f = std::make_unique<QFile>(chemin);
  if (!f->open(QIODevice::ReadWrite)) throw ErreurExecution(numeroErreurOuverture(*f), chemin);
  appareil_ = std::move(f);
  chemin_ = chemin;
  longueur_ = longueurEnregistrement;
}

void FichierAleatoire::ouvrirLecture(const QString& chemin, int longueurEnregistrement) {
  fermer();
  if (longueurEnregistrement <= 0 || chemin.isEmpty())
    throw ErreurExecution(erreurs::nomFichierIncorrect, chemin);
  if (!QFileInfo(chemin).isFile()) throw ErreurExecution(erreurs::fichierIntrouvable, chemin);
  auto f = std::make_unique<QFile>(chemin);
  if (!f->open(QIODevice::ReadOnly)) throw ErreurExecution(numeroErreurOuverture(*f), chemin);
  appareil_ = std::move(f);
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
}
