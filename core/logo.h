#pragma once
// The welcome-screen file "LOGO_.BRL" of the application folder, on number 18,
// its record in G().enrlogo.
#include <QString>
#include <cstdint>

// Opens the file and reads record 1 into G().enrlogo; writes the default
// design first when mode is 0 or the file holds no record. Errors are
// reported; the buffer then keeps what it held.
void Ouvrlog(int16_t mode);
// Record 1 of number 18 from G().enrlogo.
void ecrirelogo();
// The club title (slot 12).
QString intituleclub();
