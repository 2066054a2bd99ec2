#pragma once
// The matches of the active team in which a chosen group of players all took
// part, with their result lines and the won, drawn and lost counts at home
// and away. QtCore only; the window reads the sheets and the days.
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

#include "core/equiprec.h"
#include "core/recherches.h"

namespace associations {

// The names taking part: the captions not empty once trimmed, upper-cased,
// in slot order, each once (a name dropped on two slots is one player).
QStringList nomschoisis(const QStringList& legendes);

// Every chosen name is on the sheet: among the starters (captain mark
// removed) or, unless titulairesseuls, among the players coming on.
bool touspresents(const EquipRec& f, const QStringList& noms, bool titulairesseuls);

// One line of the matches grid.
struct Ligne {
  int jour = 0;
  QString mention;  // the status of a match moved from its day's date, or "X"; empty otherwise
  QString date;     // JJ/MM/AAAA
  QString score;
  QString issue;    // "G", "N", "P"
  QString adversaire;  // proper case
  QString lieu;     // "D", "E"
};
// The line of day d from the team's result that day.
Ligne ligne(int jour, const ResultatEquipe& r);

// [0] home, [1] away; each won, drawn, lost.
struct Bilan {
  std::array<std::array<int, 3>, 2> comptes{};
  int total(int lieu) const { return comptes[size_t(lieu)][0] + comptes[size_t(lieu)][1] + comptes[size_t(lieu)][2]; }
};
// Result letters with ground letters; any other pair counts nowhere.
Bilan bilan(const QVector<Ligne>& lignes);

// "Gagnés  3,  Nuls  1,  Perdus  2": the totals of all grounds.
QString soustitre(const Bilan& b);
// The first four shown captions, upper-cased then in proper case, joined by ",  ".
QString titrejoueurs(const QStringList& legendes);
// The refusal when fewer than two names are shown.
QString messagedeuxjoueurs();

}  // namespace associations
