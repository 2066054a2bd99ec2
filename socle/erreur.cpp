#include "socle/erreur.h"

#include <QFileInfo>
#include <cerrno>

ErreurExecution::ErreurExecution(int numero, QString description, int systeme)
    : numero_(numero), description_(std::move(description)), systeme_(systeme) {
  quoi_ = "Erreur " + std::to_string(numero_);
  if (!description_.isEmpty()) quoi_ += " : " + description_.toStdString();
}

namespace erreurs {

namespace {

constexpr int selondossier = -1;  // 75 or 76, by the presence of the file's folder

// One row a system code: its number when a file is read, written, opened as a data file.
struct Ligne {
  int code, lecture, ecriture, ouverture;
};
constexpr Ligne table[] = {
    {0, accesChemin, disquePlein, accesChemin},
    {ENOSPC, disquePlein, disquePlein, disquePlein},
    {EDQUOT, disquePlein, disquePlein, disquePlein},
    // The disk may have room to spare: the limit is the process's or the medium's.
    {EFBIG, tailleDepassee, tailleDepassee, tailleDepassee},
    {EACCES, permissionRefusee, permissionRefusee, permissionRefusee},
    {EPERM, permissionRefusee, permissionRefusee, permissionRefusee},
    {EROFS, permissionRefusee, permissionRefusee, permissionRefusee},
    {EEXIST, fichierExisteDeja, fichierExisteDeja, fichierExisteDeja},
    {ENOTEMPTY, fichierExisteDeja, fichierExisteDeja, fichierExisteDeja},
    {ENOENT, fichierIntrouvable, fichierIntrouvable, selondossier},
    {ENOTDIR, cheminIntrouvable, cheminIntrouvable, cheminIntrouvable},
    {ENAMETOOLONG, cheminIntrouvable, cheminIntrouvable, cheminIntrouvable},
    {ELOOP, cheminIntrouvable, cheminIntrouvable, accesChemin},
};

}  // namespace

ErreurExecution erreursysteme(int code, const QString& chemin, Contexte contexte) {
  return ErreurExecution(numerosysteme(code, contexte, chemin), chemin, code);
}

int numerosysteme(int code, Contexte contexte, const QString& chemin) {
  int numero = accesChemin;
  for (const Ligne& l : table)
    if (l.code == code)
      numero = contexte == Contexte::lecture ? l.lecture : contexte == Contexte::ecriture ? l.ecriture : l.ouverture;
  // A file missing from a folder that is there is a path error; a folder missing, a path not found.
  if (numero == selondossier)
    numero = QFileInfo(QFileInfo(chemin).absolutePath()).isDir() ? accesChemin : cheminIntrouvable;
  return numero;
}

int numeroecriture(int code) { return numerosysteme(code, Contexte::ecriture); }

bool sansPlace(int numero) { return numero == disquePlein || numero == tailleDepassee; }

QString raison(int numero) {
  switch (numero) {
    case disquePlein: return QStringLiteral("Le disque est plein.");
    case tailleDepassee: return QStringLiteral("La taille permise pour un fichier est dépassée.");
    case permissionRefusee: return QStringLiteral("L'accès au fichier est refusé.");
    case cheminIntrouvable: return QStringLiteral("Le chemin du fichier est introuvable.");
    case fichierIntrouvable: return QStringLiteral("Le fichier est introuvable.");
    default: return QStringLiteral("Le fichier ne peut pas être écrit.");
  }
}

QString raison(const ErreurExecution& e) { return raison(e.numero()); }

}  // namespace erreurs
