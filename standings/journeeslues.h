#pragma once
// The match-day files as the standings read them: each file read whole once
// per computation, its matches reduced to what the rules look at. A day the
// season keeps is reduced once per version of its file and of the team names.
// Nothing is created; a missing file is a day without matches.
#include <QString>
#include <array>
#include <map>
#include <memory>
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
  struct Jour {
    std::optional<std::vector<MatchLu>> matchs;  // nullopt when the file cannot be read
    std::vector<int> premiers;  // by key: the index of the team's first match (the day's size when none)
    std::vector<int> fins;      // by key: one past the index of its last one (0 when none)
    int maxbuts = 0;            // the largest goals or loser's points of a match, in absolute value
  };
  // Day d whole, for loops that ask it for many teams: the day already read is found inline.
  const Jour& lire(int d) {
    if (d >= 0 && size_t(d) < jours_.size() && jours_[size_t(d)]) return *jours_[size_t(d)];
    return charger(d);
  }

  // Records 1..matchsParJour of each day are its matches.
  JourneesLues(const EquipesLues& equipes, int matchsParJour);
  // Days held in memory, day d at d - 1 (the bytes of its records); a day
  // past the end has no match. Neither the season nor the disk is read.
  JourneesLues(const EquipesLues& equipes, int matchsParJour, std::vector<QByteArray> enmemoire);
  // The matches of day d; nullopt when its file cannot be read.
  const std::optional<std::vector<MatchLu>>& journee(int d) { return lire(d).matchs; }
  // By key: the index in journee(d) of the team's first match (the day's size when it has none),
  // for the keys the teams have (those of a day read).
  const std::vector<int>& premiers(int d) { return lire(d).premiers; }
  // The first match of each day between the teams of keys a and b (either at home), days 1 to
  // dernier at least, in day order: the head-to-head counts read them for every pair level on points.
  struct Rencontre {
    int jour, dom, ext, butsdom, butsext;
  };
  const std::vector<Rencontre>& rencontres(int a, int b, int dernier);
  // False the first time it is asked, true after: the head-to-head counts are made again.
  bool recompte() { return comptes_++ > 0; }

 private:
  const EquipesLues& equipes_;
  int matchs_;
  QByteArray cle_;  // what a reduced day depends on besides its file
  const Jour& charger(int d);
  std::vector<const Jour*> jours_;        // by day; nullptr until read
  std::vector<std::shared_ptr<const Jour>> tenues_;  // the reduced days of the season jours_ points to
  std::map<int, Jour> lus_;              // days read from the disk or from memory
  std::optional<std::vector<QByteArray>> enmemoire_;
  std::vector<std::vector<Rencontre>> rencontres_;  // by pair of keys (smaller first)
  int indexe_ = 0;                                 // rencontres_ holds days 1 to indexe_
  int comptes_ = 0;
};

// A 3-character goal field without its trailing blanks.
QStringView vue(const std::array<char16_t, 3>& champ);
