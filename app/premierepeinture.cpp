#include "app/premierepeinture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <cstdio>

#include "core/fin.h"

namespace {

class Guet : public QObject {
 public:
  explicit Guet(bool quitter) : quitter_(quitter) { depuis_.start(); }

  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::Paint || !o->isWidgetType()) return false;
    const QWidget* fenetre = static_cast<QWidget*>(o)->window();
    const QByteArray nom = fenetre->objectName().isEmpty() ? QByteArray(fenetre->metaObject()->className())
                                                           : fenetre->objectName().toUtf8();
    std::fprintf(stderr, "premiere peinture %s %lld\n", nom.constData(), static_cast<long long>(depuis_.elapsed()));
    std::fflush(stderr);
    // Ended as the program ends itself (a modal window's own loop would not let a
    // quit through): its exit, with the end of the fonts' thread, is part of the test.
    if (quitter_) finprogramme(0);
    qApp->removeEventFilter(this);
    return false;
  }

 private:
  bool quitter_;
  QElapsedTimer depuis_;
};

}  // namespace

void armerpremierepeinture() {
  if (!qEnvironmentVariableIsSet("BRALO_PREMIERE_PEINTURE")) return;
  qApp->installEventFilter(
      new Guet(qEnvironmentVariable("BRALO_PREMIERE_PEINTURE") == QLatin1String("quitter")));
}
