// Filling a large grid cell by cell through its interface and showing it,
// the first time in the process and then again; then scrolling it page by page; a huge paste.
// Run offscreen: QT_QPA_PLATFORM=offscreen.
#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QKeyEvent>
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

// 1 MiB of text whose « é » are « e » + U+0301, pasted on a closed 255-character cell and into
// the open editor of one: a paste costs what the cell keeps, not what the clipboard holds.
QString collageDecompose() { return QStringLiteral("e\u0301").repeated(1 << 19); }

void touche(QWidget* w, int cle, Qt::KeyboardModifiers m, const QString& texte) {
  QKeyEvent appui(QEvent::KeyPress, cle, m, texte);
  QApplication::sendEvent(w, &appui);
  QKeyEvent relache(QEvent::KeyRelease, cle, m, texte);
  QApplication::sendEvent(w, &relache);
}

// A small grid whose first cell keeps 255 characters, that text on the clipboard.
void preparerCollage(Grille& g) {
  g.setMaxCols(2);
  g.setMaxRows(2);
  g.setCol(1);
  g.setRow(1);
  g.setTypeMaxEditLen(255);
  QGuiApplication::clipboard()->setText(collageDecompose());
}

void CollerDecomposeSurUneCellule(benchmark::State& etat) {
  Grille g;
  preparerCollage(g);
  for (auto _ : etat) {
    g.SetActiveCell(1, 1);
    g.ClipboardPaste();
    benchmark::DoNotOptimize(g.GetText(1, 1));
  }
}
BENCHMARK(CollerDecomposeSurUneCellule)->Unit(benchmark::kMillisecond);

void CollerDecomposeDansLEditeur(benchmark::State& etat) {
  Grille g;
  preparerCollage(g);
  g.resize(400, 200);
  g.show();
  g.activateWindow();
  for (int k = 0; k < 100 && !g.isActiveWindow(); ++k) QApplication::processEvents();
  for (auto _ : etat) {
    etat.PauseTiming();
    g.SetActiveCell(1, 1);
    g.vue()->setFocus();
    touche(g.vue(), Qt::Key_Z, Qt::NoModifier, QStringLiteral("z"));
    QWidget* editeur = QApplication::focusWidget();
    if (!g.EditMode() || !editeur) {
      etat.SkipWithError("no editor open");
      break;
    }
    etat.ResumeTiming();
    touche(editeur, Qt::Key_V, Qt::ControlModifier, QString(QChar(0x16)));
    etat.PauseTiming();
    touche(editeur, Qt::Key_Escape, Qt::NoModifier, QString());
    etat.ResumeTiming();
  }
}
BENCHMARK(CollerDecomposeDansLEditeur)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return principalqt(argc, argv); }
