#pragma once
// The six computed themes of the team statistics window, each over a team
// read once (equipelue) and a range of days, each answering a table of rows
// that the window writes, sorts and formats. Nothing here reads a fixed
// number or moves the context; the day results come from the private readers.
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <functional>
#include <map>
#include <optional>

#include "core/absentsrec.h"
#include "core/classemrec.h"
#include "core/recherches.h"
#include "teamstats/equipelue.h"

namespace themesequipe {

// What the day range and the options of the window give every theme.
struct Plage {
  int premier = 1;
  int dernier = 1;
  bool tousjours = false;  // chknj: the days without score are counted
};

// A day's result of the team, as resultatequipe gives it; the window's
// wrapper reads it privately, the tests give it from a table.
using Resultats = std::function<ResultatEquipe(int jour)>;
Resultats resultatsprives(const QString& equipe);

// --- Theme 0, general statistics

struct LigneGenerale {
  QString cle;
  int minutes = 0, joues = 0, titulaires = 0, bancs = 0, entrees = 0, sorties = 0, jaunes = 0, rouges = 0,
      blessures = 0;
  double notes = 0;  // average of the rated days, 0 when none
};
// One row per player with a surname, largest minutes first (ties in record
// order); without inclurerien the 0-minute players have none. A starter's
// day rating is his starter line's; a player who did not start takes the
// rating of his first entry (not with exclureentres). One rated day a day.
QVector<LigneGenerale> divstats2(const equipelue::Equipe& e, const Plage& p, bool exclureentres, bool inclurerien);
// The caption of lbm: the championship's progress, " (Championnat terminé)"
// when every day is played, and the team's unplayed matches on a second line.
QString textechampionnat(int nbjournees, int derjournee, int nbjoursnonjoues, const QString& nomequipe);

// --- Theme 1, the team's backbone per player

// Result slots: home win, away win, home draw, away draw, home defeat, away defeat.
enum Issue { VD = 0, VE, ND, NE, DD, DE };
// The team's result in the day's matches (-1: no match, or a goal text empty).
int issuejour(const std::vector<JournRec>& matchs, const QString& equipe);

struct LigneOssature {
  QString cle;
  std::array<int, 6> n{};
  int victoires() const { return n[VD] + n[VE]; }
  int nuls() const { return n[ND] + n[NE]; }
  int defaites() const { return n[DD] + n[DE]; }
  int joues() const { return victoires() + nuls() + defaites(); }
};
struct Ossature {
  QVector<LigneOssature> joueurs;  // by wins, largest first
  QStringList sansmatch;           // proper case, alphabetical
  std::array<int, 6> equipe{};     // the team's record after the engine ran over the range
};
// issues(d): the slot of day d, -1 when none. Played: his whole name among
// the starters, or among the incoming players without exclureentres.
Ossature rechvict(const equipelue::Equipe& e, const Plage& p, bool exclureentres,
                  const std::function<int(int)>& issues, const ClassemRec& equipe);
// A share with two decimals; empty when the base is 0.
QString part(int valeur, int base);

// --- Theme 3, totals per player and day

struct LigneTotal {
  int jour = 0;
  QString marque;  // status of a moved match, "X" when blank; empty when not moved
  QString date, lieu, issue, score;
  int duree = 0, dossard = 0, minutes = 0, remplacant = 0, entree = 0, sortie = 0, blessures = 0;
  double note = 0;
  int jaune = 0, rouge = 0;
  bool capitaine = false;
  int buts = 0, passes = 0;
};
// One row per day of the range not passed over (a day marked unplayed is
// passed over unless tousjours); cle is the chooser's player, upper case.
QVector<LigneTotal> total(const equipelue::Equipe& e, const Plage& p, const QString& cle, const Resultats& res);
// The explanation of a column of grid 3 over the rows shown: lignes holds,
// for each row shown, its 19 cell texts (element 0 is column 1).
QString legend(int colonne, const QVector<QStringList>& lignes);
inline const QString consignetotal = QStringLiteral("Cliquez dans l'une des colonnes 9 à 19 ( \"Joué\" à \"PD\")");
// The column descriptions of grid 3 (1..19; empty where none).
QString descriptiontotal(int colonne);

// --- Theme 2, shirt numbers

struct Dossard {
  std::array<int, 6> n{};  // by result slot
  int butsdom = 0, butsext = 0, passes = 0;
  int joues() const { return n[VD] + n[VE] + n[ND] + n[NE] + n[DD] + n[DE]; }
};
// By number, every number counted whatever its value; a number with no
// counted result is left out (its goals too).
std::map<int, Dossard> pardossard(const equipelue::Equipe& e, const Plage& p, const QString& cle,
                                  bool exclureentres, const Resultats& res);

// --- Theme 4, attendance

struct Presence {
  QVector<int> jours;             // the day of each day column; 0 for a day passed over
  QVector<QString> cles;          // one per player row
  QVector<QStringList> lettres;   // per row, per day column: "T", "R", "S", "E", "x" or ""
  QStringList avertissements;     // "Dupont J. sorti à la 3 ème journée"
};
Presence presence(const equipelue::Equipe& e, const Plage& p);
// The detail of a cell: the sheet of its day, its letter, the player; the
// absences of the day for an "x".
QString detailpresence(const EquipRec& f, const QString& lettre, const QString& cle,
                       const std::optional<AbsentsRec>& absences);
// The two summary lines of a row (l7(2), l7(0)) from its letters.
std::array<QString, 2> resumepresence(const QString& cle, const QStringList& lettres);
// The warning shown after the table, when there are warnings.
QString messageavertissement(const QStringList& avertissements);

// --- Theme 5, minutes, entries and exits

struct LigneTemps {
  QString cle;
  int minutes = 0, entrees = 0, sorties = 0, blessures = 0, rouges = 0;
};
struct Temps {
  QVector<LigneTemps> joueurs;  // by minutes, largest first
  int total = 0;                // the team's playing time; 0 without a player
};
Temps tpj2(const equipelue::Equipe& e, const Plage& p, bool inclurevides);
// The exits on injury (colonne 6) or red card (7) of a player over every
// day of the championship, one line a day; empty when none.
QString tpj3(const equipelue::Equipe& e, int colonne, const QString& cle, int nbjournees);

// --- Hover legends of grids 0, 1, 2 and 5 (grid 3 takes its descriptions)
// w, n, d: the team's totals shown in grid 1; m: the time of cell (2, 1) of grid 5.
QString legendegrille(int grille, int colonne, const QString& w = {}, const QString& n = {}, const QString& d = {},
                      const QString& m = {});

// A number of a cell as the grid shows it ("6,50" or "6.50"); 0 when none.
double valeur(const QString& texte);

}  // namespace themesequipe
