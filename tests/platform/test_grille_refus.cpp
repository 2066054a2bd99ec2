// A key refused by the window's key handler with a real message box, in the
// middle of a cell's typing: the editor stays open with its text and caret,
// a refill of the cell when the window is active again leaves the typing
// alone, and the next keys go on where the caret was.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/grille/formatcellule.h"
#include "platform/grille/grille.h"
#include "support/repondeur.h"

namespace {

// The text and the caret of whatever editor the cell has.
struct Saisie {
  QString texte;
  int curseur = -1;
};
Saisie saisie(QWidget* w) {
  if (auto* l = qobject_cast<QLineEdit*>(w)) return {l->text(), l->cursorPosition()};
  if (auto* b = qobject_cast<QComboBox*>(w); b && b->lineEdit()) return {b->currentText(), b->lineEdit()->cursorPosition()};
  if (auto* p = qobject_cast<QPlainTextEdit*>(w)) return {p->toPlainText(), p->textCursor().position()};
  return {};
}

void frappe(QChar c) {
  QWidget* cible = QApplication::focusWidget();
  ASSERT_NE(cible, nullptr);
  QKeyEvent appui(QEvent::KeyPress, c.isLetter() ? int(c.toUpper().unicode()) : int(c.unicode()), Qt::NoModifier,
                  QString(c));
  QApplication::sendEvent(cible, &appui);
}

}  // namespace

TEST(GrilleRefus, UneToucheRefuseeParUneBoiteGardeLaSaisieEnCours) {
  struct Cas {
    const char* quoi;
    int type;             // the cell's editor
    bool parKeyDown;      // refused by KeyDown (its key code) rather than KeyPress
    QChar refuse;
  };
  const Cas cas[] = {
      {"texte, KeyPress", typecellule::texte, false, u'#'},
      {"texte, KeyDown", typecellule::texte, true, u'q'},
      {"texte sur plusieurs lignes", -1, false, u'#'},
      {"liste modifiable", typecellule::liste, false, u'#'},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.quoi);
    Grille g;
    g.setMaxCols(2);
    g.setMaxRows(3);
    g.setCol(2);
    g.setRow(2);
    if (k.type == -1) g.setTypeEditMultiLine(true);
    else g.setCellType(k.type);
    if (k.type == typecellule::liste) {
      g.setTypeComboBoxEditable(true);
      g.setTypeComboBoxList(QStringLiteral("un\tdeux"));
    }
    g.SetText(2, 2, "stocké");
    g.resize(400, 300);
    g.show();
    g.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&g));
    // The handler refuses its key with its box; the window's activation refills the cell, as windows do.
    // What it writes into the cell first reaches the view while the box is up.
    const auto refuser = [&g] {
      g.SetText(2, 2, "pendant");
      ui::msgbox("Caractère refusé", ui::style::Critique, "Essai");
    };
    QObject::connect(&g, &Grille::KeyPress, &g, [&](int& c) {
      if (k.parKeyDown || c != k.refuse.unicode()) return;
      c = 0;
      refuser();
    });
    QObject::connect(&g, &Grille::KeyDown, &g, [&](int& code, int) {
      if (!k.parKeyDown || code != k.refuse.toUpper().unicode()) return;
      code = 0;
      refuser();
    });
    bool enEssai = false;
    struct Reactivation : QObject {
      std::function<void()> f;
      bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::WindowActivate) f();
        return false;
      }
    } reactivation;
    reactivation.f = [&] {
      if (enEssai) g.SetText(2, 2, "relu");
    };
    g.installEventFilter(&reactivation);

    RepondeurScripte r;
    r.boitereelle("Caractère refusé", [](QDialog& b) { QTest::mouseClick(boutonboite(b, "OK"), Qt::LeftButton); });
    g.SetActiveCell(2, 2);
    g.vue()->setFocus();
    for (QChar c : QString("abc")) frappe(c);
    QWidget* editeur = QApplication::focusWidget();
    QTest::keyClick(editeur, Qt::Key_Left);
    QTest::keyClick(editeur, Qt::Key_Left);
    enEssai = true;
    frappe(k.refuse);
    // The window manager gives the window back the keyboard once the box is gone.
    g.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&g));
    QCoreApplication::processEvents();  // the refill's changes reach the view
    EXPECT_EQ(r.vues.size(), 1u);
    ASSERT_TRUE(g.EditMode());
    ASSERT_EQ(QApplication::focusWidget(), editeur);
    // Every editor, an editable list's too, types over the cell's text.
    EXPECT_EQ(saisie(editeur).texte, "abc");
    EXPECT_EQ(saisie(editeur).curseur, 1);
    for (QChar c : QString("xy")) frappe(c);
    EXPECT_EQ(saisie(editeur).texte, "axybc");
    QTest::keyClick(editeur, Qt::Key_Return, k.type == -1 ? Qt::ControlModifier : Qt::NoModifier);
    EXPECT_FALSE(g.EditMode());
    EXPECT_EQ(g.GetText(2, 2), "axybc");
  }
}
