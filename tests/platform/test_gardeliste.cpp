// The guard of a list whose choice its window may refuse: put back on what
// the window shows, whether its handler, the window's own code or a blocked
// set left it there.
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTest>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

#include "platform/ui/dialogues.h"
#include "platform/ui/gardeliste.h"
#include "support/molette.h"
#include "support/repondeur.h"

TEST(GardeListe, UnChoixRefuseRevientSurCeQueLaFenetreMontre) {
  QComboBox liste;
  liste.addItems({"Lens", "Nice", "Metz", "Brest"});
  auto* garde = new GardeListe(&liste);
  bool refuser = false;
  int recus = 0;
  QObject::connect(garde, &GardeListe::choix, &liste, [&](int) {
    ++recus;
    if (refuser) garde->remettre();
  });
  const auto flechebas = [&] { QTest::keyClick(&liste, Qt::Key_Down); };

  refuser = true;
  flechebas();
  EXPECT_EQ(liste.currentText(), "Lens");
  refuser = false;
  flechebas();  // taken: Nice is shown
  refuser = true;
  flechebas();
  EXPECT_EQ(liste.currentText(), "Nice");
  // The window's own choice, once the event loop has run.
  liste.setCurrentIndex(2);
  QCoreApplication::processEvents();
  flechebas();
  EXPECT_EQ(liste.currentText(), "Metz");
  {
    const QSignalBlocker bloque(&liste);
    liste.setCurrentIndex(0);
  }
  flechebas();
  EXPECT_EQ(liste.currentText(), "Lens");
  // Set and told at once, as the program chooses for the user: back where it was.
  liste.setCurrentIndex(3);
  Q_EMIT liste.activated(3);
  EXPECT_EQ(liste.currentText(), "Lens");
  // The list rebuilt in another order: the choice found by its text.
  liste.clear();
  liste.addItems({"Brest", "Lens"});
  liste.setCurrentIndex(1);
  QCoreApplication::processEvents();
  liste.insertItem(0, "Angers");
  QTest::keyClick(&liste, Qt::Key_Up);
  EXPECT_EQ(liste.currentText(), "Lens");
  EXPECT_EQ(recus, 7);
}

TEST(GardeListe, UneVueDeListeChoisitALAppuiEtDitLeClicAuRelachement) {
  QListWidget vue;
  vue.addItems({"Dupont", "Martin", "Roux"});
  vue.resize(200, 120);
  vue.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&vue));
  auto* garde = new GardeListe(&vue);
  vue.setCurrentRow(0);
  QCoreApplication::processEvents();
  std::vector<int> recus;
  QObject::connect(garde, &GardeListe::choix, &vue, [&](int rang) {
    recus.push_back(rang);
    garde->remettre();
  });
  QTest::mouseClick(vue.viewport(), Qt::LeftButton, {}, vue.visualItemRect(vue.item(2)).center());
  EXPECT_EQ(recus, std::vector<int>{2});
  EXPECT_EQ(vue.currentRow(), 0);
  EXPECT_TRUE(vue.item(0)->isSelected());
  EXPECT_FALSE(vue.item(2)->isSelected());
}

namespace {

// A list view shown in its own window, its guard's choices noted, each refused
// when asked: the list named again what the window shows.
struct VueGardee {
  QWidget fenetre;
  QLineEdit* ligne = new QLineEdit(&fenetre);
  QListWidget* vue = new QListWidget(&fenetre);
  GardeListe* garde = nullptr;
  std::vector<int> recus;
  bool refuser = false;
  VueGardee() {
    vue->addItems({"Alpha", "Beta", "Carl", "Dora", "Emile", "Farid"});
    vue->setGeometry(0, 40, 200, 140);
    fenetre.resize(220, 210);
    garde = new GardeListe(vue);
    QObject::connect(garde, &GardeListe::choix, vue, [this](int rang) {
      recus.push_back(rang);
      if (refuser) garde->remettre();
    });
    fenetre.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    vue->setCurrentRow(0);
    QCoreApplication::processEvents();
  }
  QPoint centre(int rang) const { return vue->visualItemRect(vue->item(rang)).center(); }
};

}  // namespace

