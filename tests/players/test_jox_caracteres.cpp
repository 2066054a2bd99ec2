// A character the players' file cannot hold, typed in the middle of a text:
// refused with its message from a real box, and the typing goes on after it.
#include <QLineEdit>
#include <QPushButton>

#include "jox_fixture.h"

TEST_F(FenetreJox, UnCaractereRefuseNePerdPasLaSaisie) {
  fixtures::Championnat c = equipes();
  c.joueur("NICE", 1).nom = "DUPONT";
  jox* w = carte(c, 1);
  struct Cas {
    const char* quoi;
    int ligne, offset, largeur;
  };
  const Cas cas[] = {
      {"Téléphone", 11, 964, 20},
      {"Adresse I", 7, 872, 32},
      {"Zone libre", 14, 720, 25},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.quoi);
    RepondeurScripte r;
    r.boitereelle("Le caractère \"Ω\" ne peut pas être enregistré dans le fichier des joueurs.",
                  [](QDialog& b) { QTest::mouseClick(boutonboite(b, "OK"), Qt::LeftButton); });
    Grille* g = w->g2(0);
    g->SetActiveCell(2, k.ligne);
    g->vue()->setFocus();
    for (QChar x : QString("abcΩ")) frappe(x);
    // The window manager gives the window back the keyboard once the box is gone.
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    EXPECT_TRUE(g->EditMode());
    auto* editeur = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editeur, nullptr);
    EXPECT_EQ(editeur->text(), "abc");
    EXPECT_EQ(editeur->cursorPosition(), 3);
    for (QChar x : QString("def")) frappe(x);
    EXPECT_EQ(editeur->text(), "abcdef");
    touche(Qt::Key_Return);
    EXPECT_EQ(g->GetText(2, k.ligne), "abcdef");
    EXPECT_EQ(champ(1, k.offset, k.largeur), texte("abcdef", k.largeur));
    EXPECT_EQ(r.vues.size(), 1u);
  }
}
