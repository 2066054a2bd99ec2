// One record saved in a record file of a full season: the file read once,
// rewritten whole through the safe writer (synced) and the numbers on it
// reopened; against the same write in place.
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "core/globales.h"

namespace {

void mesurer(benchmark::State& etat, int longueur, int nombre, bool enplace, int ouverts) {
  QTemporaryDir dossier;
  reinitialiserGlobales();
  const QString chemin = dossier.filePath(QStringLiteral("EQUIP01.BRL"));
  {
    QFile f(chemin);
    if (!f.open(QIODevice::WriteOnly) || f.write(QByteArray(qsizetype(longueur) * nombre, 'a')) < 0) std::abort();
  }
  FichierAleatoire& f = fichier(numero::equip);
  f.ecrireenplace(enplace);
  f.ouvrir(chemin, longueur);
  // Other numbers open on the same file, as a window and its helpers leave them.
  for (int k = 0; k < ouverts; ++k) fichier(numero::divers + k).ouvrirLecture(chemin, longueur);
  const QByteArray r(longueur, 'n');
  int n = 0;
  for (auto _ : etat) f.ecrire(1 + (n++ % nombre), r.constData());
  etat.SetLabel(QStringLiteral("%1 Ko").arg(qsizetype(longueur) * nombre / 1024).toStdString());
  reinitialiserGlobales();
}

}  // namespace

BENCHMARK_CAPTURE(mesurer, feuilles_46_journees, 4573, 46, false, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(mesurer, feuilles_46_journees_3_ouverts, 4573, 46, false, 3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(mesurer, feuilles_en_place, 4573, 46, true, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(mesurer, joueurs_80_fiches, 1156, 80, false, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(mesurer, photos_81, 100, 81, false, 0)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
