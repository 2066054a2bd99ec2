#pragma once
// The openers of the per-team files of the open championship: each closes its
// fixed number and reopens it on the file wanted, resolved in the current
// folder. A missing file is reported as false, never as an error.
#include <QString>
#include <cstdint>

// Openers of the current team (nomequipe, looked up first): mode 0 opens an
// existing file only; mode 1 creates a missing one with its blank records.
// False when the team is not found (numequipe not above 0).
bool ouvrirbut(int mode);      // "BUT" + team + ".BRL" on number 4
bool ouvrirloupes(int mode);   // "LOUPES" + team + ".BRL" on number 15
// "Absents" + team + ".BRL" on number 19. A missing file: mode 1 answers
// false, any other mode asks whether to create it (with nbjournees blank
// records). A file of the older format is converted.
bool ouvrirabsents(int mode);

// "EQUIP" + team + ".BRL" on number 6. Mode 0 on a missing file answers
// false and leaves number 6 on the file it had; mode 1 creates it.
bool ouvrirequip(int equipe, int mode);
// "J" + team + ".BRL" on number 5, only when it exists; never created.
bool ouvrirjoueurs(int equipe);
// A new players file for the team: its 80 blank records written whole (the
// safe writer), then opened on number 5. An existing file is left alone.
void creerjoueurs(int equipe);
// "Coupes" + numequipe + ".BRL" on number 12; a missing file is created
// after the question (no blank records).
bool ouvrircoupes();

// The creation question for the current team's file `quoi`; true on Yes.
bool demandercreation(const QString& quoi, int contexteAide);

bool estpair(qint64 valeur);
// Blank records of a new per-team file: the match days of a championship
// played home and away (2N - 2, or 2N for an odd number N of teams).
int nbenregistrementsvierges();

// Blank records first..last of the file on its number (the range may extend it).
void viderbuts(int premier, int dernier);       // number 4
void viderfeuilles(int premier, int dernier);   // number 6
void blanchirloupes(int premier, int dernier);  // number 15
void viderabsences(int premier, int dernier);   // number 19
void viderjoueurs(int premier, int dernier);    // number 5: every text blank, every number 0

