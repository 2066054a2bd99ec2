#pragma once
// The match-day overview, apart from the grid: every match of one day as a
// block of rows, a title row with both clubs and the score, the remark on a
// rescheduled match, then group after group the lines of both clubs' match
// sheets and goals records side by side (home in column 2, away in column 5).
// Records in, a plan of cells out; the window paints the plan. QtCore only.
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "core/butrec.h"
#include "core/equiprec.h"
#include "core/journrec.h"

namespace vuejournee {

// The row groups, by their number in the options panel and the parameters;
// the build runs them in the order 7, 0, 1 ... 6.
enum Groupe { buteurs = 0, sorties, entrees, remplacants, jaunes, rouges, divers, titulaires };
constexpr int nbgroupes = 8;
// The grid's labels of the groups (the options panel names them apart).
QString libellegroupe(int groupe);
// The parameters record 4 slot that keeps whether group k is shown.
constexpr int slotgroupe(int k) { return k == titulaires ? 63 : 26 + k; }

// One line of a group, in its side's column; colour by palette number.
struct Ligne {
  QString texte;
  int couleur = 0;
  bool gras = false;
};
using TypesButs = std::array<std::array<QString, 2>, 18>;

// The builders, one record each; names in proper case, blank entries skipped.
QVector<Ligne> joueurs(const EquipRec& f, bool notes);  // a captain blue (9) and bold
QVector<Ligne> buteur(const ButRec& b, const TypesButs& types);
QVector<Ligne> sortie(const EquipRec& f);  // change lines not "C"
QVector<Ligne> Entree(const EquipRec& f);  // change lines with a player coming on
QVector<Ligne> rempl(const EquipRec& f);
QVector<Ligne> cjaune(const EquipRec& f);
QVector<Ligne> CRouge(const EquipRec& f);  // change lines "C"

// "Match remis et joué le 12/10/2002" when the match has a status and a date
// of its own that differs from the day's; empty otherwise.
QString remarque(const JournRec& m);
// Whether the match filter shows the match: "Totalité" every match, else each
// match of which a club's name (trimmed, upper-cased) occurs in the filter's
// upper-cased text, so a blank name always does.
bool retenu(const JournRec& m, const QString& filtre);
// The filter's items: "Totalité" first, then "Home - Away" in proper case.
QStringList inscrm(const std::vector<JournRec>& matchs);

// A club's files of the day; nullopt for a file it does not keep.
struct Camp {
  std::optional<EquipRec> feuille;
  std::optional<ButRec> buts;
};
struct Match {
  JournRec rencontre;
  Camp dom, ext;
};
struct Options {
  std::array<bool, nbgroupes> groupes{};
  bool notesjoueurs = false;  // the starters' ratings
  bool notearbitre = false;   // the referee's rating
};

// One cell as the build leaves it; a later write of the same cell replaces
// its text and the attributes it sets.
struct Cellule {
  QString texte;
  int couleur = 0;  // palette number; not used by the title cells
  bool gras = false, souligne = false, centre = false;
  double taille = 8;
  bool titre = false;   // a title row cell: the title rows' colours and size
  bool verrou = false;  // a club name of a title row
};
struct Vue {
  int lignes = 0;  // the last row used
  std::map<std::pair<int, int>, Cellule> cellules;  // (row, col)
  std::map<int, double> hauteurs;                    // twips; other rows 250
  std::map<std::pair<int, int>, std::pair<int, int>> fusions;  // (row, col) -> (columns, rows)
  QVector<int> titres;                                          // outlined over columns 1 to 5
  const Cellule* cellule(int row, int col) const;
  QString texte(int row, int col) const;
};

// The whole view of the day's matches, in file order, those the filter keeps.
Vue inscr(const QVector<Match>& matchs, const QString& filtre, const Options& o, const TypesButs& types);

}  // namespace vuejournee
