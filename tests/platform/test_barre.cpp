// A toolbar's buttons show what the style's icons show at the bar's size.
#include <QAction>
#include <QApplication>
#include <QToolBar>
#include <array>
#include <gtest/gtest.h>
#include <vector>

#include "platform/ui/barre.h"

namespace {

// Each button's icon drawn as the style's own icon is, at the given size, in every mode and state.
void verifiericonesbarre(std::span<const BoutonBarre> boutons, std::initializer_list<int> tailles) {
  QToolBar barre;
  std::vector<QAction*> actions(size_t(boutons.back().numero) + 1, nullptr);
  remplirbarre(&barre, boutons, actions, [](int) {});
  for (const BoutonBarre& b : boutons) {
    SCOPED_TRACE(b.numero);
    const QIcon style = barre.style()->standardIcon(b.icone);
    const QIcon montree = actions[size_t(b.numero)]->icon();
    for (int t : tailles) {
      SCOPED_TRACE(t);
      const QSize taille(t, t);
      // An icon already drawn picks its pictures for a state it lacks otherwise
      // than a new one: both are drawn once in every mode first, as a bar that
      // has been shown draws them.
      for (const QIcon* i : {&style, &montree})
        for (QIcon::Mode m : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
          for (QIcon::State e : {QIcon::Off, QIcon::On}) i->pixmap(taille, m, e);
      for (QIcon::Mode m : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
        for (QIcon::State e : {QIcon::Off, QIcon::On})
          EXPECT_EQ(montree.pixmap(taille, m, e).toImage(), style.pixmap(taille, m, e).toImage());
    }
  }
}

}  // namespace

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
  verifiericonesbarre(boutons, {barre.iconSize().width()});
}

TEST(Barre, LesIconesLuesSansLeurGrandeImageSontCellesDuStyle) {
  // Every icon whose pictures the bar reads itself, at the bar's size and on a double-density screen.
  const QStyle::StandardPixmap icones[] = {
      QStyle::SP_TrashIcon, QStyle::SP_DriveCDIcon, QStyle::SP_DriveDVDIcon, QStyle::SP_FileIcon,
      QStyle::SP_FileLinkIcon, QStyle::SP_FileDialogToParent, QStyle::SP_FileDialogNewFolder,
      QStyle::SP_FileDialogDetailedView, QStyle::SP_FileDialogInfoView, QStyle::SP_FileDialogContentsView,
      QStyle::SP_FileDialogListView, QStyle::SP_FileDialogBack, QStyle::SP_DirIcon, QStyle::SP_DirHomeIcon,
      QStyle::SP_DialogOkButton, QStyle::SP_DialogCancelButton, QStyle::SP_DialogHelpButton,
      QStyle::SP_DialogOpenButton, QStyle::SP_DialogSaveButton, QStyle::SP_DialogCloseButton,
      QStyle::SP_DialogApplyButton, QStyle::SP_DialogResetButton, QStyle::SP_DialogDiscardButton,
      QStyle::SP_DialogYesButton, QStyle::SP_DialogNoButton, QStyle::SP_ArrowUp, QStyle::SP_ArrowDown,
      QStyle::SP_ArrowLeft, QStyle::SP_ArrowRight, QStyle::SP_ArrowBack, QStyle::SP_ArrowForward,
  };
  std::vector<BoutonBarre> boutons;
  for (QStyle::StandardPixmap i : icones) boutons.push_back({int(boutons.size()) + 1, i, "x"});
  verifiericonesbarre(boutons, {16, 32});
}
