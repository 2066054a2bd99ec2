#pragma once
// What the standings windows share on screen: their toolbars (platform/ui/barre.h)
// and the default printer that their own pages go to.
#include <memory>

#include "platform/ui/barre.h"

class QPrinter;

// The default printer, or nullptr once the user was told that there is none.
std::unique_ptr<QPrinter> imprimantepardefaut();
