#pragma once
// The print windows of the grid services in the window registry, and
// placeholders for the windows they open that are not built yet.
void inscriregrilles();
