#pragma once
#include <QString>

// Opening the championship of the current folder, and the full reset of the
// program's parameters.

// Makes sure "PARA.BRL" exists and is of the current revision (after asking,
// for a file of an older version: refusing ends the program), reads the match
// length, and leaves open the parameters (7), the teams (1), the game
// systems (21) and the list options (20); sets nbequipes, dureemitemps and
// confrontdirecte.
void Ouvrir();

// After confirmation, writes every default (parameters, picture pages of the
// current team, backgrounds, welcome screen), deletes the settings file and
// ends the program.
void reinitparametres();

// The revision stamp of record 4, slot 70.
extern const char* const revisionparametres;
// A championship folder: its name ends in ".~6K".
bool estdossierchampionnat(const QString& dossier);
