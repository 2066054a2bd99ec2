// What is typed in a cell stays where it was typed: a command ends the edit
// first, every character meets the window's key rule once as it enters the
// editor, however it comes, and a refused text stays in its editor.
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "platform/grille/formatcellule.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"
#include "support/collage.h"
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

namespace {

// The ways a text reaches an open editor, each as the user gives it.
using VoieTexte = std::function<void(QLineEdit*, const QString&)>;

// The editor's menu, from the keyboard (to the editor) or a right click (to where it is clicked).
void collerParLeMenu(QWidget* e, const QString& t, QContextMenuEvent::Reason raison = QContextMenuEvent::Keyboard) {
  QGuiApplication::clipboard()->setText(t);
  // The menu holds the event loop while it is open: its « Coller » is chosen from inside it.
  QTimer::singleShot(0, e, [] {
    auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(m, nullptr);
    const QString raccourci = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction* a : m->actions())
      if (a->text().endsWith(raccourci)) a->trigger();
    m->close();
  });
  QContextMenuEvent menu(raison, e->rect().center(), e->mapToGlobal(e->rect().center()));
  QApplication::sendEvent(e, &menu);
  // Offscreen, the closed menu gives the activation back to no window: as a window manager does.
  e->window()->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(e->window()));
}

const std::pair<const char*, VoieTexte> voiesTexte[] = {
    {"tapé",
     [](QLineEdit*, const QString& t) {
       for (QChar c : t) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
     }},
    {"Ctrl+V", [](QLineEdit*, const QString& t) { colleraucontrole(t); }},
    {"Maj+Inser",
     [](QLineEdit* e, const QString& t) {
       QGuiApplication::clipboard()->setText(t);
       QTest::keyClick(e, Qt::Key_Insert, Qt::ShiftModifier);
     }},
    {"le menu « Coller »", [](QLineEdit* e, const QString& t) { collerParLeMenu(e, t); }},
    {"un dépôt",
     [](QLineEdit* e, const QString& t) {
       QMimeData m;
       m.setText(t);
       // The enter makes the editor the drop's target.
       const QPoint fin(e->width() - 2, e->height() / 2);
       QDragEnterEvent entree(fin, Qt::CopyAction, &m, Qt::LeftButton, {});
       QApplication::sendEvent(e, &entree);
       QDropEvent d(fin, Qt::CopyAction, &m, Qt::LeftButton, {});
       QApplication::sendEvent(e, &d);
     }},
    {"une méthode de saisie",
     [](QLineEdit* e, const QString& t) {
       QInputMethodEvent m(QString(), {});
       m.setCommitString(t);
       QApplication::sendEvent(e, &m);
     }},
    // Undo and redo bring back a text already heard: not heard again.
    {"Ctrl+V, annulé puis rétabli",
     [](QLineEdit* e, const QString& t) {
       colleraucontrole(t);
       // The platform's own keys (Redo is Ctrl+Shift+Z on X11), with the control character they type.
       for (auto commande : {QKeySequence::Undo, QKeySequence::Redo}) {
         const QKeyCombination k = QKeySequence(commande)[0];
         QTest::sendKeyEvent(QTest::Click, e, k.key(), QString(QChar(k.key() - Qt::Key_A + 1)), k.keyboardModifiers());
       }
     }},
};

}  // namespace

// Every character meets KeyPress once, as it enters the editor, however it comes; Enter after
// all of them. A changed one goes in changed; at the first refused one the rest stays out, the
// rule's message once, the editor open, the caret after the last one in, nothing selected.
TEST_F(GrilleSaisie, ChaqueCaractereRencontreKeyPressUneFoisEnEntrant) {
  QString entendus;
  QObject::connect(&g, &Grille::KeyPress, &g, [&](int& k) {
    const char32_t x = char32_t(k);
    entendus += k == 13 ? QStringLiteral("⏎") : QString::fromUcs4(&x, 1);
  });
  QObject::connect(&g, &Grille::KeyPress, &g, [&](int& k) {
    if (k == 'a') k = 'A';
    if (k != '!') return;
    k = 0;
    ui::msgbox("Pas de « ! ».", ui::style::Critique, "Essai");
  });
  g.setCol(3);
  g.setRow(-1);
  g.setTypeMaxEditLen(4);
  struct Cas {
    const char* quoi;
    int col;
    const char* texte;
    bool refus;            // the rule's message
    const char* entendus;  // what KeyPress heard before Enter, "z" typed first
    const char* editeur;
    // Typed keys go on after a refusal, and each is heard past the length limit.
    const char* entendusTapes;
    const char* editeurTape;
  };
  const Cas cas[] = {
      {"accepté", 2, "bc", false, "zbc", "zbc", "zbc", "zbc"},
      {"changé", 2, "ab", false, "zab", "zAb", "zab", "zAb"},
      {"refusé", 2, "b!c", true, "zb!", "zb", "zb!c", "zbc"},
      {"au-delà de la longueur", 3, "bcdef", false, "zbcd", "zbcd", "zbcdef", "zbcd"},
  };
  for (const Cas& c : cas)
    for (const auto& [voie, donner] : voiesTexte) {
      SCOPED_TRACE(std::string(c.quoi) + ", " + voie);
      const bool tape = voie == voiesTexte[0].first;
      g.SetText(c.col, 2, "avant");
      QLineEdit* e = ouvrir(c.col, 2, "z");
      ASSERT_NE(e, nullptr);
      entendus.clear();
      entendus += 'z';
      {
        RepondeurScripte r;
        if (c.refus) r.message("Pas de « ! ».");
        donner(e, QString::fromUtf8(c.texte));
        EXPECT_FALSE(r.reste());
      }
      const QString editeur = QString::fromUtf8(tape ? c.editeurTape : c.editeur);
      EXPECT_EQ(entendus, QString::fromUtf8(tape ? c.entendusTapes : c.entendus));
      ASSERT_TRUE(g.EditMode());
      EXPECT_EQ(QApplication::focusWidget(), e);
      EXPECT_EQ(e->text(), editeur);
      EXPECT_EQ(e->cursorPosition(), editeur.size());
      EXPECT_FALSE(e->hasSelectedText());
      EXPECT_EQ(g.GetText(c.col, 2), "avant");
      QTest::keyClick(e, Qt::Key_Return);
      EXPECT_EQ(entendus, QString::fromUtf8(tape ? c.entendusTapes : c.entendus) + QStringLiteral("⏎"));
      EXPECT_FALSE(g.EditMode());
      EXPECT_EQ(g.GetText(c.col, 2), editeur);
    }
}

