#pragma once
// The standard messages: the error report of every trap, the picture, drive
// and match-day range messages, the save question and the warning sounds.
#include <QString>
#include <cstdint>
#include <exception>
#include <functional>

class QWidget;

// The error report: the procedure's label and the error's number.
void erreurprocedure(const QString& libelle, int numero);
void erreurprocedure(const QString& libelle, const std::exception& erreur);
// The number a trapped error shows: its own for a runtime error, a fitting one otherwise.
int numeroerreur(const std::exception& erreur);

// A picture that failed to load; silent while reponseimage is 2 (Cancel).
void erreurimage(const QString& chemin, int numero);
void erreurimage(const QString& chemin, const std::exception& erreur);
// A drive that cannot be used (68: not available).
void erreurlecteur(int numero, const QString& lecteur);
// First match day after the last: the message, then the selector back to its start.
void erreurjournees(QWidget* selecteur);
// Asks whether to save when the flag is set; clears the flag. True = save.
bool demanderenregistrer(int16_t& modifie);

// Beep, then the warning sound: kind 0 "carhorn.wav", any other "impossi.wav".
// Returns at once; silent when the file, the sound module or the audio device
// is missing.
void jouerson(int16_t genre);
// Test seam: told the kind of every warning sound asked for, device or not.
std::function<void(int16_t)>& ecoutesons();
// An entry point of the sound module by name (platform/son/moduleson.h), the
// module opened at the first call; null when it cannot be opened.
QFunctionPointer fonctionson(const char* nom);
// The sound file of a kind in the images folder, or empty when it is missing.
QString fichierson(int16_t genre);
