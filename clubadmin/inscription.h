#pragma once
// The club office windows in the window registry: placeholders until they are
// built.
void inscrireadministrationclub();
