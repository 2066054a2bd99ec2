#pragma once
// Match-day and team management of the championship window, apart from its
// widgets: inserting and deleting days (the day files and the records of every
// goals and match-sheet file moved together, in one multi-file change of the
// current folder), renaming a team in every file, a team's withdrawal, and the
// blank players file. File numbers 3, 4, 6 and 11 are closed by the day
// changes; the caller opens the day it shows again.
#include <QByteArray>
#include <QString>
#include <functional>

namespace gestionjournees {

// The days a championship of n teams expects: 2n - 2, or 2n when n is odd.
int journeesattendues(int nbequipes);
// " 10 équipes = 18 journées de championnat." or the one naming the exempt team.
QString resume(int nbequipes);

// A blank day before day m of the nbjournees days (1 <= m): the later day files
// move up by one, every goals and match-sheet file shifts its records m.. up by
// one; day m gets Int(nbequipes / 2) blank matches, its goals records keep their
// goal origins only. nbjournees grows by one.
void insererjournee(int m);
// Deletes day `premier` (last - premier + 1) times, as the later days move down
// after each deletion; `reste` sees the days still to delete before each one.
// Nothing when dernier < premier. nbjournees follows the day files.
void supprimerjournees(int premier, int dernier, const std::function<void(int reste)>& reste = {});

// Every day and the teams and variety files: the first match of each day whose
// home (else away) name, trimmed and upper-cased, is `anc` gets `nv`; the first
// team of that name as well. `anc` is made trimmed and upper-cased.
void renommer(QString& anc, const QString& nv);
// "FG" on the team's side of every match of every day; the other side emptied unless it holds "FG".
void forfaitgeneral(const QString& equipe);
// The names of the team's files that a withdrawal deletes, those that exist.
QStringList fichiersequipe(int numequipe);


}  // namespace gestionjournees
