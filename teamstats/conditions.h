#pragma once
// The team's results under each weather condition or pitch state written on
// its match sheets: the two studies and their labels, the condition of a
// sheet, the won, drawn and lost counts at home and away per condition, and
// the percentage sentences of a cell. QtCore only.
#include <QString>
#include <QStringList>
#include <array>

#include "core/equiprec.h"
#include "core/recherches.h"

namespace conditions {

// Study 0 the weather, 1 the pitch state.
QString titreetude(int etude);
// Labels 0 to 7; label 0 gathers every text that is none of the others.
QStringList libelles(int etude);
// The sheet's text of the study: the fourth (weather) or third (pitch) of infosmatch, NUL-cut.
QString textefeuille(const EquipRec& f, int etude);
// The text as the day-by-day list shows it: blank when it begins with "???".
QString texteaffiche(const EquipRec& f, int etude);
// k when the text, trimmed and upper-cased, is label k (1 to 7); 0 otherwise.
int indice(const QString& texte, int etude);

// Result kinds: 0 won at home, 1 won away, 2 drawn at home, 3 drawn away, 4 lost at home, 5 lost away.
struct Tableau {
  std::array<std::array<int, 8>, 6> comptes{};  // [kind][condition]
  int total(int issue, int condition) const {  // issue 0 won, 1 drawn, 2 lost
    return comptes[size_t(2 * issue)][size_t(condition)] + comptes[size_t(2 * issue + 1)][size_t(condition)];
  }
};
// The kind of a result ("G", "N", "P" at "D" or "E"); -1 for none.
int genre(const ResultatEquipe& r);
// A played match (its home goal text filled) counted under its condition;
// any other day counts nowhere.
void compter(Tableau& t, const ResultatEquipe& r, const EquipRec& f, int etude);

// The five sentences lbl(0) to lbl(4) for cell (colonne, ligne) of the
// statistics table; empty unless the column is 4, 7, 10 or 12, the line a
// condition line (2 to 16) and the cell holds a value. v the cell's value,
// tc the "Totaux" of its line, t the "Totaux" of the totals line, tk the
// totals line in that column. A sentence whose base is not above 0 stays empty.
struct Phrases {
  std::array<QString, 5> lbl;
  bool gras = false;
};
Phrases pourcent(int colonne, int ligne, const QString& valeur, double tc, double t, double tk, int etude);

// Two decimals with the decimal comma: 33,33.
QString deuxdecimales(double v);

}  // namespace conditions
