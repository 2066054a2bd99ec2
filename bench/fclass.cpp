// The general standings window on a full season (24 teams, 46 match days):
// opening it until it is painted, which computes, sorts and fills the table,
// and a refill of a range whose counters are fresh.
#include <benchmark/benchmark.h>

#include "bench/principal.h"

#include <QApplication>

#include "bench/saison.h"
#include "core/fenetres.h"
#include "platform/grille/grille.h"
#include "standings/fclass.h"

namespace {

void OuvrirFCLASS(benchmark::State& state) {
  banc::Saison s;
  G().journee = banc::nbJours;
  for (auto _ : state) {
    // As the program opens it: through the registry, until it is painted.
    QWidget* w = fenetres::afficher(QStringLiteral("FCLASS"));
    QApplication::processEvents();
    w->repaint();
    benchmark::DoNotOptimize(static_cast<FCLASS*>(w)->g1()->GetText(1, 1));
    state.PauseTiming();
    fenetres::decharger(QStringLiteral("FCLASS"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    G().tamponclassement = TamponClassement{};  // the next opening computes again
    G().journee = banc::nbJours;
    state.ResumeTiming();
  }
}
BENCHMARK(OuvrirFCLASS)->Unit(benchmark::kMillisecond);

void RemplirSansCalcul(benchmark::State& state) {
  banc::Saison s;
  G().journee = banc::nbJours;
  FCLASS f;
  for (auto _ : state) {
    f.remplirclassement(0);
    benchmark::DoNotOptimize(f.g1()->GetText(1, 1));
  }
}
BENCHMARK(RemplirSansCalcul)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return principalqt(argc, argv); }
