#include "standings/regles.h"

#include "core/globales.h"
#include "core/octets.h"

bool cartonsactifs() {
  // Through the record's own layout, whatever its in-memory form.
  std::array<char, ReglagesRec::longueur> octets{};
  G().enrreglages.ecrire(octets.data());
  return octets::lireInt16(octets.data()) == 1;
}

Criteres criteresdefaut() {
  return {QStringLiteral("+Points"),         QStringLiteral("+Différence de buts"),
          QStringLiteral("+Buts Marqués"),   QStringLiteral("-Buts Encaissés"),
          QStringLiteral("+Victoires"),      QStringLiteral("-Matchs joués"),
          QStringLiteral("-Défaites"),       QStringLiteral("-Cartons Rouges"),
          QStringLiteral("-Cartons Jaunes"), QStringLiteral("-Points de Pénalités")};
}

Criteres criteresclassement() {
  // The parameters record is not decoded yet: the default criteria stand in.
  return criteresdefaut();
}
