// The help window stays usable in front of the modal window it was asked from.
#include <gtest/gtest.h>

#include <QDialog>
#include <QTextBrowser>
#include <QTimer>

#include "platform/shell/aide.h"
#include "support/dossiertemp.h"

TEST(Aide, DevantLaFenetreModaleQuiLaDemandeEtGardeeApres) {
  DossierTemp d;
  QDialog modale;
  modale.setModal(true);
  QWidget* parent = reinterpret_cast<QWidget*>(1);
  QTimer::singleShot(0, &modale, [&] {
    shell::afficherRubrique(d.chemin("aide"), 12);
    parent = shell::fenetreAide()->parentWidget();
    modale.reject();
  });
  modale.exec();
  EXPECT_EQ(parent, &modale);  // its child window: above it and not blocked by it
  ASSERT_NE(shell::fenetreAide(), nullptr);
  EXPECT_EQ(shell::fenetreAide()->parentWidget(), nullptr);
  EXPECT_TRUE(shell::fenetreAide()->isVisible());
  EXPECT_TRUE(shell::fenetreAide()->isWindow());
  shell::fenetreAide()->close();
}
