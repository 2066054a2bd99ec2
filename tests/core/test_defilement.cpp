// A window larger than the free part of the screen: made smaller, it scrolls
// its controls, which keep their names, places, visibility and the focus;
// the menu bar stays on top; a window that fits is left as it is.
#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <QtTest/QTest>
#include <functional>
#include <gtest/gtest.h>

#include "appli.h"
#include "core/defilement.h"
#include "core/fenetrage.h"
#include "core/fenetrebase.h"
#include "platform/ui/barre.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/ecran.h"
#include "support/ecransimule.h"
#include "support/repondeur.h"

namespace {

class Defilement : public Appli {};

// "jx" lends its line of the table of screens.
class FenetreHaute : public FenetreWidget {
 public:
  FenetreHaute() : FenetreWidget(QStringLiteral("jx")) {
    barre = barremenus(this);
    barre->addMenu(QStringLiteral("&Edition"));
    ligne = new QLineEdit(this);
    ligne->setObjectName(QStringLiteral("ligne"));
    ligne->setGeometry(10, 40, 200, 24);
    loin = new QPushButton(QStringLiteral("Loin"), this);
    loin->setObjectName(QStringLiteral("loin"));
    loin->setGeometry(900, 700, 80, 24);
    panneau = new QFrame(this);
    panneau->setObjectName(QStringLiteral("panneau"));
    panneau->setGeometry(100, 100, 200, 200);
    panneau->hide();
    ligne->setFocus();
  }
  QMenuBar* barre;
  QLineEdit* ligne;
  QPushButton* loin;
  QFrame* panneau;
};

void montrer(QWidget& w) {
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  QTRY_VERIFY(!placementenattente(&w));
}

}  // namespace

TEST_F(Defilement, UneFenetrePlusGrandeQueLEcranFaitDefilerSesControlesTelsQuels) {
  EcranSimule ecran(QSize(800, 600), QMargins(0, 24, 0, 0));
  {
    FenetreHaute petite;
    petite.resize(600, 400);
    montrer(petite);
    EXPECT_EQ(zonededefilement(&petite), nullptr) << "it fits: its controls are its own";
    EXPECT_EQ(petite.loin->parentWidget(), &petite);
  }
  FenetreHaute w;
  w.resize(1000, 800);
  montrer(w);
  EXPECT_TRUE(ui::zoneecran(&w).contains(w.frameGeometry()));
  QScrollArea* zone = zonededefilement(&w);
  ASSERT_NE(zone, nullptr);
  EXPECT_EQ(w.findChild<QPushButton*>(QStringLiteral("loin")), w.loin);
  EXPECT_EQ(w.loin->pos(), QPoint(900, 700)) << "its place in the window's coordinates, unscrolled";
  EXPECT_TRUE(w.loin->isVisible());
  EXPECT_TRUE(w.panneau->isHidden()) << "a hidden panel stays hidden";
  EXPECT_EQ(w.barre->parentWidget(), &w) << "the menu bar does not scroll";
  EXPECT_GE(zone->verticalScrollBar()->mapTo(&w, QPoint(0, 0)).y(), w.barre->height())
      << "the scroll bar's top is not under the menu bar";
  EXPECT_EQ(w.focusWidget(), w.ligne);
  EXPECT_LT(w.width(), 800) << "the window keeps its own size, smaller than its content";
  EXPECT_GE(zone->widget()->width(), 980);
  EXPECT_GE(zone->widget()->height(), 724);
  EXPECT_TRUE(zone->horizontalScrollBar()->isVisible());
  EXPECT_TRUE(zone->verticalScrollBar()->isVisible());
  zone->ensureWidgetVisible(w.loin, 0, 0);
  const QRect vu(w.loin->mapTo(zone->viewport(), QPoint(0, 0)), w.loin->size());
  EXPECT_TRUE(zone->viewport()->rect().contains(vu));
  // A panel shown later beyond the content makes the content larger.
  w.panneau->setGeometry(1100, 100, 200, 200);
  w.panneau->show();
  EXPECT_GE(zone->widget()->width(), 1300);
}

