// What is typed stays where it was typed, in each window opened by name: the
// Edition menu's commands act on the cell's typing, a text pasted by the
// cell editor's own paste meets the window's key rule however the edit ends,
// and a text refused once complete stays in its editor to be mended.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTableView>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "core/boutonimage.h"
#include "core/enregistrements.h"
#include "core/fichierscrees.h"
#include "matchdays/jx.h"
#include "matchsheets/equi.h"
#include "platform/grille/grille.h"
#include "squad/previ.h"
#include "standings/triclassg.h"
#include "support/collage.h"
#include "tests/app/planprevu.h"
#include "tests/app/saisonouverte.h"
#include "training/entrain.h"

namespace {

const QString omega = QString::fromUtf8("Ω");

std::string cellule(const Grille& g, int col, int row) { return g.GetText(col, row).trimmed().toStdString(); }
std::string pressepapier() { return QGuiApplication::clipboard()->text().trimmed().toStdString(); }

// An item of a window's menu by its text, as the user picks it.
void choisirmenu(QWidget* w, const char* menu, const char* texte) {
  auto* m = w->findChild<QMenu*>(QString::fromLatin1(menu));
  ASSERT_NE(m, nullptr) << menu;
  for (QAction* a : m->actions())
    if (a->text() == QString::fromUtf8(texte)) return a->trigger();
  ADD_FAILURE() << "no item " << texte;
}

// The text pasted by Ctrl+V into the editor, over what it holds if `remplacer`.
QLineEdit* collerdansediteur(const QString& texte, bool remplacer) {
  auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  if (!e) return nullptr;
  if (remplacer) e->selectAll();
  colleraucontrole(texte);
  return e;
}

void taperdans(Grille& g, int col, int row, const char* texte) {
  g.SetActiveCell(col, row);
  g.vue()->setFocus();
  for (const char* c = texte; *c; ++c) QTest::keyClick(QApplication::focusWidget(), *c);
}


const char* const refusbuts = "Tapez un chiffre de 0 à 9";

}  // namespace

