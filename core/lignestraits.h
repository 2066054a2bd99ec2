#pragma once
// The promotion and relegation lines of a standings table: how many teams go
// up and down (parameters record 1, slots 47 and 48) and the rows the lines
// lie under, counted from the row of the column heads.

// Lines are defined when the two numbers are not both 0.
inline bool traitsdefinis(int montent, int descendent) { return !(montent == 0 && descendent == 0); }
// The rows that take a bottom border: the last team that goes up (0: the
// column heads) and the last that stays up.
struct LignesTraits {
  int montee = 0;
  int descente = 0;
};
inline LignesTraits lignestraits(int montent, int descendent, int nbequipes) {
  return {montent, nbequipes - descendent};
}
