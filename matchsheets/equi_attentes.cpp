// Stand-ins for the panels not built yet: each is replaced by its own file.
#include "matchsheets/equi.h"

void equi::rechj2(QString&) {}
void equi::recharb(QString&, int16_t) {}
void equi::ouvrirrecherches() {}
void equi::m4_Click(int) {}
void equi::disposerrecherches(bool) {}
