#pragma once
// The welcome screen, the access code and the program options in the window
// registry: placeholders until they are built.
void inscrireaccueil();
