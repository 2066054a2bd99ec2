#pragma once
// What the windows of other floors ask of the open championship window: its
// match-day grid refilled (after its save question, so that no typed score is
// lost), its team colours given back, a team renamed everywhere, the
// championship closed back to the chooser. The championship window installs
// them when it is registered; installed, they do nothing while it is not
// loaded. A hook that nobody installed throws std::logic_error at its first
// call.
#include <QString>
#include <cstdint>
#include <functional>

struct FenetreChampionnat {
  std::function<void()> reinscrire;                          // save question, then inscr
  std::function<void(int16_t)> couldom;                      // couldom(fl)
  std::function<void(QString&, const QString&)> modinom;     // modinom(anc, nv)
  std::function<void()> retourchoix;                         // back to the chooser, after the save question
};

// An empty member stays not installed.
void installerfenetrechampionnat(FenetreChampionnat f);
const FenetreChampionnat& fenetrechampionnat();
