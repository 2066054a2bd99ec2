// Exporting a 2,000 x 20 grid (names, teams and numbers under their titles)
// to each format through the export procedures, the file dialog answered at
// once. Run offscreen: QT_QPA_PLATFORM=offscreen.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/principal.h"
#include "bench/remplissage.h"
#include "core/globales.h"
#include "gridservices/grilles.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"

namespace {

// Answers every file dialog with the same file, which it removes first.
struct Reponses : ui::Repondeur {
  QString fichier;
  ui::Reponse repondre(const ui::Boite&, QDialog*) override {
    QFile::remove(fichier);
    ui::Reponse r;
    r.texte = fichier;
    return r;
  }
};

void remplir(Grille& g) {
  bench::remplir(g);
  for (int c = 1; c <= bench::colonnes; ++c) g.SetText(c, 0, QStringLiteral("Colonne %1").arg(c));
}

void mesurer(benchmark::State& etat, void (*exporter)(Grille&), const char* extension) {
  QTemporaryDir dossier;
  reinitialiserGlobales();
  G().dossiercommun = dossier.path();
  Grille g;
  remplir(g);
  Reponses r;
  r.fichier = dossier.filePath(QStringLiteral("export.") + QLatin1String(extension));
  ui::installerRepondeur(&r);
  for (auto _ : etat) exporter(g);
  ui::installerRepondeur(nullptr);
  if (QFile(r.fichier).size() == 0) etat.SkipWithError("nothing written");
}

void Excel(benchmark::State& e) { mesurer(e, exporterexcel, "xlsx"); }
void Html(benchmark::State& e) { mesurer(e, exporterhtml, "htm"); }
void Xml(benchmark::State& e) { mesurer(e, exporterxml, "xml"); }
void Texte(benchmark::State& e) { mesurer(e, exportertexte, "txt"); }
BENCHMARK(Excel)->Unit(benchmark::kMillisecond);
BENCHMARK(Html)->Unit(benchmark::kMillisecond);
BENCHMARK(Xml)->Unit(benchmark::kMillisecond);
BENCHMARK(Texte)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return principalqt(argc, argv); }
