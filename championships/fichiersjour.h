#pragma once
// The day files, the teams and the match sheets of the open championship as
// the match dates window and the fixture list read and write them: by path,
// on private handles, so that the shared file numbers, their buffers and the
// context variables stay as they are. Reading never creates a file; writing
// replaces one record whole in a file that exists.
#include <QString>
#include <optional>
#include <vector>

#include "core/equiprec.h"
#include "core/journrec.h"

namespace fichiersjour {

// Records 1 to nbmatchs of day d; fewer when the file is shorter, none when it is missing.
std::vector<JournRec> lirejour(int jour, int nbmatchs);
// Record m of day d written back whole; false (nothing written) when the day file is missing.
bool ecrirematch(int jour, int m, const JournRec& r);

struct Equipe {
  QString nom;        // as compared: trimmed, upper-cased
  bool suivie = false;
};
// The teams file in record order (team n is element n - 1).
std::vector<Equipe> lireequipes();
// The record number of that name (compared trimmed, upper-cased); 0 for none.
int numeroequipe(const std::vector<Equipe>& equipes, const QString& nom);
// The first followed team's compared name; empty when none.
QString nomsuivie(const std::vector<Equipe>& equipes);

// The match sheet of team n on day d; nullopt when the team keeps no sheet file.
std::optional<EquipRec> lirefeuille(int equipe, int jour);
// Text i (from 0) of the match's texts (infosmatch) of that sheet, read alone; nullopt when
// the team keeps no sheet file.
std::optional<QString> lireinfomatch(int equipe, int jour, int i);
// Written only into a sheet file that exists; false otherwise.
bool ecrirefeuille(int equipe, int jour, const EquipRec& r);

}  // namespace fichiersjour
