#pragma once
// The windows of the player files, registered by name.
void inscrirejoueurs();
