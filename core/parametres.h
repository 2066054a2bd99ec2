#pragma once
// The championship parameters file "PARA.BRL" of the current folder: seven
// ParaRec records on number 7, read into and written from G().enrpara.
#include <cstdint>

// Writes the default records. Level 4 or less: all seven, in a new file (an
// existing one is first copied to "PARA.ANC"); 5: record 5 only; 6: record 6
// only. Leaves the file open on number 7 and record 1 in G().enrpara.
void creerparametres(int16_t niveau);

// Record n of number 7 into G().enrpara, and back.
void lireparametres(int n);
void ecrireparametres(int n);

// The values that an opened championship takes from its parameters:
// confrontdirecte, dureemitemps, nompropre, baremepoints, nulsadmis.
// Leaves record 1 in G().enrpara.
void copierparametres();
