// On an older computer's 800 x 600 screen, in every window of the catalogue that scrolls:
// the control farthest out of view, given the focus by the program, by a refusal, by Tab
// or by Enter from the control before it, shows; scrolled to its end, the window's tool
// bars and status bar stay where the window put them.
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextEdit>
#include <QTest>
#include <QToolBar>
#include <functional>
#include <gtest/gtest.h>

#include "core/defilement.h"
#include "core/fenetres.h"
#include "platform/ui/dialogues.h"
#include "support/ecransimule.h"
#include "support/repondeur.h"
#include "tests/app/saisonouverte.h"

namespace {

using DefilementCatalogue = FenetresSurSaison;

bool prendletab(const QWidget* w, const QWidget* fenetre) {
  return (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(fenetre) && !w->focusProxy() &&
         w->window() == fenetre;
}

// The control's place in the content, as far as its panels let it show; a spin box's or a
// list's line is its control's.
QRect placedans(const QWidget* c, const QWidget* contenu) {
  const QWidget* p = c->parentWidget();
  if (p && (qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p))) c = p;
  QRect r(QPoint(0, 0), c->size());
  for (; c != contenu; c = c->parentWidget()) r = r.translated(c->pos()).intersected(c->parentWidget()->rect());
  return r;
}

// What of the content the area shows.
QRect vudans(QScrollArea* zone) { return QRect(-zone->widget()->pos(), zone->viewport()->size()); }

// The focus, where it is inside the area, wholly in view, or filling it.
QString focushorsdevue(QScrollArea* zone) {
  QWidget* f = QApplication::focusWidget();
  if (!f || !zone->widget()->isAncestorOf(f)) return QString();
  const QRect r = placedans(f, zone->widget()), vu = vudans(zone);
  if (vu.contains(r) || ((r.width() > vu.width() || r.height() > vu.height()) && vu.intersects(r))) return QString();
  return QStringLiteral("%1 %8x%9 at %2,%3 out of %4,%5 %6x%7")
      .arg(f->objectName().isEmpty() ? QString::fromLatin1(f->metaObject()->className()) : f->objectName())
      .arg(r.x())
      .arg(r.y())
      .arg(vu.x())
      .arg(vu.y())
      .arg(vu.width())
      .arg(vu.height())
      .arg(r.width())
      .arg(r.height());
}

}  // namespace

TEST_F(DefilementCatalogue, LeFocusDonneHorsDeVueSeMontreEtLesBarresRestent) {
  EcranSimule ecran(QSize(800, 600), QMargins(0, 24, 0, 0));
  RepondeurQuiDecline muet;
  const QByteArray chemin = qgetenv("PATH");
  qputenv("PATH", "");  // no calculator, browser or mail program starts
  QStringList essayees, boites;
  for (const QString& nom : fenetres::inscrites()) {
    if (fenetres::estprovisoire(nom)) continue;
    SCOPED_TRACE(nom.toStdString());
    saisonouverte();
    QPointer<QWidget> w = fenetres::afficher(nom);
    QCoreApplication::processEvents();
    QScrollArea* zone = w && w->isVisible() ? zonededefilement(w) : nullptr;
    if (!zone || (zone->widget()->height() <= zone->viewport()->height() &&
                  zone->widget()->width() <= zone->viewport()->width())) {
      dechargertout();
      continue;
    }
    w->activateWindow();
    QApplication::setActiveWindow(w);
    // The farthest control out of view, the farthest text box (which a refusal gives the
    // focus back), and the control before the first in the order of the keys.
    const auto plusloin = [&](QWidget* a, QWidget* b) {
      if (!a) return true;
      const QRect ra = placedans(a, zone->widget()), rb = placedans(b, zone->widget());
      return rb.bottom() + rb.right() > ra.bottom() + ra.right();
    };
    QWidget* loin = nullptr;
    QWidget* boite = nullptr;
    for (QWidget* c : zone->widget()->findChildren<QWidget*>()) {
      if (!prendletab(c, w) || vudans(zone).contains(placedans(c, zone->widget()))) continue;
      if (plusloin(loin, c)) loin = c;
      const auto* l = qobject_cast<QComboBox*>(c);
      const bool texte = (qobject_cast<QLineEdit*>(c) && !qobject_cast<QAbstractSpinBox*>(c->parentWidget()) &&
                          !qobject_cast<QComboBox*>(c->parentWidget())) ||
                         qobject_cast<QPlainTextEdit*>(c) || qobject_cast<QTextEdit*>(c) || (l && l->isEditable());
      if (texte && plusloin(boite, c)) boite = c;
    }
    if (!loin) {
      dechargertout();
      continue;
    }
    essayees << nom;
    if (boite) boites << nom;
    QWidget* avant = loin->previousInFocusChain();
    while (avant != loin && !prendletab(avant, w)) avant = avant->previousInFocusChain();
    const auto audebut = [&] {
      zone->horizontalScrollBar()->setValue(0);
      zone->verticalScrollBar()->setValue(0);
    };
    // A key that leaves the focus where it was (a grid's own move) moves nothing to show.
    bool parti = true;
    const auto touche = [&](Qt::Key k) {
      avant->setFocus();
      audebut();
      QWidget* f = QApplication::focusWidget();
      QTest::keyClick(f, k);
      parti = QApplication::focusWidget() != f;
    };
    const std::pair<const char*, std::function<void()>> voies[] = {
        {"setFocus", [&] { loin->setFocus(); }},
        {"refus",
         [&] {
           if (boite) ui::refuser(boite, -1, QStringLiteral("Zut"));
         }},
        {"Tab", [&] { touche(Qt::Key_Tab); }},
        {"Entrée", [&] { touche(Qt::Key_Return); }},
    };
    for (const auto& [voie, donner] : voies) {
      SCOPED_TRACE(voie);
      if (!w || !w->isVisible()) break;
      if (QWidget* f = QApplication::focusWidget()) f->clearFocus();  // given, not kept from before
      audebut();
      parti = true;
      donner();
      QCoreApplication::processEvents();
      if (!w || !zonededefilement(w)) break;
      if (!parti) continue;
      const QString hors = focushorsdevue(zone);
      EXPECT_TRUE(hors.isEmpty()) << hors.toStdString();
    }
    if (w && zonededefilement(w)) {
      std::vector<std::pair<QWidget*, QRect>> barres;
      for (QWidget* b : w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (qobject_cast<QToolBar*>(b) || qobject_cast<QStatusBar*>(b)) barres.emplace_back(b, b->geometry());
      zone->horizontalScrollBar()->setValue(zone->horizontalScrollBar()->maximum());
      zone->verticalScrollBar()->setValue(zone->verticalScrollBar()->maximum());
      for (const auto& [b, place] : barres) EXPECT_EQ(b->geometry(), place) << b->objectName().toStdString();
      EXPECT_EQ(zone->widget()->findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly).size(), 0);
    }
    dechargertout();
  }
  qputenv("PATH", chemin);
  EXPECT_GT(essayees.size(), 20) << essayees.join(' ').toStdString();
  EXPECT_TRUE(boites.contains(QLatin1String("cjaune"))) << boites.join(' ').toStdString();
  for (const char* nom : {"Convoca", "jox", "assid2", "eff"})
    EXPECT_TRUE(essayees.contains(QLatin1String(nom))) << nom << " " << essayees.join(' ').toStdString();
}
