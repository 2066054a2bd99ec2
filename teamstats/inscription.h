#pragma once
// The team and player statistics windows in the window registry: placeholders
// until they are built.
void inscrirestatistiquesequipe();
