#pragma once
// The grid written out to other programs: HTML, XML, tab-separated text and
// an Excel workbook. Every writer reads the store and never changes the grid.
//
// What is written
//   The whole grid: its column-header rows, then its data rows; the row-header
//   columns only when they are shown and hold a text. A rectangle: only its
//   cells. Hidden rows and columns are left out of both. A header cell without
//   text is written empty (the letter or number the grid shows is not data).
//   Numbers (number, currency, percentage, integer cells, and text cells that
//   hold a plain number) go to the workbook as numbers; other cells as the
//   text the grid shows.
//
// Files are written whole through the safe writer: a failed export leaves an
// existing file as it was.
#include <QByteArray>
#include <QString>
#include <vector>

class Grille;
class StockCellules;

namespace exportgrille {

// The rows and columns written, as internal indices of the store, in order.
struct Zone {
  std::vector<int> lignes;
  std::vector<int> colonnes;
  int lignesentete = 0;  // the first rows of `lignes` that are column-header rows
};

Zone toutLeTableau(const StockCellules& s);
// A rectangle in the grid's numbers (data from 1, headers 0 and -1000 + k, -1 all).
Zone rectangle(const StockCellules& s, int col, int row, int col2, int row2);

QByteArray html(const StockCellules& s, const Zone& z);
// Empty names take "tableau" (root) and "ligne" (one element per row).
QByteArray xml(const StockCellules& s, const Zone& z, const QString& racine, const QString& collection);
// TAB between cells, CR LF after each row, UTF-8; a TAB or line break inside a cell becomes a blank.
QByteArray texte(const StockCellules& s, const Zone& z);

// A text cell's text that is a plain number ("12", "-3", "12,5"; not "007").
bool nombreSimple(const QString& t, double& v);

// Whole-file writes; false when the file could not be written, with why in `raison`
// ("Le disque est plein." ...); an existing file is then left as it was.
bool ecrireFichier(const QString& chemin, const QByteArray& octets, QString* raison = nullptr);
bool ecrireExcel(const StockCellules& s, const Zone& z, const QString& chemin, const QString& feuille,
                 QString* raison = nullptr);

}  // namespace exportgrille
