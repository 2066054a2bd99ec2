#pragma once
// What the championship window computes from the files, apart from its
// widgets: the exempt team, the penalty-kick sentence, the draws warning,
// writing the grid's rows into the open day file, the count of teams of a
// teams file, the scorers of a day, and the clean-up of empty files.
#include <QString>
#include <QVector>
#include <cstdint>
#include <optional>

#include "core/butrec.h"
#include "core/journrec.h"
#include "socle/empreinte.h"

namespace jxjournee {

// One row of the grid: columns 1 to 4.
struct Ligne {
  QString dom, butsdom, butsext, ext;
};

// " 1ère  Journée ", " 12 ème  Journée ".
QString libellejournee(int jour);
// "  Exempt : Nice  ".
QString texteexempt(const QString& nom);
// The invitation the date label shows when the day has no date.
extern const QString invitationdate;

// The exempt team of the day open on number 3 among the teams of number 1,
// upper-case and trimmed as stored; empty when nbequipes is even, when a match
// of the day still misses a team, or when every team plays.
QString exemptdujour();

// Writes rows 1..n into records 1..n of the day open on number 3: each record
// is read first and only its teams, goal texts, date text (unless `date` is the
// invitation) and, on a match without score, its penalty-kick mark change.
// The file is replaced whole (records past n kept) and reopened on number 3;
// when that fails it stays as it was. Returns the number of level matches
// counted when draws are forbidden. Given `lu`, the day as the window read it:
// ecrituresure::ModifieAilleurs, nothing written, when it changed elsewhere since.
int ecrirelignes(const QVector<Ligne>& lignes, const QString& date, bool nulsinterdits,
                 const Releve* lu = nullptr);
// "Il y a 2 matchs nuls pour cette journée." and the rest of the warning.
QString messagenuls(int nombre);

// The sentence of the penalty-kick panel for a stored match; `egal` when the two
// goal texts are level as numbers (the sentence then stops before the winner).
// ptsdom/ptsext: the points the standings give each side (penalty rows of the scale).
struct AnnonceTirs {
  bool egal = false;
  bool domgagne = false;
  QString phrase;
};
AnnonceTirs annoncetirs(const JournRec& m);
QString textepointstirs(const JournRec& m, int ptsdom, int ptsext);

// Teams in a teams file of that length: whole 85-byte records only.
int16_t nbequipes(qint64 taille);
// The French warning for a teams file whose length is not a whole number of records.
QString messagetronque(qint64 taille);

// The scorers of a goals record, one line a goal (name right-aligned in 16).
QString textebuteurs(const ButRec& buts);

// Deletes the regular, zero-length files lying directly in the folder, found
// by its absolute path; links and sub-folders are left alone, and nothing is
// deleted when the folder cannot be resolved.
void supprimerfichiersvides(const QString& dossier);

}  // namespace jxjournee
