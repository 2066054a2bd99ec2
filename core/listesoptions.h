#pragma once
// The predefined drop-down lists of "Optlist.BRL" (number 20) as the grids
// use them: a list turned into the items of a drop-down cell, and the
// category of a player from the birth-date limits of records 10 and 11.
// The readers work on records of their own: G().enroptlist stays as it was.
#include <QDate>
#include <QString>

#include "core/optlistrec.h"

namespace listesoptions {

// The records of the file.
constexpr int postes = 1, categories = 2, nationalites = 3, licences = 4, fonctions = 5, arbitres = 6,
              horschampionnat = 7, stades = 8, limitesinferieures = 10, limitessuperieures = 11;

// An item as every reader takes it: up to its first NUL (a record never
// written is zero bytes), with only what prints (editeurscellule::imprimable: a
// tab would split a drop-down's items, a NUL would be stored, a soft hyphen
// would make another item that looks the same), trimmed of blanks and no-break
// spaces as a name is (nomstocke).
QString element(const QString& brut);
// Record n of number 20 in a record of its own; empty items and zero amounts
// when the file is not open or the record was never written.
OptlistRec liste(int n);
// The index of the first item equal to `nom` trimmed (case as `casse`); -1
// when none is, or when `nom` is blank (a blank item is no item).
int rang(const OptlistRec& liste, const QString& nom, Qt::CaseSensitivity casse);

// Each item (element) followed by a tab, empty items skipped, in record order.
QString textedeliste(const OptlistRec& liste);
// The same for record n of number 20 (a record never written gives "").
QString listederoulante(int n);

// The first category k for which lower(k) < naissance < upper(k), both
// limits excluded; a category whose limits are blank or not dates is passed
// over. Empty when none fits.
QString categorie(const OptlistRec& noms, const OptlistRec& inferieures, const OptlistRec& superieures,
                  const QDate& naissance);
// The same from records 2, 10 and 11 of number 20, for a date "JJ/MM/AAAA".
QString categoriedenaissance(const QString& naissance);

// A limit as typed ("010195", "01/01/1995") in its stored form "JJ/MM/AAAA".
QDate datelimite(const QString& texte);

// A licence amount (valeurs) as every reader takes it: 0 when it is not a
// finite number or lies beyond ±999 999 999,99 (a file damaged or made
// elsewhere), so that it shows and counts as none.
float montant(float stocke);
// The largest amount, in both senses, and its French writing.
constexpr double montantmax = 999999999.99;
inline constexpr const char16_t* montantmaxtexte = u"999 999 999,99";

}  // namespace listesoptions
