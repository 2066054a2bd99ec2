// Backspace and Esc as the user presses them in the grid windows: Backspace
// meets each window's key rule, which refuses it with its message or lets it
// delete; Esc in an open editor gives the typing up, the cell's value back.
// The training presence, which refuses Backspace, is cleared with Delete.
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <functional>

#include "matchsheets/equi.h"
#include "platform/grille/grille.h"
#include "support/saisiegrille.h"
#include "tests/app/planprevu.h"
#include "tests/app/saisonouverte.h"
#include "training/entrain.h"

namespace {

struct CasTouche {
  const char* quoi;
  const char* fenetre;
  const char* grille;
  int col, row;
  QString avant;     // the cell's value before the typing
  const char* tape;  // typed first, opening the editor; empty: the key meets the cell
  Qt::Key touche;
  QString message;   // the start of the box the key brings; empty for none
  QString attendu;   // the cell's text once what is still typed is stored
  std::function<void(QWidget*, Grille&)> preparer = {};
};

void plantouches(QWidget* w, Grille&) { nouveauplan(*static_cast<previ*>(w)); }
void testsdeseance(QWidget* w, Grille&) { static_cast<entrain*>(w)->ouvrtest(); }
void absencestouches(QWidget* w, Grille&) {
  RepondeurScripte r;
  r.message(QStringLiteral("Le fichier des absences n'existe pas."), ui::reponse::Oui);
  static_cast<equi*>(w)->ouvrirabsences();
}

const QString mentiontouches = QStringLiteral("Seul la mention \"X\" est admise dans cette cellule. (ou Clic droit de la souris)");
const QString presencetouches = QStringLiteral("Vous ne pouvez taper que A (Absent),  P (Présent) ou E (Absent Excusé)");
const QString plusmoinstouches = QStringLiteral("Tapez + ou - dans cette colonne svp. (Voir aide)");

std::vector<CasTouche> castouches() {
  return {
      // Backspace refused where the window's rule refuses every other key.
      {"systèmes de jeu", "sysjeu", "g1", 2, 1, "3", "", Qt::Key_Backspace,
       QStringLiteral("Veuillez taper un chiffre entre 1 et 9."), "3"},
      {"mention d'un joueur", "previ", "g1", 4, 8, "", "x", Qt::Key_Backspace, mentiontouches, "x", plantouches},
      // The "p" that opens the editor is the rule's "P" already.
      {"présence à l'entraînement", "entrain", "g1", 2, 1, "", "p", Qt::Key_Backspace, presencetouches, "P"},
      {"Suppr efface la présence", "entrain", "g1", 2, 1, "P", "", Qt::Key_Delete, "", ""},
      {"sens d'un test", "entrain", "g2", 5, 1, "", "+", Qt::Key_Backspace, plusmoinstouches, "+", testsdeseance},
      {"score du calendrier", "cal", "g1", 2, 2, "", "", Qt::Key_Backspace,
       QStringLiteral("Vous ne pouvez pas modifier ou saisir un texte si un score est déjà inscrit"), "2"},
      {"équipes suivies", "triclassg", "g1", 1, 3, "", "", Qt::Key_Backspace,
       QStringLiteral("Tapez \"XXX\" dans cette colonne. (ou click avec le bouton Droit de la souris)"), ""},
      {"absences", "equi", "g1", 1, 5, "", "", Qt::Key_Backspace,
       QStringLiteral("Pour inscrire un joueur, cliquez sur le bouton \"J\""), "", absencestouches},
      {"carrière sans fichier", "carriere", "g1_0", 2, 1, "", "", Qt::Key_Backspace,
       QStringLiteral("Sélectionnez un fichier dans la liste (ou créez un nouveau fichier)"), ""},
      // Backspace deletes where the rule lets it pass.
      {"score de la journée", "jx", "g1", 2, 1, "", "12", Qt::Key_Backspace, "", "1"},
      {"nom de la feuille de match", "equi", "ge0", 2, 5, "", "abc", Qt::Key_Backspace, "", "ab"},
      // Esc in an open editor: the value the cell held.
      {"Esc, mention d'un joueur", "previ", "g1", 4, 8, "", "x", Qt::Key_Escape, "", "", plantouches},
      {"Esc, sens d'un test", "entrain", "g2", 5, 1, "-", "+", Qt::Key_Escape, "", "-", testsdeseance},
      {"Esc, présence", "entrain", "g1", 2, 1, "E", "p", Qt::Key_Escape, "", "E"},
      {"Esc, score de la journée", "jx", "g1", 2, 1, "1", "3", Qt::Key_Escape, "", "1"},
      {"Esc, nom de la feuille de match", "equi", "ge0", 2, 5, "Durand", "abc", Qt::Key_Escape, "", "Durand"},
  };
}

}  // namespace

