#pragma once
// What the texts and numbers of a match sheet (EquipRec) mean, for every
// reader of sheets: the exit kinds, the lines in use, the blanks, and the
// match data that both teams of a match share.
#include <QString>

#include "core/equiprec.h"

namespace conventionsfeuille {

constexpr int nbtitulaires = 15, nbremplacants = 10, nbchangements = 30, nbavertissements = 15;

// A stored text as readers take it: NUL characters count as blanks, trimmed.
QString textefeuille(const QString& stocke);
bool estblanc(const QString& stocke);

// The exit kinds are the capitals alone: a lower-case letter is neither.
bool estcartonrouge(const QString& codesortie);
bool estblessure(const QString& codesortie);

// Change line k (from 1) has a player out or a player in.
bool changementutilise(const EquipRec& f, int k);
// Yellow card m (from 1) has a player booked.
bool avertissementutilise(const EquipRec& f, int m);

// The 11 fields that both teams of a match hold alike: referee, his rating,
// match rating, spectators, receipts, pitch, weather, total duration, playing
// time, stadium, match number. Nothing else of cible changes.
void copierdonneespartagees(const EquipRec& source, EquipRec& cible);

}  // namespace conventionsfeuille
