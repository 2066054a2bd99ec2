// A character refused in the middle of a text of the players' card or list,
// with its message in a real box: the typing goes on after it, and the file
// gets the whole text.
#include <QPlainTextEdit>

#include "jox_fixture.h"
#include "support/collage.h"

TEST_F(FenetreJox, UnCaractereRefuseNePerdPasLaSaisie) {
  fixtures::Championnat c = equipes();
  c.joueur("NICE", 1).nom = "DUPONT";
  jox* w = carte(c, 1);
  const QString horspage = "\" ne peut pas être enregistré dans le fichier des joueurs.";
  struct Cas {
    const char* quoi;
    int grille;  // 0 and 1: the card's panels; -1: the list
    int ligne;
    QString refuse, message;
    int offset, largeur;
    QByteArray attendu;
  };
  const Cas cas[] = {
      {"Téléphone", 0, 11, "Ω", "Le caractère \"Ω" + horspage, 964, 20, "abcdef"},
      {"Adresse I", 0, 7, "Ω", "Le caractère \"Ω" + horspage, 872, 32, "abcdef"},
      {"Zone libre", 0, 14, "Ω", "Le caractère \"Ω" + horspage, 720, 25, "abcdef"},
      {"Portable, un émoji", 0, 12, "😀", "Le caractère \"😀" + horspage, 984, 20, "abcdef"},
      {"Commentaire, sur plusieurs lignes", 1, 14, "Ω", "Le caractère \"Ω" + horspage, 120, 350, "abcdef"},
      {"un nom, un caractère hors du fichier", -1, 2, "Ω", "Le caractère \"Ω" + horspage, 0, 25, "Abcdef"},
      {"un nom, un accent", -1, 3, "é", "Vous avez tapé  \"é\"", 0, 25, "Abcdef"},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.quoi);
    RepondeurScripte r;
    r.boitereelle(k.message, [](QDialog& b) { QTest::mouseClick(boutonboite(b, "OK"), Qt::LeftButton); });
    if (k.grille >= 0) {
      int p = k.grille;
      w->affich(p);
    }
    Grille* g = k.grille >= 0 ? w->g2(k.grille) : w->g3();
    const int col = k.grille >= 0 ? 2 : 1;
    g->SetActiveCell(col, k.ligne);
    g->vue()->setFocus();
    for (QChar x : QString("abc")) frappe(x);
    QKeyEvent refus(QEvent::KeyPress, 0, Qt::NoModifier, k.refuse);  // an emoji is one key of two code units
    QApplication::sendEvent(QApplication::focusWidget(), &refus);
    // The window manager gives the window back the keyboard once the box is gone;
    // the window reads its list and card again then.
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    QCoreApplication::processEvents();
    EXPECT_EQ(r.vues.size(), 1u);
    EXPECT_TRUE(g->EditMode());
    for (QChar x : QString("def")) frappe(x);
    touche(Qt::Key_Return, k.grille == 1 ? Qt::ControlModifier : Qt::NoModifier);
    EXPECT_EQ(g->GetText(col, k.ligne), QString(k.attendu));
    if (k.grille < 0) touche(Qt::Key_Down);  // a name goes to the file when its line is left
    EXPECT_EQ(champ(k.grille < 0 ? k.ligne : 1, k.offset, k.largeur), texte(k.attendu.constData(), k.largeur));
  }
}


// A pasted name meets the list's rule as it enters: refused at its accent, the characters
// before it stay in the editor, the message once; the typing then goes on and goes in whole.
TEST_F(FenetreJox, UnNomColleEstJugeEnEntrant) {
  fixtures::Championnat c = equipes();
  c.joueur("NICE", 1).nom = "DUPONT";
  jox* w = carte(c, 1);
  RepondeurScripte r;
  r.boitereelle("Vous avez tapé  \"é\"", [](QDialog& b) { QTest::mouseClick(boutonboite(b, "OK"), Qt::LeftButton); });
  Grille* g = w->g3();
  g->SetActiveCell(1, 3);
  g->vue()->setFocus();
  for (QChar x : QString("abc")) frappe(x);
  QWidget* editeur = colleraucontrole(QStringLiteral("dé f"));
  ASSERT_NE(qobject_cast<QLineEdit*>(editeur), nullptr);
  w->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(w));
  QCoreApplication::processEvents();
  EXPECT_EQ(r.vues.size(), 1u);
  ASSERT_TRUE(g->EditMode());
  EXPECT_EQ(QApplication::focusWidget(), editeur);
  EXPECT_EQ(qobject_cast<QLineEdit*>(editeur)->text(), "abcd");
  for (QChar x : QString("ef")) frappe(x);
  touche(Qt::Key_Return);
  EXPECT_EQ(g->GetText(1, 3), "Abcdef");
  touche(Qt::Key_Down);  // a name goes to the file when its line is left
  EXPECT_EQ(champ(3, 0, 25), texte("Abcdef", 25));
}

