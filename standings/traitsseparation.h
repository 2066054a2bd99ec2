#pragma once
// The promotion and relegation lines of the general standings: the rows
// (core/lignestraits.h, shared with the match-day page), their validity and
// the cycle of the ten line styles.
#include "core/lignestraits.h"

// Lines are valid when both numbers lie from 0 to the number of teams.
inline bool traitsvalides(int montent, int descendent, int nbequipes) {
  return montent >= 0 && montent <= nbequipes && descendent >= 0 && descendent <= nbequipes;
}
// The style one step on (pas 1) or back (pas -1): 1 to 5, then 11 to 15, round.
int stylevoisin(int style, int pas);

extern const char* const messagetraitsabsents;
extern const char* const messagetraitsincorrects;
