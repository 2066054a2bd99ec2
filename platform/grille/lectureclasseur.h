#pragma once
// Reading one sheet of an Excel workbook. A .xlsx: the zip container through
// minizip's unzip API, the sheet, the shared strings and the workbook's
// relations through QXmlStreamReader. The file is outside input: every part
// is bounded (zip entry sizes, rows, columns, cells, text lengths) and a
// document with a DTD is refused, so no entity is ever expanded. A binary
// .xls, in a program of its own: the compound file of BIFF 5 and BIFF 8
// through libfreexl, its sheet's size checked before any cell is read; the
// bare record stream of BIFF 2, 3 and 4 (Excel 2.x to 4.0, one sheet or a
// « 4W » workbook of several), which the library does not read (nor such a
// stream put in a compound file), by lireFeuilleAncienne.
#include <QString>
#include <functional>
#include <vector>

class QProcess;

namespace lectureclasseur {

constexpr int maxLignes = 100000, maxColonnes = 1000;
constexpr int maxCellules = 2000000;
constexpr qint64 maxSurface = 2000000;  // rows × columns of the rectangle the cells span
constexpr int maxTexte = 32767;                   // Excel's own limit for a cell
constexpr qint64 maxEntree = 64 * 1024 * 1024;    // uncompressed size of one zip entry

struct CelluleLue {
  int ligne = 0, colonne = 0;  // from 1
  bool nombre = false;
  double valeur = 0;
  QString texte;               // when not a number
};

struct FeuilleLue {
  int nblignes = 0, nbcolonnes = 0;  // the last row and column that hold a cell
  std::vector<CelluleLue> cellules;
  int erreur = 0;  // refusee: the error's number (70 an access refused ...)
};

// sansLecteur: the binary reader could not be started (missing, not
// executable, or without its libraries); interrompue: its wait was given up;
// refusee: the system refused the file (it may not be read, its path leads
// nowhere), its number in FeuilleLue::erreur.
enum class Resultat { lue, pasUnClasseur, endommage, tropGrande, sansLecteur, interrompue, refusee };

// How the caller waits for the binary reader's process: events go on until
// the process has finished; false when the wait was given up, the process
// killed.
using Attente = std::function<bool(QProcess& processus)>;


// Whether the file is a workbook that names at least one sheet.
bool estClasseur(const QString& fichier);
// Sheet `index` (from 0, in the workbook's order) into `f`; `f` is left empty unless it was read.
Resultat lireFeuille(const QString& fichier, int index, FeuilleLue& f);
// The same from a binary workbook, read by the program `lecteur` (bralo_xls)
// in a process of its own: a file that makes the library crash, loop or grow
// without end costs that process only, and answers endommage (tropGrande
// past the size bounds or the output's). Texts come in UTF-8 as the library
// converts them from the workbook's code page (Windows-1252 by the
// program's own table, its five unassigned codes read as Windows reads them:
// their C1 controls); a date cell gives the text JJ/MM/AAAA. A protected
// workbook, a text the library cannot convert or a damaged file answer
// endommage. No core file is ever left by the process.
// Without `attente`, the wait runs an event loop that takes no user input.
Resultat lireFeuilleXls(const QString& lecteur, const QString& fichier, int index, FeuilleLue& f,
                        const Attente& attente = {});
// The reader the file's first bytes name: D0 CF 11 E0 (a compound file) or
// a first record that is a BOF of BIFF 2, 3 or 4 (09 00, 09 02, 09 04) the
// binary one, PK (a zip) the .xlsx one; any other file is pasUnClasseur, and
// so is what is no regular file (a FIFO, a device, a folder), refused before
// it is read.
Resultat lireFeuilleClasseur(const QString& fichier, int index, FeuilleLue& f, const QString& lecteurXls,
                             const Attente& attente = {});

// Sheet `index` (the worksheets of the stream, from 0) of a BIFF 2 to 4
// stream: its texts (in the code page its CODEPAGE record names, 1252
// without one, read as lireFeuilleXls reads it), numbers, booleans and
// formulas' results, a number whose format is a date's given as
// lireFeuilleXls gives it; what a substream within the sheet's holds (a
// chart's) is left out whole; the bounds of the sheet's reader hold. `f` is left empty unless it was read.
Resultat lireFeuilleAncienne(const QByteArray& octets, int index, FeuilleLue& f);
// A cell read (its place from 1) added to `f`, within the bounds of every
// reader: tropGrande past them.
Resultat ajouterCellule(FeuilleLue& f, CelluleLue c);
// Whether a file's first 4 bytes are a BOF record of BIFF 2, 3 or 4.
bool estFluxAncien(QByteArrayView debut);

// What a number's format makes of it: a date, a date and a time, a time,
// written as the binary reader's library writes them (JJ/MM/AAAA, then
// hh:mm:ss).
enum class Genre : quint8 { nombre, date, dateheure, heure };
// A format code's kind: its d, m, y, h and s outside quoted texts, brackets
// and escaped characters; an elapsed time ([h], [mm], [ss]) is a number. An
// m is the month's unless an h or an s says it is the minutes.
Genre genreCode(QStringView code);
// A serial number as that kind; empty outside the days Excel counts (before
// its day 0, after 31/12/9999). mil904: days counted from 1 January 1904.
QString texteDate(double v, Genre g, bool mil904);

// What the binary reader sends back: "BRXL", then in QDataStream's order (big
// endian) qint32 resultat, nblignes, nbcolonnes, quint32 the count of cells,
// and for each cell qint32 ligne, colonne, quint8 1 for a number followed by
// its double, 0 for a text followed by quint32 its UTF-8 length and its bytes.
constexpr qint64 maxSortie = maxEntree;  // the texts' bytes, all cells together
QByteArray ecrireFeuilleLue(Resultat r, const FeuilleLue& f);
// Every count and text bounded as the sheet's reader bounds them; anything
// else, or bytes left over, answers endommage with `f` left empty.
Resultat lireFeuilleLue(const QByteArray& octets, FeuilleLue& f);

}  // namespace lectureclasseur
