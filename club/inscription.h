#pragma once
// The club windows in the window registry: placeholders until they are built.
void inscrireclub();
