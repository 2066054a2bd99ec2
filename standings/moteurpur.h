#pragma once
// The standings engine as a pure function: a championship's teams, days and
// team files in, with the rules; counters and ranking out. Nothing of the
// program-wide context is read or moved by `calculer`, and nothing is
// written: a window that shows another championship's standings computes
// them here, in memory. calculclassement and triclassement count and sort
// with the same code, so both give the same table.
#include <QString>
#include <QVector>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/classemrec.h"
#include "core/journrec.h"
#include "standings/fichiersequipe.h"
#include "standings/regles.h"

namespace moteurpur {

struct Regles {
  std::array<int16_t, 18> bareme{};  // baremepoints
  bool nulsadmis = true;
  bool cartons = false;           // the cards are counted
  bool mitemps = false;           // the half-time table: the first-half goals are judged
  int16_t modedomext = 0;         // 0 every match, 1 home matches only, 2 away matches only
  int dureemitemps = 45;
  bool confrontdirecte = false;   // the head-to-head goals replace the difference in the sort
  Criteres criteres;              // the ten signed sort criteria
};

// What the rules read of a team's own files (team = record number from 1);
// nullopt when the team keeps no such file. An empty function reads nothing.
struct FichiersEquipes {
  std::function<std::optional<FichiersEquipe::Cartons>(int equipe, int jour)> cartons;
  std::function<std::optional<int>(int equipe, int jour)> butsmitemps;  // goals up to dureemitemps
};

struct Entree {
  std::vector<ClassemRec> equipes;            // the teams file, record n at n - 1
  std::vector<std::vector<JournRec>> journees;  // day d at d - 1; a day past the end has no match
  FichiersEquipes fichiers;
  QString courant;  // the team whose goals as entered are summed (bpequipe, bcequipe)
};

struct Classement {
  std::vector<ClassemRec> equipes;  // the counters, record n at n - 1 (name, marks, adjustments kept)
  std::vector<int> ordre;           // record numbers in rank order
  QVector<int16_t> pointsconfront;  // by record number, when the head-to-head rule is on
  int bpequipe = 0, bcequipe = 0;

  // Rank (from 1) of record number `equipe`, of the first team named `nom`
  // (compared trimmed, in capitals); 0 when absent.
  int rang(int equipe) const;
  int rang(const QString& nom) const;
};

// Days premier..dernier (premier raised to 1), counted and ranked as
// calculclassement(premier, dernier, 0) then triclassement(confrontdirecte)
// would leave the teams file and clescriteres.
// chaquejour, when given, hears each day just before it is counted.
Classement calculer(const Entree& entree, const Regles& regles, int premier, int dernier,
                    const std::function<void(int jour)>& chaquejour = {});

// The rules of the open championship (its scale, options, parameters record 7).
Regles reglesenvigueur();

// The championship of a folder (empty: the open championship), read through
// the private readers: its teams file, days 1..nbjournees, its teams' match
// sheets and goals files. Nothing is created.
Entree lire(int nbjournees, const QString& dossier = {}, int dureemitemps = 45);

}  // namespace moteurpur
