// A command run while a cell is still being typed in acts on that cell, its row
// or its block, whatever Enter would do there: each window opened by name, the
// direction of Enter fixed for the case so that Enter's move would have shown.
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "platform/grille/grille.h"
#include "tests/app/saisonouverte.h"

namespace {

// What each row of column `col` shows, "|" between the rows.
std::string colonne(const Grille& g, int col) {
  QStringList t;
  for (int r = 1; r <= g.MaxRows(); ++r) t << g.GetText(col, r).trimmed();
  return t.join('|').toStdString();
}

std::string texte(const Grille& g, int col, int row) { return g.GetText(col, row).trimmed().toStdString(); }

// The same, for the rows shown only.
std::string visibles(Grille& g, int col) {
  QStringList t;
  for (int r = 1; r <= g.MaxRows(); ++r) {
    g.setRow(r);
    if (!g.RowHidden()) t << g.GetText(col, r).trimmed();
  }
  return t.join('|').toStdString();
}

// Rows 1 to n, and no more, marked "L1".."Ln" in column `col`.
void marquer(Grille& g, int col, int n) {
  g.setMaxRows(n);
  for (int r = 1; r <= n; ++r) g.SetText(col, r, QStringLiteral("L%1").arg(r));
}

struct Cas {
  const char* quoi;
  const char* fenetre;
  const char* grille;
  int entree;  // the grid's Enter action for the case: where Enter would have gone
  int col, row;
  const char* tape;
  std::array<int, 4> bloc;  // col, row, col2, row2 selected around the cell; zeros for none
  std::function<void(QWidget*, Grille&)> preparer;
  std::function<void(QWidget*, RepondeurScripte&)> commande;
  std::function<void(QWidget*, Grille&)> verifier;
};

template <class F>
F* fen(QWidget* w) {
  return static_cast<F*>(w);
}

}  // namespace

#include "championships/datrenc.h"
#include "club/othermatches/amical.h"
#include "club/results/syntclub.h"
#include "club/sheet/leclub.h"
#include "matchdays/jx.h"
#include "matchsheets/absent.h"
#include "scorers/bcontr.h"
#include "players/jox.h"
#include "scorers/butj.h"
#include "training/entrain.h"

namespace {

// Rows 1 to n of column `col` hold `textes`, in order.
void ecrire(Grille& g, int col, const QStringList& textes) {
  g.setMaxRows(int(textes.size()));
  for (int r = 1; r <= textes.size(); ++r) g.SetText(col, r, textes[r - 1]);
}

// The editor still open on the grid, with the text it keeps; then given up with Esc.
void editeurgarde(Grille& g, const char* attendu) {
  ASSERT_TRUE(g.EditMode());
  auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->text().toStdString(), attendu);
  QTest::keyClick(e, Qt::Key_Escape);
  EXPECT_FALSE(g.EditMode());
}

// What was typed, replaced in the editor as a paste would: no key of it met the window.
void coller(const QString& texte) { qobject_cast<QLineEdit*>(QApplication::focusWidget())->setText(texte); }

const QString avertissementbuteurs = QStringLiteral("Attention, les buteurs éventuels de ce match");

