// Filling a large grid cell by cell through its interface and showing it,
// the first time in the process and then again; then scrolling it page by page. Run offscreen: QT_QPA_PLATFORM=offscreen.
#include <QApplication>
#include <QScrollBar>
#include <QTableView>
#include <benchmark/benchmark.h>

#include "bench/principal.h"
#include "bench/remplissage.h"
#include "platform/grille/grille.h"

namespace {

using bench::colonnes;
using bench::lignes;
using bench::remplir;

void remplirEtMontrer() {
  Grille g;
  g.resize(1200, 800);
  remplir(g);
  g.show();
  QApplication::processEvents();
  benchmark::DoNotOptimize(g.vue()->viewport()->visibleRegion());
}

// The first grid of a process also pays for the fonts, the style and the
// caches that later ones find ready: registered first, so that it runs first.
void PremiereGrille(benchmark::State& etat) {
  for (auto _ : etat) remplirEtMontrer();
}
BENCHMARK(PremiereGrille)->Iterations(1)->Unit(benchmark::kMillisecond);

void RemplirEtAfficher(benchmark::State& etat) {
  for (auto _ : etat) remplirEtMontrer();
}
BENCHMARK(RemplirEtAfficher)->Unit(benchmark::kMillisecond);

void RemplirSeulement(benchmark::State& etat) {
  for (auto _ : etat) {
    Grille g;
    remplir(g);
    benchmark::DoNotOptimize(g.MaxRows());
  }
}
BENCHMARK(RemplirSeulement)->Unit(benchmark::kMillisecond);

// Windows often grow their grid one row at a time while it is shown.
void AjouterLigneParLigne(benchmark::State& etat) {
  for (auto _ : etat) {
    Grille g;
    g.resize(1200, 800);
    g.setMaxCols(colonnes);
    g.show();
    for (int r = 1; r <= lignes; ++r) {
      g.setMaxRows(r);
      g.SetText(1, r, QStringLiteral("Joueur %1").arg(r));
      g.setRowHeight(r, 300);
    }
    QApplication::processEvents();
  }
}
BENCHMARK(AjouterLigneParLigne)->Unit(benchmark::kMillisecond);

void Afficher(benchmark::State& etat) {
  Grille g;
  g.resize(1200, 800);
  remplir(g);
  for (auto _ : etat) {
    g.show();
    QApplication::processEvents();
    etat.PauseTiming();
    g.hide();
    QApplication::processEvents();
    etat.ResumeTiming();
  }
}
BENCHMARK(Afficher)->Unit(benchmark::kMillisecond);

void Defiler(benchmark::State& etat) {
  Grille g;
  g.resize(1200, 800);
  remplir(g);
  g.show();
  QApplication::processEvents();
  QScrollBar* b = g.vue()->verticalScrollBar();
  int v = 0;
  for (auto _ : etat) {
    v = (v + b->pageStep()) % b->maximum();
    b->setValue(v);
    g.vue()->viewport()->repaint();
  }
}
BENCHMARK(Defiler)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return principalqt(argc, argv); }
