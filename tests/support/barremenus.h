#pragma once
// A window's menu bar as the user meets it: across the window's top, the last
// of the window's children in stacking order, and under the mouse at each of
// its menus' titles (no other child drawn over it).
#include <gtest/gtest.h>

#include <QAction>
#include <QMenuBar>
#include <QWidget>

inline void barreaudessus(QWidget* fenetre) {
  ASSERT_NE(fenetre, nullptr);
  auto* barre = fenetre->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
  ASSERT_NE(barre, nullptr) << fenetre->objectName().toStdString();
  EXPECT_TRUE(barre->isVisibleTo(fenetre));
  EXPECT_GT(barre->height(), 0);
  EXPECT_EQ(barre->geometry(), QRect(0, 0, fenetre->width(), barre->height()));
  QWidget* dernier = nullptr;
  for (QObject* o : fenetre->children())
    if (o->isWidgetType()) dernier = static_cast<QWidget*>(o);
  EXPECT_EQ(dernier, barre) << "above the bar: " << (dernier ? dernier->objectName().toStdString() : "");
  int titres = 0;
  for (QAction* a : barre->actions()) {
    const QRect r = barre->actionGeometry(a);
    if (r.isEmpty() || !barre->rect().contains(r)) continue;  // in the bar's overflow menu
    ++titres;
    QWidget* sous = fenetre->childAt(barre->mapTo(fenetre, r.center()));
    EXPECT_TRUE(sous == barre || barre->isAncestorOf(sous))
        << a->text().toStdString() << " under " << (sous ? sous->objectName().toStdString() : "nothing");
  }
  EXPECT_GT(titres, 0);
}
