#pragma once
// The standings engine: the counters of every team of the teams file (number
// 1) rebuilt from the match-day files of a range of days, under the points
// scale baremepoints, the draws rule and the options modedomext, classmitemps
// and the cards option.
#include <cstdint>

#include "core/classemrec.h"
#include "core/globales.h"

// The starting values of a team: points bonus - penalites, goals from the
// goal adjustments, every other counter 0; name, marks and adjustments kept.
void valeursdedepart(ClassemRec& e);
// Every team of file 1 back to its starting values; bpequipe = bcequipe = 0.
void initclassement();
// Days premier..dernier (premier raised to 1 when smaller). mode 0: no progress;
// -10: the progress bar; 20: the wait window, and after every day the sort and
// the standings history; other: the wait window. Progress shows only for more
// than 12 days. journee is left on the last day computed, its file on number 3.
void calculclassement(int16_t& premier, int16_t dernier, int16_t mode);
// Whether a computation of premier..dernier is long enough to show its progress.
constexpr bool progressionvisible(int premier, int dernier) { return dernier - premier > 12; }

// The stamp that a computation of premier..dernier would leave under the
// options now in force; calculclassement leaves it in tamponclassement.
TamponClassement tamponenvigueur(int16_t premier, int16_t dernier);
