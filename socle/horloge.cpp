/*
 * Answers with the fixed date when one is set, and draws chance from one generator seeded by the
 * system at start.
 */
#include "socle/horloge.h"

#include <QRandomGenerator>

namespace {
std::optional<QDate> g_aujourdhui;
QRandomGenerator g_hasard(QRandomGenerator::system()->generate());
}  // namespace

namespace horloge {
QDate aujourdhui() { return g_aujourdhui ? *g_aujourdhui : QDate::currentDate(); }
QTime maintenant() { return QTime::currentTime(); }
void fixerAujourdhui(std::optional<QDate> d) { g_aujourdhui = d; }
int siecle(int deuxchiffres) {
  const int annee = aujourdhui().year();
  // In 2025 the limit is 35: 35 gives 20 and 36 gives 19.
  return deuxchiffres <= annee % 100 + 10 ? annee / 100 : annee / 100 - 1;
}
}  // namespace horloge

namespace hasard {
int tirer(int n) { return n > 0 ? int(g_hasard.bounded(n)) : 0; }
void graine(quint32 g) { g_hasard.seed(g); }
}  // namespace hasard
