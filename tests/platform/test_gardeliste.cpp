// The guard of a list whose choice its window may refuse: put back on what
// the window shows, whether its handler, the window's own code or a blocked
// set left it there.
#include <QComboBox>
#include <QCoreApplication>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/ui/gardeliste.h"

TEST(GardeListe, UnChoixRefuseRevientSurCeQueLaFenetreMontre) {
  QComboBox liste;
  liste.addItems({"Lens", "Nice", "Metz", "Brest"});
  auto* garde = new GardeListe(&liste);
  bool refuser = false;
  int recus = 0;
  QObject::connect(garde, &GardeListe::choix, &liste, [&](int) {
    ++recus;
    if (refuser) garde->remettre();
  });
  const auto flechebas = [&] { QTest::keyClick(&liste, Qt::Key_Down); };

  refuser = true;
  flechebas();
  EXPECT_EQ(liste.currentText(), "Lens");
  refuser = false;
  flechebas();  // taken: Nice is shown
  refuser = true;
  flechebas();
  EXPECT_EQ(liste.currentText(), "Nice");
  // The window's own choice, once the event loop has run.
  liste.setCurrentIndex(2);
  QCoreApplication::processEvents();
  flechebas();
  EXPECT_EQ(liste.currentText(), "Metz");
  {
    const QSignalBlocker bloque(&liste);
    liste.setCurrentIndex(0);
  }
  flechebas();
  EXPECT_EQ(liste.currentText(), "Lens");
  // Set and told at once, as the program chooses for the user: back where it was.
  liste.setCurrentIndex(3);
  Q_EMIT liste.activated(3);
  EXPECT_EQ(liste.currentText(), "Lens");
  // The list rebuilt in another order: the choice found by its text.
  liste.clear();
  liste.addItems({"Brest", "Lens"});
  liste.setCurrentIndex(1);
  QCoreApplication::processEvents();
  liste.insertItem(0, "Angers");
  QTest::keyClick(&liste, Qt::Key_Up);
  EXPECT_EQ(liste.currentText(), "Lens");
  EXPECT_EQ(recus, 7);
}

TEST(GardeListe, UneVueDeListeChoisitALAppuiEtDitLeClicAuRelachement) {
  QListWidget vue;
  vue.addItems({"Dupont", "Martin", "Roux"});
  vue.resize(200, 120);
  vue.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&vue));
  auto* garde = new GardeListe(&vue);
  vue.setCurrentRow(0);
  QCoreApplication::processEvents();
  std::vector<int> recus;
  QObject::connect(garde, &GardeListe::choix, &vue, [&](int rang) {
    recus.push_back(rang);
    garde->remettre();
  });
  QTest::mouseClick(vue.viewport(), Qt::LeftButton, {}, vue.visualItemRect(vue.item(2)).center());
  EXPECT_EQ(recus, std::vector<int>{2});
  EXPECT_EQ(vue.currentRow(), 0);
  EXPECT_TRUE(vue.item(0)->isSelected());
  EXPECT_FALSE(vue.item(2)->isSelected());
}
