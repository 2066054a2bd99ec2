#include "socle/erreur.h"

#include <cerrno>

ErreurExecution::ErreurExecution(int numero, QString description, int systeme)
    : numero_(numero), description_(std::move(description)), systeme_(systeme) {
  quoi_ = "Erreur " + std::to_string(numero_);
  if (!description_.isEmpty()) quoi_ += " : " + description_.toStdString();
}

namespace erreurs {

int numerosysteme(int code) {
  switch (code) {
    case ENOSPC:
    case EDQUOT: return disquePlein;
    // The disk may have room to spare: the limit is the process's or the medium's.
    case EFBIG: return tailleDepassee;
    case EACCES:
    case EPERM:
    case EROFS: return permissionRefusee;
    case EEXIST:
    case ENOTEMPTY: return fichierExisteDeja;
    case ENOENT: return fichierIntrouvable;
    default: return accesChemin;
  }
}

int numeroecriture(int code) { return code ? numerosysteme(code) : disquePlein; }

bool sansPlace(int numero) { return numero == disquePlein || numero == tailleDepassee; }

QString raison(int numero) {
  switch (numero) {
    case disquePlein: return QStringLiteral("Le disque est plein.");
    case tailleDepassee: return QStringLiteral("La taille permise pour un fichier est dépassée.");
    case permissionRefusee: return QStringLiteral("L'accès au fichier est refusé.");
    default: return QStringLiteral("Le fichier ne peut pas être écrit.");
  }
}

QString raison(const ErreurExecution& e) { return raison(e.numero()); }

}  // namespace erreurs
