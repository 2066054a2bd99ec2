// A text pasted into a cell of a window keeps only what the cell can print: a
// line break or a tab ends it, an invisible or control character is left out,
// and the file the window writes holds the rest, no byte of it a control.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "core/journees.h"
#include "matchdays/jx.h"
#include "matchsheets/equi.h"
#include "platform/grille/grille.h"
#include "support/collage.h"
#include "tests/app/saisonouverte.h"

namespace {

QByteArray stocke(const QString& fichier, qint64 position, int largeur) {
  QFile f(cheminCourant(fichier));
  if (!f.open(QIODevice::ReadOnly)) return "(absent)";
  return f.readAll().mid(position, largeur);
}

}  // namespace

TEST_F(FenetresSurSaison, UnTexteColleNEnregistreQueSesCaracteresImprimables) {
  struct Cas {
    const char* quoi;
    const char* fenetre;
    const char* grille;
    int col, row;
    QString colle;
    QByteArray attendu;  // the field's bytes, blanks after the text
    const char* fichier;
    qint64 position;  // of the field in the file
    int largeur;
    std::function<void(QWidget*)> enregistrer;
  };
  const auto rien = [](QWidget*) {};
  const auto jxvalide = [](QWidget* w) { static_cast<jx*>(w)->valider(); };
  const auto equivalide = [](QWidget* w) { static_cast<equi*>(w)->m_Click(0); };
  // Day 1's first match, LENS - NICE 2-1, the first record of 175 bytes of its file: home goals
  // at 86 (3), away goals at 89 (3), ground at 96 (25), status at 146 (25). The match sheet of
  // day 3, its third record of 4573 bytes: 15 numbers, then the 15 players of 25 bytes.
  const Cas cas[] = {
      {"un score, une cellule de tableur", "jx", "g1", 3, 1, "2\n1", "2", "JOURN01.BRL", 89, 3, jxvalide},
      {"un score, une tabulation", "jx", "g1", 2, 1, "3\t", "3", "JOURN01.BRL", 86, 3, jxvalide},
      {"un score, un contrôle", "jx", "g1", 2, 1, QStringLiteral("1\u0001"), "1", "JOURN01.BRL", 86, 3, jxvalide},
      {"le lieu, deux lignes", "datrenc", "g1", 9, 3, "ab\ncd", "ab", "JOURN01.BRL", 96, 25, rien},
      {"le lieu, CR LF", "datrenc", "g1", 9, 3, "a\r\nb", "a", "JOURN01.BRL", 96, 25, rien},
      {"le lieu, un séparateur de ligne", "datrenc", "g1", 9, 3, QStringLiteral("b\u2028c"), "b", "JOURN01.BRL", 96, 25, rien},
      {"le lieu, une marque d'ordre", "datrenc", "g1", 9, 3, QStringLiteral("\uFEFFx"), "x", "JOURN01.BRL", 96, 25, rien},
      {"l'état, une liste", "datrenc", "g1", 1, 3, QStringLiteral("b\u200Bc"), "bc", "JOURN01.BRL", 146, 25, rien},
      {"le cinquième joueur de la feuille", "equi", "ge0", 2, 5, QStringLiteral("a\u00ADb\ncd"), "ab", "EQUIP01.BRL",
       2 * 4573 + 30 + 4 * 25, 25, equivalide},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    Grille* g = celluleactive(c.fenetre, c.grille, c.col, c.row);
    ASSERT_NE(g, nullptr);
    g->setEditMode(true);
    auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (auto* b = qobject_cast<QComboBox*>(QApplication::focusWidget())) e = b->lineEdit();
    ASSERT_NE(e, nullptr);
    e->selectAll();
    RepondeurQuiNote r;
    colleraucontrole(c.colle);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(g->EditMode());
    c.enregistrer(g->window());
    for (const auto& v : r.vues) ADD_FAILURE() << v.boite.texte.toStdString();
    EXPECT_EQ(stocke(QString::fromLatin1(c.fichier), c.position, c.largeur), c.attendu.leftJustified(c.largeur, ' '));
    dechargertout();
  }
}

// A score takes « f » as « F » (forfeit) and keeps its undo: Ctrl+Z gives the score before,
// and after a paste takes the paste alone away.
TEST_F(FenetresSurSaison, UnScoreGardeSonAnnulation) {
  ASSERT_NE(celluleactive("jx", "g1", 2, 1), nullptr);
  RepondeurQuiNote r;
  QTest::keyClick(QApplication::focusWidget(), 'f');
  auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->text(), "F");
  const auto annuler = [e] { QTest::sendKeyEvent(QTest::Click, e, Qt::Key_Z, QString(QChar(0x1A)), Qt::ControlModifier); };
  annuler();
  EXPECT_EQ(e->text().trimmed(), "2");
  QTest::keyClick(e, Qt::Key_End);
  colleraucontrole("1");
  EXPECT_EQ(e->text().trimmed(), "21");
  annuler();
  EXPECT_EQ(e->text().trimmed(), "2");
  for (const auto& v : r.vues) ADD_FAILURE() << v.boite.texte.toStdString();
  QTest::keyClick(e, Qt::Key_Escape);
}
