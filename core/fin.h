#pragma once
// Ending the program where a procedure decides to (an upgrade refused, the
// full reset, a wrong access code). The files on fixed numbers are closed
// first so that nothing written stays in a buffer.
[[noreturn]] void finprogramme(int code = 0);
