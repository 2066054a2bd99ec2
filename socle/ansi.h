#pragma once
// Texts of the data files: one byte per character in Windows-1252 (the French
// ANSI code page), fixed width, padded with blanks. Qt 6 has no such codec.
#include <QByteArray>
#include <QString>

namespace ansi {

// Code 0..255 of a character, or -1 when Windows-1252 cannot hold it.
int code(QChar c);
QChar caractere(unsigned char code);

// Whole text; characters outside the code page become '?' unless ok is given,
// in which case *ok tells whether every character could be stored.
QByteArray encoder(const QString& texte, bool* ok = nullptr);
QString decoder(const char* octets, int longueur);
inline QString decoder(const QByteArray& b) { return decoder(b.constData(), int(b.size())); }

// Writes texte into a field of `largeur` bytes: cut to the width, padded with blanks.
void ecrireChamp(char* dest, int largeur, const QString& texte);
// Reads a field of `largeur` bytes as stored (blanks kept; trimming is the caller's business).
QString lireChamp(const char* src, int largeur);

// True when every character of texte has a Windows-1252 code.
bool representable(const QString& texte);

}  // namespace ansi
