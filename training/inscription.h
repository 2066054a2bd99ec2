#pragma once
// The training windows in the window registry, and placeholders for those
// not built yet.
void inscrireentrainements();
