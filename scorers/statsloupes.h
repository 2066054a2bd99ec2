#pragma once
// The missed-chance statistics of a team (QtCore only): the labels of the
// seven actions as these statistics show them, the season ranking of the
// players, the team's counts, one player's days and actions, and the date
// and status a match day shows. Action codes and the reading of the records
// are the scorers window's (buts.h); codes 1 to 6 are misses, 7 ("Duel
// gagné") is counted apart. Days are given in order, record d = day d.
#include <QString>
#include <QVector>
#include <array>
#include <optional>

#include "core/journrec.h"
#include "core/loupesrec.h"

namespace statsloupes {

inline constexpr int nbactions = 7;
inline constexpr int duelgagne = 7;

// The texts of action code 1 to 7; empty outside.
QString colonne(int code);                       // "PR" ... "DG"
QString libelle(int code, bool synthese = false);  // "Pénalties ratés" ...; kind 4 "Coups Francs" in the synthesis
QString detail(int code);                        // "Pénalty raté" ...
QString bulle(int code);                         // hover text of the ranking column

// Counts by action code, index 1 to 7 (0 unused).
using Compteurs = std::array<int, nbactions + 1>;
int manques(const Compteurs& c);  // codes 1 to 6
int total(const Compteurs& c);    // codes 1 to 7

// A line belongs to a player: its name, read as the scorers window reads it, upper-cased.
QString nomligne(const LoupesRec& r, int i);

struct Joueur {
  QString nom;  // upper-cased and trimmed
  Compteurs c{};
};
struct Classement {
  QVector<Joueur> joueurs;  // by missed actions descending, equal ones in order of first appearance
  Compteurs equipe{};       // named lines only
};
// Every named line puts its player in; a kind outside 1 to 7 counts nothing.
Classement classer(const QVector<LoupesRec>& jours);
// n × 100 / total rounded to a whole number, halves to even; nullopt when total is 0.
std::optional<int> part(int n, int total);
// The share as its cell shows it: empty when it rounds to 0 or the total is 0.
QString textepart(int n, int total);

// The team's counts, lines without a name included.
Compteurs compterequipe(const QVector<LoupesRec>& jours);

// One player's day: its counts; listed when at least one of its lines is there.
struct JourJoueur {
  int jour = 0;
  Compteurs c{};
};
QVector<JourJoueur> parjoueur(const QVector<LoupesRec>& jours, const QString& joueur);
// One player's actions with a kind, in day then line order.
struct Action {
  int jour = 0;
  int code = 0;
  int minute = 0;
};
QVector<Action> parjourn(const QVector<LoupesRec>& jours, const QString& joueur);

// Status and date of a team's match on a day: the match's own date and its
// status when it has a date differing from the day's; else the day's date
// (day/month/four-digit year) and no status. Both empty without a match.
struct DateStatut {
  QString statut, date;
};
DateStatut datejour(const std::optional<JournRec>& match);

}  // namespace statsloupes
