// The start's yardstick: a bare Qt program, built apart from ours and linked
// with Qt Widgets alone. It shows one blank window and, once its first paint is
// handled, prints "minimal <ms from BANC_T0> <CPU ms>" and ends, as the
// program's start is timed by bench_premiers.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "horloge.h"  // beside it: this program sees no folder of ours

namespace {

class FenetreMinimale : public QWidget {
 protected:
  void paintEvent(QPaintEvent* e) override {
    QWidget::paintEvent(e);
    if (peinte_) return;
    peinte_ = true;
    QTimer::singleShot(0, [] {
      const char* t0 = std::getenv("BANC_T0");
      std::printf("minimal %.3f %.3f\n", maintenantms(CLOCK_REALTIME) - (t0 ? std::atof(t0) / 1e6 : 0),
                  maintenantms(CLOCK_PROCESS_CPUTIME_ID));
      std::fflush(stdout);
      std::_Exit(0);
    });
  }

 private:
  bool peinte_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  FenetreMinimale w;
  w.resize(800, 600);
  w.show();
  return app.exec();
}
