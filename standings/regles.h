#pragma once
// The rules the engine takes from the settings and parameters records, each
// read in one place.
#include <QString>
#include <array>

using Criteres = std::array<QString, 10>;

// The settings option "Des cartons jaunes et rouges": the first integer of the
// settings record is 1.
bool cartonsactifs();
// The ten sort criteria, a sign and a label each: parameters record 7, slots
// 1 to 10 (record 1 is read back into the buffer after).
Criteres criteresclassement();
