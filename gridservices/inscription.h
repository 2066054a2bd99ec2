#pragma once
// The grid services' windows in the window registry: the grid configuration
// window, and the drop-down list options of the core that it sits beside.
void inscriregrilles();
