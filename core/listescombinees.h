#pragma once
// The combined player lists: files of LjxRec records named list + "_LJX", in
// "divers" of the common folder (found in any case). A list conforms when
// its length is a whole number of records; reading never creates a list.
#include <QString>

class QWidget;

// The path of a list file inside "divers", or an empty text for a name that
// would leave it (separators, "..", control characters, reserved names).
QString cheminliste(const QString& fichier);
// Whether the list conforms; it is then open on number 2 (a missing list is
// conforming and empty, and leaves number 2 closed). A list that does not
// conform gets the message; in mode 0 or less it is moved aside as its name +
// ".ANC" (replacing an older one), so that it is no longer listed.
bool verifliste(const QString& fichier, int mode);
// The list names, in name order, into a list box, combo box or list view;
// with garder 0 the control is visible exactly when it holds one. True when
// there is at least one list.
bool listercombinees(QWidget* controle, int garder);
// The players' names of a list, as stored (trailing blanks kept); false when
// the list is missing or does not conform.
bool chargercombinee(QWidget* controle, const QString& fichier);
// The name without its last four characters; empty for four or fewer.
QString sansextension(const QString& nom);
