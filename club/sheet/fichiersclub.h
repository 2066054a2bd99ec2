#pragma once
// The club sheet's files in the club folder (the common folder's "Divers"): a
// club is its "<club>.CLBRL" file, beside "<club>.Staff", "<club>.Palm" and
// "<club>.img", and its free texts "<text>.<club>". Lookups ignore case, as
// the folders brought from Windows need. A free text belongs to the club with
// the longest name that its file name ends with ("." + the club), so that the
// texts of "X.Alpha" are never Alpha's. Nothing here talks to the user.
#include <QString>
#include <QStringList>
#include <QUrl>
#include <cstdint>

#include "club/sheet/imgrec.h"
#include "core/lectureunique.h"
#include "socle/empreinte.h"

namespace fichiersclub {

inline const QString extclub = QStringLiteral(".CLBRL");
inline const QString extstaff = QStringLiteral(".Staff");
inline const QString extpalm = QStringLiteral(".Palm");
inline const QString extimg = QStringLiteral(".img");
inline const QString extlibre = QStringLiteral(".Libre");

// "Staff", "Palm", "img", "Libre" and "CLBRL", and the extensions the program's
// other files in the folder carry ("ss6", "V07", "TER", "ADC", "ANC"), in any case
// (blanks around ignored): such a club would take those files for its free texts,
// and deleting it would delete them.
bool souchereservee(const QString& nom);

// A new club's name that other files of the folder already end with (".<nom>"),
// other clubs' texts apart: they are no texts of that club. False when the club
// exists already.
bool nomprisailleurs(const QString& dossier, const QString& nom);

// The clubs of the folder: its ".CLBRL" files (any case) less the extension,
// sorted without regard to case. Empty for a missing folder.
QStringList clubs(const QString& dossier);

// Every "<stem>.Libre" becomes "Libre.<stem>"; a file ".Libre" ends the
// conversion, and a name already taken leaves that file as it is. Returns how
// many were renamed.
int transfo(const QString& dossier);

// The names of the club's free texts (their file names less "." + club),
// sorted without regard to case; the club's own four files and texts of a
// longer club name ending the same way are left out.
QStringList textes(const QString& dossier, const QString& club);
inline QString fichiertexte(const QString& texte, const QString& club) { return texte + QLatin1Char('.') + club; }
// Whether the free text "<texte>.<club>" would be listed as the club's (not
// taken by a longer club name that its file name also ends with).
bool textedeclub(const QString& dossier, const QString& texte, const QString& club);
// The text's name of a file "<text>.<club>"; empty when it does not end so.
QString nomtexte(const QString& fichier, const QString& club);

// The file of the folder of that name (any case), or the path it would get.
QString chemin(const QString& dossier, const QString& nom);

// The club's four files and its own free texts removed, found by listing the
// folder (never by a pattern). Returns the names that could not be removed.
QStringList supprimerclub(const QString& dossier, const QString& club);

enum class Renommage { fait, absent, existe, echec };
// The file `ancien` of the folder renamed `nouveau`; never over an existing file.
Renommage renommer(const QString& dossier, const QString& ancien, const QString& nouveau);

// The club's four files and its own free texts renamed after `nouveau`; each
// never over an existing file. Returns the names that could not be renamed.
QStringList renommerclub(const QString& dossier, const QString& ancien, const QString& nouveau);

// The record of a new picture file.
ImgRec imgdefaut();
// Record 1 of the file into r (lue); r is left as it was for a missing file,
// for what is no regular file of the club folder (a link out of it) and for a
// file that is not one picture record (another length, a field it cannot hold).
lectureunique::Etat lireimg(const QString& chemin, ImgRec& r);
// The file replaced whole by the record (the safe writer); ErreurExecution on
// failure. Given `lu`, the file as the window read it: ecrituresure::ModifieAilleurs,
// nothing written, when it changed elsewhere since.
void ecrireimg(const QString& chemin, const ImgRec& r, const Releve* lu = nullptr);

// A position or size in twips for a 16-bit field: rounded, halves to even,
// then held to -32768 .. 32767.
int16_t borner(double twips);

enum class CheminImage { accepte, troplong, nonrepresentable };
// Whether a picture path fits the record's 150 bytes of Windows-1252.
CheminImage verifimage(const QString& chemin);

enum class Lien { aucun, valide, invalide };
// A cell text that begins with "HTTP://" in any case is a link when it parses
// as an http address with a host and holds no blank or control character
// (url set then); any other text is no link.
Lien analyserlien(const QString& texte, QUrl* url = nullptr);

}  // namespace fichiersclub
