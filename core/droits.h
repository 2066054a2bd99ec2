#pragma once
// Data files copied from a CD or another disk may arrive read-only. The
// program's own data files of a folder get their owner's write permission
// back: nothing else changes, and only regular files (no links) that the
// user owns are touched.
#include <QString>

void rendreinscriptibles(const QString& dossier);
// A data file of the program, by its name (".BRL", ".V07", ".ss6" ...).
bool estfichierduprogramme(const QString& nom);
