#pragma once
// The printable card of a person: the lines of the grid g1 of the print
// panel, one for each field that holds something, in the card's order.
#include <QString>
#include <QVector>

#include "core/joueursrec.h"

namespace cartejoueur {

struct Ligne {
  QString legende;
  QString valeur;
  bool commentaire = false;  // the cell wraps its text over several lines
};

// Blank when trimmed, or beginning with three zero characters (a record never written).
bool vide(const QString& valeur);
// The surname, three blanks and the first name, both trimmed.
QString nom(const JoueursRec& j);
// The lines after the name; `legendelibre` is the championship's caption of the free line.
QVector<Ligne> lignes(const JoueursRec& j, const QString& legendelibre);

}  // namespace cartejoueur
