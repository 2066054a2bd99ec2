/*
 * Turns a team's match-day records into missed-chance statistics: a season ranking, team counts,
 * one player's days and actions, shares and display texts. The functions that walk the records let
 * a code through only if actionvalide accepts it, and those concerned with players identify a line
 * by nomligne. The resulting Compteurs are summed by manques and total. Nothing is kept here
 * between calls, so each result depends on the records passed in.
 */
#include "scorers/statsloupes.h"

#include <algorithm>
#include <cmath>

#include "core/dates.h"
#include "core/textes.h"
#include "scorers/buts.h"

namespace statsloupes {

namespace {

// A row's position is its meaning: code k reads row k - 1, so reordering rows relabels the
// actions.
struct LibellesLoupes {
  const char* colonne;
  const char* libelle;
  const char* synthese;
  const char* detail;
  const char* bulle;
};

// Kind 4 is spelt "Coups francs" in the per-day grid and "Coups Francs" in the synthesis.
constexpr std::array<LibellesLoupes, nbactions> libellesloupes{{
    {"PR", "Pénalties ratés", "Pénalties ratés", "Pénalty raté", "Pénaltiés ratés"},
    {"PL", "Passes loupées", "Passes loupées", "Passe loupée", "Passes loupées"},
    {"TBR", "Tirs au but ratés", "Tirs au but ratés", "Tir au but raté", "Tirs au but ratés"},
    {"CF", "Coups francs", "Coups Francs", "Coup franc", "Coups Francs"},
    {"HJ", "Hors jeu", "Hors jeu", "Hors jeu", "Hors Jeu"},
    {"DP", "Duels perdus", "Duels perdus", "Duel perdu", "Duels perdus"},
    {"DG", "Duels gagnés", "Duels gagnés", "Duel gagné", "Duels gagnés"},
}};

// Null outside 1 to 7, which the text functions turn into an empty QString.
const LibellesLoupes* libellesde(int code) {
  return code >= 1 && code <= nbactions ? &libellesloupes[size_t(code - 1)] : nullptr;
}

// Guards every count: Compteurs has 8 slots, so a code of 9 would write past its end and 0 would
// land in the unused slot.
bool actionvalide(int code) { return code >= 1 && code <= nbactions; }

}  // namespace

QString colonne(int code) { return libellesde(code) ? QString::fromUtf8(libellesde(code)->colonne) : QString(); }
QString libelle(int code, bool synthese) {
  const LibellesLoupes* l = libellesde(code);
  return l ? QString::fromUtf8(synthese ? l->synthese : l->libelle) : QString();
}
QString detail(int code) { return libellesde(code) ? QString::fromUtf8(libellesde(code)->detail) : QString(); }
QString bulle(int code) { return libellesde(code) ? QString::fromUtf8(libellesde(code)->bulle) : QString(); }

int manques(const Compteurs& c) {
  int n = 0;
  // Stops before duelgagne: with c[1] = 2, c[6] = 1 and c[7] = 4, manques gives 3 and total 7.
  for (int k = 1; k < duelgagne; ++k) n += c[size_t(k)];
  return n;
}
int total(const Compteurs& c) { return manques(c) + c[duelgagne]; }

// Upper-casing makes "Dupont" and "DUPONT" one player.
QString nomligne(const LoupesRec& r, int i) { return buts::texte(r.joueurs[size_t(i)]).toUpper(); }

Classement classer(const QVector<LoupesRec>& jours) {
  Classement cl;
  for (const LoupesRec& r : jours) {
    for (int i = 0; i < LoupesRec::nblignes; ++i) {
      const QString nom = nomligne(r, i);
      if (nom.isEmpty()) continue;
      auto it = std::find_if(cl.joueurs.begin(), cl.joueurs.end(), [&](const Joueur& j) { return j.nom == nom; });
      // Inserting may move the vector's storage, so the iterator is taken from insert's result.
      if (it == cl.joueurs.end()) it = cl.joueurs.insert(cl.joueurs.end(), Joueur{nom});
      const int code = r.actions[size_t(i)];
      if (!actionvalide(code)) continue;
      ++it->c[size_t(code)];
      ++cl.equipe[size_t(code)];
    }
  }
  // Sorted only once all days are counted; stability keeps tied players in order of first
  // appearance.
  std::stable_sort(cl.joueurs.begin(), cl.joueurs.end(),
                   [](const Joueur& a, const Joueur& b) { return manques(a.c) > manques(b.c); });
  return cl;
}

std::optional<int> part(int n, int total) {
  if (total == 0) return std::nullopt;
  // Banker's rounding, as the share is given: 62.5 -> 62, 37.5 -> 38.
  return int(std::nearbyint(double(n) * 100.0 / double(total)));
}

QString textepart(int n, int total) {
  // A share can be blank for a non-zero count: 1 of 300 is 0.33, which rounds to 0.
  const auto p = part(n, total);
  return p && *p != 0 ? QString::number(*p) : QString();
}

Compteurs compterequipe(const QVector<LoupesRec>& jours) {
  Compteurs c{};
  for (const LoupesRec& r : jours)
    for (int i = 0; i < LoupesRec::nblignes; ++i)
      if (actionvalide(r.actions[size_t(i)])) ++c[size_t(r.actions[size_t(i)])];
  return c;
}

QVector<JourJoueur> parjoueur(const QVector<LoupesRec>& jours, const QString& joueur) {
  QVector<JourJoueur> t;
  for (int d = 0; d < jours.size(); ++d) {
    JourJoueur j{d + 1};
    bool trouve = false;
    for (int i = 0; i < LoupesRec::nblignes; ++i) {
      // Exact comparison: joueur must already be in nomligne's upper-cased form.
      if (nomligne(jours[d], i) != joueur) continue;
      trouve = true;
      const int code = jours[d].actions[size_t(i)];
      if (actionvalide(code)) ++j.c[size_t(code)];
    }
    // A day whose only matching line has an invalid code is still listed, with zero counts;
    // parjourn leaves it out.
    if (trouve) t.push_back(j);
  }
  return t;
}

QVector<Action> parjourn(const QVector<LoupesRec>& jours, const QString& joueur) {
  QVector<Action> t;
  for (int d = 0; d < jours.size(); ++d)
    for (int i = 0; i < LoupesRec::nblignes; ++i)
      if (nomligne(jours[d], i) == joueur && actionvalide(jours[d].actions[size_t(i)]))
        t.push_back({d + 1, jours[d].actions[size_t(i)], jours[d].minutes[size_t(i)]});
  return t;
}

DateStatut datejour(const std::optional<JournRec>& match) {
  if (!match) return {};
  QString jour = match->datetexte;
  const QString datejournee = datecourte(0, jour);
  const QString propre = nettoyerchaine(match->datematch);
  // The cleaned date serves only for the comparison; the text returned is read from the record
  // again through buts::texte.
  if (!propre.isEmpty() && propre != datejournee) return {buts::texte(match->statut), buts::texte(match->datematch)};
  return {QString(), datejournee};
}

}  // namespace statsloupes
