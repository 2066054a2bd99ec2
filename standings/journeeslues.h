#pragma once
// The match-day files as the standings read them: each file read whole once
// per computation, its matches reduced to what the rules look at. A day the
// season keeps is reduced once per version of its file and of the team names.
// Nothing is created; a missing file is a day without matches.
#include <QString>
#include <array>
#include <map>
#include <optional>
#include <vector>

#include "core/saison.h"
#include "standings/equipes.h"

// One side's goal field as the rules judge it, read once.
struct ButsLus {
  int valeur = 0;       // valeurbuts of the field
  char16_t lettre = 0;  // its first character as stored ('F' forfeit, 'P' tapis vert)
  int pointsP = 0;      // after a 'P': the points given to the loser (the last two characters)
  bool compte = false;  // something entered, and not "FG"
};
ButsLus lirebuts(const std::array<char16_t, 3>& champ);

struct MatchLu {
  int dom = -1;  // team key (EquipesLues::cles) of each side, -1 = a name of no team
  int ext = -1;
  std::array<char16_t, 3> butsdom{};  // the 3-character goal fields as stored
  std::array<char16_t, 3> butsext{};
  ButsLus scoredom, scoreext;         // the same, read
  int16_t tirsaubut = 0;
};

class JourneesLues {
 public:
  // Records 1..matchsParJour of each day are its matches.
  JourneesLues(const EquipesLues& equipes, int matchsParJour);
  // Days held in memory, day d at d - 1 (the bytes of its records); a day
  // past the end has no match. Neither the season nor the disk is read.
  JourneesLues(const EquipesLues& equipes, int matchsParJour, std::vector<QByteArray> enmemoire);
  // The matches of day d; nullopt when its file cannot be read.
  const std::optional<std::vector<MatchLu>>& journee(int d);
  // Index in journee(d) of the first match of the team of key cle; the size of the day when it has none.
  int premier(int d, int cle);

 private:
  const EquipesLues& equipes_;
  int matchs_;
  QByteArray cle_;  // what a reduced day depends on besides its file
  struct Jour {
    std::optional<std::vector<MatchLu>> matchs;
    std::vector<int> premiers;  // by key: the index of the team's first match
  };
  const Jour& lire(int d);
  std::vector<const Jour*> jours_;        // by day; nullptr until read
  std::vector<saison::Version> tenues_;  // the versions whose reduced days jours_ points into
  std::map<int, Jour> lus_;              // days read from the disk or from memory
  std::optional<std::vector<QByteArray>> enmemoire_;
};

// A 3-character goal field without its trailing blanks.
QStringView vue(const std::array<char16_t, 3>& champ);
