#pragma once
// The shared windows of the core in the window registry: the wait window, the
// textures, the tip of the day and the predefined lists' editor.
void inscrirecore();
