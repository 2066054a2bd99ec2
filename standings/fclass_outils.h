#pragma once
// What the files of the general standings window share: its trap label and
// the slots of the parameters file it reads and writes (record 1 in the
// shared buffer, any other in a record of its own).
#include <QString>

#include "core/globales.h"
#include "core/parametres.h"

namespace fclass {

inline const QString libelle = QStringLiteral("\"Classement Général\" de FCLASS.");

inline Valeur lireslot(int record, int slot) {
  return record == 1 ? G().enrpara[slot] : enregistrementparametres(record)[slot];
}
inline int entierslot(int record, int slot) { return lireslot(record, slot).versentier(); }

// False when not saved: the user has been told, the caller puts its control back.
inline bool ecrireslot(int record, int slot, const Valeur& v) {
  return modifierparametres(record, [slot, &v](ParaRec& r) { r[slot] = v; });
}

}  // namespace fclass
