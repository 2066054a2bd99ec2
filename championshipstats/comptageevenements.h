#pragma once
// What the event statistics count, without widgets: cards, injuries, exits,
// entries and substitutes from the match sheets of the teams that keep them,
// per team or per day, and the goals of each day, split between the teams
// at home and away, over the whole match or one half. Every file is read
// privately: journee, nomequipe, numequipe, the fixed numbers and their
// buffers never move, and no file is created.
#include <QString>
#include <array>
#include <vector>

#include "core/equiprec.h"
#include "core/journrec.h"

namespace comptageevenements {

// typestat, 1 to 7.
enum Genre : int { jaunes = 1, rouges, blesses, sorties, entrees, remplacants, buts };
// periode.
enum Periode : int { totalite = 0, avantmitemps = 1, apresmitemps = 2 };

struct Options {
  int typestat = jaunes;
  int periode = totalite;
  bool rougesinclus = false;  // chkr: exits on a red card count among the exits
  int dureemitemps = 45;
};

// Whether an event at that minute belongs to the period; no minute (0) is before half-time.
bool dansperiode(int minute, const Options& o);

// The six counts (index typestat - 1; 6 unused) of one sheet. parjour: a change
// line with both names blank still counts its letter, whatever the period.
std::array<int, 7> compterfeuille(const EquipRec& f, const Options& o, bool parjour);

// Whether the team plays away on that day (the first match naming it decides).
bool exterieur(const std::vector<JournRec>& jour, const QString& equipe);

struct Ligne {
  QString libelle;  // club in proper case, or the day number
  int dom = 0;
  int ext = 0;
  bool suivie = false;  // the followed team's row (per team only)
};

// One row per team keeping match sheets, in team-file order, over days premier..dernier.
std::vector<Ligne> parequipe(int premier, int dernier, const Options& o);
// One row per day of the range, every day even with nothing counted.
std::vector<Ligne> parjourn(int premier, int dernier, const Options& o);
// The goals of each day: over the whole match from the day files, by half from the goals files.
std::vector<Ligne> but(int premier, int dernier, const Options& o);

}  // namespace comptageevenements