// The several-lines editor's « Coller », its menu opened by the keyboard or by a right click on
// its text, takes the road of the one-line editor's: the editor stays open with the keyboard,
// and a refused character keeps what came before it, with the rule's message once.
TEST_F(GrilleSaisie, LeMenuCollerSurPlusieursLignesGardeLEditeur) {
  QObject::connect(&g, &Grille::KeyPress, &g, [&](int& k) {
    if (k != '!') return;
    k = 0;
    ui::msgbox("Pas de « ! ».", ui::style::Critique, "Essai");
  });
  g.setCol(2);
  g.setRow(2);
  g.setTypeEditMultiLine(true);
  struct Cas {
    const char* quoi;
    bool clic;
    const char* texte;
    const char* editeur;  // "z" typed first
  };
  const Cas cas[] = {
      {"clavier", false, "bc", "zbc"},
      {"clavier, refusé", false, "b!c", "zb"},
      {"clic droit", true, "bc", "zbc"},
      {"clic droit, refusé", true, "b!c", "zb"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    g.SetText(2, 2, "avant");
    g.SetActiveCell(2, 2);
    g.vue()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), 'z');
    auto* p = qobject_cast<QPlainTextEdit*>(QApplication::focusWidget());
    ASSERT_NE(p, nullptr);
    if (c.clic) {
      // The editor stands over the row below: the press that opens its menu is its own, the
      // grid neither hears it nor moves under it.
      const QPoint dessous = p->viewport()->mapFrom(g.vue()->viewport(), rect(2, 3).center());
      ASSERT_TRUE(p->viewport()->rect().contains(dessous));
      QSignalSpy appui(&g, &Grille::MouseDown);
      int sorties = 0;
      const auto sortie = QObject::connect(&g, &Grille::LeaveCell, &g, [&](int, int, int, int, bool&) { ++sorties; });
      QTest::mousePress(p->viewport(), Qt::RightButton, {}, dessous);
      QTest::mouseRelease(p->viewport(), Qt::RightButton, {}, dessous);
      QObject::disconnect(sortie);
      EXPECT_EQ(appui.count(), 0);
      EXPECT_EQ(sorties, 0);
      ASSERT_TRUE(g.EditMode());
      EXPECT_EQ(g.ActiveRow(), 2);
    }
    {
      RepondeurScripte r;
      const bool refus = QByteArray(c.texte).contains('!');
      if (refus) r.message("Pas de « ! ».");
      if (c.clic) collerParLeMenu(p->viewport(), QString::fromUtf8(c.texte), QContextMenuEvent::Mouse);
      else collerParLeMenu(p, QString::fromUtf8(c.texte));
      EXPECT_FALSE(r.reste());
      EXPECT_EQ(r.vues.size(), refus ? 1u : 0u);
    }
    ASSERT_TRUE(g.EditMode());
    EXPECT_EQ(QApplication::focusWidget(), p);
    EXPECT_EQ(p->toPlainText(), c.editeur);
    EXPECT_EQ(g.GetText(2, 2), "avant");
    QTest::keyClick(p, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_FALSE(g.EditMode());
    EXPECT_EQ(g.GetText(2, 2), c.editeur);
  }
}

// What the editor shows is what the cell keeps: an editable list adds no completion of its
// own past the window's rule, and a time is read from its editor as shown, typed or pasted.
TEST_F(GrilleSaisie, LaCelluleGardeCeQueMontreSonEditeur) {
  QObject::connect(&g, &Grille::KeyPress, &g, [](int& k) {
    if (k >= 'a' && k <= 'z') k -= 32;
  });
  g.setCol(2);
  g.setRow(2);
  g.setCellType(typecellule::liste);
  g.setTypeComboBoxEditable(true);
  g.setTypeComboBoxList(QStringLiteral("Alpha\tBeta"));
  g.setCol(3);
  g.setCellType(typecellule::heure);
  struct Cas {
    const char* quoi;
    int col;
    const char* tape;    // typed on the closed cell
    const char* colle;   // then pasted over the whole editor
    const char* montre;  // the editor's text before Enter
    const char* cellule;
    const char* avant = "";  // the cell's text
    bool doubleClic = false;  // the editor opened by a double click, then the keys typed
  };
  const Cas cas[] = {
      {"liste, « a » mis en capitale", 2, "a", nullptr, "A", "A"},
      {"liste, « al »", 2, "al", nullptr, "AL", "AL"},
      {"liste, « al » tapé sur un élément", 2, "al", nullptr, "AL", "AL", "Beta"},
      {"liste, « al » tapé sur un autre texte", 2, "al", nullptr, "AL", "AL", "Gamma"},
      {"liste, un double-clic puis « a »", 2, "a", nullptr, "BetaA", "BetaA", "Beta", true},
      {"heure, « 1 »", 3, "1", nullptr, "1:00", "01:00"},
      {"heure, « 1 » « 2 » « 3 »", 3, "123", nullptr, "12:3", "12:03"},
      {"heure, collée", 3, "", "12:34", "12:34", "12:34"},
      {"heure, collée illisible", 3, "", "2\t1", "00:00", "00:00"},
      {"heure, collée avec son saut de ligne", 3, "", "14:35\r\n", "14:35", "14:35"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    g.SetText(c.col, 2, c.avant);
    g.SetActiveCell(c.col, 2);
    g.vue()->setFocus();
    if (c.colle) g.setEditMode(true);
    if (c.doubleClic) {
      // The view's double click edits the cell its press is on.
      QTest::mousePress(g.vue()->viewport(), Qt::LeftButton, {}, rect(c.col, 2).center());
      QTest::mouseRelease(g.vue()->viewport(), Qt::LeftButton, {}, rect(c.col, 2).center());
      QTest::mouseDClick(g.vue()->viewport(), Qt::LeftButton, {}, rect(c.col, 2).center());
    }
    for (char k : std::string(c.tape)) QTest::keyClick(QApplication::focusWidget(), k);
    ASSERT_TRUE(g.EditMode());
    QLineEdit* l = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!l) l = QApplication::focusWidget()->findChild<QLineEdit*>();
    ASSERT_NE(l, nullptr);
    if (c.colle) {
      l->selectAll();
      colleraucontrole(QString::fromUtf8(c.colle));
    }
    EXPECT_EQ(l->text(), c.montre);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(g.EditMode());
    EXPECT_EQ(g.GetText(c.col, 2), c.cellule);
  }
}

