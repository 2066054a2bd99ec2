// Every cell whose window refuses a character by a message from its key
// handler, typed into as the user types: the message in a real box, then the
// window active again, and the typing goes on after what was typed before.
#include <QPointer>
#include <QTest>

#include "platform/grille/grille.h"
#include "saisonouverte.h"

namespace {

// A key as the keyboard sends it: its text, an emoji's two code units included.
void frapper(const QString& texte) {
  QWidget* cible = QApplication::focusWidget();
  ASSERT_NE(cible, nullptr);
  const QChar c = texte[0];
  QKeyEvent appui(QEvent::KeyPress, c.isLetter() ? int(c.toUpper().unicode()) : c.isDigit() ? int(c.unicode()) : 0,
                  Qt::NoModifier, texte);
  QApplication::sendEvent(cible, &appui);
}

}  // namespace

TEST_F(FenetresSurSaison, UnCaractereRefuseParUneBoiteNePerdPasLaSaisie) {
  struct CasCaractere {
    const char* quoi;
    const char* fenetre;
    const char* grille;
    int col, row;
    QString avant, refuse, apres;
    QString message;  // the start of the box's text
    QString attendu;  // the cell's text after Enter
  };
  const QString feuille = "\" ne peut pas être enregistré dans la feuille de match.";
  const CasCaractere cas[] = {
      {"feuille de match, un nom", "equi", "ge0", 2, 5, "abc", "Ω", "def", "Le caractère \"Ω" + feuille, "abcdef"},
      {"feuille de match, un émoji", "equi", "ge0", 2, 6, "abc", "😀", "def", "Le caractère \"😀" + feuille, "abcdef"},
      {"journée, des buts", "jx", "g1", 2, 1, "1", "x", "2", "Tapez un chiffre de 0 à 9", "12"},
  };
  for (const CasCaractere& k : cas) {
    SCOPED_TRACE(k.quoi);
    saisonouverte();
    QPointer<QWidget> w = montrer(QString::fromLatin1(k.fenetre));
    ASSERT_TRUE(w);
    Grille* g = w->findChild<Grille*>(QString::fromLatin1(k.grille));
    ASSERT_NE(g, nullptr);
    RepondeurScripte r;
    r.boitereelle(k.message, [](QDialog& b) { QTest::mouseClick(boutonboite(b, "OK"), Qt::LeftButton); });
    g->SetActiveCell(k.col, k.row);
    g->vue()->setFocus();
    for (QChar c : k.avant) frapper(c);
    frapper(k.refuse);
    // The window manager gives the window back the keyboard once the box is gone.
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    QCoreApplication::processEvents();
    EXPECT_EQ(r.vues.size(), 1u);
    EXPECT_TRUE(g->EditMode());
    for (QChar c : k.apres) frapper(c);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(g->GetText(k.col, k.row), k.attendu);
    {
      RepondeurQuiDecline muet;  // the day or the sheet left unsaved
      dechargertout();
    }
  }
}
