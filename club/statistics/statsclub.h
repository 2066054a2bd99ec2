#pragma once
// The club's figures across the championships of one folder (QtCore only):
// the results of its teams with their cards, injuries and ratings, the goals
// of its teams with the scorers of the matches outside the championship, and
// the scorer and passer rankings built from those goals. Every file is read
// through the private readers: nothing is written, no file is made, and the
// open championship's context and fixed numbers stay as they were.
#include <QString>
#include <QVector>
#include <array>
#include <functional>
#include <optional>

#include "championships/balayage.h"
#include "core/classemrec.h"
#include "core/equiprec.h"
#include "standings/moteurpur.h"

namespace statsclub {

// --- Results of the club teams

// Cards, injuries and ratings over a club team's match sheets: a booking line
// with a name is a yellow card, a change line coded exactly "C" a red card and
// "B" an injury; a rating counts only above 0. A record never written (zero
// bytes) counts nothing.
struct Cartes {
  int jaunes = 0, rouges = 0, blesses = 0;
  double sommenotes = 0;
  int notees = 0;
  // Empty with no rated match.
  std::optional<double> moyenne() const;
};
Cartes cartes(const QVector<EquipRec>& feuilles);

// One row of the results view.
struct Resultat {
  QString equipe;       // in name case
  QString championnat;  // the folder name without ".~6K"
  int classement = 0;   // rank in its championship, from 1
  int points = 0, joues = 0, gagnes = 0, nuls = 0, perdus = 0, butspour = 0, butscontre = 0;
  Cartes cartes;  // all 0 for a team without a match-sheet file
};

// The standings of one championship up to a day: the record numbers (from 1)
// in rank order, each with its counters. Nothing written.
struct Classe {
  int numero = 0;
  ClassemRec equipe;
};
using Classement = std::function<QVector<Classe>(const balayage::Championnat&, int derjournee)>;
// The standings engine's, in memory, over days 1 to derjournee under those rules.
Classement classementmoteur(const moteurpur::Regles& regles, int dureemitemps);

// The club teams of every championship, in folder order, each championship's
// in rank order. avant(nom) runs before each championship is read.
QVector<Resultat> resultats(const QVector<balayage::Championnat>& championnats, const Classement& classer,
                            const std::function<void(const QString&)>& avant = {});

// The totals row over the rows shown: columns 5 to 13 summed, columns 3, 4
// and 14 averaged over the rows that hold a value (empty when none does).
// A row is its cells, index = column (1 to 14), nullopt for an empty cell.
using Cellules = std::array<std::optional<double>, 15>;
struct Totaux {
  std::array<double, 15> sommes{};
  std::array<std::optional<double>, 15> moyennes{};
};
Totaux totaux(const QVector<Cellules>& lignes);

// --- The goal list

struct OptionsButs {
  bool exclurechampionnats = false;  // ck: no championship goal
  bool inclurecsc = true;            // chkcsc: own goals listed
  QString filtre;                    // other matches: "I" all, "C", "A", "T", "D" that kind, empty none
};

struct LigneBut {
  QString buteur;  // in name case
  bool domicile = false, exterieur = false;
  int journee = 0;      // 0 for an other match
  QString equipe;       // the club team, or "<opponent> (csc)" for an own goal
  QString championnat;
  QString passeur;      // as stored, 25 characters
  QString nature;       // the other match's kind letter, empty for a championship goal
};

struct ListeButs {
  QVector<LigneBut> lignes;
  int domicile = 0, exterieur = 0, csc = 0, horschampionnat = 0;
};

// The goals of the club teams, championship by championship (folder order),
// team by team (record order), day by day and line by line, each team's
// other-match lines after its championship goals. An own goal takes the
// opponent of its day, none when the team did not play that day.
ListeButs buts(const QVector<balayage::Championnat>& championnats, const OptionsButs& o,
               const std::function<void(const QString&)>& avant = {});

// "2 Buts marqués.   1 à domicile, 1 à l'extérieur. ..." of the message line.
QString messagebuts(const ListeButs& l, bool autresmatchs, bool csc);

// --- Rankings

struct LigneClassement {
  QString nom;  // in name case
  int domicile = 0, exterieur = 0, autres = 0, total = 0;
  QString equipe, championnat;  // of the first row, or "Plusieurs équipes" / "Plusieurs championnats"
};

struct ClassementButeurs {
  QVector<LigneClassement> lignes;  // total descending; equal totals in name order
  int domicile = 0, exterieur = 0, autres = 0, total = 0, csc = 0;
};
// Scorers merged on the trimmed, upper-cased name; other-match goals count
// only with autresmatchs (the box that includes them).
ClassementButeurs classer(const QVector<LigneBut>& buts, bool autresmatchs);
QString messagebuteurs(const ClassementButeurs& c, bool autresmatchs, bool csc);

struct ClassementPasseurs {
  QVector<LigneClassement> lignes;  // total = goals set up, descending; equal totals in reverse name order
  int passes = 0;
};
// Passers merged on the trimmed, upper-cased name; goals without a passer
// (every other-match line among them) are left out.
ClassementPasseurs classerp(const QVector<LigneBut>& buts);
// totalbuts: the rows of the goal list; the share reads 0,00 when it is 0.
QString messagepasseurs(const ClassementPasseurs& c, int totalbuts);

}  // namespace statsclub