// After a refusal, a key that ends the edit (Enter, Tab, Shift+Tab) says the refusal again, as
// a command does; the focus and a click that follow it take it as told.
TEST_F(GrilleSaisie, UneToucheQuiTermineRediLeRefus) {
  g.setControleSaisie([](int, int, const QString& t) {
    return t == QLatin1String("8") ? QStringLiteral("Pas de 8.") : QString();
  });
  struct Cas {
    const char* quoi;
    std::function<void(QWidget*)> fin;
    bool redit;
  };
  const Cas cas[] = {
      {"Entrée", [](QWidget* e) { QTest::keyClick(e, Qt::Key_Return); }, true},
      {"Tab", [](QWidget* e) { QTest::keyClick(e, Qt::Key_Tab); }, true},
      {"Maj+Tab", [](QWidget* e) { QTest::keyClick(e, Qt::Key_Backtab, Qt::ShiftModifier); }, true},
      {"le clavier rendu à la grille", [&](QWidget*) { g.vue()->setFocus(); }, false},
      {"un clic sur une autre cellule",
       [&](QWidget*) { QTest::mouseClick(g.vue()->viewport(), Qt::LeftButton, {}, rect(3, 3).center()); }, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    g.SetText(2, 2, "4");
    QLineEdit* e = ouvrir(2, 2, "8");
    ASSERT_NE(e, nullptr);
    RepondeurScripte r;
    r.message("Pas de 8.");
    QTest::keyClick(e, Qt::Key_Return);
    ASSERT_FALSE(r.reste());
    if (c.redit) r.message("Pas de 8.");
    c.fin(e);
    EXPECT_FALSE(r.reste());
    EXPECT_EQ(r.vues.size(), c.redit ? 2u : 1u);
    ASSERT_TRUE(g.EditMode());
    EXPECT_EQ(QApplication::focusWidget(), e);
    EXPECT_EQ(e->text(), "8");
    EXPECT_EQ(g.ActiveCol(), 2);
    EXPECT_EQ(g.ActiveRow(), 2);
    QTest::keyClick(e, Qt::Key_Escape);
    EXPECT_FALSE(g.EditMode());
    EXPECT_EQ(g.GetText(2, 2), "4");
  }
}

// The middle button pastes the X11 selection by the same road, where the platform has one.
TEST_F(GrilleSaisie, LeClicDuMilieuColleLaSelectionParLaMemeVoie) {
  if (!QGuiApplication::clipboard()->supportsSelection()) GTEST_SKIP() << "no selection on this platform";
  QString entendus;
  QObject::connect(&g, &Grille::KeyPress, &g, [&](int& k) {
    entendus += QChar(k);
    if (k == '!') k = 0;
  });
  QLineEdit* e = ouvrir(2, 2, "z");
  ASSERT_NE(e, nullptr);
  QGuiApplication::clipboard()->setText("b!c", QClipboard::Selection);
  QTest::mouseClick(e, Qt::MiddleButton, {}, QPoint(e->width() - 2, e->height() / 2));
  EXPECT_EQ(entendus, "zb!");
  EXPECT_EQ(e->text(), "zb");
  ASSERT_TRUE(g.EditMode());
  QTest::keyClick(e, Qt::Key_Return);
  EXPECT_EQ(g.GetText(2, 2), "zb");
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
      // Ctrl's word and Shift's cut are the editor's too.
      {"Ctrl+Suppr dans l'éditeur", true, Qt::ControlModifier, false, "ab"},
      {"Maj+Suppr dans l'éditeur, rien de choisi", true, Qt::ShiftModifier, false, "abc"},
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

// A grid destroyed with its editor open and focused (its window closed
// without ending the edit): the focus the editor loses reaches no view
// already half destroyed.
TEST(GrilleDetruite, AvecSonEditeurOuvert) {
  QWidget fenetre;
  auto* g = new Grille(&fenetre);
  g->setMaxCols(2);
  g->setMaxRows(2);
  g->resize(300, 200);
  fenetre.show();
  fenetre.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
  g->SetActiveCell(1, 1);
  g->vue()->setFocus();
  QTest::keyClick(QApplication::focusWidget(), 'a');
  ASSERT_TRUE(g->EditMode());
  ASSERT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr);
  delete g;
  EXPECT_TRUE(fenetre.findChildren<QLineEdit*>().isEmpty());
}

namespace {

// A composed letter as it reaches the focused control: an input method's commit (dead keys,
// compose), or a key whose text is the letter (a keyboard with the letter on a key).
void composer(const QString& t, bool commit) {
  QWidget* w = QApplication::focusWidget();
  ASSERT_NE(w, nullptr);
  if (commit) {
    QInputMethodEvent m;
    m.setCommitString(t);
    QApplication::sendEvent(w, &m);
  } else {
    QTest::sendKeyEvent(QTest::Click, w, Qt::Key(QChar(t[0]).toUpper().unicode()), t, Qt::NoModifier);
  }
}

}  // namespace

// A composed letter is the first key of a closed cell as a typed one is: heard once, it
// opens the editor over the cell's text, and it is in the editor; in an open editor it goes on.
TEST_F(GrilleSaisie, UneLettreComposeeOuvreLEditeurAvecElle) {
  QString entendus;
  QObject::connect(&g, &Grille::KeyPress, &g, [&](int& k) {
    const char32_t x = char32_t(k);
    entendus += QString::fromUcs4(&x, 1);
    if (k == U'ô') k = 0;
    if (k == U'î') k = U'Î';
  });
  struct Cas {
    const char* quoi;
    const char* avant;   // typed first, cell still closed when empty
    const char* lettre;  // composed
    const char* entendus;
    const char* cellule;  // after Enter; "" with no editor open
    bool composition = false;  // the input method shows « ^ » first, the cell closed
  };
  const Cas cas[] = {
      {"première touche", "", "ê", "ê", "ê"},
      {"touche suivante", "z", "ê", "zê", "zê"},
      {"première touche changée", "", "î", "î", "Î"},
      {"première touche refusée", "", "ô", nullptr, "ancien"},
      {"deux lettres en première touche", "", "êt", "êt", "êt"},
      {"deux lettres, la seconde refusée", "", "êô", "êô", "ê"},
      {"après une composition montrée", "", "ê", "ê", "ê", true},
  };
  for (bool commit : {true, false})
    for (const Cas& c : cas) {
      // A key types one letter, and shows no composition.
      if (!commit && (QString::fromUtf8(c.lettre).size() > 1 || c.composition)) continue;
      SCOPED_TRACE(std::string(c.quoi) + (commit ? ", méthode de saisie" : ", touche"));
      g.SetText(2, 2, "ancien");
      g.SetActiveCell(2, 2);
      g.vue()->setFocus();
      entendus.clear();
      for (char k : std::string(c.avant)) QTest::keyClick(QApplication::focusWidget(), k);
      if (c.composition) {
        QInputMethodEvent m(QStringLiteral("^"), {});
        QApplication::sendEvent(QApplication::focusWidget(), &m);
        ASSERT_TRUE(g.EditMode()) << "the editor shows the composition";
        EXPECT_EQ(entendus, "");
      }
      composer(QString::fromUtf8(c.lettre), commit);
      EXPECT_EQ(entendus, QString::fromUtf8(c.entendus ? c.entendus : c.lettre));
      if (!c.entendus) {
        EXPECT_FALSE(g.EditMode()) << "a refused first key opens nothing";
        EXPECT_EQ(g.GetText(2, 2), c.cellule);
        continue;
      }
      ASSERT_TRUE(g.EditMode());
      auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
      ASSERT_NE(e, nullptr);
      EXPECT_EQ(e->text(), QString::fromUtf8(c.cellule));
      QTest::keyClick(e, Qt::Key_Return);
      EXPECT_FALSE(g.EditMode());
      EXPECT_EQ(g.GetText(2, 2), QString::fromUtf8(c.cellule));
    }
}

// The wheel over an open editor scrolls the grid when the editor has nothing to scroll that
// way (a line never has); the editor stays open with its typing.
TEST_F(GrilleSaisie, LaMoletteSurUnEditeurFaitDefilerLaGrille) {
  g.setMaxRows(300);
  g.setCol(3);
  g.setRow(-1);
  g.setTypeEditMultiLine(true);
  QString long_;
  for (int k = 0; k < 40; ++k) long_ += QStringLiteral("ligne %1\n").arg(k);
  struct Cas {
    const char* quoi;
    int col;
    bool texteLong;  // several lines, scrolled to their end
    int cran;        // the wheel's turn, down when negative
    bool grille;     // the grid scrolls
  };
  const Cas cas[] = {
      {"une ligne, vers le bas", 2, false, -120, true},
      {"une ligne, vers le haut", 2, false, 120, true},
      {"plusieurs lignes, rien à faire défiler", 3, false, -120, true},
      {"plusieurs lignes, au bout de leur texte", 3, true, -120, true},
      {"plusieurs lignes, leur texte à remonter", 3, true, 120, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    g.SetActiveCell(c.col, 150);
    g.vue()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), 'z');
    QWidget* e = QApplication::focusWidget();
    ASSERT_TRUE(g.EditMode());
    if (c.texteLong) {
      auto* p = qobject_cast<QPlainTextEdit*>(e);
      ASSERT_NE(p, nullptr);
      p->setPlainText(long_);
      p->verticalScrollBar()->setValue(p->verticalScrollBar()->maximum());
      ASSERT_LT(p->verticalScrollBar()->minimum(), p->verticalScrollBar()->value());
    }
    const QString tape = c.texteLong ? long_ : QStringLiteral("z");
    const int avant = g.vue()->verticalScrollBar()->value();
    QWheelEvent molette(e->rect().center(), e->mapToGlobal(e->rect().center()), {}, {0, c.cran}, Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(e, &molette);
    EXPECT_EQ(g.vue()->verticalScrollBar()->value() != avant, c.grille);
    if (c.grille) {
      EXPECT_EQ(g.vue()->verticalScrollBar()->value() > avant, c.cran < 0);
    }
    ASSERT_TRUE(g.EditMode());
    EXPECT_EQ(QApplication::focusWidget(), e);
    auto* l = qobject_cast<QLineEdit*>(e);
    EXPECT_EQ(l ? l->text() : qobject_cast<QPlainTextEdit*>(e)->toPlainText(), tape);
    QTest::keyClick(e, Qt::Key_Escape);
    EXPECT_FALSE(g.EditMode());
  }
}

// A composition begun on a closed cell shows over its text and changes nothing until its
// letter is committed and heard: given up, left by Esc or by a click elsewhere, or its letter
// refused, the cell keeps its text; its letter heard types over the text as a first key does.
TEST_F(GrilleSaisie, UneCompositionNeChangeLaCelluleQuAvecSaLettre) {
  // Columns 2 and 4 take digits only, by the window's rule; column 3 is a number cell, 4 and 5
  // times.
  QObject::connect(&g, &Grille::KeyPress, &g, [&](int& k) {
    if ((g.ActiveCol() == 2 || g.ActiveCol() == 4) && k != 13 && (k < '0' || k > '9')) k = 0;
  });
  g.setMaxCols(5);
  g.setCol(3);
  g.setRow(-1);
  g.setCellType(typecellule::entier);
  for (int col : {4, 5}) {
    g.setCol(col);
    g.setCellType(typecellule::heure);
  }
  enum Fin { abandonEntree, echap, clicAilleurs, lettre };
  struct Cas {
    const char* quoi;
    int col;
    const char* avant;
    Fin fin;
    const char* lettre;  // committed
    const char* cellule;
    bool ouvert = false;  // the letter heard, the editor open with the cell's text
  };
  const Cas cas[] = {
      {"abandonnée puis Entrée", 1, "abc", abandonEntree, "", "abc"},
      {"Échap", 1, "abc", echap, "", "abc"},
      {"un clic sur une autre cellule", 1, "abc", clicAilleurs, "", "abc"},
      {"sa lettre refusée", 2, "42", lettre, "ô", "42"},
      {"sa lettre entendue", 1, "abc", lettre, "ê", "ê"},
      {"cellule nombre abandonnée", 3, "42", abandonEntree, "", "42"},
      {"cellule nombre, un chiffre", 3, "42", lettre, "7", "7"},
      {"cellule heure, sa lettre refusée", 4, "12:30", lettre, "ô", "12:30"},
      {"cellule heure, une lettre qu'elle ne prend pas", 5, "12:30", lettre, "ô", "12:30", true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    g.SetText(c.col, 2, c.avant);
    g.SetActiveCell(c.col, 2);
    g.vue()->setFocus();
    QInputMethodEvent compose(QStringLiteral("^"), {});
    QApplication::sendEvent(QApplication::focusWidget(), &compose);
    ASSERT_TRUE(g.EditMode()) << "the editor shows the composition";
    auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    const bool heure = !e;  // the focus is the time's, which shows the composition over its section
    if (heure) e = QApplication::focusWidget()->findChild<QLineEdit*>();
    ASSERT_NE(e, nullptr);
    if (!heure) {
      EXPECT_EQ(e->text(), g.GetText(c.col, 2)) << "nothing selected for the composition to replace";
      EXPECT_FALSE(e->hasSelectedText());
    }
    QInputMethodEvent fin(QString(), {});
    if (c.fin == lettre) fin.setCommitString(QString::fromUtf8(c.lettre));
    if (c.fin != echap && c.fin != clicAilleurs) QApplication::sendEvent(e, &fin);
    if (c.fin == echap) QTest::keyClick(e, Qt::Key_Escape);
    if (c.fin == clicAilleurs) QTest::mouseClick(g.vue()->viewport(), Qt::LeftButton, {}, rect(c.col, 4).center());
    if (c.fin == lettre && (QString::fromUtf8(c.cellule) != c.avant || c.ouvert)) {
      ASSERT_TRUE(g.EditMode());
      EXPECT_EQ(e->text(), QString::fromUtf8(c.cellule));
      QTest::keyClick(e, Qt::Key_Return);
    } else if (c.fin == abandonEntree) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    EXPECT_FALSE(g.EditMode());
    EXPECT_EQ(g.GetText(c.col, 2), QString::fromUtf8(c.cellule));
  }
}

namespace {

// What KeyPress hears, Enter as « ⏎ »; « ! » refused, « a » made « A », « # » asks for a step after it.
struct GrilleCaracteres : GrilleSaisie {
  QString entendus;
  void SetUp() override {
    GrilleSaisie::SetUp();
    QObject::connect(&g, &Grille::KeyPress, &g, [this](int& k) {
      const char32_t x = char32_t(k);
      entendus += k == 13 ? QStringLiteral("⏎") : QString::fromUcs4(&x, 1);
      if (k == '!') k = 0;
      if (k == 'a') k = 'A';
      if (k == '#') g.apresCaractere([] {});
    });
    g.setCol(3);
    g.setRow(-1);
    g.setTypeEditMultiLine(true);
    g.setCol(4);
    g.setTypeEditCharCase(2);
  }
  // The editor of the cell, opened by « z » typed over « avant ».
  QWidget* editeur(int col) {
    g.SetText(col, 2, "avant");
    g.SetActiveCell(col, 2);
    g.vue()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), 'z');
    entendus.clear();
    return QApplication::focusWidget();
  }
  static QString texte(QWidget* e) {
    if (auto* l = qobject_cast<QLineEdit*>(e)) return l->text();
    if (auto* p = qobject_cast<QPlainTextEdit*>(e)) return p->toPlainText();
    return QStringLiteral("(pas d'éditeur)");
  }
  // Ctrl+Enter ends a several-lines edit as Enter ends a line's.
  void valider(QWidget* e) {
    QTest::keyClick(e, Qt::Key_Return, qobject_cast<QPlainTextEdit*>(e) ? Qt::ControlModifier : Qt::NoModifier);
  }
  // The platform's Ctrl+Z, with the control character it types.
  static void annuler(QWidget* e) { QTest::sendKeyEvent(QTest::Click, e, Qt::Key_Z, QString(QChar(0x1A)), Qt::ControlModifier); }
};

}  // namespace

