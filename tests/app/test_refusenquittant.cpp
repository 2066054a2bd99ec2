// In every window of the catalogue, a text box left with a text that the files
// cannot keep: whatever the window says as the box is left is a refusal, the
// box takes the keys back holding the text, and the close box then asks
// before it drops the typing (unless the refusal put the window's own text
// back). A window that refuses with a bare message box fails here.
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

#include "core/fenetres.h"
#include "platform/ui/dialogues.h"
#include "tests/app/saisonouverte.h"

namespace {

bool danslagrille(const QWidget* b) {
  for (const QWidget* p = b->parentWidget(); p; p = p->parentWidget())
    if (p->inherits("Grille") || p->inherits("QAbstractItemView")) return true;
  return false;
}

// Opened for a caller's grid, which a window opened alone by name has not.
const char* const pourunegrille[] = {"imprit", "config2", "configraph", "agenc"};

// The boxes the user types in: shown, enabled, writable, no grid's editor nor a spin box's line.
QList<QLineEdit*> boites(QWidget* w) {
  QList<QLineEdit*> l = w->findChildren<QLineEdit*>();
  l.removeIf([](const QLineEdit* b) {
    return b->isHidden() || !b->isEnabled() || b->isReadOnly() || b->focusPolicy() == Qt::NoFocus ||
           qobject_cast<QAbstractSpinBox*>(b->parentWidget()) || danslagrille(b);
  });
  return l;
}

// Where a click elsewhere goes: the next control of the focus chain the mouse gives the keys to.
QWidget* ailleurs(QLineEdit* b) {
  for (QWidget* x = b->nextInFocusChain(); x && x != b; x = x->nextInFocusChain())
    if (x->window() == b->window() && x->isVisible() && x->isEnabled() && (x->focusPolicy() & Qt::ClickFocus) &&
        !x->isAncestorOf(b) && !qobject_cast<QLineEdit*>(x) && !x->inherits("QComboBox"))
      return x;
  return nullptr;
}

class RefusEnQuittant : public FenetresSurSaison {};

}  // namespace

TEST_F(RefusEnQuittant, UnTexteRefuseAuDepartDUneBoiteGardeLesTouchesEtLaFermetureDemande) {
  RepondeurQuiDecline muet;  // what the windows say as they open, as the typing goes, as they close
  const QByteArray chemin = qgetenv("PATH");
  qputenv("PATH", "");  // no calculator, browser or mail program starts
  const QString intenable = QString::fromUtf8("Ω");
  int refusees = 0, demandees = 0;
  for (const QString& nom : fenetres::inscrites()) {
    if (fenetres::estprovisoire(nom) || std::find(std::begin(pourunegrille), std::end(pourunegrille), nom) !=
                                             std::end(pourunegrille))
      continue;
    SCOPED_TRACE(nom.toStdString());
    saisonouverte();
    QPointer<QWidget> w = fenetres::charger(nom);
    if (!w) continue;
    w->show();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w)) {
      dechargertout();
      continue;
    }
    for (QLineEdit* b : boites(w)) {
      if (!w) break;
      // A panel of the window that holds the box, shown as its command shows it.
      for (QWidget* p = b->parentWidget(); p && p != w; p = p->parentWidget()) p->show();
      if (!b->isVisible()) continue;
      QWidget* autre = ailleurs(b);
      if (!autre) continue;
      SCOPED_TRACE(b->objectName().toStdString());
      const QString entree = b->text();
      b->setFocus(Qt::MouseFocusReason);
      QCoreApplication::processEvents();
      b->end(false);
      QTest::sendKeyEvent(QTest::Click, b, Qt::Key_unknown, intenable, Qt::NoModifier);
      if (QApplication::focusWidget() != b || !b->text().contains(intenable)) {
        b->setText(entree);
        continue;  // the box takes no such character
      }
      const QString tape = b->text();
      const int messages = ui::nombremessages(), refus = ui::nombrerefus();
      {
        RepondeurQuiNote note;
        autre->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        EXPECT_EQ(ui::nombremessages() - messages, ui::nombrerefus() - refus)
            << "dit en quittant, sans être un refus : "
            << (note.vues.empty() ? std::string() : note.vues.back().boite.texte.toStdString());
      }
      if (ui::nombrerefus() > refus && w) {
        ++refusees;
        EXPECT_EQ(QApplication::focusWidget(), b);
        // A window whose refusal puts its own text back has no typing left to drop.
        if (b->text() == tape) {
          ++demandees;
          RepondeurQuiNote note;  // Non to « Abandonner ce qui a été tapé ? »
          w->close();
          QCoreApplication::processEvents();
          EXPECT_TRUE(!note.vues.empty() && note.vues.front().boite.texte.endsWith("Abandonner ce qui a été tapé ?"))
              << (note.vues.empty() ? std::string("rien demandé") : note.vues.front().boite.texte.toStdString());
          EXPECT_TRUE(w && w->isVisible());
          if (w) {
            EXPECT_EQ(b->text(), tape);
          }
        }
      }
      if (!w) break;
      b->setText(entree);
      b->setModified(false);
      QCoreApplication::processEvents();
    }
    dechargertout();
  }
  qputenv("PATH", chemin);
  EXPECT_GT(refusees, 3);
  EXPECT_GT(demandees, 1);
}
