#include "support/configurationreelle.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGuiApplication>
#include <QPointer>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include "core/boutonimage.h"
#include "gridservices/config2.h"
#include "platform/grille/grille.h"

namespace configurationreelle {

namespace {

// Counts the presses that reach a control.
class Appuis : public QObject {
 public:
  int n = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::MouseButtonPress) ++n;
    return false;
  }
};

}  // namespace

void cliquer(QWidget* w, QPoint ici) {
  QWidget* f = w->window();
  if (ici.x() < 0) ici = w->rect().center();
  QTest::mouseClick(f->windowHandle(), Qt::LeftButton, Qt::NoModifier, w->mapTo(f, ici));
}

QString nom(Fermeture f) {
  switch (f) {
    case Fermeture::Quitter: return QStringLiteral("Quitter");
    case Fermeture::Echap: return QStringLiteral("Echap");
    case Fermeture::Case: return QStringLiteral("case de fermeture");
  }
  return {};
}

void piloter(QDialog& d, Fermeture f) {
  SCOPED_TRACE(nom(f).toStdString());
  auto* c = qobject_cast<config2*>(&d);
  ASSERT_NE(c, nullptr) << d.objectName().toStdString();
  const QPointer<config2> fenetre = c;
  // Its first activation reads the grid and puts it above the others; it stays up and in front.
  ASSERT_TRUE(QTest::qWaitForWindowActive(c));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !fenetre || c->grillelue(); }));
  ASSERT_TRUE(fenetre);
  EXPECT_TRUE(c->isVisible());
  EXPECT_TRUE(c->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(QApplication::activeWindow(), c);
  if (c->isModal()) {
    EXPECT_EQ(QGuiApplication::modalWindow(), c->windowHandle());
  }
  Grille* g = c->grille();
  ASSERT_NE(g, nullptr);
  // "Lignes horizontales", ticked by the mouse, reaches the grid.
  const bool avant = g->GridShowHoriz();
  cliquer(c->chkgr(0), QPoint(8, c->chkgr(0)->height() / 2));  // on its box
  EXPECT_NE(g->GridShowHoriz(), avant);
  ASSERT_TRUE(fenetre);
  ASSERT_TRUE(c->isVisible());
  switch (f) {
    case Fermeture::Quitter: cliquer(c->bt(0)); break;
    case Fermeture::Echap: QTest::keyClick(c->windowHandle(), Qt::Key_Escape); break;
    // The window system's close message, as the close box sends it.
    case Fermeture::Case: c->windowHandle()->close(); break;
  }
  EXPECT_TRUE(!fenetre || !c->isVisible());
}

void repond(QWidget* cible) {
  ASSERT_NE(cible, nullptr);
  QWidget* f = cible->window();
  EXPECT_EQ(QApplication::activeModalWidget(), f->isModal() ? f : nullptr);
  f->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(f)) << f->objectName().toStdString();
  Appuis a;
  cible->installEventFilter(&a);
  cliquer(cible);
  cible->removeEventFilter(&a);
  EXPECT_EQ(a.n, 1) << f->objectName().toStdString() << " ne répond plus";
}

}  // namespace configurationreelle
