#pragma once
// Player note files: one rich-text document per player in the championship
// folder, named after the player's short name with "~" after a final "." and
// ".~" otherwise ("Moreau P.~", "Moreau.~"), shown without the last character.
// Names are compared without regard to letter case. A new note is the
// document whose text is one blank.
#include <QString>
#include <QStringList>

namespace notesjoueurs {

// The note file of a short name, or an empty text when that name would not
// give a file inside the championship folder (a separator, "..", a control
// character, a name Windows reserves); ".~" for a blank name.
QString nomnote(const QString& nomcourt, const QString& dossier);
// The refusal of such a name, as the players window says it.
QString messagenomrefuse();
// The note files of the folder ("*.*~", regular files, any case), sorted
// without regard to case, each shown without its last character.
QStringList lister(const QString& dossier);
// The note file of a listed entry: trimmed, then "~".
QString nomentree(const QString& entree);
// The path of a note inside the folder (empty for a refused name).
QString chemin(const QString& dossier, const QString& nom);
// "Enregistrer sous..." and "Ouvrir": ".CVC" added to a name without a full
// stop, then the file name (not its folders) in lower case.
QString nomenregistrement(const QString& chemin, bool ajouterextension);

}  // namespace notesjoueurs
