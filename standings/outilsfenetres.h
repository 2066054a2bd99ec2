#pragma once
// What the standings windows share on screen: their toolbars (platform/ui/barre.h)
// and the default printer that their own pages go to.
#include <cstdint>
#include <memory>

#include "platform/ui/barre.h"

class QPrinter;
class QProgressBar;

// The standings of premier..dernier computed with the progress shown on the
// window's own bar (mode -10); journee and its day file are given back, so
// that the championship window keeps its match day.
void calculsurbarre(QProgressBar* barre, int16_t premier, int16_t dernier);
// The default printer, or nullptr once the user was told that there is none.
std::unique_ptr<QPrinter> imprimantepardefaut();
