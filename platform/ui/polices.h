#pragma once
// The system's font configuration (fontconfig parses some fifty files) is
// loaded on a thread of its own from the very start of a process, while the
// libraries and the application are set up, so that the first text drawn does
// not wait for all of it.
namespace polices {

// First thing in main, before the application object.
void prechargerenfond();
// Before the first text of a window or grid: Qt, asked for a font while the
// thread still works, would parse everything again instead of waiting.
void attendre();

}  // namespace polices
