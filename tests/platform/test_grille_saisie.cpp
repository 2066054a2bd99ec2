// What is typed in a cell stays where it was typed: a command ends the edit
// first, a text that came without its keys meets the rule its keys meet at
// every end of the edit, and a refused text stays in its editor.
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"
#include "support/repondeur.h"

namespace {

struct GrilleSaisie : ::testing::Test {
  Grille g;
  void SetUp() override {
    g.setMaxCols(4);
    g.setMaxRows(6);
    g.resize(500, 300);
    g.show();
    g.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&g));
  }
  QRect rect(int col, int row) { return g.vue()->visualRect(g.vue()->model()->index(row - 1, col - 1)); }
  QLineEdit* ouvrir(int col, int row, const QString& texte) {
    g.SetActiveCell(col, row);
    g.vue()->setFocus();
    for (QChar c : texte) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    return qobject_cast<QLineEdit*>(QApplication::focusWidget());
  }
};

}  // namespace

// Rows moved above the cell being typed in: the typing goes into its moved cell.
TEST_F(GrilleSaisie, UneLigneAjouteeAuDessusNePerdPasLaSaisie) {
  for (bool inserer : {true, false}) {
    SCOPED_TRACE(inserer ? "insérée" : "supprimée");
    g.ClearRange(-1, -1, -1, -1, true);
    g.SetText(1, 4, "ancien");
    QLineEdit* e = ouvrir(1, 4, "neuf");
    ASSERT_NE(e, nullptr);
    if (inserer) g.InsertRows(2, 1);
    else g.DeleteRows(2, 1);
    const int ligne = inserer ? 5 : 3;
    EXPECT_TRUE(g.EditMode());
    EXPECT_TRUE(g.validerEdition());
    EXPECT_FALSE(g.EditMode());
    EXPECT_EQ(g.GetText(1, ligne), "neuf");
  }
}

// The grid's own commands end the typing first and act on it; refused, they do nothing.
TEST_F(GrilleSaisie, LesCommandesDeLaGrilleAgissentSurLaSaisie) {
  struct Cas {
    const char* quoi;
    std::function<void()> commande;
    const char* pressepapier;  // after the command
    const char* cellule;       // (2, 2) after it
  };
  const Cas cas[] = {
      {"copier", [&] { g.ClipboardCopy(); }, "8", "8"},
      {"couper", [&] { g.ClipboardCut(); }, "8", ""},
      {"coller", [&] { g.ClipboardPaste(); }, "z", "z"},
      {"effacer", [&] { g.ClearSelectedCells(); }, "z", ""},
      {"choisir un bloc", [&] { g.SetSelection(2, 2, 3, 3); }, "z", "8"},
      {"ajouter un bloc", [&] { g.AddSelection(3, 3, 3, 3); }, "z", "8"},
      {"ôter la sélection", [&] { g.ClearSelection(); }, "z", "8"},
  };
  bool refuser = false;
  g.setControleSaisie([&](int, int, const QString& t) {
    return refuser && t == QLatin1String("8") ? QStringLiteral("Pas de 8.") : QString();
  });
  for (bool refuse : {false, true}) {
    refuser = refuse;
    for (const Cas& c : cas) {
      SCOPED_TRACE(std::string(c.quoi) + (refuse ? ", refusée" : ""));
      g.SetText(2, 2, "4");
      QGuiApplication::clipboard()->setText("z");
      QLineEdit* e = ouvrir(2, 2, "8");
      ASSERT_NE(e, nullptr);
      {
        RepondeurScripte r;
        if (refuse) r.message("Pas de 8.");
        c.commande();
      }
      if (refuse) {
        // Nothing done: the typing waits in its editor, the cell and the clipboard as they were.
        EXPECT_TRUE(g.EditMode());
        EXPECT_EQ(e->text(), "8");
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "z");
        EXPECT_EQ(g.GetText(2, 2), "4");
        QTest::keyClick(e, Qt::Key_Escape);
        ASSERT_FALSE(g.EditMode());
        continue;
      }
      EXPECT_FALSE(g.EditMode());
      EXPECT_EQ(QGuiApplication::clipboard()->text().trimmed(), c.pressepapier);
      EXPECT_EQ(g.GetText(2, 2), c.cellule);
    }
  }
}