std::vector<Cas> cas() {
  return {
      {"amical Supprimer, colonne du milieu", "amical", "g1", 2, 2, 2, "x", {},
       [](QWidget*, Grille& g) { marquer(g, 7, 3); },
       [](QWidget* w, RepondeurScripte& r) {
         r.message(avertissementbuteurs, ui::reponse::OK);
         fen<amical>(w)->bouton(12)->trigger();
       },
       [](QWidget*, Grille& g) { EXPECT_EQ(colonne(g, 7), "L1|L3"); }},
      {"amical Supprimer, dernière colonne", "amical", "g1", 5, 7, 2, "x", {},
       [](QWidget*, Grille& g) { marquer(g, 2, 3); },
       [](QWidget* w, RepondeurScripte& r) {
         r.message(avertissementbuteurs, ui::reponse::OK);
         fen<amical>(w)->bouton(12)->trigger();
       },
       [](QWidget*, Grille& g) { EXPECT_EQ(colonne(g, 2), "L1|L3"); }},
      {"amical Insérer, colonne du milieu", "amical", "g1", 2, 2, 2, "x", {},
       [](QWidget*, Grille& g) { marquer(g, 7, 3); },
       [](QWidget* w, RepondeurScripte&) { fen<amical>(w)->bouton(14)->trigger(); },
       [](QWidget*, Grille& g) {
         EXPECT_EQ(colonne(g, 7), "L1||L2|L3");
         EXPECT_EQ(texte(g, 2, 3), "x");
       }},
      {"amical Insérer, dernière colonne", "amical", "g1", 5, 7, 2, "x", {},
       [](QWidget*, Grille& g) { marquer(g, 2, 3); },
       [](QWidget* w, RepondeurScripte&) { fen<amical>(w)->bouton(14)->trigger(); },
       [](QWidget*, Grille& g) {
         EXPECT_EQ(colonne(g, 2), "L1||L2|L3");
         EXPECT_EQ(texte(g, 7, 3), "x");
       }},
      {"entrain: supprimer la ligne", "entrain", "g1", 2, 1, 2, "x", {},
       [](QWidget*, Grille& g) { marquer(g, 1, 3); },
       [](QWidget* w, RepondeurScripte&) { fen<entrain>(w)->m2_Click(4); },
       [](QWidget*, Grille& g) { EXPECT_EQ(colonne(g, 1), "L1|L3"); }},
      {"entrain: supprimer les lignes d'un bloc", "entrain", "g1", 2, 1, 2, "x", {1, 2, 1, 3},
       [](QWidget*, Grille& g) { marquer(g, 1, 4); },
       [](QWidget* w, RepondeurScripte&) { fen<entrain>(w)->m2_Click(4); },
       [](QWidget*, Grille& g) { EXPECT_EQ(colonne(g, 1), "L1|L4"); }},
      {"entrain: insérer une ligne", "entrain", "g1", 2, 1, 2, "x", {},
       [](QWidget*, Grille& g) { marquer(g, 1, 3); },
       [](QWidget* w, RepondeurScripte&) { fen<entrain>(w)->m2_Click(3); },
       [](QWidget*, Grille& g) { EXPECT_EQ(colonne(g, 1), "L1||x|L3"); }},
      {"bcontr: couper, dernière colonne", "bcontr", "g1", 5, 9, 2, "x", {},
       [](QWidget*, Grille& g) { marquer(g, 9, 3); },
       [](QWidget* w, RepondeurScripte&) { fen<bcontr>(w)->commande(5); },
       [](QWidget*, Grille& g) { EXPECT_EQ(colonne(g, 9), "L1|L3"); }},
      {"bcontr: insérer, dernière colonne", "bcontr", "g1", 5, 9, 2, "x", {},
       [](QWidget*, Grille& g) { marquer(g, 9, 3); },
       [](QWidget* w, RepondeurScripte&) { fen<bcontr>(w)->commande(7); },
       [](QWidget*, Grille& g) { EXPECT_EQ(colonne(g, 9), "L1||x|L3"); }},
      {"bcontr: filtrer, dernière colonne", "bcontr", "g1", 5, 9, 2, "L1", {},
       [](QWidget*, Grille& g) { marquer(g, 9, 3); },
       [](QWidget* w, RepondeurScripte& r) {
         r.message(QStringLiteral("Des modifications ont été effectuées."), ui::reponse::Non);
         fen<bcontr>(w)->commande(11);
       },
       [](QWidget*, Grille& g) { EXPECT_EQ(visibles(g, 9), "L1|L1"); }},
      {"jx: le pavé après un score à domicile", "jx", "g1", 5, 2, 1, "2", {},
       [](QWidget*, Grille&) {},
       [](QWidget* w, RepondeurScripte&) { fen<jx>(w)->scor_MouseUp(4); },
       [](QWidget*, Grille& g) {
         EXPECT_EQ(texte(g, 2, 1), "4");
         EXPECT_EQ(texte(g, 3, 1), "1");
       }},
      {"jx: le pavé après un score à l'extérieur", "jx", "g1", 5, 3, 1, "2", {},
       [](QWidget*, Grille&) {},
       [](QWidget* w, RepondeurScripte&) { fen<jx>(w)->scor_MouseUp(4); },
       [](QWidget*, Grille& g) {
         EXPECT_EQ(texte(g, 3, 1), "4");
         EXPECT_EQ(texte(g, 2, 2), "0");
       }},
      {"absent: filtrer", "absent", "g1", 2, 1, 2, "L1", {},
       [](QWidget*, Grille& g) { marquer(g, 1, 3); },
       [](QWidget* w, RepondeurScripte&) { fen<absent>(w)->commande(7); },
       [](QWidget*, Grille& g) { EXPECT_EQ(visibles(g, 1), "L1|L1"); }},
      {"leclub: filtrer le palmarès", "leclub", "g1_2", 2, 1, 2, "L1", {},
       [](QWidget* w, Grille& g) {
         fen<leclub>(w)->choisirzone(2);
         marquer(g, 1, 3);
       },
       [](QWidget* w, RepondeurScripte&) { fen<leclub>(w)->commande(10); },
       [](QWidget*, Grille& g) { EXPECT_EQ(visibles(g, 1), "L1|L1"); }},
      {"un tri de bloc (syntclub)", "Syntclub", "g2", 2, 4, 1, "9", {4, 1, 4, 3},
       [](QWidget*, Grille& g) {
         ecrire(g, 4, {"3", "2", "1", "0"});
         G().senstrigrille = 2;  // the next block sort goes up
       },
       [](QWidget* w, RepondeurScripte&) { fen<Syntclub>(w)->bar1_ButtonClick(5); },
       [](QWidget*, Grille& g) { EXPECT_EQ(colonne(g, 4), "1|2|9|0"); }},
      {"un tri de bloc à l'enregistrement (leclub)", "leclub", "g1_2", 2, 1, 1, "Z", {1, 1, 1, 3},
       [](QWidget* w, Grille& g) {
         fen<leclub>(w)->choisirzone(2);
         ecrire(g, 1, {"C", "B", "A", "0"});
         G().senstrigrille = 2;
       },
       [](QWidget* w, RepondeurScripte&) { fen<leclub>(w)->puter(); },
       [](QWidget*, Grille& g) { EXPECT_EQ(colonne(g, 1), "A|B|Z|0"); }},
      {"un tri de bloc à l'enregistrement (absent)", "absent", "g1", 2, 1, 1, "Z", {1, 1, 1, 3},
       [](QWidget*, Grille& g) {
         ecrire(g, 1, {"C", "B", "A", "0"});
         G().senstrigrille = 2;
       },
       [](QWidget* w, RepondeurScripte&) { fen<absent>(w)->enregistrer(); },
       [](QWidget*, Grille& g) { EXPECT_EQ(colonne(g, 1), "A|B|Z|0"); }},
      {"enregistrer depuis la dernière ligne n'en ajoute pas (amical)", "amical", "g1", 2, 7, 3, "x", {},
       [](QWidget*, Grille& g) { marquer(g, 2, 3); },
       [](QWidget* w, RepondeurScripte&) { fen<amical>(w)->bouton(1)->trigger(); },
       [](QWidget*, Grille& g) {
         EXPECT_EQ(g.MaxRows(), 3);
         EXPECT_EQ(texte(g, 7, 3), "x");
       }},
      {"une commande laisse le clavier dans la liste des joueurs (jox)", "jox", "g3", 0, 1, 2, "x", {},
       [](QWidget*, Grille&) {},
       [](QWidget* w, RepondeurScripte&) {
         fen<jox>(w)->commande(2);
         QCoreApplication::processEvents();  // a move of the focus posted by Enter would run now
       },
       [](QWidget*, Grille& g) {
         EXPECT_TRUE(g.vue()->hasFocus());
         EXPECT_EQ(g.ActiveRow(), 2);
         EXPECT_EQ(texte(g, 1, 2), "X");
       }},
      {"butj: insérer, sans « Néant » où le curseur n'est pas allé", "butj", "g1", 4, 2, 1, "5", {},
       [](QWidget*, Grille&) {},
       [](QWidget* w, RepondeurScripte&) { fen<butj>(w)->commande(7); },
       [](QWidget*, Grille& g) {
         EXPECT_EQ(texte(g, 2, 2), "5");
         EXPECT_EQ(texte(g, 3, 2), "");
         EXPECT_EQ(texte(g, 2, 1), "");
       }},
      {"refusé par la règle de la fenêtre (amical)", "amical", "g1", 5, 7, 2, "x", {},
       [](QWidget*, Grille& g) { marquer(g, 2, 3); },
       [](QWidget* w, RepondeurScripte& r) {
         coller(QStringLiteral("\u0100x"));
         r.message(QStringLiteral("que les fichiers ne savent pas enregistrer"));
         fen<amical>(w)->bouton(14)->trigger();
       },
       [](QWidget*, Grille& g) {
         EXPECT_EQ(colonne(g, 2), "L1|L2|L3");  // nothing inserted
         EXPECT_EQ(texte(g, 7, 2), "");
         editeurgarde(g, "\u0100x");
       }},
      {"refusé par KeyPress (jx)", "jx", "g1", 5, 3, 1, "3", {},
       [](QWidget*, Grille&) {},
       [](QWidget* w, RepondeurScripte& r) {
         coller(QStringLiteral("3x"));
         r.message(QStringLiteral("Tapez un chiffre de 0 à 9"));
         fen<jx>(w)->scor_MouseUp(4);
       },
       [](QWidget*, Grille& g) {
         EXPECT_EQ(texte(g, 3, 1), "1");  // as the file holds it: no digit of the keypad
         EXPECT_EQ(texte(g, 2, 2), "0");
         editeurgarde(g, "3x");
       }},
  };
}

}  // namespace

