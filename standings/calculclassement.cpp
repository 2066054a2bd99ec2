#include "standings/calculclassement.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <limits>
#include <optional>
#include <utility>

#include "core/globales.h"
#include "core/journees.h"
#include "core/rencontres.h"
#include "core/saison.h"
#include "standings/equipes.h"
#include "standings/fichiersequipe.h"
#include "standings/historique.h"
#include "standings/journeeslues.h"
#include "standings/moteurpur.h"
#include "standings/regles.h"
#include "standings/triclassement.h"

namespace {

using Champ = std::array<char16_t, 3>;

// Adds v to a counter; false (counter unchanged) when the sum leaves 16 bits.
bool ajouter(int16_t& compteur, int v) {
  const int r = compteur + v;
  if (r < std::numeric_limits<int16_t>::min() || r > std::numeric_limits<int16_t>::max()) return false;
  compteur = int16_t(r);
  return true;
}

Champ champNombre(int n) {
  Champ c{u' ', u' ', u' '};
  const QString t = QString::number(n).left(3);
  for (qsizetype i = 0; i < t.size(); ++i) c[size_t(i)] = t[i].unicode();
  return c;
}

using moteurpur::Regles;

bool dans16(int v) { return v >= std::numeric_limits<int16_t>::min() && v <= std::numeric_limits<int16_t>::max(); }

// One counted match of team e on its side (dom = home). The scores are those
// the rules judge (first-half goals in the half-time table). False, and e
// unchanged, when a counter would leave 16 bits.
// Without verifie the caller knows no sum can leave 16 bits (sansdebordement).
template <bool verifie>
bool compter(ClassemRec& e, bool dom, const ButsLus& scoreDom, const ButsLus& scoreExt, int16_t tirsaubut,
             const Regles& r) {
  const ButsLus& propre = dom ? scoreDom : scoreExt;
  const ButsLus& adverse = dom ? scoreExt : scoreDom;
  const int c = dom ? 0 : 1;  // home or away column of the scale
  int g = propre.valeur;
  const int o = adverse.valeur;
  if (propre.lettre == u'F') g = r.bareme[size_t(12 + c)];

  int16_t& contrecote = dom ? e.butscontredom : e.butscontreext;
  int16_t& pourcote = dom ? e.butspourdom : e.butspourext;
  int16_t& gagnes = dom ? e.gagnesdom : e.gagnesext;
  int16_t& perdus = dom ? e.perdusdom : e.perdusext;
  int16_t& nuls = dom ? e.nulsdom : e.nulsext;
  const bool tirs = tirsaubut == 1 && !r.nulsadmis;
  int points = 0;
  int16_t* issue = nullptr;
  int16_t* total = nullptr;
  if (propre.lettre == u'F') {
    issue = &perdus, total = &e.perdus, points = r.bareme[size_t(10 + c)];
  } else if (adverse.lettre == u'F') {
    issue = &gagnes, total = &e.gagnes, points = r.bareme[size_t(6 + c)];
  } else if (propre.lettre == u'P') {
    // The points given to the loser: the last two characters of the field.
    issue = &perdus, total = &e.perdus, points = propre.pointsP;
  } else if (adverse.lettre == u'P') {
    issue = &gagnes, total = &e.gagnes, points = r.bareme[size_t(c)];
  } else if (g > o) {
    issue = &gagnes, total = &e.gagnes, points = r.bareme[size_t((tirs ? 14 : 0) + c)];
  } else if (g < o) {
    issue = &perdus, total = &e.perdus, points = r.bareme[size_t((tirs ? 16 : 4) + c)];
  } else {
    issue = &nuls, total = &e.nuls, points = r.bareme[size_t(2 + c)];
  }
  // Every sum is checked before any is stored: a match is counted whole or not at all.
  const int joues = e.joues + 1, contre = e.butscontre + o, contrec = contrecote + o, pour = e.butspour + g,
            pourc = pourcote + g, nissue = *issue + 1, ntotal = *total + 1, npoints = e.points + points;
  const int difference = pour - contre;
  if (verifie && (!dans16(joues) || !dans16(contre) || !dans16(contrec) || !dans16(pour) || !dans16(pourc) ||
                  !dans16(nissue) || !dans16(ntotal) || !dans16(npoints) || !dans16(difference)))
    return false;
  e.joues = int16_t(joues);
  e.butscontre = int16_t(contre);
  contrecote = int16_t(contrec);
  e.butspour = int16_t(pour);
  pourcote = int16_t(pourc);
  *issue = int16_t(nissue);
  *total = int16_t(ntotal);
  e.points = int16_t(npoints);
  e.difference = int16_t(difference);
  return true;
}

// A team's counters, put back when a match cannot be counted (the name is not copied).
using Compteurs = std::array<int16_t, ClassemRec::entiers.size()>;

// Unrolled at compile time: each member is then a fixed offset (every match counted copies them).
template <size_t... I>
void copiercompteurs(const ClassemRec& e, Compteurs& c, std::index_sequence<I...>) {
  ((c[I] = e.*ClassemRec::entiers[I]), ...);
}

template <size_t... I>
void remettrecompteurs(ClassemRec& e, const Compteurs& c, std::index_sequence<I...>) {
  ((e.*ClassemRec::entiers[I] = c[I]), ...);
}

Compteurs compteursde(const ClassemRec& e) {
  Compteurs c;
  copiercompteurs(e, c, std::make_index_sequence<ClassemRec::entiers.size()>());
  return c;
}

void remettre(ClassemRec& e, const Compteurs& c) {
  remettrecompteurs(e, c, std::make_index_sequence<ClassemRec::entiers.size()>());
}

class Calcul {
 public:
  Calcul(const EquipesLues& eq, const Regles& r, JourneesLues& jours, const moteurpur::FichiersEquipes& fichiers,
         const QString& courant)
      : eq_(eq), r_(r), jours_(jours), fichiers_(fichiers) {
    for (const QString& n : eq.noms) courant_.push_back(n == courant);
  }

