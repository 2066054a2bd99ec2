#pragma once
// The main of a benchmark that needs widgets: a headless application around the runs.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/catalogue.h"
#include "platform/ui/polices.h"

inline int principalqt(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  polices::prechargerenfond();
  QApplication app(argc, argv);
  polices::prechargerapresapplication({});
  inscrirecatalogue();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
