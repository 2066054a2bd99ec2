#pragma once
// A test switch, not an option for users (script/demarrages reads it): with
// BRALO_PREMIERE_PEINTURE in the environment, the first paint of the first
// window shown writes one line "premiere peinture <window> <ms>" to
// stderr; set to "quitter", the program then ends there, as it ends
// itself. Unset, nothing is installed.
void armerpremierepeinture();
