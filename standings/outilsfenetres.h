#pragma once
// What the standings windows share on screen: their toolbars (platform/ui/barre.h)
// and the progress of a computation on their own bar.
#include <cstdint>
#include <functional>

#include "platform/ui/barre.h"

class QProgressBar;
struct EtapeCalcul;

// The steps of a computation shown on barre: its range, then each day, hidden at the end.
std::function<void(const EtapeCalcul&)> suivisurbarre(QProgressBar* barre);

// The standings of premier..dernier computed with the progress shown on the
// window's own bar (mode -10); journee and its day file are given back, so
// that the championship window keeps its match day.
void calculsurbarre(QProgressBar* barre, int16_t premier, int16_t dernier);
