#pragma once
// The training windows in the window registry: placeholders until they are
// built.
void inscrireentrainements();
