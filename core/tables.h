#pragma once
// The program-wide tables set once at start: month names, statistic labels,
// goal kinds, and the scratch arrays of the sorts.
void remplirtables();
