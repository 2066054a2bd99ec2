/*
 * Carries a series from the tables of G() into a chart model, and steps through chart types and
 * statistics codes. A window sizes the tables, fills them from row 1 on, and the chart window
 * loads them and then reduces them. The readers return nullopt outside a table, so a short table
 * skips a setting.
 */
#include "gridservices/remisegraphique.h"

#include <array>
#include <cmath>
#include <optional>

#include "core/globales.h"
#include "socle/horloge.h"
#include "platform/graphique/modelegraphique.h"

namespace {

std::optional<int16_t> param(int i) {
  const auto& p = G().paramgraph;
  if (i < 0 || i >= p.size()) return std::nullopt;
  return p[i];
}

std::optional<double> valeurtable(int p, int c) {
  const auto& v = G().valeursgraph;
  if (p < 0 || p >= v.size() || c < 0 || c >= v[p].size()) return std::nullopt;
  return v[p][c];
}

std::optional<QString> textetable(const QStringList& t, int p) {
  if (p < 0 || p >= t.size()) return std::nullopt;
  return t[p];
}

// The codes have gaps, so stepping goes by position in this list and not by adding 1.
constexpr std::array<int, 10> cycle{1, 2, 3, 4, 6, 7, 8, 13, 14, 17};

int ramener(int t) {
  if (t < 1) return 17;
  if (t > 17) return 1;
  return t;
}

}  // namespace

void dimensionnergraph(int n, int colonnes) {
  G().valeursgraph = QVector<QVector<double>>(n + 1, QVector<double>(colonnes, 0.0));
  G().paramgraph = QVector<int16_t>(6, 0);
  G().textesgraph = QStringList(n + 1);
  G().textesgraph2 = QStringList(n + 1);
}

int couleurgraph(double v) {
  if (v == -1) return hasard::tirer(15);
  return int(std::nearbyint(v));
}

// After vidertablesgraph() just paramgraph(0) remains, so a load then sets type 0 and nothing
// else.
int chargertablesgraph(ModeleGraphique& m, int typecourant) {
  if (auto t = param(0)) {
    typecourant = *t;
    m.fixerType(*t);
  }
  if (auto s = param(1)) m.fixerStyle(*s);
  if (auto n = param(2)) m.fixerNombrePoints(*n);
  if (auto e = param(3)) m.fixerNombreEnsembles(*e);
  if (auto l = param(4)) m.fixerModeEtiquettes(*l == 0 ? 1 : 2);
  if (auto n = param(2)) {
    const auto style = param(1);
    for (int p = 1; p <= *n; ++p) {
      if (auto v = valeurtable(p, 0)) m.fixerValeurPoint(p, float(*v));
      // Labels need a known style other than 4; legends do not depend on it.
      if (style && *style != 4)
        if (auto t = textetable(G().textesgraph2, p)) m.fixerEtiquette(p, *t);
      if (auto t = textetable(G().textesgraph, p)) m.fixerLegende(p, *t);
      if (auto c = valeurtable(p, 1)) m.fixerCouleur(p, couleurgraph(*c));
    }
  }
  return typecourant;
}

void vidertablesgraph() {
  G().valeursgraph = QVector<QVector<double>>(1, QVector<double>(1, 0.0));
  G().paramgraph = QVector<int16_t>(1, 0);
  G().textesgraph = QStringList(1);
  G().textesgraph2 = QStringList(1);
}

// Type 17 wraps to 1 by the modulo; a code between 1 and 17 outside the list, such as 5, stays
// put.
int typegraphesuivant(int t) {
  for (size_t i = 0; i < cycle.size(); ++i)
    if (cycle[i] == t) return ramener(cycle[(i + 1) % cycle.size()]);
  return ramener(t);
}

int typegrapheprecedent(int t) {
  // Before the first type comes 0, which ramener() turns into 17.
  for (size_t i = 0; i < cycle.size(); ++i)
    if (cycle[i] == t) return ramener(i == 0 ? 0 : cycle[i - 1]);
  return ramener(t);
}

int lignesstatsvoisines(int code, int pas) {
  const int n = code + pas;
  if (n > 15) return 0;
  if (n < 0) return 15;
  return n;
}