  JourneesLues& jours() { return jours_; }
  // Goals for and against of the current team as entered, over the matches counted.
  int bpequipe = 0, bcequipe = 0;

  // No sum of days premier..dernier can leave 16 bits (then no match needs checking): every counter a
  // match moves is far enough from the limits for that many days of the largest goals or points.
  void verifierdebordement(const std::vector<ClassemRec>& etat, int premier, int dernier) {
    sansdebordement_ = false;
    if (r_.mitemps || r_.cartons || dernier < premier) return;
    try {
      int pas = 1;
      for (int16_t b : r_.bareme) pas = std::max(pas, std::abs(int(b)));
      for (int d = premier; d <= dernier; ++d) pas = std::max(pas, jours_.lire(d).maxbuts);
      int depart = 0;
      for (const ClassemRec& e : etat) {
        for (int16_t v : {e.joues, e.butscontre, e.butscontredom, e.butscontreext, e.butspour, e.butspourdom,
                          e.butspourext, e.gagnes, e.gagnesdom, e.gagnesext, e.perdus, e.perdusdom, e.perdusext,
                          e.nuls, e.nulsdom, e.nulsext, e.points})
          depart = std::max(depart, std::abs(int(v)));
      }
      // 16383 leaves the goal difference within 16 bits as well.
      sansdebordement_ = qint64(depart) + qint64(dernier - premier + 1) * pas <= 16383;
    } catch (const std::exception&) {
    }
  }

  // The matches of team t (index) on day d, added to etat[t].
  // matchs and premiers: jours().journee(d) (read) and jours().premiers(d), taken once for the day.
  // Day d counted for every team (below, beside etape); a team whose count fails is skipped.
  void jour(std::vector<ClassemRec>& etat, int d);

  void journee(std::vector<ClassemRec>& etat, int t, int d, const std::vector<MatchLu>& matchs,
               const std::vector<int>& premiers) {
    const int cle = eq_.cles[size_t(t)];
    const size_t nombre = matchs.size();
    // The matches before the team's first one are not its own.
    for (size_t k = cle >= 0 && size_t(cle) < premiers.size() ? size_t(premiers[size_t(cle)]) : nombre; k < nombre;
         ++k) {
      const MatchLu& m = matchs[k];
      if (m.dom != cle && m.ext != cle) continue;
      if (!m.scoredom.compte || !m.scoreext.compte) continue;
      ButsLus scoreDom = m.scoredom, scoreExt = m.scoreext;
      if (r_.mitemps) {
        scoreDom = lirebuts(champNombre(butsmitemps(m.dom, d)));
        scoreExt = lirebuts(champNombre(butsmitemps(m.ext, d)));
      }
      bool dom;
      if (m.dom == cle && r_.modedomext != 2)
        dom = true;
      else if (m.ext == cle && r_.modedomext != 1)
        dom = false;
      else
        continue;
      ClassemRec& e = etat[size_t(t)];
      if (sansdebordement_) {
        compter<false>(e, dom, scoreDom, scoreExt, m.tirsaubut, r_);
      } else if (!r_.cartons || !fichiers_.cartons) {
        if (!compter<true>(e, dom, scoreDom, scoreExt, m.tirsaubut, r_)) return;  // a counter would leave its range
      } else {
        // The cards come after: a card counter out of range undoes the match.
        const Compteurs avant = compteursde(e);
        bool ok = compter<true>(e, dom, scoreDom, scoreExt, m.tirsaubut, r_);
        if (const auto c = fichiers_.cartons(t + 1, d))
          ok = ok && ajouter(e.cartonsjaunes, c->jaunes) && ajouter(e.cartonsrouges, c->rouges);
        if (!ok) {
          remettre(e, avant);
          return;
        }
      }
      if (courant_[size_t(t)]) {
        const int saisiDom = m.scoredom.valeur, saisiExt = m.scoreext.valeur;
        bpequipe = int16_t(bpequipe + (dom ? saisiDom : saisiExt));
        bcequipe = int16_t(bcequipe + (dom ? saisiExt : saisiDom));
      }
      return;
    }
  }

