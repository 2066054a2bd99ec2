#pragma once
// The grid's own file format: layouts (".V07"), templates (".ss6"), the data
// grids (".EBR") and the grid-format exports (".st3") all hold one whole grid.
//
// Layout of a file, little-endian:
//   16 bytes  magic "BRALO-II grille" followed by a line feed
//   uint16    version of the format (2; version 1 files, whose formats end
//             before the number bounds, are read with no bounds)
//   then the store, in this order (integers little-endian, reals IEEE 754
//   doubles, flags one byte, texts a uint32 byte count and UTF-8):
//     extent: header rows, header columns, data rows, data columns
//     formats: count n, then formats 2 .. n-1 of the table (0 "inherit" and
//       1 the default exist in every table), each field by field, the
//       number bounds (minimum, maximum) last
//     sheet settings (Feuille), every field
//     rows: height, format, formula, hidden, page break, resizing, then the
//       cells written (count), each text, value, format and its extras
//       (tag, note, formula, picture as PNG) behind a presence flag
//     columns: width, format, formula, user value, hidden, merge, resizing
//     spans: count, then anchor and size of each
//   Format indices inside the file are those of the writer's table; a reader
//   maps them onto its own.
// A file that does not start with the magic is not ours (for example one
// written by another program under the same name); reading never trusts a
// count: every count is bounded before anything is allocated.
#include <QByteArray>
#include <QString>
#include <optional>

#include "socle/empreinte.h"

class Grille;
class StockCellules;

namespace fichiergrille {

enum class Lecture {
  lue,        // the store holds the file's grid
  absent,     // no such file
  etranger,   // not in this format
  endommage,  // ours, but cut short or inconsistent
  recent,     // ours, written by a newer version of the format
  refusee,    // the system refused it (not to be read, a path that leads nowhere)
};

QByteArray ecrire(const StockCellules& s);
// On anything but lue the store is left as it was.
Lecture lire(const QByteArray& octets, StockCellules& s);

// Whole-grid save through a temporary file and a rename: the old file stays
// intact until the new one is complete. False (with a French reason) on failure.
// Given `lu`, the file as a window read it: ecrituresure::ModifieAilleurs,
// nothing written, when it was changed elsewhere since.
bool enregistrer(const Grille& g, const QString& chemin, QString* raison = nullptr,
                 const Releve* lu = nullptr);
// The file's grid into `s`, left as it was unless lue. On refusee, `numero`
// (when given) is the error's number (70 an access refused ...).
Lecture lireFichier(const QString& chemin, StockCellules& s, int* numero = nullptr);
// Loads the grid from the file; the grid is unchanged unless lue.
Lecture charger(Grille& g, const QString& chemin, int* numero = nullptr);

}  // namespace fichiergrille
