#include "standings/triclassement.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/globales.h"
#include "core/journees.h"
#include "core/rencontres.h"
#include "core/saison.h"
#include "standings/equipes.h"
#include "standings/journeeslues.h"

namespace {

constexpr int nbCriteres = 10;
static_assert(std::tuple_size_v<LigneClassement> == nbCriteres + 1);

// Keywords in the order they are tested; the last one found in a criterion gives its key.
enum Cle { aucune = -1, cPoints, cDiff, cDefaites, cVictoires, cMarques, cEncaisses, cMatchs, cRouges, cJaunes, cPenalites };
constexpr std::array<const char*, 10> motscles = {"POINTS", "DIFF", "FAITES", "VICTOIRE", "MARQ",
                                                  "ENCA",   "MATCH", "ROUGE", "JAUNE",    "NALIT"};

int16_t valeur(Cle c, const ClassemRec& e, int16_t confront, bool particulier) {
  switch (c) {
    case cPoints: return e.points;
    case cDiff: return particulier ? confront : e.difference;
    case cDefaites: return e.perdus;
    case cVictoires: return e.gagnes;
    case cMarques: return e.butspour;
    case cEncaisses: return e.butscontre;
    case cMatchs: return e.joues;
    case cRouges: return e.cartonsrouges;
    case cJaunes: return e.cartonsjaunes;
    case cPenalites: return e.penalites;
    case aucune: break;
  }
  return 0;
}

using Lignetri = LigneClassement;

// True when the pair (a before b) is out of order.
bool inverse(const Lignetri& a, const Lignetri& b, const std::array<bool, nbCriteres>& croissant) {
  for (int i = 1; i <= nbCriteres; ++i) {
    if (a[size_t(i)] == b[size_t(i)]) continue;
    return croissant[size_t(i - 1)] ? a[size_t(i)] > b[size_t(i)] : a[size_t(i)] < b[size_t(i)];
  }
  return false;
}

}  // namespace

QVector<int16_t> totauxconfront(const EquipesLues& noms, const std::vector<ClassemRec>& equipes, JourneesLues& jours,
                                int dernierjour) {
  const int n = int(equipes.size());
  QVector<int16_t> totaux(n + 1, 0);
  // Each pair of teams of other names level on points (a name's key is the first index holding it)
  // adds up its first meeting of each day 1 to dernierjour. Once, the days are looked through for
  // the pairs; a computation that counts again (after every day of the history) indexes the meetings.
  const bool index = jours.recompte();
  struct Paire {
    int i, j, ci, cj;
  };
  std::vector<Paire> paires;
  for (int i = 0; i < n; ++i) {
    for (int j = i; j < n; ++j) {
      const int ci = noms.cles[size_t(i)], cj = noms.cles[size_t(j)];
      if (ci == cj || equipes[size_t(j)].points != equipes[size_t(i)].points) continue;
      if (!index) {
        paires.push_back(Paire{i, j, ci, cj});
        continue;
      }
      for (const JourneesLues::Rencontre& r : jours.rencontres(ci, cj, dernierjour)) {
        if (r.jour > dernierjour) break;
        const bool idom = r.dom == ci;
        totaux[(idom ? i : j) + 1] += int16_t(r.butsdom);
        totaux[(idom ? j : i) + 1] += int16_t(r.butsext);
      }
    }
  }
  for (int k = 1; !paires.empty() && k <= dernierjour; ++k) {
    const JourneesLues::Jour& jour = jours.lire(k);
    if (!jour.matchs) continue;
    const std::vector<MatchLu>& matchs = *jour.matchs;
    for (const Paire& p : paires) {
      if (size_t(std::max(p.ci, p.cj)) >= jour.premiers.size()) continue;
      // Their meeting lies between the later first match and the earlier last match of the two.
      const size_t debut = size_t(std::max(jour.premiers[size_t(p.ci)], jour.premiers[size_t(p.cj)]));
      const size_t fin = size_t(std::min(jour.fins[size_t(p.ci)], jour.fins[size_t(p.cj)]));
      for (size_t x = debut; x < fin; ++x) {
        const MatchLu& m = matchs[x];
        const bool idom = m.dom == p.ci && m.ext == p.cj;
        if (!idom && !(m.dom == p.cj && m.ext == p.ci)) continue;
        totaux[(idom ? p.i : p.j) + 1] += int16_t(m.scoredom.valeur);
        totaux[(idom ? p.j : p.i) + 1] += int16_t(m.scoreext.valeur);
        break;
      }
    }
  }
  return totaux;
}

void calculerconfront(const EquipesLues& noms, const std::vector<ClassemRec>& equipes, JourneesLues& jours,
                      int dernierjour) {
  G().pointsconfront = totauxconfront(noms, equipes, jours, dernierjour);
}

