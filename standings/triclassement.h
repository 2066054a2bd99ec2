#pragma once
// The standings sort: the key table clescriteres, in rank order, from the
// counters of the teams file and the ten signed criteria, with the optional
// head-to-head pass that replaces the goal difference.
#include <QVector>
#include <array>
#include <cstdint>
#include <vector>

#include "core/classemrec.h"
#include "standings/regles.h"

class JourneesLues;
struct EquipesLues;

// Sorts the teams of file 1 into clescriteres; particulier = 1 (callers pass
// confrontdirecte) rebuilds pointsconfront first and sorts "DIFF" on it.
void triclassement(int16_t particulier);
// pointsconfront := for each team, the goals it scored over days 1..journee
// against the teams level with it on points.
void calculparticulier();

// The same on teams held in memory (the engine sorts after every day).
void calculerconfront(const EquipesLues& noms, const std::vector<ClassemRec>& equipes, JourneesLues& jours,
                      int dernierjour);
// The engine leaves the head-to-head totals of its last day, as they stand in
// pointsconfront for these teams, so that the sort that follows does not read
// every day file again; any change of results empties them (viderhistorique).
void noterconfront(const std::vector<ClassemRec>& equipes, int dernierjour);
void trierequipes(const std::vector<ClassemRec>& equipes, const Criteres& criteres, bool particulier);

// The same two steps without the program-wide tables: the head-to-head goals
// by record number (index 0 unused), and the rows clescriteres would hold, in
// rank order (team record number, then its ten keys).
QVector<int16_t> totauxconfront(const EquipesLues& noms, const std::vector<ClassemRec>& equipes, JourneesLues& jours,
                                int dernierjour);
using LigneClassement = std::array<int16_t, 11>;
std::vector<LigneClassement> lignesclassement(const std::vector<ClassemRec>& equipes, const Criteres& criteres,
                                              bool particulier, const QVector<int16_t>& confront);
