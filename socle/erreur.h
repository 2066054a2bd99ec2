#pragma once
// The runtime errors that procedures branch on by number (5 invalid argument,
// 52 bad file name or number, 53 file not found, 60 file-size limit reached,
// 61 disk full, 75 path or file access error, 76 path not found ...). One type
// carries them all; a system error code (errno) becomes its number here only.
#include <QString>
#include <exception>
#include <string>

class ErreurExecution : public std::exception {
 public:
  explicit ErreurExecution(int numero, QString description = QString(), int systeme = 0);
  int numero() const noexcept { return numero_; }
  const QString& description() const noexcept { return description_; }
  // The system's error code (errno) the number was made from; 0 when none.
  int systeme() const noexcept { return systeme_; }
  const char* what() const noexcept override { return quoi_.c_str(); }

 private:
  int numero_;
  QString description_;
  int systeme_;
  std::string quoi_;
};

// Common numbers, named where the code branches on them.
namespace erreurs {
constexpr int appelInvalide = 5;
constexpr int depassement = 6;
constexpr int memoireInsuffisante = 7;
constexpr int indiceHorsLimites = 9;
constexpr int divisionParZero = 11;
constexpr int typeIncompatible = 13;
constexpr int erreurInterne = 51;
constexpr int nomFichierIncorrect = 52;
constexpr int fichierIntrouvable = 53;
constexpr int fichierDejaOuvert = 55;
constexpr int fichierExisteDeja = 58;
constexpr int longueurIncorrecte = 59;
constexpr int tailleDepassee = 60;  // the process's file-size limit (ulimit -f) or the medium's largest file
constexpr int disquePlein = 61;
constexpr int lectureAuDelaFin = 62;
constexpr int permissionRefusee = 70;
constexpr int peripheriqueIndisponible = 68;
constexpr int disqueNonPret = 71;
constexpr int accesChemin = 75;
constexpr int cheminIntrouvable = 76;
constexpr int typeNonGere = 458;

// The number of a system error code: 61 for a full medium (ENOSPC, EDQUOT),
// 60 for a file-size limit reached (EFBIG), 70 for an access refused (EACCES,
// EPERM, EROFS), 58 for a name taken (EEXIST, ENOTEMPTY), 53 for no such file
// (ENOENT), 75 for anything else, 0 included.
int numerosysteme(int code);
// The number of a write that fell short: its system error's, or 61 when the
// system gave none (a short write on a full medium sets no errno).
int numeroecriture(int code);
// True for 61 and 60: the medium or the limit left no room for what was written.
bool sansPlace(int numero);
// Why a write failed, in one French sentence: « Le disque est plein. » for 61,
// « La taille permise pour un fichier est dépassée. » for 60, « L'accès au
// fichier est refusé. » for 70, « Le fichier ne peut pas être écrit. » else.
QString raison(int numero);
QString raison(const ErreurExecution& e);
}  // namespace erreurs
