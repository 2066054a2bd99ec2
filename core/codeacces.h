#pragma once
// The access code of the settings record. The field never holds the code:
// it holds "$P<iterations>$<salt>$<digest>" (PBKDF2-SHA256, base64), which
// fits its 51 characters and goes through the scrambler like every text.
// A field of the older form holds the code itself and is still accepted.
#include <QString>

namespace codeacces {
constexpr int longueursel = 12;        // bytes of random salt
constexpr int iterations = 600000;     // PBKDF2 rounds for new digests
constexpr int longueurempreinte = 18;  // bytes of derived key kept
}  // namespace codeacces

// True when the field is not blank, readable or not: a damaged field locks.
bool codeaccesdefini();
// A code is set but its field cannot be unscrambled: the gate says so.
bool codeaccesillisible();

// Whether the typed code (blanks at either end removed) is the stored one:
// its digest matches (a digest of more than twice our rounds never does), or
// it equals a code of the older form exactly, which is then replaced by its
// digest and the settings record written.
bool verifiercodeacces(const QString& tape);

// True when the stored code is of the older form.
bool codeaccesenclair();

// Stores the digest of the code (trimmed) and writes the settings record;
// a blank code stores nothing and gives false.
bool definircodeacces(const QString& code);

// Blanks the field and writes the settings record.
void supprimercodeacces();

// A refused access code ends the program: the files on fixed numbers are
// closed; at the start's gate (portailacces) Main then returns before anything
// else is shown, as no event loop runs yet; later every event loop is told to
// quit. accesrefuse stays true for the rest of the run.
void refuseracces();
