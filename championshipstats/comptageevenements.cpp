/*
 * Counts cards, exits, entries, injuries, substitutes and goals, split into home and away.
 * compterfeuille reduces one match sheet to an array of counts, from which parequipe and parjourn
 * pick the entry for typestat, adding it up by team or by day. exterieur chooses the column from
 * the day's matches. but works from scores for the whole match and from the teams' goal minutes
 * for one half. typestat must lie between 1 and 7, since it indexes the array unchecked.
 */
#include "championshipstats/comptageevenements.h"

#include "championshipstats/communs.h"
#include "core/globales.h"
#include "core/lecturesprivees.h"
#include "core/textes.h"

namespace comptageevenements {

namespace {

// A record never written reads as zero bytes: a name ends at its first NUL.
bool blancevenements(const QString& t) { return nettoyerchaine(t).trimmed().isEmpty(); }

}  // namespace

bool dansperiode(int minute, const Options& o) {
  // The last minute of the half belongs to it: with dureemitemps at 45, minute 45 is before
  // half-time and 46 after.
  if (o.periode == avantmitemps) return minute <= o.dureemitemps;
  if (o.periode == apresmitemps) return minute > o.dureemitemps;
  return true;
}

std::array<int, 7> compterfeuille(const EquipRec& f, const Options& o, bool parjour) {
  std::array<int, 7> n{};
  for (size_t i = 0; i < f.avertis.size(); ++i)
    if (!blancevenements(f.avertis[i]) && dansperiode(f.minutesavertissement[i], o)) ++n[jaunes - 1];
  // Names, minute and letter at index i describe one change, and either name may be blank.
  for (size_t i = 0; i < f.sortants.size(); ++i) {
    const bool sortant = !blancevenements(f.sortants[i]), entrant = !blancevenements(f.entrants[i]);
    if (sortant || entrant) {
      // One minute serves the whole change, so exit, entry and letter are kept or dropped
      // together.
      if (!dansperiode(f.minutessortie[i], o)) continue;
    } else if (!parjour) {
      continue;
    }
    const QString code = nettoyerchaine(f.codessortie[i]).trimmed();
    if (sortant) {
      // Leaves the whole line out, entry and letter included. When red cards are the statistic
      // asked for, the line must go through or the "C" below would never be reached.
      if (code == QLatin1String("C") && o.typestat != rouges && !o.rougesinclus) continue;
      ++n[sorties - 1];
    }
    if (entrant) ++n[entrees - 1];
    if (code == QLatin1String("C")) ++n[rouges - 1];
    else if (code == QLatin1String("B")) ++n[blesses - 1];
  }
  // Substitutes carry no minute here, so the period does not filter them.
  for (const QString& r : f.remplacants)
    if (!blancevenements(r)) ++n[remplacants - 1];
  return n;
}

// A team that no match of the day names is taken as playing at home, so its events land in the
// home column.
bool exterieur(const std::vector<JournRec>& jour, const QString& equipe) {
  const QString nom = statscommuns::nomcompare(equipe);
  for (const JournRec& m : jour) {
    if (statscommuns::nomcompare(m.equipeext) == nom) return true;
    if (statscommuns::nomcompare(m.equipedom) == nom) return false;
  }
  return false;
}

std::vector<Ligne> parequipe(int premier, int dernier, const Options& o) {
  const QVector<ClassemRec> equipes = lecturesprivees::equipes();
  // The days are loaded once, before the team loop, and jours[k] holds day premier + k, the same
  // offset as in the sheets.
  std::vector<std::vector<JournRec>> jours;
  for (int d = premier; d <= dernier; ++d) jours.push_back(lecturesprivees::journee(d));
  std::vector<Ligne> lignes;
  for (int t = 1; t <= int(equipes.size()); ++t) {
    const auto feuilles = lecturesprivees::feuilles(t, premier, dernier);
    // A team without sheets gets no row, whereas one with sheets and nothing counted gets a row of
    // zeros.
    if (!feuilles) continue;
    const ClassemRec& e = equipes[t - 1];
    Ligne l{formatnompropre(statscommuns::nomcompare(e.nomequipe)), 0, 0, e.equipesuivie == 1};
    for (int d = premier; d <= dernier; ++d) {
      const int k = d - premier;
      // There may be fewer sheets than days asked for; the remaining days add nothing.
      if (k >= feuilles->size()) break;
      const int n = compterfeuille((*feuilles)[k], o, false)[size_t(o.typestat - 1)];
      (exterieur(jours[size_t(k)], e.nomequipe) ? l.ext : l.dom) += n;
    }
    lignes.push_back(l);
  }
  return lignes;
}

std::vector<Ligne> parjourn(int premier, int dernier, const Options& o) {
  const QVector<ClassemRec> equipes = lecturesprivees::equipes();
  std::vector<Ligne> lignes;
  // The rows exist before any sheet is read, so a day without events still shows 0 and 0. Row k is
  // day premier + k.
  for (int d = premier; d <= dernier; ++d) lignes.push_back({QString::number(d), 0, 0, false});
  if (dernier < premier) return lignes;
  std::vector<std::vector<JournRec>> jours;
  for (int d = premier; d <= dernier; ++d) jours.push_back(lecturesprivees::journee(d));
  for (int t = 1; t <= int(equipes.size()); ++t) {
    const auto feuilles = lecturesprivees::feuilles(t, premier, dernier);
    if (!feuilles) continue;
    // The double bound keeps k inside both the sheets and the rows, and so inside jours, which has
    // as many entries as the rows.
    for (int k = 0; k < int(feuilles->size()) && k < int(lignes.size()); ++k) {
      const int n = compterfeuille((*feuilles)[k], o, true)[size_t(o.typestat - 1)];
      (exterieur(jours[size_t(k)], equipes[t - 1].nomequipe) ? lignes[size_t(k)].ext : lignes[size_t(k)].dom) += n;
    }
  }
  return lignes;
}

std::vector<Ligne> but(int premier, int dernier, const Options& o) {
  const QVector<ClassemRec> equipes = lecturesprivees::equipes();
  std::vector<Ligne> lignes;
  for (int d = premier; d <= dernier; ++d) {
    Ligne l{QString::number(d), 0, 0, false};
    const std::vector<JournRec> jour = lecturesprivees::journee(d);
    // Scores carry no minutes, so they serve for the whole match only; a half has to be counted
    // from each team's goals file.
    if (o.periode == totalite) {
      for (const JournRec& m : jour) {
        l.dom += statscommuns::valeurbut(m.butsdom);
        l.ext += statscommuns::valeurbut(m.butsext);
      }
    } else {
      for (int t = 1; t <= int(equipes.size()); ++t) {
        const auto b = lecturesprivees::buts(t, d);
        if (!b) continue;
        int n = 0;
        // dansperiode places minute 0 before half-time, so without the m > 0 test each zero entry
        // would count as a first-half goal.
        for (int16_t m : b->minutes)
          if (m > 0 && dansperiode(m, o)) ++n;
        (exterieur(jour, equipes[t - 1].nomequipe) ? l.ext : l.dom) += n;
      }
    }
    lignes.push_back(l);
  }
  return lignes;
}

}  // namespace comptageevenements
