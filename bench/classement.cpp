// The standings engine on a full season: 24 teams, 46 match days, every
// match played. One computation over the whole season with its sort, with and
// without the head-to-head pass, and the whole standings history (a sort after
// every day).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "bench/saison.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/journrec.h"
#include "core/parametres.h"
#include "standings/calculclassement.h"
#include "standings/historique.h"
#include "standings/triclassement.h"

namespace {

using banc::nbEquipes;
using banc::nbJours;
using banc::Saison;

void CalculSaisonEtTri(benchmark::State& state) {
  Saison s;
  G().confrontdirecte = int16_t(state.range(1));
  int n = 0;
  for (auto _ : state) {
    int16_t premier = 1;
    // Every other run computes one day less, so that the teams file is rewritten each time.
    const int16_t dernier = int16_t(nbJours - (state.range(0) ? (n++ & 1) : 0));
    calculclassement(premier, dernier, 0);
    triclassement(G().confrontdirecte);
    benchmark::DoNotOptimize(G().clescriteres(0, 1));
  }
}
BENCHMARK(CalculSaisonEtTri)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->ArgNames({"reecriture", "confrontation"})
    ->Unit(benchmark::kMicrosecond);

// One day file changed on disk between two computations (as another program
// would): it is read again, then the season computed with its sort.
void ApresUnJourChange(benchmark::State& state) {
  Saison s;
  G().confrontdirecte = 1;
  const QString jour = cheminCourant(nomFichierNumerote("JOURN", 10));
  QFile f(jour);
  if (!f.open(QIODevice::ReadWrite)) std::abort();
  QByteArray octets = f.readAll();
  int n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // The home score of the first match alternates, the length stays.
    octets[JournRec::Offsets::butsdom] = char('0' + (n++ & 1));
    f.seek(0);
    f.write(octets);
    f.flush();
    state.ResumeTiming();
    int16_t premier = 1;
    calculclassement(premier, nbJours, 0);
    triclassement(G().confrontdirecte);
    benchmark::DoNotOptimize(G().clescriteres(0, 1));
  }
}
BENCHMARK(ApresUnJourChange)->Unit(benchmark::kMicrosecond);

void HistoriqueComplet(benchmark::State& state) {
  Saison s;
  G().confrontdirecte = int16_t(state.range(0));
  for (auto _ : state) {
    viderhistorique();
    historiqueclassement();
    benchmark::DoNotOptimize(G().histoclassement(1, nbJours));
  }
}
BENCHMARK(HistoriqueComplet)->Arg(0)->Arg(1)->ArgNames({"confrontation"})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
