#pragma once
// What a cell shows for what is written into it: numbers with their decimals,
// separators and symbol, dates and times in the cell's order and separator,
// boxes and lists by their value. The value is kept beside the shown text.
#include <QDate>
#include <QString>

#include "platform/grille/formatcellule.h"
#include "socle/nombres.h"

struct Contenu {
  QString texte;      // as shown; empty = no value
  double valeur = 0;  // number; day number of a date; seconds of a time; box 0/1; list item index
};

// Text written by the program or typed by the user. A text that the type
// cannot take (letters in a number cell) leaves the cell empty; a date cell
// keeps a text that is no date ("00/00/0000", a name) as it is, with no date.
Contenu contenuDepuisTexte(const QString& texte, const FormatCellule& f);
// Whether a date cell holds such a text: shown and read back as it is, sorted as a text.
bool texteSansDate(const Contenu& c, const FormatCellule& f);
// What the user typed into a cell, before it is written: empty when the cell
// takes it (an empty text clears any cell), otherwise the French refusal that
// names the fault and what the cell accepts (a date that is none or outside the
// cell's dates, a number that is none or outside its minimum and maximum, a time
// that is none, a text outside the items of a list that takes no typing).
QString refusSaisie(const QString& texte, const FormatCellule& f);
// A number written (formulas, Value): a text cell shows it as "12,5".
Contenu contenuDepuisNombre(double v, const FormatCellule& f);
// The same content under another format (type, decimals, date order ...).
Contenu representer(const Contenu& c, const FormatCellule& ancien, const FormatCellule& nouveau);
// The unformatted value: "1234.5" for numbers, "JJ/MM/AAAA" dates as shown, 0/1 boxes, item index of lists.
QString valeurBrute(const Contenu& c, const FormatCellule& f);
// Whether the content counts as a number for sorts and formulas.
bool valeurNumerique(const Contenu& c, const FormatCellule& f, double& v);

// A number as a text cell shows it: up to 15 significant digits, decimal comma.
QString texteNombreLibre(double v);
QString texteNombre(double v, const FormatCellule& f);
// A date in the cell's order: three numbers parted by one sign each ("1/9/25"),
// or six or eight digits, blanks around; a two-digit year by the one century rule.
bool lireDate(const QString& t, const FormatCellule& f, QDate& d);
QString texteDate(const QDate& d, const FormatCellule& f);
bool lireHeure(const QString& t, int& secondes);
QString texteHeure(int secondes, const FormatCellule& f);