// A pasted line break ends the line in a one-line editor, the lines after it going to the rows
// below as a closed cell's paste puts them, and is a typed Enter in several lines; a tab ends
// the line in a line; every other character that is not printable is left out, unheard.
TEST_F(GrilleCaracteres, UnTexteColleNeGardeQueSesCaracteresImprimables) {
  struct Cas {
    const char* quoi;
    QString colle;
    const char* ligne;   // the one-line cell after « z » and the paste
    const char* entendusLigne;
    const char* lignes;  // the several-lines cell
    const char* entendusLignes;
    QStringList dessous{};  // the one-line cell's rows below, the edit then ended
  };
  const QChar seul(0xD800);  // a high surrogate with no low one after it
  const Cas cas[] = {
      {"une cellule de tableur", "2\n1", "z2", "2", "z2\n1", "2⏎1", {"1"}},
      {"une tabulation", "3\t4", "z3", "3", "z34", "34"},
      {"un saut de ligne", "ab\ncd", "zAb", "ab", "zAb\ncd", "ab⏎cd", {"cd"}},
      {"un saut à la fin", "ab\n", "zAb", "ab", "zAb\n", "ab⏎"},
      {"CR LF, un seul saut", "e\r\nf", "ze", "e", "ze\nf", "e⏎f", {"f"}},
      {"CR seul", "e\rf", "ze", "e", "ze\nf", "e⏎f", {"f"}},
      {"NEL, séparateurs de ligne et de paragraphe", QStringLiteral("b\u2028c\u0085d\u2029e"), "zb", "b",
       "zb\nc\nd\ne", "b⏎c⏎d⏎e", {"c", "d", "e"}},
      {"espace sans chasse", QStringLiteral("b\u200Bc"), "zbc", "bc", "zbc", "bc"},
      {"marque d'ordre", QStringLiteral("\uFEFFx"), "zx", "x", "zx", "x"},
      {"trait d'union conditionnel", QStringLiteral("e\u00ADf"), "zef", "ef", "zef", "ef"},
      {"caractère de contrôle", QStringLiteral("1\u0001"), "z1", "1", "z1", "1"},
      {"usage privé, demi-code seul", QStringLiteral("x\uE000") + seul + "y", "zxy", "xy", "zxy", "xy"},
      // The rule's own ends: a refused character, a step asked after one.
      // Below, the closed cell's paste: no key heard, the window's rule only.
      {"un saut puis un refus", "b\n!c", "zb", "b", "zb\n", "b⏎!", {"!c"}},
      {"une étape demandée", "b#\nc", "zb#", "b#", "zb#", "b#"},
  };
  for (const Cas& c : cas)
    for (int col : {2, 3}) {
      SCOPED_TRACE(std::string(c.quoi) + (col == 3 ? ", plusieurs lignes" : ", une ligne"));
      for (int r = 3; r <= g.MaxRows(); ++r) g.SetText(col, r, "");
      QWidget* e = editeur(col);
      ASSERT_NE(e, nullptr);
      colleraucontrole(c.colle);
      const QString attendu = QString::fromUtf8(col == 3 ? c.lignes : c.ligne);
      EXPECT_EQ(entendus, QString::fromUtf8(col == 3 ? c.entendusLignes : c.entendusLigne));
      const bool dessous = col == 2 && !c.dessous.isEmpty();
      ASSERT_EQ(g.EditMode(), !dessous);
      if (!dessous) {
        EXPECT_EQ(texte(e), attendu);
        valider(e);
        EXPECT_FALSE(g.EditMode());
      }
      EXPECT_EQ(g.GetText(col, 2), attendu);
      QStringList bas;
      for (int r = 3; r <= g.MaxRows(); ++r) bas << g.GetText(col, r);
      while (!bas.isEmpty() && bas.last().isEmpty()) bas.removeLast();
      EXPECT_EQ(bas, col == 2 ? c.dessous : QStringList());
    }
}

