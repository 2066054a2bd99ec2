#pragma once
// The championship statistics windows in the window registry, and French
// placeholders for those not built yet.
void inscrirestatistiqueschampionnat();
