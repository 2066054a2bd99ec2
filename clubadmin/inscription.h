#pragma once
// The club office windows in the window registry: the fees window, and
// placeholders for the windows still to come.
void inscrireadministrationclub();