TEST_F(FenetresSurSaison, LesCommandesDuMenuEditionAgissentSurLaSaisie) {
  struct Cas {
    const char* quoi;
    const char* fenetre;
    const char* grille;
    int col, row;
    const char* tape;  // typed, left in the editor
    std::function<void(Grille&)> preparer;
    std::function<void(QWidget*, RepondeurScripte&)> commande;
    std::function<void(Grille&)> verifier;
  };
  const Cas cas[] = {
      {"jx: copier", "jx", "g1", 2, 1, "8", [](Grille& g) { g.SetText(2, 1, "4"); },
       [](QWidget* w, RepondeurScripte&) { choisirmenu(w, "m1", "Copier la zone sélectionnée"); },
       [](Grille& g) {
         EXPECT_EQ(pressepapier(), "8");
         EXPECT_EQ(cellule(g, 2, 1), "8");
       }},
      {"jx: coller, la règle des scores sur ce qui est tapé", "jx", "g1", 2, 1, "8",
       [](Grille& g) {
         g.SetText(3, 1, "8");
         G().nulsadmis = 0;
         QGuiApplication::clipboard()->setText("3");
       },
       [](QWidget* w, RepondeurScripte& r) {
         r.message("les matchs nuls n'étaient pas autorisés");
         choisirmenu(w, "m1", "Coller la zone copiée");
       },
       [](Grille& g) { EXPECT_EQ(cellule(g, 2, 1), "3"); }},
      {"jx: effacer", "jx", "g1", 2, 1, "8", [](Grille&) {},
       [](QWidget* w, RepondeurScripte&) { choisirmenu(w, "m1", "&Effacer la zone sélectionnée"); },
       [](Grille& g) { EXPECT_EQ(cellule(g, 2, 1), ""); }},
      {"jx: permuter les scores", "jx", "g1", 2, 1, "8", [](Grille& g) { g.SetText(3, 1, "1"); },
       [](QWidget* w, RepondeurScripte&) { choisirmenu(w, "m22", "Permuter les &scores"); },
       [](Grille& g) {
         EXPECT_EQ(cellule(g, 2, 1), "1");
         EXPECT_EQ(cellule(g, 3, 1), "8");
       }},
      {"jx: un texte refusé, rien de fait", "jx", "g1", 1, 1, "Nice", [](Grille&) {},
       [](QWidget* w, RepondeurScripte& r) {
         collerdansediteur(QStringLiteral("\u03A9"), false);
         r.message("que les fichiers du championnat ne savent pas enregistrer");
         choisirmenu(w, "m1", "Copier la zone sélectionnée");
       },
       [](Grille& g) {
         EXPECT_EQ(pressepapier(), QStringLiteral("\u03A9").toStdString());  // as the editor's paste left it
         ASSERT_TRUE(g.EditMode()) << "the typing waits in its editor";
         EXPECT_EQ(qobject_cast<QLineEdit*>(QApplication::focusWidget())->text(), QStringLiteral("Nice\u03A9"));
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);  // given up
       }},
      {"equi: annuler", "equi", "ge0", 2, 5, "x", [](Grille&) {},
       [](QWidget* w, RepondeurScripte&) { static_cast<equi*>(w)->m_Click(2); },
       [](Grille& g) { EXPECT_NE(cellule(g, 2, 5), "x"); }},
      {"entrain: couper", "entrain", "g1", 1, 1, "x", [](Grille&) {},
       [](QWidget* w, RepondeurScripte&) { static_cast<entrain*>(w)->m2_Click(6); },
       [](Grille& g) {
         EXPECT_EQ(pressepapier(), "x");
         EXPECT_EQ(cellule(g, 1, 1), "");
       }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    saisonouverte();
    QPointer<QWidget> w = montrer(QString::fromLatin1(c.fenetre));
    ASSERT_TRUE(w);
    Grille* g = w->findChild<Grille*>(QString::fromLatin1(c.grille));
    ASSERT_NE(g, nullptr);
    c.preparer(*g);
    taperdans(*g, c.col, c.row, c.tape);
    ASSERT_TRUE(g->EditMode());
    {
      RepondeurScripte r;
      c.commande(w, r);
    }
    c.verifier(*g);
    EXPECT_FALSE(g->EditMode());
    RepondeurQuiDecline muet;
    dechargertout();
  }
}

