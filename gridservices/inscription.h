#pragma once
// The print windows and the grid configuration of the grid services in the
// window registry, and placeholders for the windows they open that are not
// built yet.
void inscriregrilles();
