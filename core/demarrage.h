#pragma once
// The program's start: paths, the backgrounds table and the settings record
// (both kept open for the run), the installation check, the access code, the
// tip of the day, the welcome screen, the common and the last used folders,
// the chooser loaded hidden, the program-wide tables.
#include <QString>
#include <cstdint>

// False when the access code was refused at the gate: nothing after it was
// shown or done, and the program is to end with a non-zero status.
bool Main();

// petitecran := 1 on a screen of exactly 640 by 480 pixels; never set back to 0.
void verifierecran();

// A value of the system's settings: "sDecimal" of "Control Panel\International"
// is the user's decimal separator. False, with an empty result, for anything else.
constexpr int32_t HKEY_CURRENT_USER = int32_t(0x80000001);
bool lireregistre(int32_t racine, const QString& cle, const QString& valeur, QString& resultat);
