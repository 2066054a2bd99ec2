#pragma once
// The promotion and relegation lines of the general standings: how many teams
// go up and down (parameters record 1, slots 47 and 48), the rows the lines
// lie under, and the cycle of the ten line styles.

// Lines are defined when the two numbers are not both 0.
inline bool traitsdefinis(int montent, int descendent) { return !(montent == 0 && descendent == 0); }
// And valid when both lie from 0 to the number of teams.
inline bool traitsvalides(int montent, int descendent, int nbequipes) {
  return montent >= 0 && montent <= nbequipes && descendent >= 0 && descendent <= nbequipes;
}
// The rows that take a bottom border: the last team that goes up (0: the
// column heads) and the last that stays up.
struct LignesTraits {
  int montee = 0;
  int descente = 0;
};
inline LignesTraits lignestraits(int montent, int descendent, int nbequipes) {
  return {montent, nbequipes - descendent};
}
// The style one step on (pas 1) or back (pas -1): 1 to 5, then 11 to 15, round.
int stylevoisin(int style, int pas);

extern const char* const messagetraitsabsents;
extern const char* const messagetraitsincorrects;