// « xavier⏎yann⏎zoe » pasted into an open one-line editor: the first line joins the typing and
// the edit ends in place, the others go down a row each as a closed cell's paste puts them,
// their Change raised; on the last row the first line stays and one message says the rest was
// not taken; a first line the window's rule refuses keeps the editor and takes nothing below.
TEST_F(GrilleSaisie, DesLignesColleesDansUnEditeurDUneLigne) {
  g.setControleSaisie([](int, int, const QString& t) {
    return t.contains("Refus") ? QStringLiteral("Pas de refus.") : QString();
  });
  const QString tronque = "Seule la première ligne du texte collé a été prise : la grille n'a pas de ligne en "
                          "dessous pour ";
  struct Cas {
    const char* quoi;
    int ligne;
    const char* colle;
    QStringList colonne;  // column 2, rows 1 to 6
    QString message;      // empty: none; with one, the editor stays open
  };
  const Cas cas[] = {
      {"trois lignes", 2, "xavier\nyann\nzoe", {"", "Axxavier", "yann", "zoe", "", ""}, ""},
      {"trois lignes sous la dernière", 6, "xavier\r\nyann\r\nzoe\r\n", {"", "", "", "", "", ""},
       tronque + "les 2 suivantes."},
      {"deux lignes sous la dernière", 6, "xavier\nyann", {"", "", "", "", "", ""}, tronque + "la suivante."},
      {"la première refusée", 2, "Refus\nyann", {"", "", "", "", "", ""}, "Pas de refus."},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    g.ClearRange(-1, -1, -1, -1, true);
    QStringList changes;
    const auto change = QObject::connect(&g, &Grille::Change, &g, [&](int col, int row) {
      changes << QString("%1,%2").arg(col).arg(row);
    });
    QLineEdit* l = ouvrir(2, c.ligne, "Ax");
    ASSERT_NE(l, nullptr);
    {
      RepondeurScripte r;
      if (!c.message.isEmpty()) r.message(c.message);
      colleraucontrole(QString::fromUtf8(c.colle));
      EXPECT_FALSE(r.reste());
    }
    QObject::disconnect(change);
    const bool ouvert = !c.message.isEmpty();
    EXPECT_EQ(g.EditMode(), ouvert);
    EXPECT_EQ(g.ActiveRow(), c.ligne);
    QStringList colonne;
    for (int r = 1; r <= 6; ++r) colonne << g.GetText(2, r);
    EXPECT_EQ(colonne, c.colonne);
    if (ouvert) {
      EXPECT_EQ(QApplication::focusWidget(), l);
      EXPECT_EQ(l->text(), c.ligne == 2 ? "AxRefus" : "Axxavier");
      QTest::keyClick(l, Qt::Key_Escape);
    } else {
      EXPECT_EQ(changes, QStringList({"2,2", "2,3", "2,4"}));
    }
  }
}