// A text pasted into the editor meets the window's key rule at every end of the edit,
// and a refused one stays, nothing selected, the caret after the refused character or at the end.
TEST_F(GrilleSaisie, UnTexteColleRencontreLaRegleDesTouchesAChaqueFin) {
  // As a score cell's rule: digits only, said by the window's own box.
  QObject::connect(&g, &Grille::KeyPress, &g, [&](int& k) {
    if (g.ActiveCol() != 2 || k < 32 || (k >= '0' && k <= '9')) return;
    k = 0;
    ui::msgbox("Tapez un chiffre.", ui::style::Critique, "Essai");
  });
  g.setControleSaisie([](int, int, const QString& t) {
    return t.contains(QChar(0x3A9)) ? QStringLiteral("Le texte contient « Ω ».") : QString();
  });
  struct Cas {
    const char* quoi;
    int col;
    const char* colle;
    const char* message;
    int curseur;
  };
  const Cas cas[] = {
      {"la règle des touches", 2, "1A2", "Tapez un chiffre.", 2},
      {"la règle du texte entier", 3, "abΩcd", "contient « Ω »", 5},
  };
  const Qt::Key fins[] = {Qt::Key_Return, Qt::Key_Tab, Qt::Key_unknown};  // unknown: a click elsewhere
  // The ways a text reaches the editor without its keys.
  const std::pair<const char*, std::function<void(QLineEdit*, const QString&)>> voies[] = {
      {"son menu", [](QLineEdit* e, const QString&) { e->paste(); }},
      // Its text as the keyboard gives it: the control character, not a "v".
      {"Ctrl+V",
       [](QLineEdit* e, const QString&) {
         QTest::sendKeyEvent(QTest::Click, e, Qt::Key_V, QString(QChar(0x16)), Qt::ControlModifier);
       }},
      {"une méthode de saisie",
       [](QLineEdit* e, const QString& t) {
         QInputMethodEvent m(QString(), {});
         m.setCommitString(t);
         QApplication::sendEvent(e, &m);
       }},
  };
  for (const Cas& c : cas)
    for (Qt::Key fin : fins)
      for (const auto& [voie, coller] : voies) {
        SCOPED_TRACE(std::string(c.quoi) + ", " + voie +
                     (fin == Qt::Key_Return ? ", Entrée" : fin == Qt::Key_Tab ? ", Tab" : ", clic"));
        g.SetText(c.col, 3, "5");
        QLineEdit* e = ouvrir(c.col, 3, "9");
        ASSERT_NE(e, nullptr);
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.colle));
        e->selectAll();
        coller(e, QString::fromUtf8(c.colle));
        RepondeurScripte r;
        r.message(QString::fromUtf8(c.message));
        if (fin == Qt::Key_unknown) QTest::mouseClick(g.vue()->viewport(), Qt::LeftButton, {}, rect(1, 1).center());
        else QTest::keyClick(e, fin);
        EXPECT_EQ(r.vues.size(), 1u);
        EXPECT_EQ(g.GetText(c.col, 3), "5");
        EXPECT_TRUE(g.EditMode());
        EXPECT_EQ(QApplication::focusWidget(), e);
        EXPECT_EQ(g.ActiveCol(), c.col);
        EXPECT_EQ(g.ActiveRow(), 3);
        EXPECT_EQ(e->text(), QString::fromUtf8(c.colle));
        EXPECT_FALSE(e->hasSelectedText());
        EXPECT_EQ(e->cursorPosition(), c.curseur);
        QTest::keyClick(e, Qt::Key_Escape);
        EXPECT_FALSE(g.EditMode());
        EXPECT_EQ(g.GetText(c.col, 3), "5");
      }
}

