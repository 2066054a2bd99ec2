#pragma once
// The championship statistics windows in the window registry: placeholders
// until they are built.
void inscrirestatistiqueschampionnat();
