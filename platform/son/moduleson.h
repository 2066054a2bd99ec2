#pragma once
// The sound module: the one library that links Qt Multimedia, opened by the
// program at its first warning sound, so that no start loads Qt Multimedia
// (and the Qt Network it needs). Plain C entry points, looked up by name.
#include <cstdint>

extern "C" {
// Plays the WAV at chemin (UTF-16, longueur units); a new sound cuts the
// previous one. Returns 1 when it was handed to an output, 0 when there is none.
int bralo_son_jouer(const char16_t* chemin, int longueur);
// Test seams: the last file handed (its length through longueur; null before
// the first), 1 while the effect plays, 1 when there is an audio output.
const char16_t* bralo_son_dernier(int* longueur);
int bralo_son_joue();
int bralo_son_sortie();
}

namespace moduleson {
inline constexpr const char* jouer = "bralo_son_jouer";
inline constexpr const char* dernier = "bralo_son_dernier";
inline constexpr const char* joue = "bralo_son_joue";
inline constexpr const char* sortie = "bralo_son_sortie";
using Jouer = int (*)(const char16_t*, int);
using Dernier = const char16_t* (*)(int*);
using Indicateur = int (*)();
}  // namespace moduleson