TEST_F(FenetresSurSaison, RetourArriereEtEchapSelonLaRegleDeChaqueGrille) {
  for (const CasTouche& c : castouches()) {
    SCOPED_TRACE(c.quoi);
    saisonouverte();
    QPointer<QWidget> w = montrer(QString::fromLatin1(c.fenetre));
    ASSERT_TRUE(w);
    Grille* g = w->findChild<Grille*>(QString::fromLatin1(c.grille));
    ASSERT_NE(g, nullptr);
    if (c.preparer) c.preparer(w, *g);
    if (!c.avant.isEmpty()) g->SetText(c.col, c.row, c.avant);
    g->SetActiveCell(c.col, c.row);
    g->vue()->setFocus();
    for (QChar k : QString::fromUtf8(c.tape)) QTest::keyClick(QApplication::focusWidget(), k.toLatin1());
    EXPECT_EQ(g->EditMode(), *c.tape != 0);
    {
      RepondeurScripte r;
      if (!c.message.isEmpty()) r.message(c.message);
      QTest::keyClick(QApplication::focusWidget(), c.touche);
      EXPECT_EQ(r.vues.size(), c.message.isEmpty() ? 0u : 1u);
    }
    if (c.touche == Qt::Key_Escape) {
      EXPECT_FALSE(g->EditMode());
    }
    // What is still typed stored as a click elsewhere stores it (Enter is a key some rules refuse).
    g->setEditMode(false);
    EXPECT_EQ(g->GetText(c.col, c.row).toStdString(), c.attendu.toStdString());
    RepondeurQuiDecline muet;
    dechargertout();
  }
}

namespace {

// A rule that only a key met before: the same text pasted on the closed cell is refused in the
// paste's message and the cell keeps its text; imported, it is counted and the cell emptied.
struct CasCollage {
  const char* quoi;
  const char* fenetre;
  const char* grille;
  int col, row;
  QString avant;   // the cell's text before
  QString texte;   // pasted whole; its first character typed
  QString message; // the rule's words, at the key and in the paste's message
  const char* titre;  // the keys' box; empty: a beep, no box (the text typed whole, then Enter)
  std::function<void(QWidget*, Grille&)> preparer = {};
  const char* titrecolle = "BRALO-II";  // the paste's message: the window's box where it gave one
};

std::vector<CasCollage> cascollage() {
  const QString chiffre = QStringLiteral("Vous avez tapé le chiffre 8\r\n\r\n6 joueurs par ligne au maximum");
  return {
      {"sens d'un test", "entrain", "g2", 5, 1, "+", "x", plusmoinstouches, "Tests", testsdeseance},
      {"systèmes de jeu, 8", "sysjeu", "g1", 2, 1, "3", "8", chiffre, "Système de jeu", {}, "Système de jeu"},
      {"systèmes de jeu, lettre", "sysjeu", "g1", 2, 1, "3", "a", QStringLiteral("Veuillez taper un chiffre entre 1 et 9."),
       "Système de jeu", {}, "Système de jeu"},
      {"mention d'un joueur", "previ", "g1", 4, 8, "X", "a", mentiontouches, "BRALO-II", plantouches},
      {"score du calendrier", "cal", "g1", 2, 2, "2", "R",
       QStringLiteral("Vous ne pouvez pas modifier ou saisir un texte si un score est déjà inscrit"), "Calendrier"},
      {"équipe suivie", "triclassg", "g1", 1, 3, "", "a",
       QStringLiteral("Tapez \"XXX\" dans cette colonne. (ou click avec le bouton Droit de la souris)"), "Paramètres"},
      {"heure d'un match", "datrenc", "g1", 8, 3, "15h30", "25h00",
       QStringLiteral("« 25h00 » n'est pas une heure.\r\n\r\nTapez une heure de 00h00 à 23h59."), ""},
  };
}

}  // namespace

TEST_F(FenetresSurSaison, UneRegleDesTouchesRefuseAussiLeCollage) {
  for (const CasCollage& c : cascollage())
    for (const int voie : {0, 1, 2}) {
      const bool colle = voie == 1;
      SCOPED_TRACE(std::string(c.quoi) + (voie == 0 ? " tapé" : colle ? " collé" : " importé"));
      saisonouverte();
      QPointer<QWidget> w = montrer(QString::fromLatin1(c.fenetre));
      ASSERT_TRUE(w);
      Grille* g = w->findChild<Grille*>(QString::fromLatin1(c.grille));
      ASSERT_NE(g, nullptr);
      if (c.preparer) c.preparer(w, *g);
      if (!c.avant.isEmpty()) g->SetText(c.col, c.row, c.avant);
      if (voie == 2) {
        // A workbook's cell: counted in the import's one message, the cell left as it was (an
        // import empties the grid's cells first).
        Grille::Refus refus;
        g->apporter(c.col, c.row, c.texte, nullptr, refus);
        EXPECT_EQ(refus.nombre, 1);
        EXPECT_TRUE(refus.motif.startsWith(c.message)) << refus.motif.toStdString();
        EXPECT_EQ(g->GetText(c.col, c.row), c.avant);
        RepondeurQuiDecline muet;
        dechargertout();
        continue;
      }
      {
        RepondeurScripte r;
        const bool bip = !colle && !*c.titre;
        if (!bip) r.message(c.message);
        if (colle || bip) {
          donneracellule(g, c.col, c.row, c.texte, colle);
        } else {
          g->SetActiveCell(c.col, c.row);
          g->vue()->setFocus();
          QTest::keyClick(QApplication::focusWidget(), c.texte.at(0).toLatin1());
        }
        EXPECT_EQ(r.vues.size(), bip ? 0u : 1u);
        if (!bip && !r.vues.empty()) {
          EXPECT_EQ(r.vues[0].titre, colle ? c.titrecolle : c.titre);
        }
      }
      EXPECT_FALSE(g->EditMode());
      EXPECT_EQ(g->GetText(c.col, c.row).toStdString(), c.avant.toStdString());
      RepondeurQuiDecline muet;
      dechargertout();
    }
}
