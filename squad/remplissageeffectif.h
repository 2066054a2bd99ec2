#pragma once
// The rows of the squad window, apart from its controls: one row of 27 texts
// per player or official of a team, of every team of a championship or of the
// lines of a combined list, with the fee state read from the person's fee
// file. Everything is read through private read-only readers by path: the
// fixed numbers, their buffers and the shared context never move.
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

#include "core/lectureunique.h"

struct JoueursRec;
struct ClassemRec;

namespace remplissageeffectif {

constexpr int nbcolonnes = 27;

// The records of a player file that the range selector reads: -1 (no
// selection) or 0 "Joueurs" 1 to 65, 1 "Dirigeants" 66 to 80, 2 "Totalité" 1 to 80.
struct Plage {
  int premier = 1, dernier = 65;
};
Plage plage(int indexselecteur);

// The fee state of a person: "Oui", "Non", "Partiel" or empty, and the amount
// due (fee less credit, 4 decimals). No fee file, or a name that would leave
// "Divers/cotisations": empty and 0; so for a file that cannot be read, which
// is noted in releve (when given).
QString cot(const JoueursRec& j, const QString& dossiercommun, double& du, lectureunique::Releve* releve = nullptr);

// The row of a record, columns 1 to 27; empty for a record without surname.
QStringList ligne(const JoueursRec& j, const QString& championnat, const QString& club, const QString& dossiercommun,
                  lectureunique::Releve* releve = nullptr);

// The header of column 12 from the free-zone title.
QString titrecolonne12(const QString& titrezonelibre);

// The record (1 to 80) whose short name (surname, blank, initial, full stop) is
// that name in any case; 0 when none.
int numenrj(const QVector<JoueursRec>& fiches, const QString& joueur);

// A fill: the progress (value, maximum) is told as it goes.
using Progression = std::function<void(int valeur, int maximum)>;

struct Remplissage {
  bool fait = false;            // false: the team or its player file was not found, nothing filled
  QVector<QStringList> lignes;
  lectureunique::Releve cotisations;  // the fee files that could not be read, for one message
};
// The current team (championnat false) or every team of the championship
// folder, team after team; a team without player file is skipped.
Remplissage listotal(const QString& dossierchamp, const QString& nomequipe, bool championnat, Plage p,
                     const QString& dossiercommun, const Progression& progression = {});

struct RemplissageListe {
  enum Etat { lue, absente, nonconforme } etat = lue;
  QVector<QStringList> lignes;
  QString dossiersmanquants;  // one line per missing data folder, as the message names them
  lectureunique::Releve cotisations;
};
// The lines of a combined list file. A line whose data folder, championship
// or team cannot be followed safely (a name with a separator, "..", a control
// character; a championship folder that is not a folder ending in ".~6K"; a
// file that is not a regular file) is a broken link, skipped.
RemplissageListe inscrlistesauvee(const QString& cheminliste, const QString& dossiercommun,
                                  const Progression& progression = {});

}  // namespace remplissageeffectif