// A text pasted into a cell's editor meets the window's key rule as it enters: a refused
// character is said once and leaves the editor open with what it held; a digit of the game
// systems goes in and moves on once, the rest of « 34 » left out; « Equipe suivie » marks the
// team once for « XXX » (and for « XX », where a second mark would take it off).
TEST_F(FenetresSurSaison, UnTexteColleRencontreLaRegleDeSesTouchesEnEntrant) {
  struct Cas {
    const char* quoi;
    const char* fenetre;
    int col, row;
    const char* colle;
    const char* message;  // nullptr: none
    std::function<void(QWidget*)> preparer;
    // What the grid shows after the paste; `avant`: the cell's text before it.
    std::function<void(Grille&, QLineEdit*, const std::string& avant)> verifier;
  };
  const auto refuse = [](Grille& g, QLineEdit* e, const std::string& avant) {
    ASSERT_TRUE(g.EditMode());
    EXPECT_EQ(QApplication::focusWidget(), e);
    EXPECT_EQ(e->text().trimmed().toStdString(), avant);
    EXPECT_FALSE(e->hasSelectedText());
    QTest::keyClick(e, Qt::Key_Escape);
    EXPECT_FALSE(g.EditMode());
  };
  const auto unchiffre = [](Grille& g, QLineEdit*, const std::string&) {
    EXPECT_EQ(cellule(g, 2, 1), "3");
    EXPECT_EQ(cellule(g, 3, 1), "");
    EXPECT_EQ(g.ActiveCol(), 3) << "one move, for the digit that went in";
    EXPECT_EQ(g.ActiveRow(), 1);
  };
  const auto marquee = [](Grille& g, QLineEdit* e, const std::string&) {
    EXPECT_TRUE(g.EditMode());
    QTest::keyClick(e, Qt::Key_Escape);
    for (int r = 1; r <= g.MaxRows(); ++r) EXPECT_EQ(cellule(g, 1, r), r == 2 ? "XXX" : "") << r;
  };
  const auto rien = [](QWidget*) {};
  // The line check writes the team's record of the divers file.
  const auto divers = [](QWidget*) {
    fichier(numero::divers).ouvrir(cheminCourant("FichDivers.BRL"), FichDiversRec::longueur);
    initfichdivers(0);
  };
  const Cas cas[] = {
      {"un score", "jx", 2, 1, "AS", refusbuts, rien, refuse},
      {"une case de mention", "previ", 4, 8, "a", "Seul la mention \"X\" est admise",
       [](QWidget* w) { nouveauplan(*static_cast<previ*>(w)); }, refuse},
      {"un système de jeu, une lettre", "sysjeu", 2, 1, "x", "Veuillez taper un chiffre entre 1 et 9.", rien, refuse},
      {"un système de jeu, « 3 »", "sysjeu", 2, 1, "3", nullptr, divers, unchiffre},
      {"un système de jeu, « 34 »", "sysjeu", 2, 1, "34", nullptr, divers, unchiffre},
      {"l'équipe suivie, « XXX »", "triclassg", 1, 2, "XXX", nullptr, rien, marquee},
      {"l'équipe suivie, « XX »", "triclassg", 1, 2, "XX", nullptr, rien, marquee},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    saisonouverte();
    QPointer<QWidget> w = montrer(QString::fromLatin1(c.fenetre));
    ASSERT_TRUE(w);
    {
      RepondeurQuiDecline muet;
      c.preparer(w);
    }
    Grille* g = w->findChild<Grille*>(QStringLiteral("g1"));
    ASSERT_NE(g, nullptr);
    const std::string avant = cellule(*g, c.col, c.row);
    g->SetActiveCell(c.col, c.row);
    g->vue()->setFocus();
    g->setEditMode(true);
    auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(e, nullptr);
    {
      RepondeurScripte r;
      if (c.message) r.message(QString::fromUtf8(c.message));
      collerdansediteur(QString::fromUtf8(c.colle), true);
      QCoreApplication::processEvents();
    }
    c.verifier(*g, e, avant);
    RepondeurQuiDecline muet;
    dechargertout();
  }
}

// « abc », a pasted « Ω », Enter, the box, Backspace, « def », Enter: one box, « abcdef » taken.
TEST_F(FenetresSurSaison, UnTexteRefuseEntierSeCorrigeDansSaCellule) {
  struct Cas {
    const char* fenetre;
    const char* grille;
    int col, row;
  };
  const Cas cas[] = {
      {"datrenc", "g1", 9, 3},  // the match's ground
      {"cal", "g1", 8, 2},      // a match's status
      {"jx", "g1", 1, 1},       // a team of the day
      {"listejo", "g1", 1, 1},  // a player of a list
      {"webb", "g1", 2, 2},     // a link's name
      {"cotis", "g10", 4, 1},   // an item of the fees
      {"entrain", "g1", 1, 1},  // a player of the session
      {"butj", "g1", 1, 2},     // a scorer
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.fenetre) + " " + c.grille);
    saisonouverte();
    QPointer<QWidget> w = montrer(QString::fromLatin1(c.fenetre));
    ASSERT_TRUE(w);
    Grille* g = w->findChild<Grille*>(QString::fromLatin1(c.grille));
    ASSERT_NE(g, nullptr);
    RepondeurQuiNote r;
    taperdans(*g, c.col, c.row, "abc");
    ASSERT_NE(collerdansediteur(omega, false), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(g->EditMode()) << "the text stays in its editor";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    for (char k : std::string("def")) QTest::keyClick(QApplication::focusWidget(), k);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QStringList refus;  // the refusals, whose text names the file
    for (const auto& v : r.vues)
      if (v.boite.texte.contains(QStringLiteral("enregistrer"))) refus << v.boite.texte;
    EXPECT_EQ(refus.size(), 1) << refus.join('\n').toStdString();
    EXPECT_FALSE(g->EditMode());
    EXPECT_EQ(g->GetText(c.col, c.row).trimmed().toLower(), "abcdef");
    dechargertout();
  }
}