// A key is heard as a character only when the editor puts it in; a key that types several
// characters puts each in as heard; an input method's replacing commit replaces its range.
TEST_F(GrilleCaracteres, UneToucheEstEntendueCommeLEditeurLaMet) {
  struct Cas {
    const char* quoi;
    std::function<void(QWidget*)> donner;
    const char* entendus;
    const char* editeur;  // after « z »
    // The key on the closed cell: the editor's text; empty when no editor opens and nothing is
    // heard; null: not tried.
    const char* ouverte;
  };
  const auto touche = [](Qt::Key k, const QString& t, Qt::KeyboardModifiers m = Qt::NoModifier) {
    return [=](QWidget* w) { QTest::sendKeyEvent(QTest::Click, w, k, t, m); };
  };
  const Cas cas[] = {
      {"une touche morte et une lettre qu'elle ne compose pas", touche(Qt::Key_A, "^a"), "^a", "z^A", "^A"},
      {"deux caractères, le second refusé", touche(Qt::Key_Exclam, "^!x"), "^!", "z^", "^"},
      {"Ctrl+é", touche(Qt::Key_Eacute, "é", Qt::ControlModifier), "", "z", ""},
      {"Ctrl+Maj+x", touche(Qt::Key_X, "X", Qt::ControlModifier | Qt::ShiftModifier), "", "z", ""},
      // Alt types in an editor, which it does not open.
      {"Alt+x", touche(Qt::Key_X, "x", Qt::AltModifier), "x", "zx", ""},
      {"AltGr", touche(Qt::Key_At, "@", Qt::GroupSwitchModifier), "@", "z@", "@"},
      {"une marque invisible", touche(Qt::Key_unknown, QStringLiteral("\u200B")), "", "z", "avant"},
      {"un commit qui remplace",
       [](QWidget* w) {
         QInputMethodEvent m(QString(), {});
         m.setCommitString(QStringLiteral("é"), -1, 1);
         QApplication::sendEvent(w, &m);
       },
       "é", "é", nullptr},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    QWidget* e = editeur(2);
    ASSERT_NE(e, nullptr);
    c.donner(e);
    EXPECT_EQ(entendus, QString::fromUtf8(c.entendus));
    EXPECT_EQ(texte(e), QString::fromUtf8(c.editeur));
    QTest::keyClick(e, Qt::Key_Escape);
    ASSERT_FALSE(g.EditMode());
    if (!c.ouverte) continue;
    entendus.clear();
    c.donner(g.vue());
    if (!*c.ouverte) {
      EXPECT_EQ(entendus, "");
      EXPECT_FALSE(g.EditMode());
      continue;
    }
    EXPECT_EQ(entendus, QString::fromUtf8(c.entendus));
    EXPECT_EQ(texte(QApplication::focusWidget()), QString::fromUtf8(c.ouverte));
    if (g.EditMode()) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  }
}

