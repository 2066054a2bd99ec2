#pragma once
// The copy of a team or a player between championships: the texts that the
// copy puts on the clipboard and the source files that a paste reads. The
// clipboard is outside input: a paste takes nothing from it but the check
// that it still holds the copy's text; the source is the one kept beside
// etatcopie, and its files are read only, never created.
#include <QByteArray>
#include <QString>
#include <optional>

namespace copieequipe {

// A team: the championship folder, "/J", the two-digit team number and ".BRL".
QString texteequipe(const QString& dossier, int equipe);
// A player: "J", the team on two digits, ".BRL" and the record on two digits,
// CR LF, then the folder without a closing separator.
QString textejoueur(const QString& dossier, int equipe, int fiche);

// The path of a source file of the copy ("J" or "Photo" + team + ".BRL") in
// its folder, in any case; empty when the team number or the folder cannot
// be a championship's (a folder whose name ends in ".~6K").
QString fichiersource(const QString& dossier, const char* souche, int equipe);
// The whole content of a source file, or nullopt when it is not what a copy
// may take: an existing regular file, its length a whole number of records
// of `longueur` and at most `maximum` of them.
std::optional<QByteArray> lire(const QString& chemin, int longueur, int maximum);

}  // namespace copieequipe
