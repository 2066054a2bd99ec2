// Printing a large grid to PDF with a title, a footer and page numbers, and
// saving and loading it in the grid file format. Run offscreen.
#include <QApplication>
#include <QPrinter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/remplissage.h"
#include "platform/grille/fichiergrille.h"
#include "platform/grille/grille.h"
#include "platform/grille/impressiongrille.h"

namespace {

// The call inside keeps its bench:: prefix: a bare remplir(g) would find this function again and
// recurse without end.
void remplir(Grille& g) {
  bench::remplir(g);
  g.setColWidth(-1, 700);
  // A reference into the grid itself: what is set through p reaches nombrepages() and imprimer(),
  // which are given only g and the printer.
  ReglagesImpression& p = g.reglagesImpression();
  p.entete = QStringLiteral("/fn\"Times\" /fz\"20\" /fb1 /fi1 /fu0/cClassement Général/n    /cDivision 1/n /n ");
  p.pied = QStringLiteral("/fn\"Times\" /fz\"10\" /fb0 /fi0 /fu0/lSaison/n /n /p");
  p.margehaut = 1000;
  p.margebas = 800;
  p.orientation = 2;
}

void ImprimerEnPdf(benchmark::State& etat) {
  Grille g;
  remplir(g);
  QTemporaryDir d;
  // Declared outside the loop so that the last run's count is still there for the report's "pages"
  // counter.
  int pages = 0;
  for (auto _ : etat) {
    QPrinter p(QPrinter::ScreenResolution);
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setPageSize(QPageSize(QPageSize::A4));
    p.setOutputFileName(d.filePath(QStringLiteral("grille.pdf")));
    // Counted inside the loop, so the figure covers the page count as well as the printing.
    pages = impression::nombrepages(g, p);
    if (impression::imprimer(g, &p) != impression::Issue::imprimee) etat.SkipWithError("impression");
  }
  etat.counters["pages"] = pages;
}
BENCHMARK(ImprimerEnPdf)->Unit(benchmark::kMillisecond);

void EnregistrerEtRelire(benchmark::State& etat) {
  Grille g;
  remplir(g);
  QTemporaryDir d;
  const QString f = d.filePath(QStringLiteral("grille.V07"));
  for (auto _ : etat) {
    fichiergrille::enregistrer(g, f);
    // A new grid each round, so that loading starts from an empty one; its construction and
    // destruction are timed too.
    Grille h;
    benchmark::DoNotOptimize(fichiergrille::charger(h, f));
  }
}
BENCHMARK(EnregistrerEtRelire)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Set before QApplication, whose constructor picks the platform; it replaces the caller's own
  // value.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
