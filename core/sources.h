#pragma once
// The resources folder of the source tree, which the installer copies from.
// Its path is written into one generated file of the build, so that no other
// file's text depends on where the tree was cloned.
#include <QString>

QString ressourcesdessources();
// The resources the running program copies from: those installed beside it
// (<prefix>/share/bralo/resources for <prefix>/bin/bralo), or the source tree's
// for a program run from its build folder.
QString ressourcesduprogramme();
// The sound module's file: installed among the libraries (<prefix>/lib/bralo
// for <prefix>/bin/bralo), or in the build folder for a program run from there.
QString modulesonduprogramme();
// The binary workbooks' reader (bralo_xls), installed and found as the sound module is.
QString lecteurxlsduprogramme();
