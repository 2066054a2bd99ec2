#pragma once
// The championship chooser in the window registry, and placeholders for the
// windows it opens that are not built yet.
void inscrirechampionnats();
