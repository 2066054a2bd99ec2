#pragma once
// The standings windows in the window registry, and the standings engine
// that the core calls.
void inscrireclassement();