namespace {

struct CriteresLus {
  Criteres textes;
  std::array<Cle, nbCriteres> cles{};
  std::array<bool, nbCriteres> croissant{};
};

// The keys of the criteria, read again only when their texts change (the
// history sorts after every day with the same ones).
const CriteresLus& lirecriteres(const Criteres& criteres) {
  static std::optional<CriteresLus> lus;
  if (lus && lus->textes == criteres) return *lus;
  CriteresLus l;
  l.textes = criteres;
  for (int i = 0; i < nbCriteres; ++i) {
    const QString texte = criteres[size_t(i)].toUpper();
    l.cles[size_t(i)] = aucune;
    for (int m = 0; m < int(motscles.size()); ++m)
      if (texte.contains(QLatin1String(motscles[size_t(m)]))) l.cles[size_t(i)] = Cle(m);
    l.croissant[size_t(i)] = l.cles[size_t(i)] != aucune && criteres[size_t(i)].startsWith(QLatin1Char('-'));
  }
  lus = std::move(l);
  return *lus;
}

}  // namespace

std::vector<LigneClassement> lignesclassement(const std::vector<ClassemRec>& equipes, const Criteres& criteres,
                                              bool particulier, const QVector<int16_t>& confront) {
  const int n = int(equipes.size());
  const CriteresLus& lus = lirecriteres(criteres);
  const std::array<Cle, nbCriteres>& cles = lus.cles;
  const std::array<bool, nbCriteres>& croissant = lus.croissant;

  std::vector<Lignetri> lignes(size_t(n) + 1, Lignetri{});
  bool joue = false;
  for (int k = 1; k <= n; ++k) {
    const ClassemRec& e = equipes[size_t(k - 1)];
    if (e.joues != 0) joue = true;
    Lignetri& l = lignes[size_t(k)];
    l[0] = int16_t(k);
    const int16_t pc = particulier && k < confront.size() ? confront[k] : 0;
    for (int i = 0; i < nbCriteres; ++i) l[size_t(i + 1)] = valeur(cles[size_t(i)], e, pc, particulier);
  }

  if (joue) {
    // Gap sort; teams equal on every key keep the order the passes leave.
    for (int ecart = n / 2; ecart >= 1;) {
      bool echange = false;
      for (int l = 1; l <= n - ecart; ++l) {
        if (inverse(lignes[size_t(l)], lignes[size_t(l + ecart)], croissant)) {
          std::swap(lignes[size_t(l)], lignes[size_t(l + ecart)]);
          echange = true;
        }
      }
      if (!echange) ecart /= 2;
    }
  }
  lignes.erase(lignes.begin());
  return lignes;
}

void trierequipes(const std::vector<ClassemRec>& equipes, const Criteres& criteres, bool particulier) {
  const std::vector<LigneClassement> lignes = lignesclassement(equipes, criteres, particulier, G().pointsconfront);
  const int n = int(lignes.size());
  Tableau2D<int16_t>& t = G().clescriteres;
  t.redimensionner(nbCriteres, n);
  for (int k = 1; k <= n; ++k)
    for (int c = 0; c <= nbCriteres; ++c) t(c, k) = lignes[size_t(k - 1)][size_t(c)];
}

namespace {

// What the head-to-head totals noted by the engine were computed from.
struct ConfrontNote {
  uint32_t generation = 0;
  int jour = -1;
  std::vector<QString> noms;
  std::vector<int16_t> points;
  QVector<int16_t> totaux;
};

std::optional<ConfrontNote>& confrontnote() {
  static std::optional<ConfrontNote> n;
  return n;
}

std::vector<int16_t> pointsde(const std::vector<ClassemRec>& equipes) {
  std::vector<int16_t> p;
  for (const ClassemRec& e : equipes) p.push_back(e.points);
  return p;
}

std::vector<QString> nomsde(const std::vector<ClassemRec>& equipes) {
  std::vector<QString> n;
  for (const ClassemRec& e : equipes) n.push_back(e.nomequipe);
  return n;
}

// The head-to-head pass over the day files; number 3 is left on day journee.
void confrontdepuisfichiers(const EquipesLues& eq) {
  Globales& g = G();
  const int16_t jour = g.journee;
  const std::optional<ConfrontNote>& n = confrontnote();
  if (n && n->generation == g.generationclassement && n->jour == jour && n->points == pointsde(eq.equipes) &&
      n->noms == nomsde(eq.equipes)) {
    g.pointsconfront = n->totaux;
    return;
  }
  JourneesLues jours(eq, g.nbequipes / 2);
  calculerconfront(eq, eq.equipes, jours, jour);
  consulterjournee();
  g.journee = jour;
}

}  // namespace

void noterconfront(const std::vector<ClassemRec>& equipes, int dernierjour) {
  confrontnote() = ConfrontNote{G().generationclassement, dernierjour, nomsde(equipes), pointsde(equipes),
                                G().pointsconfront};
}

void calculparticulier() { confrontdepuisfichiers(lireequipes()); }

void triclassement(int16_t particulier) {
  const bool p = particulier == 1;
  const saison::Instant instant;
  const EquipesLues eq = lireequipes();
  if (p) confrontdepuisfichiers(eq);
  trierequipes(eq.equipes, criteresclassement(), p);
}