// A paste is one undo step of its own, in a line and in several lines; a line whose case the
// cell sets keeps its undo: Ctrl+Z after « f » made « F » gives the text before.
TEST_F(GrilleCaracteres, UnCollageSAnnuleSeulEtLaCasseGardeLAnnulation) {
  for (int col : {2, 3}) {
    SCOPED_TRACE(col == 3 ? "plusieurs lignes" : "une ligne");
    QWidget* e = editeur(col);
    ASSERT_NE(e, nullptr);
    QTest::keyClick(e, 'y');
    colleraucontrole("bcd");
    EXPECT_EQ(texte(e), "zybcd");
    annuler(e);
    EXPECT_EQ(texte(e), "zy");
    // Ctrl+Y redoes, beside the platform's own key.
    QTest::sendKeyEvent(QTest::Click, e, Qt::Key_Y, QString(QChar(0x19)), Qt::ControlModifier);
    EXPECT_EQ(texte(e), "zybcd");
    QTest::keyClick(e, Qt::Key_Escape);
  }
  QWidget* e = editeur(4);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(texte(e), "Z");
  colleraucontrole("bc");
  QTest::keyClick(e, 'f');
  EXPECT_EQ(texte(e), "ZBCF");
  annuler(e);
  EXPECT_EQ(texte(e), "ZBC");
  annuler(e);
  EXPECT_EQ(texte(e), "Z");
  annuler(e);
  EXPECT_EQ(texte(e), "avant");
}


// A typed Tab is never a character of a cell: with the grid's TAB setting it ends the edit and
// moves on, from one line and from several alike; without it, or with no cell to go to (the
// last cell, Shift+Tab on the first), it does nothing.
TEST_F(GrilleSaisie, UneTabulationNeSeTapePas) {
  g.setCol(3);
  g.setRow(-1);
  g.setTypeEditMultiLine(true);
  struct Cas {
    const char* quoi;
    bool tabulation;
    int col;
    Qt::Key cle;
    int suivante;  // the cell that gets « cd »
    int ligne = 2;
  };
  const Cas cas[] = {
      {"une ligne, Tab", true, 2, Qt::Key_Tab, 3},
      {"plusieurs lignes, Tab", true, 3, Qt::Key_Tab, 4},
      {"plusieurs lignes, Maj+Tab", true, 3, Qt::Key_Backtab, 2},
      {"une ligne, sans TAB", false, 2, Qt::Key_Tab, 2},
      {"plusieurs lignes, sans TAB", false, 3, Qt::Key_Tab, 3},
      {"la dernière cellule, Tab", true, 4, Qt::Key_Tab, 4, 6},
      {"la première cellule, Maj+Tab", true, 1, Qt::Key_Backtab, 1, 1},
      {"plusieurs lignes, la dernière ligne", true, 3, Qt::Key_Tab, 4, 6},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    g.ClearRange(-1, -1, -1, -1, true);
    g.setProcessTab(c.tabulation);
    g.SetActiveCell(c.col, c.ligne);
    g.vue()->setFocus();
    const auto taper = [](const char* t) {
      for (const char* x = t; *x; ++x) QTest::keyClick(QApplication::focusWidget(), *x);
    };
    taper("ab");
    QTest::keyClick(QApplication::focusWidget(), c.cle, c.cle == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    taper("cd");
    EXPECT_TRUE(g.EditMode());
    EXPECT_EQ(g.ActiveCol(), c.suivante);
    EXPECT_EQ(g.ActiveRow(), c.ligne);
    EXPECT_TRUE(g.validerEdition());
    if (c.suivante == c.col) {
      EXPECT_EQ(g.GetText(c.col, c.ligne), "abcd");
    } else {
      EXPECT_EQ(g.GetText(c.col, c.ligne), "ab");
      EXPECT_EQ(g.GetText(c.suivante, c.ligne), "cd");
    }
  }
}

// A several-lines cell holds no more than its length, a line break one character: a typed key
// past it is heard but not typed, Enter starts no line, a paste stops there, a huge one too.
TEST_F(GrilleCaracteres, PlusieursLignesSArretentALaLongueur) {
  QWidget* e = editeur(3);
  ASSERT_NE(e, nullptr);
  colleraucontrole(QString(1 << 20, QLatin1Char('x')));  // no line break: no lengthy layout either
  EXPECT_EQ(texte(e), QStringLiteral("z") + QString(254, QLatin1Char('x')));
  QTest::keyClick(e, Qt::Key_Escape);
  g.setCol(3);
  g.setRow(-1);
  g.setTypeMaxEditLen(6);
  e = editeur(3);
  ASSERT_NE(e, nullptr);
  for (char x : std::string("bc")) QTest::keyClick(e, x);
  QTest::keyClick(e, Qt::Key_Return);
  colleraucontrole("de\nfg");
  EXPECT_EQ(texte(e), "zbc\nde");
  QTest::keyClick(e, 'h');
  QTest::keyClick(e, Qt::Key_Return);
  EXPECT_EQ(texte(e), "zbc\nde");
  EXPECT_EQ(entendus, "bc⏎deh⏎");
  // The room comes back with the selection typed over.
  QTest::keyClick(e, Qt::Key_Left, Qt::ShiftModifier);
  QTest::keyClick(e, 'i');
  EXPECT_EQ(texte(e), "zbc\ndi");
  valider(e);
  EXPECT_EQ(g.GetText(3, 2), "zbc\ndi");
}

// Only the start of a paste that the editor's room is worth is composed and heard: 1 MiB of
// decomposed letters fills that room, in the cell's case, and no more.
TEST_F(GrilleCaracteres, UnCollageDecomposeRemplitLaPlace) {
  for (int col : {3, 4}) {
    SCOPED_TRACE(col);
    QWidget* e = editeur(col);
    ASSERT_NE(e, nullptr);
    colleraucontrole(QStringLiteral("e\u0301").repeated(1 << 19));
    EXPECT_EQ(texte(e), col == 3 ? "z" + QString(254, QChar(0xE9)) : "Z" + QString(254, QChar(0xC9)));
    QTest::keyClick(e, Qt::Key_Escape);
  }
}

// Another program takes the keyboard (a window of no widget of ours): the edit stays open, its
// text neither judged nor stored, and the window's return gives it the keyboard back, text and
// caret as they were. A command, or a window of the program itself, ends it as before.
TEST_F(GrilleSaisie, UneSaisieAttendLeRetourDeLaFenetre) {
  int juges = 0;
  g.setControleSaisie([&](int, int, const QString&) {
    ++juges;
    return QString();
  });
  struct Cas {
    const char* quoi;
    bool programme;  // a window of the program takes the keyboard
  };
  for (const Cas& c : {Cas{"un autre programme", false}, Cas{"une fenêtre du programme", true}}) {
    SCOPED_TRACE(c.quoi);
    g.SetText(2, 2, "1");
    QCoreApplication::processEvents();  // the cell shown before the edit opens
    g.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&g));
    juges = 0;
    QLineEdit* e = ouvrir(2, 2, "4567");
    ASSERT_NE(e, nullptr);
    QTest::keyClick(e, Qt::Key_Left);
    QTest::keyClick(e, Qt::Key_Left);
    QWidget fenetre;
    QWindow autre;
    if (c.programme) {
      fenetre.show();
      fenetre.activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
    } else {
      autre.show();
      autre.requestActivate();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&autre));
      ASSERT_EQ(QApplication::activeWindow(), nullptr);
    }
    if (c.programme) {
      EXPECT_FALSE(g.EditMode());
      EXPECT_EQ(g.GetText(2, 2), "4567");
      continue;
    }
    EXPECT_TRUE(g.EditMode());
    EXPECT_EQ(juges, 0);
    EXPECT_EQ(g.GetText(2, 2), "1");
    g.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&g));
    ASSERT_TRUE(g.EditMode());
    EXPECT_EQ(QApplication::focusWidget(), e);
    EXPECT_EQ(e->text(), "4567");
    EXPECT_EQ(e->cursorPosition(), 2);
    QTest::keyClick(e, '8');
    EXPECT_EQ(e->text(), "45867");
    // Away again, a text dropped from the other program goes in where it is dropped; then a
    // command of the window ends the edit, judged.
    autre.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&autre));
    ASSERT_TRUE(g.EditMode());
    QMimeData donnees;
    donnees.setText("0");
    const QPoint fin(e->width() - 2, e->height() / 2);
    QDragEnterEvent entree(fin, Qt::CopyAction, &donnees, Qt::LeftButton, {});
    QApplication::sendEvent(e, &entree);
    QDropEvent depot(fin, Qt::CopyAction, &donnees, Qt::LeftButton, {});
    QApplication::sendEvent(e, &depot);
    EXPECT_EQ(e->text(), "458670");
    EXPECT_TRUE(g.validerEdition());
    EXPECT_FALSE(g.EditMode());
    EXPECT_EQ(juges, 1);
    EXPECT_EQ(g.GetText(2, 2), "458670");
  }
}

