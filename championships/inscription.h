#pragma once
// The championship chooser, its calendars and the match dates in the window
// registry.
void inscrirechampionnats();
