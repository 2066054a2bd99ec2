#pragma once
// The start-up windows and services in the window registry, and placeholders
// for the windows they open that are not built yet.
void inscrirecore();
