#pragma once
// The sub-folders of the common folder that several subsystems share ("Divers"
// and those inside it, "tests" ...). A folder brought from Windows may spell
// them in any case: the existing one is taken; a missing one is created once,
// with the program's own spelling, so that no second spelling ever appears.
#include <QString>

namespace dossierscommuns {

// dossier/nom, spelled as the existing folder when one matches without regard
// to case. A missing folder is made when creer is true. Empty when dossier names
// no folder of the program's (empty or relative), or when the folder is missing
// and was not (or could not be) made; a file of that name is no folder either.
QString sousdossier(const QString& dossier, const QString& nom, bool creer);

// The common folder's "Divers", the club's miscellaneous files (lists,
// clubs, pitch days, fees ...). Empty without a common folder.
QString divers(const QString& dossiercommun, bool creer);
// The same for the program's common folder, G().dossiercommun.
QString divers(bool creer);

// The scratch files left by killed saves, removed from every shared folder the
// program writes into: "Divers" and its sub-folders, "Joueurs", and "tests"
// with its clubs' and categories' folders. Nothing is created.
void enleverbrouillons(const QString& dossiercommun);

}  // namespace dossierscommuns
