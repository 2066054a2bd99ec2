#pragma once
// The application folder ($XDG_DATA_HOME/bralo): its pictures, backgrounds,
// sounds, tips and help pages come from the program's resources. Files
// missing there are copied at start; files already there are kept (they hold
// the user's own lists, logo, textures and tips), but for the help pages, which
// an update replaces when the installed page is older.
//
// A start walks the resources only when something may have changed: a stamp
// (".installation.temoin") keeps the times of the resource folders, of the
// installed folders and files, and of the program, as the last complete pass
// saw them; while they all stay the same, a start reads a dozen times, nothing more.
// A start that copied leaves the stamp to the next one.
//
// No copy is left half-written: a journal (".installation.journal", synced
// before the first copy) names every file about to be created; the copies are
// then written plainly (the help pages on a thread of their own once the start
// goes on: the help waits for them), and synced all together on that thread,
// which removes the journal last. A journal found at start
// (a start killed, a power cut) has its files compared with the resources and
// mended before anything reads them. Only files the journal names, which did
// not exist before, are ever written over; two programs starting together
// install one after the other.
#include <QString>

#include "core/sources.h"

// The folder, created when missing; no trailing separator.
QString dossierapplication();
// Copies every file of source (sub-folders included) that dossierappli lacks, and the help
// pages newer than those installed.
void installerressources(const QString& dossierappli, const QString& source = ressourcesduprogramme());
// Returns once the copies of every installation of this process are on disk and their
// journal is gone (the tests; the program never waits for it).
void attendreinstallation();
