// Backspace, Esc and a changed character on their way from the keyboard to
// the window's key rule: what KeyDown and KeyPress hear, what the cell keeps.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/grille/grille.h"

namespace {

// A grid whose key rule takes "x" only, and turns "p" into "x", as the windows' rules do.
struct GrilleAUneRegle {
  Grille g;
  QStringList entendus;  // "down 27", "press 8" ...
  bool echapavale = false;  // KeyDown swallows Esc, as a window whose Esc is a command
  GrilleAUneRegle() {
    g.setMaxCols(2);
    g.setMaxRows(3);
    g.SetText(2, 2, QStringLiteral("stocké"));
    QObject::connect(&g, &Grille::KeyDown, &g, [this](int& k, int) {
      entendus << QStringLiteral("down %1").arg(k);
      if (k == 27 && echapavale) k = 0;
    });
    QObject::connect(&g, &Grille::KeyPress, &g, [this](int& c) {
      entendus << QStringLiteral("press %1").arg(c);
      if (c == 'p') c = 'x';
      else if (c != 'x' && c != 13) c = 0;
    });
    g.resize(400, 300);
    g.show();
    g.SetActiveCell(2, 2);
    g.vue()->setFocus();
  }
  static void touche(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }
  static void taper(char c) { QTest::keyClick(QApplication::focusWidget(), c); }
  static QString editeur() {
    auto* l = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    return l ? l->text() : QStringLiteral("<aucun éditeur>");
  }
};

}  // namespace

TEST(GrilleTouches, RetourArriereVaALaRegleEtEchapRendLaCellule) {
  GrilleAUneRegle a;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&a.g));
  Grille& g = a.g;

  // Backspace is a key the rule judges: refused here, the cell keeps its text and no editor opens.
  GrilleAUneRegle::touche(Qt::Key_Backspace);
  EXPECT_EQ(a.entendus, QStringList({"down 8", "press 8"}));
  EXPECT_FALSE(g.EditMode());
  EXPECT_EQ(g.GetText(2, 2), "stocké");

  // The character the rule puts for the key that opens the editor is the one typed.
  GrilleAUneRegle::taper('p');
  ASSERT_TRUE(g.EditMode());
  EXPECT_EQ(GrilleAUneRegle::editeur(), "x");

  // In the editor Esc gives the typing up; the rule, which refuses every other key, never hears it.
  a.entendus.clear();
  GrilleAUneRegle::touche(Qt::Key_Escape);
  EXPECT_EQ(a.entendus, QStringList({"down 27"}));
  EXPECT_FALSE(g.EditMode());
  EXPECT_EQ(g.GetText(2, 2), "stocké");

  // Out of an editor Esc still meets the rule, which may give it a meaning of its own.
  a.entendus.clear();
  GrilleAUneRegle::touche(Qt::Key_Escape);
  EXPECT_EQ(a.entendus, QStringList({"down 27", "press 27"}));

  // A window that takes Esc at its key down keeps it: the editor and its typing stay.
  GrilleAUneRegle::taper('x');
  ASSERT_TRUE(g.EditMode());
  a.echapavale = true;
  GrilleAUneRegle::touche(Qt::Key_Escape);
  EXPECT_TRUE(g.EditMode());
  EXPECT_EQ(GrilleAUneRegle::editeur(), "x");
  a.echapavale = false;  // and no editor left open for the grid's destruction
  GrilleAUneRegle::touche(Qt::Key_Escape);
  EXPECT_FALSE(g.EditMode());
}
