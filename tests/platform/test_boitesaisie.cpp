// The input box itself with a check: Enter runs the check as OK does, a refused
// answer keeps the box open, and Cancel still gives an empty answer.
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/ui/dialogues.h"
#include "support/repondeur.h"

TEST(BoiteSaisie, EntreeVerifieEtAnnulerRendUneReponseVide) {
  int verifications = 0;
  const ui::Verification sansx = [&](const QString& t) -> std::optional<ui::Refus> {
    ++verifications;
    if (!t.contains('x')) return std::nullopt;
    ui::Refus r;
    r.message = QStringLiteral("Pas de x.");
    r.curseur = int(t.indexOf('x')) + 1;
    return r;
  };
  RepondeurScripte r;
  r.saisiereelle(QStringLiteral("Tapez"), [](QDialog& b) {
    auto* l = b.findChild<QLineEdit*>(QStringLiteral("saisie"));
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->selectedText(), "défaut");  // the default, selected: typing replaces it
    QTest::keyClicks(l, QStringLiteral("axb"));
    QTest::keyClick(l, Qt::Key_Return);
    ASSERT_TRUE(b.isVisible());
    EXPECT_EQ(l->text(), "axb");
    EXPECT_EQ(l->cursorPosition(), 2);  // after the refused character
    QTest::mouseClick(boutonboite(b, QStringLiteral("Annuler")), Qt::LeftButton);
  });
  r.message(QStringLiteral("Pas de x."));
  EXPECT_EQ(ui::inputbox(QStringLiteral("Tapez"), QStringLiteral("Essai"), QStringLiteral("défaut"), sansx), QString());
  EXPECT_EQ(verifications, 1);
  EXPECT_EQ(r.vues.back().titre, "Essai");  // the refusal under the box's title
}
