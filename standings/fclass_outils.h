#pragma once
// What the files of the general standings window share: its trap label and
// the slots of the parameters file it reads and writes (the buffer holds
// record 1 between operations).
#include <QString>

#include "core/globales.h"
#include "core/parametres.h"

namespace fclass {

inline const QString libelle = QStringLiteral("\"Classement Général\" de FCLASS.");

inline Valeur lireslot(int record, int slot) {
  if (record != 1) lireparametres(record);
  const Valeur v = G().enrpara[slot];
  if (record != 1) lireparametres(1);
  return v;
}
inline int entierslot(int record, int slot) { return lireslot(record, slot).versentier(); }

inline void ecrireslot(int record, int slot, const Valeur& v) {
  lireparametres(record);
  G().enrpara[slot] = v;
  ecrireparametres(record);
  if (record != 1) lireparametres(1);
}

}  // namespace fclass
