#pragma once
// The championship window, the match search and the comments in the window
// registry, and the hooks through which the standings reach the open
// championship window.
void inscrirejournees();
