/*
 * Supplies two warnings about promotion and relegation numbers, and the step between neighbouring
 * line styles.
 */
#include "standings/traitsseparation.h"

const char* const messagetraitsabsents =
    "Le nombre d'équipes montantes et descendantes n'a pas été défini pour ce championnat.\r\n\r\n"
    "Voulez vous procéder à cette mise à jour maintenant ?";
const char* const messagetraitsincorrects =
    "Le nombre des équipes qui montent ou (et) qui descendent est incorrect.";

// Styles 6 to 10 are skipped: 5 forward gives 6, hence 11; 11 back gives 10, hence 5. A pas of 0
// steps forward.
int stylevoisin(int style, int pas) {
  int s = style + (pas < 0 ? -1 : 1);
  if (s < 1) s = 15;
  if (s > 15) s = 1;
  if (pas >= 0 && s == 6) s = 11;
  if (pas < 0 && s == 10) s = 5;
  return s;
}