// The comment, a cell of several lines: a pasted line break goes in as a new line (as a typed
// Enter, a line feed), an invisible or control character is left out, and the file gets the
// lines alone. The cell holds no more than the field's 350 characters, a line break one, so the
// cell and the file hold the same text.
TEST_F(FenetreJox, UnCommentaireColleNeGardeQueSesLignes) {
  fixtures::Championnat c = equipes();
  c.joueur("NICE", 1).nom = "DUPONT";
  jox* w = carte(c, 1);
  struct Cas {
    const char* quoi;
    QString colle;
    QByteArray attendu;
  };
  const Cas cas[] = {
      {"une cellule de tableur", "2\n1\n", "2\n1\n"},
      {"CR LF, un seul saut", "a\r\nb", "a\nb"},
      {"séparateurs de ligne et de paragraphe", QStringLiteral("b\u2028c\u2029d"), "b\nc\nd"},
      {"invisibles et contrôles", QStringLiteral("\uFEFFb\u200Bc\u00AD\u0001\td"), "bcd"},
      {"400 caractères", QString(399, QLatin1Char('y')), QByteArray(349, 'y')},
      {"des lignes au-delà de la longueur", QStringLiteral("abc\n").repeated(100), QByteArray("abc\n").repeated(88).left(349)},
  };
  int p = 1;
  w->affich(p);
  Grille* g = w->g2(1);
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.quoi);
    g->SetActiveCell(2, 14);
    g->vue()->setFocus();
    frappe('x');
    ASSERT_NE(qobject_cast<QPlainTextEdit*>(QApplication::focusWidget()), nullptr);
    colleraucontrole(k.colle);
    touche(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_FALSE(g->EditMode());
    EXPECT_EQ(g->GetText(2, 14), "x" + QString::fromLatin1(k.attendu));
    EXPECT_EQ(champ(1, 120, 350), "x" + k.attendu.leftJustified(349, ' '));
  }
}

