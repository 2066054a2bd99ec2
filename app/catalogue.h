#pragma once
// Registers every window of the program under its name (core/fenetres.h):
// each subsystem's own table, in turn.
void inscrirecatalogue();