// A window already active when it comes to scroll, its box holding the keys:
// the box keeps them, and the window sees no leaving of it to save on.
TEST_F(Defilement, LaBoiteQuiALesTouchesLesGardeSansEtreQuittee) {
  EcranSimule ecran(QSize(800, 600));
  FenetreHaute w;
  w.resize(600, 400);
  montrer(w);
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  w.ligne->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), w.ligne);
  struct Compte : QObject {
    int sorties = 0;
    bool eventFilter(QObject*, QEvent* e) override {
      sorties += e->type() == QEvent::FocusOut;
      return false;
    }
  } compte;
  w.ligne->installEventFilter(&compte);
  defilerfenetre(&w);
  ASSERT_NE(zonededefilement(&w), nullptr);
  EXPECT_EQ(compte.sorties, 0);
  EXPECT_EQ(QApplication::focusWidget(), w.ligne);
}

// A window with a layout: the layout goes into the scroll area with its
// controls, which keep their least size.
TEST_F(Defilement, LaDispositionDUneFenetreDefileAvecSesControles) {
  EcranSimule ecran(QSize(800, 600));
  FenetreWidget* w = new FenetreHaute;
  auto* haut = new QFrame;
  haut->setObjectName(QStringLiteral("haut"));
  haut->setMinimumSize(300, 900);
  auto* l = new QVBoxLayout(w);
  l->addWidget(haut);
  w->resize(700, 950);
  montrer(*w);
  QScrollArea* zone = zonededefilement(w);
  ASSERT_NE(zone, nullptr);
  EXPECT_EQ(zone->widget()->layout(), l);
  EXPECT_EQ(haut->parentWidget(), zone->widget());
  EXPECT_GE(haut->height(), 900);
  EXPECT_TRUE(zone->verticalScrollBar()->isVisible());
  w->close();
}

namespace {

// A window whose box below the fold takes the focus from the program, the keyboard or a
// click; Enter in the top box moves to it, as a window's own order of entry does.
class FenetreSaisie : public FenetreHaute {
 public:
  FenetreSaisie() {
    basse = new QLineEdit(this);
    basse->setObjectName(QStringLiteral("basse"));
    basse->setGeometry(300, 760, 200, 24);
    setTabOrder(ligne, basse);
    ligne->installEventFilter(this);
  }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o == ligne && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Return) {
      basse->setFocus();
      return true;
    }
    return FenetreHaute::eventFilter(o, e);
  }
  QLineEdit* basse;
};

// The part of the control the area shows, in the viewport.
QRect vu(QScrollArea* zone, QWidget* c) {
  return QRect(c->mapTo(zone->viewport(), QPoint(0, 0)), c->size()).intersected(zone->viewport()->rect());
}

}  // namespace

// Every road by which the program or the keyboard gives the box below the fold the focus
// brings it into view, and what is typed then is seen where it goes; a click on a box the
// user sees leaves the page where it is.
TEST_F(Defilement, LeFocusDonneAUneBoiteHorsDeVueLaMontre) {
  EcranSimule ecran(QSize(800, 600));
  FenetreSaisie w;
  w.resize(1000, 800);
  montrer(w);
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  QScrollArea* zone = zonededefilement(&w);
  ASSERT_NE(zone, nullptr);
  struct Voie {
    const char* nom;
    std::function<void()> donner;
  } const voies[] = {
      {"Tab", [&] { QTest::keyClick(w.ligne, Qt::Key_Tab); }},
      {"setFocus", [&] { w.basse->setFocus(); }},
      {"refus",
       [&] {
         RepondeurScripte r;
         r.message(QStringLiteral("Zut"));
         ui::refuser(w.basse, -1, QStringLiteral("Zut"));
       }},
      {"Entrée", [&] { QTest::keyClick(w.ligne, Qt::Key_Return); }},
  };
  for (const Voie& v : voies) {
    SCOPED_TRACE(v.nom);
    w.ligne->setFocus();
    w.basse->clear();
    zone->horizontalScrollBar()->setValue(0);
    zone->verticalScrollBar()->setValue(0);
    ASSERT_TRUE(vu(zone, w.basse).isEmpty());
    v.donner();
    ASSERT_EQ(QApplication::focusWidget(), w.basse);
    EXPECT_EQ(vu(zone, w.basse).size(), w.basse->size());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("xyz"));
    EXPECT_EQ(w.basse->text(), QStringLiteral("xyz"));
  }
  // Clicked where it shows, half of it in view: the page stays under the mouse.
  w.ligne->setFocus();
  zone->horizontalScrollBar()->setValue(w.basse->x() + w.basse->width() / 2 - zone->viewport()->width());
  zone->verticalScrollBar()->setValue(w.basse->y() + 12 - zone->viewport()->height());
  const int avant = zone->verticalScrollBar()->value();
  ASSERT_GT(avant, 0);
  w.basse->setFocus(Qt::MouseFocusReason);
  EXPECT_EQ(zone->verticalScrollBar()->value(), avant);
}

