#pragma once
// What the first window of a process would wait for is loaded on threads
// while the libraries, the application and that window are set up: the
// system's font configuration (fontconfig parses some fifty files) from the
// very start, then the picture readers' plugins and Qt's list of fonts once
// the application exists.
#include <fontconfig/fontconfig.h>

namespace polices {

// First thing in main, before the application object.
void prechargerenfond();
// Right after the application object. The first widget polished then waits
// for the configuration.
void prechargerapresapplication();
// Before the first text drawn outside a widget's polish: Qt, asked for a font
// while the configuration still loads, would parse everything again.
void attendre();

// The configuration FcInit loads, without the templates folder, every file of
// which FcInit also parses only to be able to list them (a third of its time).
// Fonts built; nullptr when it cannot be read. The caller destroys it.
FcConfig* configurationsysteme();

}  // namespace polices
