#pragma once
// The fee files of the club's players: one 2454-byte record per player in the
// common folder's "Divers/cotisations", the file named after the player.
// Reading never creates a file; a file that is missing or shorter than its
// record reads blank past what it holds. Every write replaces the file whole
// (ecrituresure). Names are looked up without regard to case, as the files
// may come from Windows, and a name never leaves the folder.
#include <QString>
#include <QStringList>
#include <optional>

#include "core/cotisationsrec.h"
#include "core/lectureunique.h"
#include "socle/empreinte.h"

namespace fichiercotis {

// "<commun>/Divers/cotisations", spelled as on disk; both folders are created
// when missing. Empty when there is no common folder or the folders could not
// be made (the window then lists nobody).
QString dossier(const QString& dossiercommun);

// The regular files of the folder, by name without regard to case; our own
// scratch files left out.
QStringList noms(const QString& dossier);

// The path of that name in the folder, spelled as the existing file when one
// matches in any case; empty for a name that would leave the folder.
QString chemin(const QString& dossier, const QString& nom);
bool existe(const QString& dossier, const QString& nom);

// Record 1 of the file into c. A missing file reads as a blank record (lue
// is then absent); a file that is no regular file of the folder, or not one
// fee record, leaves c as it was (refuse, endommage).
// The control bytes of its texts are left out (CotisationsRec::nettoyer); `nettoye`, when
// given, tells whether there were any.
lectureunique::Etat lire(const QString& chemin, CotisationsRec& c, bool* nettoye = nullptr);
// That said to the user, for the file `nom`.
QString messagenettoye(const QString& nom);
// The file replaced whole by the record; ErreurExecution on failure, the old file intact.
// Given `lu`, the file as a window read it: ecrituresure::ModifieAilleurs, nothing
// written, when it was changed elsewhere since.
void ecrire(const QString& chemin, const CotisationsRec& c, const Releve* lu = nullptr);

// A new player's record: texts from the panel, the fee from its amount text
// (empty: 0), every date and other amount 0, every object blank.
CotisationsRec nouveau(const QString& categorie, const QString& equipe, const QString& montant);

enum class Resultat { fait, nomvide, nomrefuse, existedeja, echec };
struct Issue {
  Resultat resultat = Resultat::fait;
  QString raison;  // French, for echec
};

// Creation under the name as stored (nomstocke); nothing written unless fait.
// A name that the names' rule (verifnom) refuses has been said to the user
// (nomrefuse); a file of that name in any case, or with blanks around it, exists already.
Issue creer(const QString& dossier, QString nom, const CotisationsRec& c);
// Rename to the name as stored: refused onto another existing file (any case,
// blanks around ignored); a change of case of the file itself is allowed.
// Nothing changes unless fait.
Issue renommer(const QString& dossier, const QString& ancien, QString nouveau);
Issue supprimer(const QString& dossier, const QString& nom);

// Automation dates (days since 30/12/1899) and "JJ/MM/AAAA"; 0 and "" mean none.
QString textedate(double jours);
double valeurdate(const QString& texte);

}  // namespace fichiercotis
