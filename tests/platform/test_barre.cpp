// A toolbar's buttons show what the style's icons show at the bar's size.
#include <QAction>
#include <QApplication>
#include <QToolBar>
#include <array>
#include <gtest/gtest.h>

#include "platform/ui/barre.h"

TEST(Barre, LesBoutonsMontrentLesIconesDuStyle) {
  // Among them the icons whose style picture differs from what the icon shows.
  const BoutonBarre boutons[] = {
      {1, QStyle::SP_DialogSaveButton, "a"}, {2, QStyle::SP_ArrowBack, "b"},     {3, QStyle::SP_BrowserReload, "c"},
      {4, QStyle::SP_FileIcon, "d"},         {6, QStyle::SP_FileDialogInfoView, "e", true},
      {7, QStyle::SP_DialogYesButton, "f"},  {8, QStyle::SP_DialogNoButton, "g"}, {9, QStyle::SP_MediaPause, "h"},
      {10, QStyle::SP_DirHomeIcon, "i", true}, {11, QStyle::SP_DirIcon, "j"},
  };
  QToolBar barre;
  std::array<QAction*, 12> actions{};
  remplirbarre(&barre, boutons, actions, [](int) {});
  ASSERT_NE(actions[5], nullptr) << "the separator";
  for (const BoutonBarre& b : boutons) {
    SCOPED_TRACE(b.numero);
    const QIcon style = barre.style()->standardIcon(b.icone);
    const QIcon montree = actions[size_t(b.numero)]->icon();
    // An icon already drawn picks its pictures for a state it lacks otherwise
    // than a new one: both are drawn once in every mode first, as a bar that
    // has been shown draws them.
    for (const QIcon* i : {&style, &montree})
      for (QIcon::Mode m : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
        for (QIcon::State e : {QIcon::Off, QIcon::On}) i->pixmap(barre.iconSize(), m, e);
    for (QIcon::Mode m : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
      for (QIcon::State e : {QIcon::Off, QIcon::On})
        EXPECT_EQ(montree.pixmap(barre.iconSize(), m, e).toImage(), style.pixmap(barre.iconSize(), m, e).toImage());
  }
}
