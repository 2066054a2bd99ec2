#pragma once
// The standings windows in the window registry, and placeholders for the
// windows they open that are not built yet.
void inscrireclassement();