TEST_F(FenetresSurSaison, UneCommandeAgitSurLaCelluleEnCoursDeSaisie) {
  for (const Cas& c : cas()) {
    SCOPED_TRACE(c.quoi);
    saisonouverte();
    QPointer<QWidget> w;
    {
      RepondeurQuiDecline muet;  // what the opening asks is not the case's
      w = fenetres::afficher(c.fenetre);
    }
    ASSERT_TRUE(w);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    Grille* g = w->findChild<Grille*>(c.grille);
    ASSERT_NE(g, nullptr);
    c.preparer(w, *g);
    g->setEditEnterAction(c.entree);
    g->SetActiveCell(c.col, c.row);
    if (c.bloc[0]) g->SetSelection(c.bloc[0], c.bloc[1], c.bloc[2], c.bloc[3]);
    g->vue()->setFocus();
    for (QChar k : QString::fromUtf8(c.tape)) QTest::keyClick(QApplication::focusWidget(), k.toLatin1());
    if (!g->EditMode()) {
      ADD_FAILURE() << "no editor opened";
      RepondeurQuiDecline muet;
      dechargertout();
      continue;
    }
    {
      RepondeurScripte r;
      c.commande(w, r);
    }
    if (w) c.verifier(w, *g);
    RepondeurQuiDecline muet;
    dechargertout();
  }
}
