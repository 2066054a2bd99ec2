#pragma once
// The championship window in the window registry, and placeholders for the
// windows it opens that are not built yet.
void inscrirejournees();