// Every key that moves the row chooses it, once, as a click does; a refused
// choice leaves the row the window shows.
TEST(GardeListe, UneToucheQuiDeplaceLaLigneLaChoisit) {
  const struct {
    const char* quoi;
    std::function<void(QListWidget*)> touche;
    int rang;
  } cas[] = {
      {"Bas", [](QListWidget* l) { QTest::keyClick(l, Qt::Key_Down); }, 1},
      {"Fin", [](QListWidget* l) { QTest::keyClick(l, Qt::Key_End); }, 5},
      {"Page suivante", [](QListWidget* l) { QTest::keyClick(l, Qt::Key_PageDown); }, -2},
      {"Première lettre", [](QListWidget* l) { QTest::keyClicks(l, "d"); }, 3},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.quoi);
    VueGardee v;
    v.vue->setFocus();
    c.touche(v.vue);
    QCoreApplication::processEvents();
    ASSERT_EQ(v.recus.size(), 1u);
    const int rang = c.rang == -2 ? v.vue->currentRow() : c.rang;
    EXPECT_GT(rang, 0);
    EXPECT_EQ(v.recus[0], rang);
    // Refused: back on the row chosen.
    v.recus.clear();
    v.refuser = true;
    QTest::keyClick(v.vue, Qt::Key_Home);
    QCoreApplication::processEvents();
    EXPECT_EQ(v.recus, std::vector<int>{0});
    EXPECT_EQ(v.vue->currentRow(), rang);
    EXPECT_TRUE(v.vue->item(rang)->isSelected());
    // The window's own change is the one it shows.
    v.vue->setCurrentRow(1);
    QCoreApplication::processEvents();
    QTest::keyClick(v.vue, Qt::Key_Down);
    QCoreApplication::processEvents();
    EXPECT_EQ(v.recus, (std::vector<int>{0, 2}));
    EXPECT_EQ(v.vue->currentRow(), 1);
    EXPECT_FALSE(v.vue->item(2)->isSelected());
  }
}

// A click is one choice, told at its release; a drag, another button or a
// double click tell theirs once too.
TEST(GardeListe, UnGesteDeLaSourisEstUnSeulChoix) {
  VueGardee v;
  QTest::mouseClick(v.vue->viewport(), Qt::LeftButton, {}, v.centre(2));
  EXPECT_EQ(v.recus, std::vector<int>{2});
  // A double click: press, release, press, double click, release.
  QTest::mouseClick(v.vue->viewport(), Qt::LeftButton, {}, v.centre(3));
  QTest::mousePress(v.vue->viewport(), Qt::LeftButton, {}, v.centre(3));
  QTest::mouseDClick(v.vue->viewport(), Qt::LeftButton, {}, v.centre(3));
  QTest::mouseRelease(v.vue->viewport(), Qt::LeftButton, {}, v.centre(3));
  EXPECT_EQ(v.recus, (std::vector<int>{2, 3}));
  // Pressed on Beta, released on Emile: Emile is chosen.
  QTest::mousePress(v.vue->viewport(), Qt::LeftButton, {}, v.centre(1));
  QTest::mouseMove(v.vue->viewport(), v.centre(4));
  QTest::mouseRelease(v.vue->viewport(), Qt::LeftButton, {}, v.centre(4));
  QCoreApplication::processEvents();
  ASSERT_EQ(v.vue->currentRow(), 4);
  EXPECT_EQ(v.recus, (std::vector<int>{2, 3, 4}));
  QTest::mouseClick(v.vue->viewport(), Qt::RightButton, {}, v.centre(0));
  QCoreApplication::processEvents();
  ASSERT_EQ(v.vue->currentRow(), 0);
  EXPECT_EQ(v.recus, (std::vector<int>{2, 3, 4, 0}));
  // A click on the row chosen tells it again, as the list's click does.
  QTest::mouseClick(v.vue->viewport(), Qt::LeftButton, {}, v.centre(0));
  EXPECT_EQ(v.recus, (std::vector<int>{2, 3, 4, 0, 0}));
}

