#pragma once
// Name and text helpers shared by every list, title and export.
#include <QString>
#include <QVariant>
#include <utility>

// The line break of the stored texts and messages.
inline const QString CRLF = QStringLiteral("\r\n");

// Each word with an initial capital (blanks, tabs and line breaks start a word).
QString formatnompropre(const QString& texte, int garderblancs = 0);
// The name as the championship's name-case option shows it.
QString nomaffiche(const QString& nom);
// "de ", "d' " or "du " joined to the name.
QString articlede(const QString& nom);
// The name without the captain mark "(CAP.)"; upper-cased unless gardercasse.
QString sanscapitaine(const QString& nom, int gardercasse = 0);
bool estcapitaine(const QString& nom);
// The text before the first NUL, or the value without trailing blanks.
QString nettoyerchaine(const QString& valeur);
// The value when above zero, otherwise empty text.
QString videsizero(const QVariant& valeur);
QString nombreouvide(int n);
// Whether a typed name may be used as a file name; says why not, in French.
// Trailing blanks are removed from the caller's name. Refused besides the
// forbidden signs: a name ending in ".", a character outside Windows-1252, and
// more than longueurnommax characters.
constexpr int longueurnommax = 100;
bool verifnomfichier(QString& nom);
// A team name goes into file names (its comments of a match day): refused, with
// the same message, when it holds a separator that would take such a name out
// of its folder; refused with a message of its own when it holds a control
// character or one that Windows-1252 cannot hold.
bool verifnomequipe(const QString& nom);
// A team name as the files keep it and the lookups compare it: in
// Windows-1252, cut to the 25 characters of the field, trimmed, upper-cased.
QString nomequipestocke(const QString& nom);
// A column of a text export: the text padded to largeur + 1 characters.
QString alignertexte(int& largeur, const QString& texte, int cote);

template <typename T>
void echanger(T& a, T& b) {
  std::swap(a, b);
}

// Trims blanks only (not tabs or line breaks), as the program's names are compared.
QString enleverblancs(const QString& t);
QString enleverblancsdroite(const QString& t);
