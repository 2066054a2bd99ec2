#pragma once
// The championship parameters file "PARA.BRL" of the current folder: seven
// ParaRec records on number 7, read into and written from G().enrpara.
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

#include "core/pararec.h"

template <class Rec>
class EnregistrementTenu;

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

// Record 1 of number 7 into G().enrpara: the only record that buffer ever
// holds, written through modifierparametres(1) and modifierenrpara only. A
// record that does not read gets the file mended (reparerparametresetdire) and
// reopened on number 7, then is read again: a damaged record never stops a
// window.
void lireparametres();

// Any record n of number 7 (2 to 7) in a record of its own, read as above,
// and written whole: a full medium is error 61 and leaves the file as it was.
ParaRec enregistrementparametres(int n);
void ecrireenregistrementparametres(int n, const ParaRec& r);
// Not the kept record 1 as memory holds it: that goes through modifierparametres.
void ecrireenregistrementparametres(int n, const EnregistrementTenu<ParaRec>& r) = delete;
// Record n read, changed by `changer`, written back whole. A write that fails
// leaves the file as it was, tells the user why in French ("Le disque est
// plein.") and returns false: the caller puts its control back. Record 1,
// once written, is read into G().enrpara; any other record, and a write that
// failed, leave G().enrpara as it is. A record that cannot be read is an error, as
// for lireparametres.
bool modifierparametres(int n, const std::function<void(ParaRec&)>& changer);
// The same for record 1 where the caller's trap says a failure: a write that
// fails is thrown, G().enrpara and the file as they were.
void modifierenrpara(const std::function<void(ParaRec&)>& changer);

// The values that an opened championship takes from its parameters:
// confrontdirecte, dureemitemps, nompropre, baremepoints, nulsadmis.
// Leaves record 1 in G().enrpara.
void copierparametres();
