/*
 * Keeps an optional simulated screen size and panel margins in function-local statics, which both
 * screen queries consult before asking Qt.
 */
#include "platform/ui/ecran.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <utility>

namespace ui {
namespace {

// A default QSize is -1 x -1, hence empty: the real screen answers until one is simulated.
QSize& simule() {
  static QSize s;
  return s;
}

QMargins& panneauxsimules() {
  static QMargins m;
  return m;
}

}  // namespace

QSize tailleecran() {
  if (!simule().isEmpty()) return simule();
  const QScreen* e = QGuiApplication::primaryScreen();
  return e ? e->size() : QSize();
}

// Simulating 1000 x 700 with a 40-pixel bottom panel gives 1000 x 660 at 0,0.
QRect zoneecran(const QWidget* fenetre) {
  if (!simule().isEmpty()) return QRect(QPoint(0, 0), simule()).marginsRemoved(panneauxsimules());
  const QScreen* e = fenetre && fenetre->screen() ? fenetre->screen() : QGuiApplication::primaryScreen();
  return e ? e->availableGeometry() : QRect(0, 0, 1024, 768);
}

// Only the former size is returned; the former margins are lost.
QSize simulerecran(const QSize& taille, const QMargins& panneaux) {
  panneauxsimules() = panneaux;
  return std::exchange(simule(), taille);
}

// `fenetre` must not be null. A 30-pixel bar adds 150 to the title's width.
int largeurtitre(const QWidget* fenetre) {
  QFont police = QApplication::font();
  police.setBold(true);
  const int barre = fenetre->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, fenetre);
  return QFontMetrics(police).horizontalAdvance(fenetre->windowTitle()) + 5 * barre;
}

}  // namespace ui
