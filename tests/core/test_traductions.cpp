// Qt's own dialogs in French once the translation is loaded (the test main loads it, as main does).
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <gtest/gtest.h>

#include "core/traductions.h"

namespace {

// Drops the & that marks the shortcut letter; a missing button gives a text, so the comparison
// fails instead of a null pointer being read.
QString textebouton(const QFileDialog& f, QDialogButtonBox::StandardButton b) {
  const auto* boite = f.findChild<QDialogButtonBox*>();
  const QPushButton* p = boite ? boite->button(b) : nullptr;
  return p ? p->text().remove(QLatin1Char('&')) : QStringLiteral("(absent)");
}

TEST(Traductions, LesDialoguesDeFichiersParlentFrancais) {
  ASSERT_TRUE(chargertraductions());
  for (const auto& [mode, bouton, texte] :
       {std::tuple{QFileDialog::AcceptSave, QDialogButtonBox::Save, "Enregistrer"},
        std::tuple{QFileDialog::AcceptOpen, QDialogButtonBox::Open, "Ouvrir"}}) {
    SCOPED_TRACE(texte);
    QFileDialog f;
    // A native dialog has no Qt button box for findChild to find.
    f.setOption(QFileDialog::DontUseNativeDialog);
    // The mode decides whether the box holds Save or Open, so it comes before the lookup.
    f.setAcceptMode(mode);
    EXPECT_EQ(textebouton(f, bouton), texte);
    EXPECT_EQ(textebouton(f, QDialogButtonBox::Cancel), "Annuler");
  }
}

}  // namespace