// « abc », a pasted « Ω », Enter, the box, Backspace, « def », Enter: one box, « abcdef » stored.
TEST_F(GrilleSaisie, UneSaisieRefuseeSeCorrigeSansEtreRetapee) {
  g.setControleSaisie([](int, int, const QString& t) {
    return t.contains(QChar(0x3A9)) ? QStringLiteral("Le texte contient « Ω ».") : QString();
  });
  QLineEdit* e = ouvrir(2, 2, "abc");
  ASSERT_NE(e, nullptr);
  QGuiApplication::clipboard()->setText(QString::fromUtf8("Ω"));
  e->paste();
  RepondeurScripte r;
  r.message(QString::fromUtf8("contient « Ω »"));
  QTest::keyClick(e, Qt::Key_Return);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
  for (char c : std::string("def")) QTest::keyClick(QApplication::focusWidget(), c);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(r.vues.size(), 1u);
  EXPECT_FALSE(g.EditMode());
  EXPECT_EQ(g.GetText(2, 2), "abcdef");
}

// Typed keys reach the window once: a rule that acts on a key (a move posted after a digit) is not run again at the end.
TEST_F(GrilleSaisie, UnTexteTapeNeRepassePasParLesTouches) {
  QString vus;
  QObject::connect(&g, &Grille::KeyPress, &g, [&vus](int& k) {
    if (k >= 32) vus += QChar(k);
  });
  for (bool commande : {false, true}) {
    SCOPED_TRACE(commande ? "une commande" : "Entrée");
    vus.clear();
    QLineEdit* e = ouvrir(2, 2, "ab");
    ASSERT_NE(e, nullptr);
    QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClick(e, 'c');
    if (commande) EXPECT_TRUE(g.validerEdition());
    else QTest::keyClick(e, Qt::Key_Return);
    EXPECT_EQ(vus, "abc");
    EXPECT_EQ(g.GetText(2, 2), "ac");
  }
}

// A window whose Delete cuts the selection: in an editor, an unmodified Delete deletes
// a character of the typing and the window never hears it; on the cells, and modified
// in an editor, the window's Delete is heard and runs.
TEST_F(GrilleSaisie, SupprDansLEditeurEstCelleDeLEditeur) {
  int entendues = 0;
  QObject::connect(&g, &Grille::KeyDown, &g, [&](int& code, int) {
    if (code != 46) return;
    ++entendues;
    code = 0;
    g.ClipboardCut();
  });
  struct Cas {
    const char* quoi;
    bool editeur;
    Qt::KeyboardModifiers touches;
    bool entendue;
    const char* cellule;  // (2, 2) once what is typed is stored
  };
  const Cas cas[] = {
      {"dans l'éditeur", true, Qt::NoModifier, false, "ab"},
      // The keypad's Delete, NumLock off, is the same key.
      {"dans l'éditeur, pavé numérique", true, Qt::KeypadModifier, false, "ab"},
      {"Ctrl+Suppr dans l'éditeur", true, Qt::ControlModifier, true, "abc"},
      {"sur la cellule", false, Qt::NoModifier, true, ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    entendues = 0;
    g.SetText(2, 2, "ancien");
    g.SetText(3, 2, "voisin");
    QGuiApplication::clipboard()->setText("presse");
    QWidget* f = g.vue();
    g.SetActiveCell(2, 2);
    f->setFocus();
    if (c.editeur) {
      QLineEdit* e = ouvrir(2, 2, "abc");
      ASSERT_NE(e, nullptr);
      QTest::keyClick(e, Qt::Key_Left);
      f = e;
    }
    QTest::keyClick(f, Qt::Key_Delete, c.touches);
    EXPECT_EQ(entendues, c.entendue ? 1 : 0);
    EXPECT_EQ(g.EditMode(), c.editeur);
    if (c.editeur) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(g.GetText(2, 2), c.cellule);
    EXPECT_EQ(g.GetText(3, 2), "voisin");
    EXPECT_EQ(QGuiApplication::clipboard()->text().trimmed(), c.entendue ? "ancien" : "presse");
  }
}
