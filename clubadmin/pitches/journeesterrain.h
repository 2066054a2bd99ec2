#pragma once
// The pitch occupancy days: one grid file per day, "dd-MM-yyyy.TER", in the
// common folder's "Divers". A day's name is only ever built from a real date;
// the slots of a new day come from its start, end and slot length; the search
// reads every day file on its own store, so the day shown and its grid are
// left as they are.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

class StockCellules;

namespace journeesterrain {

// The text of a day in the positional forms of the window, from a date text of
// ten characters (day at 1-2, month at 4-5, year at 7-10): 0 the file path in
// `dossier`, 1 "26-04-1997", 2 "26041997"; any other form "".
QString tra(const QString& dossier, const QString& date, int forme);

QString nomfichier(const QDate& d);
// The date of a listed day ("26-04-1997"), invalid when it is none.
QDate datedujour(const QString& entree);

// The new-day boxes (day, month, year as typed) as a date; nullopt when they
// make no real date.
std::optional<QDate> datedesboites(const QString& jour, const QString& mois, const QString& annee);
// A rename answer: six or eight digits (ddmmyy, ddmmyyyy) or dd/mm/yy(yy); nullopt otherwise.
std::optional<QDate> datesaisie(const QString& saisie);

// The listed days of the folder ("*.TER" in any case), by name, without the extension.
QStringList jours(const QString& dossier);

// The slot times of a new day, "08h00" ...; decoupage 0 hours, 1 half hours,
// 2 quarters. An end before the start, hours above 23 or minutes above 59 give
// no rows and the French reason.
struct Horaires {
  QStringList lignes;
  QString erreur;
};
Horaires horaires(const QString& hdebut, const QString& mdebut, const QString& hfin, const QString& mfin, int decoupage);
// A box as the defaults keep it: one digit gets its leading 0 ("8" gives "08").
QString deuxchiffres(const QString& boite);

// One match of the booking search.
struct Reservation {
  QString date, jour, heure, terrain;
};
// Every cell of columns 2 and after whose text, trimmed and in capitals,
// begins with `nom` (given trimmed, in capitals), pitch by pitch, time by time.
QVector<Reservation> rechercher(const QString& nom, const QString& entree, const StockCellules& s);
// The same over the listed days of the folder, in list order; a day file that
// cannot be read is passed over.
QVector<Reservation> rechercher(const QString& nom, const QString& dossier, const QStringList& entrees);

}  // namespace journeesterrain