 private:
  // First-half goals of the team of that key (its first record); 0 without a goals file.
  int butsmitemps(int cle, int d) {
    if (cle < 0 || !fichiers_.butsmitemps) return 0;
    return fichiers_.butsmitemps(cle + 1, d).value_or(0);
  }

  const EquipesLues& eq_;
  const Regles& r_;
  JourneesLues& jours_;
  const moteurpur::FichiersEquipes& fichiers_;
  std::vector<char> courant_;  // by team: the current team
  bool sansdebordement_ = false;
};

Regles reglesEnVigueur() {
  const Globales& g = G();
  Regles r;
  r.bareme = g.baremepoints;
  r.nulsadmis = g.nulsadmis != 0;
  r.cartons = cartonsactifs();
  r.mitemps = g.classmitemps == -1;
  r.modedomext = g.modedomext;
  r.dureemitemps = g.dureemitemps;
  r.confrontdirecte = g.confrontdirecte == 1;
  return r;
}

void signaler(EtapeCalcul::Phase phase, int16_t mode, int16_t premier, int16_t dernier, int16_t jour) {
  const auto& f = G().progressionclassement;
  if (f) f(EtapeCalcul{phase, mode, premier, dernier, jour});
}

template <typename F>
void etape(F&& f) {
  // A failing step is skipped; the computation goes on.
  try {
    f();
  } catch (const std::exception&) {
  }
}

void Calcul::jour(std::vector<ClassemRec>& etat, int d) {
  const auto& matchs = jours_.journee(d);
  if (!matchs) return;
  const std::vector<int>& premiers = jours_.premiers(d);
  for (int t = 0; t < eq_.nombre(); ++t) etape([&] { journee(etat, t, d, *matchs, premiers); });
}

}  // namespace

void valeursdedepart(ClassemRec& e) {
  const ClassemRec a = e;
  e = ClassemRec{};
  e.nomequipe = a.nomequipe;
  e.equipeclub = a.equipeclub;
  e.choixliste = a.choixliste;
  e.penalites = a.penalites;
  e.bonus = a.bonus;
  e.butspourmoins = a.butspourmoins;
  e.butspourplus = a.butspourplus;
  e.butscontreplus = a.butscontreplus;
  e.butscontremoins = a.butscontremoins;
  e.reserve = a.reserve;
  e.equipesuivie = a.equipesuivie;
  // 16-bit differences, as stored.
  e.points = int16_t(a.bonus - a.penalites);
  e.butspour = int16_t(a.butspourplus - a.butspourmoins);
  e.butscontre = int16_t(a.butscontreplus - a.butscontremoins);
}

void initclassement() {
  Globales& g = G();
  g.bpequipe = g.bcequipe = 0;
  etape([] {
    const EquipesLues eq = lireequipes();
    std::vector<ClassemRec> etat = eq.equipes;
    for (ClassemRec& e : etat) valeursdedepart(e);
    ecrireequipes(eq, etat);
  });
}

TamponClassement tamponenvigueur(int16_t premier, int16_t dernier) {
  const Globales& g = G();
  TamponClassement t;
  t.premier = std::max<int16_t>(premier, 1);
  t.dernier = dernier;
  t.modedomext = g.modedomext;
  t.classmitemps = g.classmitemps;
  t.nulsadmis = g.nulsadmis;
  t.dureemitemps = g.dureemitemps;
  t.cartons = cartonsactifs();
  t.bareme = g.baremepoints;
  t.generation = g.generationclassement;
  return t;
}