// The spaces a copied French text brings: the no-break ones, the thin one, a figure space, an
// em space, a medium mathematical space, the ideographic space.
const char16_t espacesunicode[] = {0xA0, 0x202F, 0x2009, 0x2007, 0x2003, 0x205F, 0x3000};

// In an open editor too a pasted text is composed before it is heard, and in a name's cell
// every space goes in as a blank, typed on a closed cell, typed in the editor or pasted.
TEST_F(GrilleSaisie, LEditeurComposeEtUnNomPrendUnBlancPourChaqueEspace) {
  g.setCellulesNom([](int c, int) { return c == 1; });
  QString entendu;
  QObject::connect(&g, &Grille::KeyPress, [&](int& c) { entendu += QChar(char16_t(c)); });
  for (char16_t u : espacesunicode) {
    const QString espace(QChar{u});
    for (int col : {1, 2}) {
      SCOPED_TRACE(QString::number(u, 16).toStdString() + " colonne " + std::to_string(col));
      entendu.clear();
      g.SetText(col, 1, QString());
      g.SetActiveCell(col, 1);
      g.vue()->setFocus();
      QTest::sendKeyEvent(QTest::Click, g.vue(), Qt::Key_Space, espace, Qt::NoModifier);
      auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
      ASSERT_NE(e, nullptr);
      QTest::sendKeyEvent(QTest::Click, e, Qt::Key_Space, espace, Qt::NoModifier);
      colleraucontrole(QStringLiteral("e\u0301") + espace);
      QTest::keyClick(e, Qt::Key_Return);
      const QString blanc = col == 1 ? QStringLiteral(" ") : espace;
      EXPECT_EQ(g.GetText(col, 1), blanc + blanc + QStringLiteral("\u00E9") + blanc);
      EXPECT_EQ(entendu.left(4), blanc + blanc + QStringLiteral("\u00E9") + blanc) << "KeyPress hears what goes in";
    }
  }
}

// In a number cell the no-break and thin spaces part the thousands, pasted on the closed cell
// or typed in its editor; the other spaces are no part of a number.
TEST_F(GrilleSaisie, LesEspacesDesMilliersDansUnMontant) {
  g.setCol(3);
  g.setRow(-1);
  g.setCellType(typecellule::nombre);
  g.setTypeNumberDecPlaces(2);
  for (char16_t u : espacesunicode) {
    SCOPED_TRACE(QString::number(u, 16).toStdString());
    const bool milliers = u == 0xA0 || u == 0x202F || u == 0x2009;
    const QString montant = QStringLiteral("1") + QChar{u} + QStringLiteral("234,5");
    g.SetText(3, 1, QStringLiteral("7"));
    {
      RepondeurScripte r;
      if (!milliers) r.message("n'est pas un nombre");
      QGuiApplication::clipboard()->setText(montant);
      g.SetActiveCell(3, 1);
      g.ClipboardPaste();
    }
    g.setCol(3);
    g.setRow(1);
    EXPECT_EQ(g.Value(), milliers ? "1234.5" : "7");
    g.SetText(3, 1, QString());
    QLineEdit* e = ouvrir(3, 1, "1");
    ASSERT_NE(e, nullptr);
    QTest::sendKeyEvent(QTest::Click, e, Qt::Key_Space, QString(QChar{u}), Qt::NoModifier);
    for (char c : {'2', '3', '4'}) QTest::keyClick(e, c);
    EXPECT_EQ(e->text(), milliers ? QStringLiteral("1") + QChar{u} + QStringLiteral("234") : QStringLiteral("1234"));
    QTest::keyClick(e, Qt::Key_Return);
    g.setCol(3);
    g.setRow(1);
    EXPECT_EQ(g.Value(), "1234") << "a space the number cannot hold is not typed";
  }
}
