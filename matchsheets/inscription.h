#pragma once
// The windows of the match sheets.
void inscrirefeuilles();