// A name pasted into the list with no editor open (Ctrl+V on its line): what does not print
// is left out, a no-break space is a blank; the file holds what the list shows.
TEST_F(FenetreJox, UnNomCollePasseCeQuiSImprime) {
  fixtures::Championnat c = equipes();
  c.joueur("NICE", 1).nom = "DUPONT";
  jox* w = carte(c, 1);
  const struct {
    const char* quoi;
    QString colle;
    QByteArray attendu;
  } cas[] = {
      {"un contrôle et DEL", "Du\u0001po\u007Fnt", "Dupont"},
      {"un trait d'union conditionnel", "Le\u00ADroy", "Leroy"},
      {"un « Martin » de page web", "\u200BMartin\uFEFF", "Martin"},
      {"une espace insécable", "Saint\u00A0Jean", "Saint Jean"},
  };
  int ligne = 1;
  for (const auto& k : cas) {
    SCOPED_TRACE(k.quoi);
    RepondeurScripte r;
    Grille* g = w->g3();
    QApplication::clipboard()->setText(k.colle);
    g->SetActiveCell(1, ++ligne);
    g->vue()->setFocus();
    QTest::keyClick(g->vue(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_FALSE(g->EditMode());
    EXPECT_EQ(g->GetText(1, ligne), QString::fromLatin1(k.attendu));
    touche(Qt::Key_Down);  // a name goes to the file when its line is left
    EXPECT_EQ(champ(ligne, 0, 25), texte(k.attendu.constData(), 25));
  }
}

// Names pasted on several lines of the list, with no editor open: the selected line's waits
// for the line to be left, the others go to the file at once; each line gets its capital, and
// the list read again from the file shows all three.
TEST_F(FenetreJox, UnCollageSurPlusieursLignesVaAuFichier) {
  fixtures::Championnat c = equipes();
  c.joueur("NICE", 1).nom = "DUPONT";
  jox* w = carte(c, 1);
  RepondeurScripte r;
  Grille* g = w->g3();
  QApplication::clipboard()->setText("andre\r\nbruno\r\ncyril\r\n");
  g->SetActiveCell(1, 2);
  g->vue()->setFocus();
  QTest::keyClick(g->vue(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_FALSE(g->EditMode());
  touche(Qt::Key_Down);  // line 2 left
  const char* noms[] = {"Andre", "Bruno", "Cyril"};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(g->GetText(1, k + 2), noms[k]);
    EXPECT_EQ(champ(k + 2, 0, 25), texte(noms[k], 25));
  }
  w->ecri();
  for (int k = 0; k < 3; ++k) EXPECT_EQ(g->GetText(1, k + 2), noms[k]);
  EXPECT_EQ(g->GetText(1, 0), "Joueurs  (4)");
}

// An accent the list's keys refuse is refused pasted too, with their message under their
// title, in the words of a paste; one the name held already stays when the name is edited,
// as it does under the keys.
TEST_F(FenetreJox, UnAccentCollePasseLaRegleDesTouches) {
  fixtures::Championnat c = equipes();
  c.joueur("NICE", 1).nom = "DUPONT";
  c.joueur("NICE", 3).nom = "H\u00E9l\u00E8ne";
  jox* w = carte(c, 1);
  Grille* g = w->g3();
  {
    RepondeurScripte r;
    r.message("Vous avez collé  \"é\"\r\n\r\nN'inscrivez pas de caractère accentué");
    QApplication::clipboard()->setText("Céline");
    g->SetActiveCell(1, 2);
    g->vue()->setFocus();
    QTest::keyClick(g->vue(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_FALSE(r.reste());
    ASSERT_EQ(r.vues.size(), 1u);
    EXPECT_EQ(r.vues[0].titre, "Saisie des joueurs");
    EXPECT_EQ(g->GetText(1, 2), "");
  }
  RepondeurScripte r;
  g->SetActiveCell(1, 3);
  g->vue()->setFocus();
  g->setEditMode(true);
  ASSERT_TRUE(g->EditMode());
  touche(Qt::Key_End);
  frappe('s');
  touche(Qt::Key_Return);
  EXPECT_EQ(g->GetText(1, 3), "H\u00E9l\u00E8nes");
  touche(Qt::Key_Up);
  EXPECT_EQ(champ(2, 0, 25), QByteArray(25, '\0')) << "as never written";
  EXPECT_EQ(champ(3, 0, 25), QByteArray("H\xE9l\xE8nes").leftJustified(25, ' '));
}

// Lines pasted on the closed comment are its lines, up to its 350 characters, in the card and
// the file; pasted on the line above it, they go down the card a line each.
TEST_F(FenetreJox, DesLignesColleesSurLeCommentaireFerme) {
  fixtures::Championnat c = equipes();
  c.joueur("NICE", 1).nom = "DUPONT";
  jox* w = carte(c, 1);
  RepondeurScripte r;
  int p = 1;
  w->affich(p);
  Grille* g = w->g2(1);
  const QString cent = QString(99, QLatin1Char('a')) + "\r\n";
  const struct {
    const char* quoi;
    int ligne;
    QString colle;
    QString commentaire;
  } cas[] = {
      {"deux lignes", 14, "ligne un\r\nligne deux", "ligne un\nligne deux"},
      {"quatre lignes au-delà de 350", 14, cent.repeated(4), QString(99, 'a') + "\n" + QString(99, 'a') + "\n" +
                                                                QString(99, 'a') + "\n" + QString(50, 'a')},
      {"la ligne au-dessus", 13, "haut\nbas", "bas"},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.quoi);
    QApplication::clipboard()->setText(k.colle);
    g->SetActiveCell(2, k.ligne);
    g->vue()->setFocus();
    QTest::keyClick(g->vue(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_FALSE(g->EditMode());
    EXPECT_EQ(g->GetText(2, 14), k.commentaire);
    EXPECT_EQ(champ(1, 120, 350), k.commentaire.toLatin1().leftJustified(350, ' '));
  }
  EXPECT_EQ(g->GetText(2, 13), "haut");
}

// Tab on the card's last value keeps its edit open, text and caret: what is typed next goes on
// from there, in « Commentaire » and « Zone libre » alike; Shift+Tab on the first value the same.
TEST_F(FenetreJox, TabSurLaDerniereValeurGardeLaSaisie) {
  fixtures::Championnat c = equipes();
  c.joueur("NICE", 1).nom = "DUPONT";
  jox* w = carte(c, 1);
  RepondeurScripte r;
  const struct {
    const char* quoi;
    int volet, ligne;
    Qt::KeyboardModifiers maj;
    int offset, largeur;
  } cas[] = {
      {"Commentaire", 1, 14, Qt::NoModifier, 120, 350},
      {"Zone libre", 0, 14, Qt::NoModifier, 720, 25},
      {"Prénom, Maj+Tab", 0, 1, Qt::ShiftModifier, 25, 25},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.quoi);
    int p = k.volet;
    w->affich(p);
    Grille* g = w->g2(k.volet);
    g->SetActiveCell(2, k.ligne);
    g->vue()->setFocus();
    for (QChar x : QString("Bon")) frappe(x);
    touche(Qt::Key_Tab, k.maj);
    ASSERT_TRUE(g->EditMode());
    EXPECT_EQ(g->ActiveRow(), k.ligne);
    for (QChar x : QString(" gaucher")) frappe(x);
    touche(Qt::Key_Return, k.volet == 1 ? Qt::ControlModifier : Qt::NoModifier);
    EXPECT_EQ(g->GetText(2, k.ligne), "Bon gaucher");
    EXPECT_EQ(champ(1, k.offset, k.largeur), texte("Bon gaucher", k.largeur));
  }
}