// The line that has the keyboard says something as it loses it to the list's
// press and keeps it: the press chooses nothing, the release neither.
TEST(GardeListe, UnAppuiQuUneBoiteInterrompt) {
  VueGardee v;
  struct Refus : QObject {
    QLineEdit* ligne;
    explicit Refus(QLineEdit* l) : ligne(l) {}
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::FocusOut && !ligne->text().isEmpty()) {
        ui::msgbox(QStringLiteral("refusé"), ui::style::Critique, QStringLiteral("BRALO-II"));
        ligne->setFocus();
      }
      return false;
    }
  } refus(v.ligne);
  v.ligne->installEventFilter(&refus);
  v.ligne->setText("x");
  v.fenetre.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&v.fenetre));
  v.ligne->setFocus();
  QWindow* w = v.fenetre.windowHandle();
  const QPoint ici = v.vue->viewport()->mapTo(&v.fenetre, v.centre(2));
  {
    RepondeurScripte r;
    r.message("refusé");
    QTest::mousePress(w, Qt::LeftButton, {}, ici);
  }
  QTest::mouseRelease(w, Qt::LeftButton, {}, ici);
  QCoreApplication::processEvents();
  EXPECT_EQ(v.vue->currentRow(), 0);
  EXPECT_TRUE(v.vue->item(0)->isSelected());
  EXPECT_FALSE(v.vue->item(2)->isSelected());
  EXPECT_TRUE(v.recus.empty());
  // A drop-down list does not open.
  auto* liste = new QComboBox(&v.fenetre);
  liste->addItems({"Lens", "Nice"});
  liste->setGeometry(0, 184, 200, 14);
  liste->show();
  int activees = 0;
  QObject::connect(new GardeListe(liste), &GardeListe::choix, liste, [&] { ++activees; });
  const QPoint sur = liste->mapTo(&v.fenetre, liste->rect().center());
  {
    RepondeurScripte r;
    r.message("refusé");
    QTest::mousePress(w, Qt::LeftButton, {}, sur);
  }
  QTest::mouseRelease(w, Qt::LeftButton, {}, sur);
  QCoreApplication::processEvents();
  EXPECT_FALSE(liste->view()->isVisible());
  EXPECT_EQ(activees, 0);
  // Once the line takes the keyboard's leaving, the list chooses again.
  v.ligne->clear();
  QTest::mouseClick(w, Qt::LeftButton, {}, ici);
  EXPECT_EQ(v.recus, std::vector<int>{2});
}

// The wheel chooses only in a list that has the keyboard: over one that has it
// not, it scrolls the page that holds the list, or does nothing.
TEST(GardeListe, LaMoletteNeChoisitQueDansUneListeQuiALeClavier) {
  QWidget fenetre;
  fenetre.resize(300, 200);
  auto* page = new QScrollArea(&fenetre);
  page->setGeometry(fenetre.rect());
  auto* contenu = new QWidget;
  contenu->setMinimumSize(260, 900);
  page->setWidget(contenu);
  auto* ligne = new QLineEdit(contenu);
  ligne->setGeometry(10, 10, 100, 24);
  auto* liste = new QComboBox(contenu);
  liste->addItems({"Lens", "Nice", "Metz", "Brest"});
  liste->setGeometry(10, 50, 120, 24);
  auto* vue = new QListWidget(contenu);
  vue->addItems(QString("Alpha Beta Carl Dora Emile Farid Gaston Hugo Ines Jules").split(' '));
  vue->setGeometry(140, 40, 100, 60);
  // Out of any page: a list beside it.
  auto* seule = new QComboBox(&fenetre);
  seule->addItems({"Lens", "Nice"});
  seule->setGeometry(0, 0, 10, 10);
  std::vector<int> recus;
  QObject::connect(new GardeListe(liste), &GardeListe::choix, liste, [&](int r) { recus.push_back(r); });
  QObject::connect(new GardeListe(vue), &GardeListe::choix, vue, [&](int r) { recus.push_back(100 + r); });
  QObject::connect(new GardeListe(seule), &GardeListe::choix, seule, [&](int r) { recus.push_back(200 + r); });
  fenetre.show();
  fenetre.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
  QScrollBar* barre = page->verticalScrollBar();
  const struct {
    const char* quoi;
    QWidget* clavier;
    Qt::FocusReason raison;  // how the keyboard came there
    QWidget* sous;
    std::vector<int> choix;
    bool defile;  // the page scrolls
  } cas[] = {
      {"molette, liste qui a le clavier : un choix, la page reste", liste, Qt::TabFocusReason, liste, {1}, false},
      {"molette, liste sans le clavier : pas de choix, la page défile", ligne, Qt::TabFocusReason, liste, {}, true},
      {"molette, liste que le programme a mise au clavier : la page défile", liste, Qt::OtherFocusReason, liste, {}, true},
      {"molette, vue de liste sans le clavier : la page défile", ligne, Qt::MouseFocusReason, vue, {}, true},
      {"molette, vue de liste qui a le clavier : elle défile, la page reste", vue, Qt::MouseFocusReason, vue, {}, false},
      {"molette, liste sans le clavier hors de la page : rien", ligne, Qt::TabFocusReason, seule, {}, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.quoi);
    barre->setValue(0);
    vue->scrollToTop();
    liste->setCurrentIndex(0);
    QCoreApplication::processEvents();
    recus.clear();
    c.clavier->setFocus(c.raison);
    molette(c.sous);
    QCoreApplication::processEvents();
    EXPECT_EQ(recus, c.choix);
    EXPECT_EQ(barre->value() > 0, c.defile);
    EXPECT_EQ(liste->currentIndex(), c.choix.empty() ? 0 : 1);
    EXPECT_EQ(seule->currentIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), c.clavier);  // the wheel gives no focus
    EXPECT_EQ(vue->verticalScrollBar()->value() > 0, c.sous == vue && !c.defile);
  }
}
