#pragma once
// The files of one championship read for a window of its own: by path, on
// private handles, so that `journee`, `nomequipe`, `numequipe`, the fixed
// file numbers and their buffers stay as they are. Reading never creates a
// file. The folder is the open championship's when left empty; the open
// championship's files come from the season kept in memory.
#include <QString>
#include <QVector>
#include <optional>
#include <vector>

#include "core/absentsrec.h"
#include "core/butcoupesrec.h"
#include "core/butrec.h"
#include "core/classemrec.h"
#include "core/equiprec.h"
#include "core/joueursrec.h"
#include "core/journrec.h"

namespace lecturesprivees {

// The named file of the folder (case-insensitive lookup), empty when it is no regular file.
QString fichier(const QString& nom, const QString& dossier = {});

// Matches 1..nbmatchs of day d (nbmatchs < 0: nbequipes / 2 of the open
// championship); fewer when the file is shorter, none when it is missing.
std::vector<JournRec> journee(int jour, int nbmatchs = -1, const QString& dossier = {});

// The teams file, record n is element n - 1; empty when missing.
QVector<ClassemRec> equipes(const QString& dossier = {});

// Team e's goals on day d, and on days premier..dernier (records beyond the
// end read blank); nullopt when the team has no goals file.
std::optional<ButRec> buts(int equipe, int jour, const QString& dossier = {});
std::optional<QVector<ButRec>> buts(int equipe, int premier, int dernier, const QString& dossier = {});

// Team e's match sheet of day d, and of days premier..dernier; nullopt when
// the team keeps no sheet file.
std::optional<EquipRec> feuille(int equipe, int jour, const QString& dossier = {});
// The same with the match's texts (infosmatch) alone read; the other fields stay empty.
std::optional<EquipRec> infosfeuille(int equipe, int jour, const QString& dossier = {});
// Text i (from 0) of those match texts, read alone.
std::optional<QString> infomatch(int equipe, int jour, int i, const QString& dossier = {});
std::optional<QVector<EquipRec>> feuilles(int equipe, int premier, int dernier, const QString& dossier = {});

// Team e's players file, its 65 records; nullopt when missing.
std::optional<QVector<JoueursRec>> joueurs(int equipe, const QString& dossier = {});

// Team e's scorer lines of the matches outside the championship ("ButCoupes"),
// its whole records; nullopt when the team has no such file.
std::optional<QVector<ButCoupesRec>> butscoupes(int equipe, const QString& dossier = {});

// Team e's absences of day d, a file of the older layout (29 entries a day)
// read as it would be converted; nullopt when the team keeps no absences file.
std::optional<AbsentsRec> absents(int equipe, int jour, const QString& dossier = {});

}  // namespace lecturesprivees
