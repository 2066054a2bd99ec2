#pragma once
// What the club results window computes, QtCore only: the club teams of every
// championship folder (one row each, with its championship, its last played
// day and the long dates of its days), the results sheet of the ticked rows
// (titles, matches, ranks and scorers, row by row), and the display settings
// of parameters record 5. Other championships are read through the private
// readers and their ranks computed in memory: nothing is written into them,
// and the open championship's context never moves.
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <cstdint>
#include <functional>

#include "core/pararec.h"

struct EtapeCalcul;

namespace syntheseclub {

// --- The list of club teams.
struct LigneEquipe {
  bool coche = false;   // ticked: the day shown carries the club team's own match date
  QString equipe;       // the team's name, upper-cased, trimmed, in name case
  QString championnat;  // the folder name without ".~6K"
  QString dossier;      // the championship folder
  int jour = 0;         // the day to show: the last played day, 0 when none
  QStringList dates;    // item k - 1: the long date of day k's first match, in name case ("3 ème journée" when blank)
  QString date;         // the item shown: the club team's match date on that day, when it is an item
};

// One row per club team (equipeclub = 1), folders in name order, then records.
// A team exempt on its last played day keeps its team and championship, and no date.
// `avancement` is told the name of each championship before it is read.
QVector<LigneEquipe> equipesduclub(const QString& dossierdeschampionnats,
                                   const std::function<void(const QString&)>& avancement = {});

// --- The results sheet.
struct Demande {
  bool coche = false;
  QString equipe, championnat;
  int jour = 0;
  QString dossier;  // the folder the row was listed from; empty: found by its championship's name
};

struct Options {
  bool classements = false;  // element 1
  bool buteurs = true;       // element 2
  bool date = true;          // element 3
  bool numero = false;       // element 4
};

struct Titre {
  int ligne = 0;
  QString texte;
};

struct Rencontre {
  int ligne = 0;
  QString dom, butsdom, butsext, ext;  // names in name case; home goals trimmed, away goals as stored
  bool domclub = false, extclub = false;
  QString rang;     // "1er ", "4 ème ", or empty without ranks
  QString buteurs;  // "Martin (12°) Durand (80°)"
};

struct Feuille {
  QVector<Titre> titres;
  QVector<Rencontre> rencontres;
  int lignes = 4;            // the next row to fill: the sheet ends at lignes - 1
  bool interrompue = false;  // a ticked row with a day below 1 ended the pass
};

// The long-date titles: championship in name case, then on request a line
// break and the match's date, then "  (1ère)" / "  (12 ème)".
QString titre(const QString& championnat, const QString& datetexte, int jour, const Options& o);
// "1ère", "12 ème".
QString ordinaljournee(int jour);
// The scorers of a goals record: for each line with a name and a minute above 0,
// "Name (minute°)"; every line followed by a blank, the whole trimmed.
QString textebuteurs(const QStringList& noms, const QVector<int>& minutes);

// The sheet of the ticked rows, in list order. A club team is found in a match
// of its day by its name (trimmed, capitals); it shares the title of the
// previous row's match when the row above names the same championship and the
// last row handled had the same championship and day. With `rangs`, each match
// gets the club team's rank after that day, computed in memory under the open
// championship's rules. A row reads its own folder when it is one of
// `dossiers`, otherwise the one of `dossiers` that bears its championship's
// name (championnat::trouvernom), and none gives no match; rows share a title
// only within one folder;
// `avantrang` is told of each row before its rank is computed. A rank over
// more than 12 days tells progression of its steps, as the standings do (mode -10).
Feuille composer(const QVector<Demande>& lignes, const QVector<LigneEquipe>& dossiers, const Options& o, bool rangs,
                 const std::function<void(const Demande&)>& avantrang = {},
                 const std::function<void(const EtapeCalcul&)>& progression = {});

// --- Display settings (parameters record 5).
struct Style {
  uint32_t couleur = 0;  // Windows 0x00BBGGRR
  QString police;
  double taille = 8;
  bool gras = false, italique = false, souligne = false;
};
// Kinds: 0 titles, 1 heads, 2 teams, 3 club teams, 4 rank, 5 scorers, 6 borders,
// 7 head-row background, 8 results, 9 rank and 10 scorers backgrounds, 11 scores.
constexpr int nbstyles = 12;
bool genretexte(int genre);
// First element of a kind in record 5.
int elementstyle(int genre);

struct Reglages {
  Options options;
  std::array<Style, nbstyles> styles;
};
Reglages lire(const ParaRec& r);
// Elements 1-51 written (options as Integers, colours Long, names String,
// sizes Single, flags Boolean); every other element kept.
void ecrire(const Reglages& s, ParaRec& r);

// The open championship's record 5. A write that fails has told the user and
// returns false.
Reglages lirereglages();
bool ecrirereglages(const Reglages& s);
// One option (0 to 3) stored alone as its Integer.
bool ecrireoption(int i, bool valeur);

}  // namespace syntheseclub
