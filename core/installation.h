#pragma once
// The application folder ($XDG_DATA_HOME/bralo): its pictures, backgrounds,
// sounds, tips and help pages come from the program's resources. Files
// missing there are copied at start; files already there are kept (they hold
// the user's own lists, logo, textures and tips), but for the help pages, which
// an update replaces when the installed page is older.
#include <QString>

#include "core/sources.h"

// The folder, created when missing; no trailing separator.
QString dossierapplication();
// Copies every file of source (sub-folders included) that dossierappli lacks, and the help
// pages newer than those installed.
void installerressources(const QString& dossierappli, const QString& source = ressourcesdessources());
