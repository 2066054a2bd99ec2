#pragma once
// What the first window of a process would wait for is loaded on one thread
// while the libraries, the application and that window are set up: the
// system's font configuration (fontconfig parses some fifty files) from
// before the libraries' own initialisers, then, once the application exists,
// Qt's list of fonts and the families the first window asks for.
#include <fontconfig/fontconfig.h>

#include <QFont>
#include <QList>

namespace polices {

// As early as the process can: from the program's pre-initialisers, before
// any library's (it uses only the C library, the C++ one and fontconfig).
void prechargerenfond();
// Right after the application object, with the fonts of the first window.
// The first widget polished then waits for the configuration.
void prechargerapresapplication(const QList<QFont>& premieres);
// Before the first text drawn outside a widget's polish: Qt, asked for a font
// while the configuration still loads, would parse everything again.
void attendre();

// The faces that stored layouts name and this system lacks are drawn in an installed face of
// the same widths, so that a text measured for its column still fits it: fontconfig alone
// gives « MS Sans Serif » a face a sixth wider. Once the application exists.
void substituer();

// The configuration FcInit loads, without the templates folder, every file of
// which FcInit also parses only to be able to list them (a third of its time).
// Fonts built; nullptr when it cannot be read. The caller destroys it.
FcConfig* configurationsysteme();

}  // namespace polices
