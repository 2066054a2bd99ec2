#pragma once
// Registers every window of the program under its name (core/fenetres.h).
void inscrirecatalogue();
