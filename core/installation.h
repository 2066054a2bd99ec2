#pragma once
// The application folder ($XDG_DATA_HOME/bralo): its pictures, backgrounds,
// sounds, tips and help pages come from the program's resources. Files
// missing there are copied at start; files already there are kept.
#include <QString>

#include "core/sources.h"

// The folder, created when missing; no trailing separator.
QString dossierapplication();
// Copies every file of source (sub-folders included) that dossierappli lacks.
void installerressources(const QString& dossierappli, const QString& source = ressourcesdessources());
