#pragma once
// The print windows, the charts and the grid configuration of the grid
// services in the window registry.
void inscriregrilles();