void calculclassement(int16_t& premier, int16_t dernier, int16_t mode) {
  Globales& g = G();
  if (premier < 1) premier = 1;
  g.bpequipe = g.bcequipe = 0;
  const saison::Instant instant;  // the changes from outside, looked for once for the whole computation
  EquipesLues eq;
  etape([&] { eq = lireequipes(); });
  std::vector<ClassemRec> etat = eq.equipes;
  for (ClassemRec& e : etat) valeursdedepart(e);

  const Regles regles = reglesEnVigueur();
  const bool progression = progressionvisible(premier, dernier);
  const bool parJour = mode == 20;
  std::optional<Criteres> criteres;  // read once; without them the day-by-day sort is skipped
  if (parJour) etape([&] { criteres = criteresclassement(); });
  if (progression && mode != 0) signaler(EtapeCalcul::debut, mode, premier, dernier, premier);

  JourneesLues jours(eq, G().nbequipes / 2);
  FichiersEquipe disque;
  const moteurpur::FichiersEquipes fichiers{
      [&disque](int equipe, int jour) { return disque.cartons(equipe, jour); },
      [&disque, &regles](int equipe, int jour) { return disque.butsmitemps(equipe, jour, regles.dureemitemps); }};
  Calcul calcul(eq, regles, jours, fichiers, nomcompare(g.nomequipe));
  calcul.verifierdebordement(etat, premier, dernier);
  for (int d = premier; d <= dernier; ++d) {
    if (progression && mode != 0) signaler(EtapeCalcul::jour, mode, premier, dernier, int16_t(d));
    g.journee = int16_t(d);
    calcul.jour(etat, d);
    if (criteres) {
      etape([&] {
        const bool particulier = g.confrontdirecte == 1;
        if (particulier) calculerconfront(eq, etat, calcul.jours(), d);
        trierequipes(etat, *criteres, particulier);
        noterhistorique(etat, d);
      });
    }
  }
  g.bpequipe = int16_t(calcul.bpequipe);
  g.bcequipe = int16_t(calcul.bcequipe);

  // The sort that follows counts the head-to-head meetings up to the last day
  // on the days already read.
  if (g.confrontdirecte == 1) {
    etape([&] {
      calculerconfront(eq, etat, calcul.jours(), g.journee);
      noterconfront(etat, g.journee);
    });
  }
  // A teams file half written matches no stamp.
  g.tamponclassement = TamponClassement{};
  etape([&] {
    ecrireequipes(eq, etat);
    g.tamponclassement = tamponenvigueur(premier, dernier);
  });
  etape([] { consulterjournee(); });
  if (mode != 0) signaler(EtapeCalcul::fin, mode, premier, dernier, g.journee);
}

namespace moteurpur {

Regles reglesenvigueur() {
  Regles r = reglesEnVigueur();
  try {
    r.criteres = criteresclassement();
  } catch (const std::exception&) {
  }
  return r;
}

Classement calculer(const Entree& entree, const Regles& regles, int premier, int dernier,
                    const std::function<void(int jour)>& chaquejour) {
  if (premier < 1) premier = 1;
  const EquipesLues eq = equipesde(entree.equipes);
  const int matchs = int(entree.equipes.size()) / 2;
  std::vector<QByteArray> jours;
  for (const std::vector<JournRec>& j : entree.journees) {
    QByteArray octets(qsizetype(j.size()) * JournRec::longueur, '\0');
    for (size_t k = 0; k < j.size(); ++k) j[k].ecrire(octets.data() + qsizetype(k) * JournRec::longueur);
    jours.push_back(octets);
  }
  JourneesLues lues(eq, matchs, std::move(jours));

  Classement c;
  c.equipes = eq.equipes;
  for (ClassemRec& e : c.equipes) valeursdedepart(e);
  Calcul calcul(eq, regles, lues, entree.fichiers, nomcompare(entree.courant));
  calcul.verifierdebordement(c.equipes, premier, dernier);
  // A failing step is skipped, as in the engine on the files.
  for (int d = premier; d <= dernier; ++d) {
    if (chaquejour) chaquejour(d);
    calcul.jour(c.equipes, d);
  }
  c.bpequipe = calcul.bpequipe;
  c.bcequipe = calcul.bcequipe;
  if (regles.confrontdirecte) c.pointsconfront = totauxconfront(eq, c.equipes, lues, std::max(dernier, 0));
  for (const LigneClassement& l : lignesclassement(c.equipes, regles.criteres, regles.confrontdirecte, c.pointsconfront))
    c.ordre.push_back(l[0]);
  return c;
}

}  // namespace moteurpur
