#pragma once
// Placeholders for the windows the championship window opens that nobody has
// registered yet (only where nobody registered one).
void inscrirejournees();
