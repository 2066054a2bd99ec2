#pragma once
// The per-player counters of one team over a range of days: the time on the
// pitch (counter 0) and the counters 1 to 13 (starts, bench, entries, exits,
// cards, ratings, extreme minutes, injuries, captaincies), from records
// already read. QtCore only; the window reads the files and shows the rows.
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

#include "core/equiprec.h"

namespace compteursjoueurs {

// The 14 captions of the counter list, counter n at index n.
const QStringList& libelles();
// Heads of grid columns 2 and 3, and whether column 3 is shown.
QString entete2(int compteur);
QString entete3(int compteur);
bool colonne3visible(int compteur);
// The counters whose rows the two-slice chart shows: 0 to 6, 12 and 13.
bool avecgraphique(int compteur);

// A sheet and its match day.
struct Feuille {
  int jour = 0;
  EquipRec f;
};

struct Ligne {
  QString texte;                     // the player's text (upper case)
  int valeur = 0;                    // column 2
  std::optional<double> complement;  // column 3, none when empty
};

struct Resultat {
  QVector<Ligne> lignes;  // in the order the grid shows them
  // The whole of the two-slice chart; nullopt leaves the window's as it was (counters 8 to 11).
  std::optional<int> totalequipe;
  int jourscomptes = 0;  // days whose sheet gives a positive match length
  int somme = 0;         // of column 2
};

// Counter 0: every player with his minutes (0 included) and their share of
// the team's minutes (empty when those are 0); minutes descending.
// totalequipe is the team's minutes.
Resultat tempst(const QStringList& joueurs, const QVector<Feuille>& jours);

// The players are their keys (equipelue::Joueur::cle), in record order.
// Counters 1 to 13 find them on the sheets by the prefix rule
// (equipelue::commencepar). A player with no participation in the range (a bench
// only) gets no row; neither does a value of 0. aveccr: the exits for a red
// card count among the exits (counter 4).
Resultat calculcompteurs(int compteur, const QStringList& joueurs, const QVector<Feuille>& jours, bool aveccr);

// The status line: the rating base for counter 7, the total for 2 to 6 and 12.
QString statut(int compteur, const Resultat& r, const QString& basenotes);

// "Soit 12 h 30 mn sur les 30 h 00 mn (1800 mn) jouées par l'équipe".
QString phraseminutes(int minutes, int minutesequipe);

// The summary of the played and unplayed days of the team.
QString sinonjoue(int nbjournees, int derjournee, int nbjoursnonjoues, const QString& nomequipe);

}  // namespace compteursjoueurs
