#pragma once
// The championship parameters file "PARA.BRL" of the current folder: seven
// ParaRec records on number 7, read into and written from G().enrpara.
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

// Writes the default records. Level 4 or less: all seven, in a new file (an
// existing one is first copied to "PARA.ANC"); 5: record 5 only; 6: record 6
// only. Leaves the file open on number 7 and record 1 in G().enrpara.
void creerparametres(int16_t niveau);

// What a parameters file holds, from its bytes: whether it is seven whole
// records that all read and nothing more, which records read, and the stamp
// of record 4 slot 70 (empty when record 4 does not read).
struct BilanParametres {
  bool entier = false;
  std::array<bool, 7> lisible{};
  QString revision;
};
BilanParametres examinerparametres(const QByteArray& octets);
// The stamp names a revision older than the program's ("Révision 6.5.2"); an
// empty, garbled or newer stamp does not.
bool revisionancienne(const QString& revision);

// A damaged parameters file `chemin` (closed on number 7): first kept byte for
// byte under "PARA.ANC" of its folder, or "PARA1.ANC", "PARA2.ANC" ... when
// that exists; then rewritten whole, the records that read kept as they are,
// the others written with their defaults, record 4 given the program's stamp.
// Nothing else of the folder changes. Returns the name of the copy (empty, and
// no copy made, for an empty file); on a failure (error thrown) PARA.BRL is as
// it was.
QString reparerparametres(const QString& chemin);

// reparerparametres, then the French message that says so and names the copy
// (for an empty file, that it was empty).
void reparerparametresetdire(const QString& chemin);

// Record n of number 7 into G().enrpara, and back. A record that does not read
// gets the file mended (reparerparametresetdire) and reopened on number 7,
// then is read again: a damaged record never stops a window.
void lireparametres(int n);
void ecrireparametres(int n);

// The values that an opened championship takes from its parameters:
// confrontdirecte, dureemitemps, nompropre, baremepoints, nulsadmis.
// Leaves record 1 in G().enrpara.
void copierparametres();