// Scrolled to its end, the window's bars are where it put them: the tool bar under the
// menu bar, the status bar along the bottom, which the area ends above, so that the
// farthest control shows above it; a bar the window's layout held keeps its room there.
TEST_F(Defilement, LesBarresDeLaFenetreRestentHorsDuDefilement) {
  EcranSimule ecran(QSize(800, 600));
  {
    FenetreHaute w;
    auto* outils = new QToolBar(&w);
    outils->setGeometry(0, w.barre->sizeHint().height(), 1000, 30);
    auto* etat = new QStatusBar(&w);
    etat->setGeometry(0, 778, 1000, 22);
    w.loin->move(900, 740);
    w.resize(1000, 800);
    montrer(w);
    QScrollArea* zone = zonededefilement(&w);
    ASSERT_NE(zone, nullptr);
    zone->verticalScrollBar()->setValue(zone->verticalScrollBar()->maximum());
    zone->horizontalScrollBar()->setValue(zone->horizontalScrollBar()->maximum());
    EXPECT_EQ(outils->parentWidget(), &w);
    EXPECT_EQ(outils->y(), w.barre->sizeHint().height());
    EXPECT_EQ(outils->width(), w.width()) << "across the window it stays across it";
    EXPECT_EQ(etat->parentWidget(), &w);
    EXPECT_EQ(etat->geometry().bottom(), w.height() - 1) << "along the window's bottom";
    EXPECT_LE(zone->geometry().bottom(), etat->y() - 1);
    EXPECT_GE(zone->verticalScrollBar()->mapTo(&w, QPoint(0, 0)).y(), outils->geometry().bottom() + 1);
    EXPECT_EQ(vu(zone, w.loin).size(), w.loin->size()) << "the farthest control shows above the status bar";
  }
  FenetreWidget* w = new FenetreHaute;
  auto* outils = new QToolBar(w);
  outils->addAction(QStringLiteral("Un"));
  auto* haut = new QFrame;
  haut->setMinimumSize(300, 900);
  auto* l = new QVBoxLayout(w);
  l->addWidget(outils);
  l->addWidget(haut);
  w->resize(700, 950);
  montrer(*w);
  QScrollArea* zone = zonededefilement(w);
  ASSERT_NE(zone, nullptr);
  EXPECT_EQ(outils->parentWidget(), w);
  EXPECT_GT(haut->y(), outils->geometry().bottom()) << "its control under the bar, as the layout put it";
  const QRect place = outils->geometry();
  zone->verticalScrollBar()->setValue(zone->verticalScrollBar()->maximum());
  EXPECT_EQ(outils->geometry(), place);
  w->close();
}

// A window that fits, made smaller than a control it showed whole, scrolls its controls;
// made larger, or smaller with every control still whole, it keeps them.
TEST_F(Defilement, UneFenetreRetrecieSousSesControlesDefile) {
  EcranSimule ecran(QSize(1280, 1024));
  FenetreHaute w;
  w.resize(1000, 800);
  montrer(w);
  ASSERT_EQ(zonededefilement(&w), nullptr);
  for (const QSize& t : {QSize(1100, 850), QSize(990, 740)}) {
    w.resize(t);
    QCoreApplication::processEvents();
    EXPECT_EQ(zonededefilement(&w), nullptr) << t.width() << " x " << t.height();
  }
  w.resize(400, 300);
  ASSERT_TRUE(QTest::qWaitFor([&] { return zonededefilement(&w) != nullptr; }));
  QScrollArea* zone = zonededefilement(&w);
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return zone->verticalScrollBar()->isVisible() && zone->horizontalScrollBar()->isVisible(); }));
  EXPECT_EQ(w.focusWidget(), w.ligne);
  w.loin->setFocus();
  EXPECT_EQ(vu(zone, w.loin).size(), w.loin->size());
}
