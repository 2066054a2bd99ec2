#pragma once
// The program settings file "MSsystjb.Drv": one record, kept open on number 8
// for the whole run, in the buffer G().enrreglages. Its texts go through a
// character-shift scrambler so that the file cannot be read directly.
#include <QString>
#include <cstdint>
#include <functional>
#include <type_traits>

#include "core/globales.h"
#include "core/reglagesrec.h"

// Every writer shifts by this; every reader by its negation.
constexpr int16_t decalageecriture = 1;
constexpr int16_t decalagelecture = -decalageecriture;

// The settings folder ($XDG_CONFIG_HOME/bralo), created when missing; no trailing separator.
QString dossiersysteme();

// False when a field of the record cannot be what its writers store: a number
// outside its field's range, a colour that is no colour, a text field (the
// access code's among them) holding a NUL or another control byte, a scrambled
// text that does not unscramble. Only the common folder, dossiers(5), may hold
// the zero bytes of a field never written.
bool reglageslisibles(const ReglagesRec& r);

// Closes number 8, opens the settings file on it (created with the default
// record when missing) and reads record 1 into G().enrreglages. A file of the
// wrong length or not reglageslisibles is kept as MSsystjb.ANC, said, and
// replaced by the default record.
void ouvrirreglages();

// The one way the settings file is written (EnregistrementTenu::modifier):
// `changer` on a copy of G().enrreglages, memory-only changes made since the
// last write included (answering false: nothing to write); the copy written
// whole as record 1 of number 8, then stored. A write that fails (error
// thrown) leaves memory as it was. The writer is reglages.cpp's own.
bool modifierreglages(const std::function<bool(ReglagesRec&)>& changer);
template <class Changer>
  requires(!std::is_same_v<std::invoke_result_t<Changer&, ReglagesRec&>, bool>)
bool modifierreglages(Changer&& changer) {
  return modifierreglages(
      std::function<bool(ReglagesRec&)>([&](ReglagesRec& r) { return changerenregistrement(changer, r); }));
}

// The scrambler: texte is trimmed of blanks (the caller's variable too); each
// character code is shifted and the result reversed. A shifted code outside
// 0..255 (or a character Windows-1252 cannot hold) is error 5.
QString brouillertexte(QString& texte, int16_t decalage);

// A scrambled field of the buffer, unscrambled and trimmed; error 5 when it
// cannot be (a field never written holds zero bytes).
QString lirereglage(const ChampTexte& champ);

// Stores valeur (trimmed) scrambled into r (a copy in modifierreglages). A
// value that does not fit its field, or that the field could not give back as
// it is, is refused with a message: the field keeps its value and the result
// is false.
bool ecrirereglage(ReglagesRec& r, const ChampTexte& champ, const QString& valeur);
// That field set and the record written through modifierreglages: false when
// refused (nothing written); a write that fails is thrown, memory unchanged.
bool enregistrerreglage(const ChampTexte& champ, const QString& valeur);
