/*
 * Moves one match between its 175 stored bytes and the fields, each placed by its constant in
 * Offsets rather than by a running position. Reading and writing are mirror images, so a layout
 * change has to reach both, as well as Offsets and parcourir in the header.
 */
#include "core/journrec.h"

#include "core/ansi.h"
#include "core/octets.h"

// Each offset is the one before plus its width: equipedom at 36 takes 25 bytes, so equipeext
// starts at 61.
void JournRec::lire(const char* p) {
  using O = Offsets;
  datetexte = ansi::lireChamp(p + O::datetexte, largeurdatetexte);
  datematch = ansi::lireChamp(p + O::datematch, largeurdatematch);
  equipedom = ansi::lireChamp(p + O::equipedom, largeurnom);
  equipeext = ansi::lireChamp(p + O::equipeext, largeurnom);
  butsdom = ansi::lireChamp(p + O::butsdom, largeurbuts);
  butsext = ansi::lireChamp(p + O::butsext, largeurbuts);
  heure = octets::lireInt16(p + O::heure);
  reserve1 = octets::lireInt16(p + O::reserve1);
  lieu = ansi::lireChamp(p + O::lieu, largeurtexte);
  arbitres = ansi::lireChamp(p + O::arbitres, largeurtexte);
  statut = ansi::lireChamp(p + O::statut, largeurtexte);
  tirsaubut = octets::lireInt16(p + O::tirsaubut);
  reserve2 = octets::lireInt16(p + O::reserve2);
}

// The reserve fields are written back too, so what was stored in them survives a rewrite.
void JournRec::ecrire(char* p) const {
  using O = Offsets;
  ansi::ecrireChamp(p + O::datetexte, largeurdatetexte, datetexte);
  ansi::ecrireChamp(p + O::datematch, largeurdatematch, datematch);
  ansi::ecrireChamp(p + O::equipedom, largeurnom, equipedom);
  ansi::ecrireChamp(p + O::equipeext, largeurnom, equipeext);
  ansi::ecrireChamp(p + O::butsdom, largeurbuts, butsdom);
  ansi::ecrireChamp(p + O::butsext, largeurbuts, butsext);
  octets::ecrireInt16(p + O::heure, heure);
  octets::ecrireInt16(p + O::reserve1, reserve1);
  ansi::ecrireChamp(p + O::lieu, largeurtexte, lieu);
  ansi::ecrireChamp(p + O::arbitres, largeurtexte, arbitres);
  ansi::ecrireChamp(p + O::statut, largeurtexte, statut);
  octets::ecrireInt16(p + O::tirsaubut, tirsaubut);
  octets::ecrireInt16(p + O::reserve2, reserve2);
}
