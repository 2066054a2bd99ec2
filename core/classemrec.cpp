/*
 * Copies a team to and from 85 bytes: 25 for the name, then 30 integers of two bytes in the order
 * of entiers.
 */
#include "core/classemrec.h"

#include "core/ansi.h"
#include "core/octets.h"

void ClassemRec::lire(const char* p) {
  nomequipe = ansi::lireChamp(p, largeurnom);
  p += largeurnom;
  for (auto champ : entiers) {
    this->*champ = octets::lireInt16(p);
    p += 2;
  }
}

void ClassemRec::ecrire(char* p) const {
  ansi::ecrireChamp(p, largeurnom, nomequipe);
  p += largeurnom;
  for (auto champ : entiers) {
    octets::ecrireInt16(p, this->*champ);
    p += 2;
  }
}
