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

// What the failed call was doing, for the one table that numbers a system
// error code (errno):
// - lecture: a file read, or any call not below; no such file (ENOENT) is 53;
// - ecriture: a write that fell short; with no code (a short write on a full
//   medium sets none) it is 61;
// - ouverture: a data file opened by chemins::ouvrirordinaire; no such file
//   is 75 in a folder that is there, 76 when the folder is not, and its ELOOP
//   (no regular file there: a link out, a FIFO, a device) is 75.
// Everywhere: 61 a full medium (ENOSPC, EDQUOT), 60 a file-size limit
// reached (EFBIG), 70 an access refused (EACCES, EPERM, EROFS), 58 a name
// taken (EEXIST, ENOTEMPTY), 76 a path that cannot lead to the file
// (ENOTDIR, ENAMETOOLONG, ELOOP), 75 anything else.
enum class Contexte { lecture, ecriture, ouverture };
// `chemin`: the file opened, for ouverture's ENOENT.
int numerosysteme(int code, Contexte contexte = Contexte::lecture, const QString& chemin = QString());
// The error of a failed system call on `chemin`: numerosysteme's number, the code kept.
ErreurExecution erreursysteme(int code, const QString& chemin, Contexte contexte = Contexte::lecture);
// numerosysteme(code, Contexte::ecriture).
int numeroecriture(int code);
// True for 61 and 60: the medium or the limit left no room for what was written.
bool sansPlace(int numero);
// Why a file could not be written (or read), in one French sentence, the one
// wording of every save message: « Le disque est plein. » for 61, « La taille
// permise pour un fichier est dépassée. » for 60, « L'accès au fichier est
// refusé. » for 70, « Le chemin du fichier est introuvable. » for 76, « Le
// fichier est introuvable. » for 53, « Le fichier ne peut pas être écrit. » else.
QString raison(int numero);
QString raison(const ErreurExecution& e);
}  // namespace erreurs
