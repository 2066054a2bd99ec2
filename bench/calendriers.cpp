// The match dates window and the fixture list on a full season (24 teams,
// 46 match days): one whole fill of each, as the range selectors start it.
#include <benchmark/benchmark.h>

#include "bench/principal.h"

#include <QComboBox>

#include "bench/saison.h"
#include "championships/cal.h"
#include "championships/datrenc.h"
#include "core/sources.h"
#include "core/tables.h"
#include "platform/grille/grille.h"

namespace {

// The names of the months and the pictures of the buttons, as at start-up.
void preparer() {
  remplirtables();
  G().dossierimages = ressourcesdessources() + QStringLiteral("/images/");
}

void RemplirDatrenc(benchmark::State& state) {
  banc::Saison s;
  preparer();
  datrenc w;
  for (auto _ : state) {
    w.inscr(0);
    benchmark::DoNotOptimize(w.g1()->GetText(3, 3));
  }
}
BENCHMARK(RemplirDatrenc)->Unit(benchmark::kMillisecond);

void RemplirCal(benchmark::State& state) {
  banc::Saison s;
  preparer();
  cal w;
  for (auto _ : state) {
    w.classto();
    benchmark::DoNotOptimize(w.g1()->GetText(1, 2));
  }
}
BENCHMARK(RemplirCal)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return principalqt(argc, argv); }
