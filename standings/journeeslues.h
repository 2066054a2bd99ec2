#pragma once
// The match-day files as the standings read them: each file read whole once
// per computation, its matches reduced to what the rules look at. Nothing is
// created; a missing file is a day without matches.
#include <QString>
#include <array>
#include <map>
#include <optional>
#include <vector>

#include "standings/equipes.h"

struct MatchLu {
  int dom = -1;  // team key (EquipesLues::cles) of each side, -1 = a name of no team
  int ext = -1;
  std::array<char16_t, 3> butsdom{};  // the 3-character goal fields as stored
  std::array<char16_t, 3> butsext{};
  int16_t tirsaubut = 0;
};

class JourneesLues {
 public:
  // Records 1..matchsParJour of each day are its matches.
  JourneesLues(const EquipesLues& equipes, int matchsParJour);
  // The matches of day d; nullopt when its file cannot be read.
  const std::optional<std::vector<MatchLu>>& journee(int d);

 private:
  const EquipesLues& equipes_;
  int matchs_;
  std::map<int, std::optional<std::vector<MatchLu>>> jours_;
};

// A 3-character goal field without its trailing blanks.
QStringView vue(const std::array<char16_t, 3>& champ);
