// What is typed in a cell stays where it was typed: a command ends the edit
// first, a text that came without its keys meets the rule its keys meet at
// every end of the edit, and a refused text stays in its editor.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/grille/grille.h"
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
