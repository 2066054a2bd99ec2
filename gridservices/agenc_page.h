#pragma once
// The match-day page of "agenc" as a description: cells with text and style,
// backgrounds, borders and merges, composed from data already read, so that
// the layout is checked without a grid. The window writes it to its grid.
//
// Columns: 1 margin, 2 rank, 3 day heading / home team / team name, 4-5 goals
// or counters, 6-10 away team or counters, 11 last counter, 12 penalties "PE",
// 13 gap, 14 scorers and cards, 15 yellow cards, 16 goals or red cards.
// Rows start at 2; each block is followed by an empty row.
#include <QString>
#include <QVector>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "core/butrec.h"
#include "core/classemrec.h"
#include "core/equiprec.h"
#include "core/joueursrec.h"
#include "core/journrec.h"

namespace agencpage {

// Styles are the indexes of the window's samples: 0 "Journée", 1 day heading,
// 2 scores, 3 standings teams, 4 scorers and cards, 5 their headings,
// 6 followed team, 17 counters, 18 standings header, 20 rank.
constexpr int aucunstyle = -1;
enum Alignement { gauche = 0, droite = 1, centre = 2, sansalignement = -1 };

struct Cellule {
  QString texte;
  int style = aucunstyle;
  std::optional<bool> gras;  // over the style's
  int alignh = sansalignement;
  bool nombre = false;       // a number cell without decimals
  bool verrou = false;
  QString etiquette;         // "Oui": a click sorts the cards block
  bool multiligne = false;
};

struct Plage {
  int col, row, col2, row2;
  bool operator==(const Plage&) const = default;
};
struct Fond {
  Plage p;
  int echantillon;  // the background sample
};
// Sides: 1 left, 2 right, 4 top, 8 bottom, 16 outline.
struct Bordure {
  Plage p;
  int cotes;
  uint32_t couleur;
  int style;  // 1 thin solid
};
struct Fusion {
  int col, row, nbcols;
};
// The height of a row fitted to its text, plus a margin in twips.
struct Ajustement {
  int row, marge;
};

struct Page {
  std::map<std::pair<int, int>, Cellule> cellules;  // key (col, row)
  std::vector<Fond> fonds;
  std::vector<Bordure> bordures;
  std::vector<Fusion> fusions;   // titles: multi-line, centred, merged
  std::vector<Fusion> etendues;  // cells whose text runs over the next ones (the away team's area)
  std::vector<Ajustement> ajustements;
  int lignes = 0;
  bool colonnesbuteurs = false;  // columns 13 to 16 shown
  int lignejournee2 = 0, lignedebut = 0, dernierecolonne = 11;
  int premierelignecartons = 0, dernierelignecartons = 0;

  const Cellule* cellule(int col, int row) const;
  QString texte(int col, int row) const;
  // The last row of a column holding text, 0 when none.
  int derniereligne(int col) const;
};

// What the page is composed from.
struct Entree {
  std::array<bool, 11> options{};  // chk(0)..chk(10)
  bool traitspossibles = false;    // chk(4) enabled: promoted or relegated places exist
  int ordreblocs = 2;
  QString jour2;                   // the text of tx
  int journee = 1, nbjournees = 0, derjournee = 0, nbequipes = 0;
  QString nomsuivie;               // upper-cased, trimmed; empty when none
  uint32_t couleurbordure = 0;
  // Separation lines: record 1 slots 47, 48, 49 and 46.
  int promus = 0, relegues = 0;
  uint32_t couleurtrait = 0;
  int styletrait = 1;
  // Record 4: the counter code and the head of columns 4 to 11.
  std::array<int, 8> codes{0, 1, 2, 3, 4, 5, 6, 7};
  std::array<QString, 8> entetes;
  bool penalites = false;          // record 2 slot 19
  std::function<QVector<JournRec>(int)> matchs;  // the matches of a day, record order
  std::vector<ClassemRec> classement;            // the teams in rank order
  std::optional<QVector<ButRec>> buts;           // the team's goals, day d at d - 1
  std::optional<QVector<EquipRec>> feuilles;     // the team's match sheets, day d at d - 1
  std::optional<QVector<JoueursRec>> joueurs;    // the team's player records 1..65
};

// The number tx begins with, rounded; 0 when none or out of range.
int numerojour2(const QString& texte);
// The second day offered for a day: the next, or the one before on the last day.
int initx(int journee, int nbjournees);
// The captions that follow the day: chk(2) and chk(8).
QString libellebuteursjour(int journee);
QString libelleclassementjour(int journee);

Page agencer(const Entree& e);

}  // namespace agencpage
