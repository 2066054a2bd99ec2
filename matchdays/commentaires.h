#pragma once
// The comment files of a team's match day: their names, and the plain-text
// copy that the match sheet keeps of them.
#include <QString>

namespace commentaires {

// "Nice - 1ère journée.ComJ01": the team in proper case, the ordinal day, the day on two digits.
QString nomfichier(const QString& equipe, int jour);
// What keeps `nom` from naming a file in its folder, on Linux and Windows alike:
// "..", a sign Windows forbids (< > : " / \ | ? *) or a control character,
// given as the user should read it; empty when the name can be used.
QString signeinterdit(const QString& nom);
// The message of a comment that cannot be saved under its team's name.
QString messagenomimpossible(const QString& equipe, const QString& nom, const QString& signe);
// A name ending in ".ComJ" and two digits, whatever its case: only such a file is deleted by an empty save.
bool estcommentaire(const QString& nom);
// The first 400 characters of the text, padded with blanks: the match sheet's field.
QString champfeuille(const QString& texte);
// A match sheet's field as F3 takes it: nulls made blanks; empty when nothing but blanks remains.
QString depuisfeuille(const QString& champ);

}  // namespace commentaires
