// A command run while a cell is still being typed in acts on that cell, its row
// or its block, whatever Enter would do there: each window opened by name, the
// direction of Enter fixed for the case so that Enter's move would have shown.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <array>
#include <functional>
#include <gtest/gtest.h>

#include "championships/datrenc.h"
#include "championshipstats/vutot.h"
#include "club/othermatches/amical.h"
#include "club/othermatches/horschampionnat.h"
#include "club/results/syntclub.h"
#include "club/sheet/leclub.h"
#include "clubadmin/callups/convoca.h"
#include "clubadmin/fees/cotis.h"
#include "clubadmin/pitches/gesterrain.h"
#include "core/boutonimage.h"
#include "core/journees.h"
#include "core/journrec.h"
#include "fixtures/championnat.h"
#include "matchdays/jx.h"
#include "matchsheets/absent.h"
#include "matchsheets/equi.h"
#include "platform/grille/fichiergrille.h"
#include "platform/grille/grille.h"
#include "players/carriere.h"
#include "players/jox.h"
#include "scorers/bcontr.h"
#include "scorers/butj.h"
#include "squad/eff.h"
#include "squad/previ.h"
#include "standings/fclass.h"
#include "teamstats/moyage.h"
#include "tests/app/planprevu.h"
#include "tests/app/saisonouverte.h"
#include "tests/clubadmin/journeesterrain_fixture.h"
#include "training/entrain.h"
#include "support/collage.h"
#include "support/flechebarre.h"

namespace {

// What each row of column `col` shows, "|" between the rows.
std::string colonne(const Grille& g, int col) {
  // Hidden rows count too, and an empty cell leaves nothing between its bars: "L1||L2|L3" is a
  // grid of four rows whose second is blank. The row count is therefore compared along with the
  // texts.
  QStringList t;
  for (int r = 1; r <= g.MaxRows(); ++r) t << g.GetText(col, r).trimmed();
  return t.join('|').toStdString();
}

// The text of one cell, trimmed.
std::string texte(const Grille& g, int col, int row) { return g.GetText(col, row).trimmed().toStdString(); }

// As colonne, for the rows shown only.
std::string visibles(Grille& g, int col) {
  // The current row is set before each RowHidden, which answers for that row. Example: L1 typed
  // over L2 in a column L1, L2, L3, then a filter on it, gives "L1|L1"; had the typing been lost,
  // only "L1" would show.
  QStringList t;
  for (int r = 1; r <= g.MaxRows(); ++r) {
    g.setRow(r);
    if (!g.RowHidden()) t << g.GetText(col, r).trimmed();
  }
  return t.join('|').toStdString();
}

// Rows 1 to n, and no more, marked "L1".."Ln" in column `col`.
void marquer(Grille& g, int col, int n) {
  // The row count is fixed first, so that a row removed or added by the command changes what
  // colonne returns.
  g.setMaxRows(n);
  for (int r = 1; r <= n; ++r) g.SetText(col, r, QStringLiteral("L%1").arg(r));
}

// One command tried while a cell is being typed in. The test calls avant, opens the window, calls
// preparer, types tape into the cell, then calls commande and verifier. The marks usually sit in
// another column than the typing, so that they tell which row the command took.
struct CasCommande {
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
  std::function<void()> avant = {};  // files the window opens on, written before it loads
};

// The cast is unchecked: F must be the class of the window that the case names in fenetre.
template <class F>
F* fen(QWidget* w) {
  return static_cast<F*>(w);
}

// Rows 1 to n of column `col` hold `textes`, in order.
void ecrire(Grille& g, int col, const QStringList& textes) {
  // Row r takes textes[r - 1], and the grid ends at the last text, so colonne gives back exactly
  // this list when nothing has changed.
  g.setMaxRows(int(textes.size()));
  for (int r = 1; r <= textes.size(); ++r) g.SetText(col, r, textes[r - 1]);
}

// The editor still open on the grid, with the text it keeps; then given up with Esc.
void editeurgarde(Grille& g, const char* attendu) {
  // Expects the focus to be in the editor still. Esc gives the refused text up at the end, so that
  // unloading the windows does not meet the same refusal again.
  ASSERT_TRUE(g.EditMode());
  auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->text().toStdString(), attendu);
  QTest::keyClick(e, Qt::Key_Escape);
  EXPECT_FALSE(g.EditMode());
}

// What was typed, replaced in the editor whole: only the checks of the whole text judge it.
void coller(const QString& texte) { qobject_cast<QLineEdit*>(QApplication::focusWidget())->setText(texte); }

// The row of a match in the dates grid, by its key ("01-02": day 1, match 2); 0 when none.
int ligne(const Grille& g, const char* cle) {
  // Column 11 holds the keys. Rows move when the grid is filtered or starts at another day, so the
  // cases look a match up again each time, and 0, which is no row of a match, doubles as the check
  // that it is no longer listed.
  for (int r = 1; r <= g.MaxRows(); ++r)
    if (g.GetText(11, r) == QLatin1String(cle)) return r;
  return 0;
}

// Match k of day `jour` as its file holds it.
JournRec rencontre(int jour, int k) {
  // Records follow one another without a header: with 175 bytes each, match 2 starts at byte 175.
  // If the file is missing or too short for the record, m comes back as constructed.
  JournRec m;
  QFile f(cheminCourant(nomFichierNumerote("JOURN", jour)));
  if (!f.open(QIODevice::ReadOnly) || !f.seek(qint64(k - 1) * JournRec::longueur)) return m;
  const QByteArray b = f.read(JournRec::longueur);
  if (b.size() == JournRec::longueur) m.lire(b.constData());
  return m;
}
// The field is padded with blanks in the file, so it is trimmed before it is compared.
std::string lieu(int jour, int k) { return rencontre(jour, k).lieu.trimmed().toStdString(); }

// One click on an arrow of a day bar, as the mouse gives it.
void cliquerbarre(BarreNavigation* b, QStyle::SubControl fleche) {
  // Press and release are both sent, since the bar repeats while its arrow is held. The check
  // afterwards makes sure that no repeat goes on, even when the press ended an edit or brought up
  // a box.
  appuyerbarre(b, fleche);
  relacherbarre(b, fleche);
  EXPECT_FALSE(b->repete());
}

// The call-up sheet saved by a case.
QString feuilleconvoc() { return G().dossiercommun + QStringLiteral("/Divers/Seniors.Cov"); }

// A blank career of `joueur` in the players' folder.
void carrierevide(const char* joueur) {
  // The 238 bytes start as zeros; bytes 0 to 24 and 55 to 229 then become blanks. Each replacement
  // has the length of what it replaces, so the record keeps its size and bytes 25 to 54 and 230 to
  // 237 stay zero.
  QDir().mkpath(G().dossiercommun + QStringLiteral("/Joueurs"));
  QFile f(G().dossiercommun + QStringLiteral("/Joueurs/") + QString::fromLatin1(joueur));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  QByteArray b(238, '\0');
  b.replace(0, 25, QByteArray(25, ' '));
  b.replace(55, 175, QByteArray(175, ' '));
  f.write(b);
}

// The whole sentence the match sheet shows for Ω, shared by the two cases that try to leave the
// sheet while such a text is in the editor.
const QString feuillerefus = QStringLiteral("Le caractère \"\u03A9\" ne peut pas être enregistré dans la feuille de match.");

const QString avertissementbuteurs = QStringLiteral("Attention, les buteurs éventuels de ce match");

// Building the list runs none of the lambdas. They read G() and the season's folders, which exist
// only once the test has opened a season for the case, so paths are worked out inside them and not
// here.
std::vector<CasCommande> cas() {
  return {
      {"amical Supprimer, colonne du milieu", "amical", "g1", 2, 2, 2, "x", {},
       [](QWidget*, Grille& g) { marquer(g, 7, 3); },
       [](QWidget* w, RepondeurScripte& r) {
         // The typing is in row 2, column 2, and the marks are in column 7. Deleting row 2 leaves
         // "L1|L3"; had Enter moved the cursor down first, L3 would have gone and "L1|L2" been
         // left.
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
         // The blank row comes in above the row being typed in, so L2 moves to row 3 and the x
         // goes with it: the text is in its cell before the rows shift.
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
      {"amical: les buteurs du match tapé", "amical", "g1", 2, 5, 2, "4", {},
       [](QWidget*, Grille& g) {
         // Each row carries its own number in columns 5 and 8, so the scorers' grid shows which
         // match was taken. With 4 typed in row 2 it must have four rows and a 2 in its column 3;
         // row 3 holds 3 in both columns.
         for (int r = 1; r <= 3; ++r) {
           g.SetText(5, r, QString::number(r));
           g.SetText(8, r, QString::number(r));
         }
         g.setMaxRows(3);
       },
       [](QWidget* w, RepondeurScripte&) { QTest::mouseClick(fen<amical>(w)->bt(0), Qt::LeftButton); },
       [](QWidget* w, Grille& g) {
         const Grille& b = *fen<amical>(w)->g2();
         EXPECT_EQ(texte(g, 5, 2), "4");
         EXPECT_EQ(b.MaxRows(), 4);
         EXPECT_EQ(texte(b, 3, 1), "2");
       }},
      {"enregistrer depuis la dernière ligne n'en ajoute pas (amical)", "amical", "g1", 2, 7, 3, "x", {},
       [](QWidget*, Grille& g) { marquer(g, 2, 3); },
       [](QWidget* w, RepondeurScripte&) { fen<amical>(w)->bouton(1)->trigger(); },
       [](QWidget*, Grille& g) {
         // The cursor is in the last row, where Enter could add one. The grid must keep its three
         // rows and the file its three matches, the third, at index 2, with the x just typed.
         EXPECT_EQ(g.MaxRows(), 3);
         EXPECT_EQ(texte(g, 7, 3), "x");
         const QVector<CoupesRec> m = horschampionnat::lirematchs(cheminCourant(horschampionnat::fichiercoupes(1)));
         ASSERT_EQ(m.size(), 3);
         EXPECT_EQ(m[2].adversaire.trimmed().toStdString(), "x");
       }},
      {"refusé par la règle de la fenêtre (amical)", "amical", "g1", 5, 7, 2, "x", {},
       [](QWidget*, Grille& g) { marquer(g, 2, 3); },
       [](QWidget* w, RepondeurScripte& r) {
         // The text is set whole, past the checks made key by key, so the refusal comes from the
         // window when the command ends the edit. The insertion must then not happen, and the
         // editor keeps the text.
         coller(QStringLiteral("\u0100x"));
         r.message(QStringLiteral("que les fichiers ne savent pas enregistrer"));
         fen<amical>(w)->bouton(14)->trigger();
       },
       [](QWidget*, Grille& g) {
         EXPECT_EQ(colonne(g, 2), "L1|L2|L3");  // nothing inserted
         EXPECT_EQ(texte(g, 7, 2), "");
         editeurgarde(g, "\u0100x");
       }},
      {"une fermeture refusée par la règle de la fenêtre (amical)", "amical", "g1", 5, 7, 2, "x", {},
       [](QWidget*, Grille& g) { marquer(g, 2, 3); },
       [](QWidget* w, RepondeurScripte& r) {
         coller(QStringLiteral("\u0100x"));
         r.message(QStringLiteral("que les fichiers ne savent pas enregistrer"));
         // Closing has to end the edit first. The refused text makes close() return false, and the
         // window stays visible with its editor open.
         EXPECT_FALSE(w->close());
       },
       [](QWidget* w, Grille& g) {
         EXPECT_TRUE(w->isVisible());
         editeurgarde(g, "\u0100x");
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
      {"entrain: supprimer un test", "entrain", "g2", 2, 2, 2, "x", {},
       [](QWidget* w, Grille& g) {
         // The tests' grid is opened before it is marked, so the three marks are what it holds
         // when the command runs.
         fen<entrain>(w)->ouvrtest();
         marquer(g, 2, 3);
       },
       [](QWidget* w, RepondeurScripte& r) {
         r.message(QStringLiteral("Attention, la ligne sélectionnée va être irrémédiablement supprimée."));
         fen<entrain>(w)->bar3_ButtonClick(4);
       },
       [](QWidget*, Grille& g) { EXPECT_EQ(colonne(g, 2), "L1|L3"); }},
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
         // The marks and the typing count as changes, hence the question before the filter. Non
         // leaves the file alone, and the rows shown must still follow the typed L1.
         r.message(QStringLiteral("Des modifications ont été effectuées."), ui::reponse::Non);
         fen<bcontr>(w)->commande(11);
       },
       [](QWidget*, Grille& g) { EXPECT_EQ(visibles(g, 9), "L1|L1"); }},
      {"bcontr: la composition du jour de la ligne", "bcontr", "g1", 2, 1, 2, "2", {},
       [](QWidget*, Grille& g) { ecrire(g, 1, {"1", "3", "4"}); },
       [](QWidget* w, RepondeurScripte&) { fen<bcontr>(w)->commande(22); },
       [](QWidget*, Grille&) {
         // The 2 typed replaces the 3 of row 2, between days 1 and 4. Day 3 here would mean the
         // typing was ignored, day 4 that Enter had moved to the next row.
         EXPECT_EQ(G().journee, 2);
         EXPECT_TRUE(fenetres::estchargee(QStringLiteral("terrain")));
       }},
      {"bcontr: trier un bloc", "bcontr", "g1", 2, 9, 1, "Z", {9, 1, 9, 3},
       [](QWidget*, Grille& g) {
         // Z is typed over C, then rows 1 to 3 are sorted: Z, B, A become A, B, Z. The 0 in row 4
         // lies outside the block and must stay last; a sort of the whole column would bring it
         // up.
         ecrire(g, 9, {"C", "B", "A", "0"});
         G().senstrigrille = 2;
       },
       [](QWidget* w, RepondeurScripte&) { fen<bcontr>(w)->commande(15); },
       [](QWidget*, Grille& g) { EXPECT_EQ(colonne(g, 9), "A|B|Z|0"); }},
      {"jx: le pavé après un score à domicile", "jx", "g1", 5, 2, 1, "2", {},
       [](QWidget*, Grille&) {},
       [](QWidget* w, RepondeurScripte&) { fen<jx>(w)->scor_MouseUp(4); },
       [](QWidget*, Grille& g) {
         // Lens - Nice stands at 2-1. The keypad's 4 replaces the home score being typed, and the
         // away 1 beside it, where Enter could have led, is untouched.
         EXPECT_EQ(texte(g, 2, 1), "4");
         EXPECT_EQ(texte(g, 3, 1), "1");
       }},
      {"jx: le pavé après un score à l'extérieur", "jx", "g1", 5, 3, 1, "2", {},
       [](QWidget*, Grille&) {},
       [](QWidget* w, RepondeurScripte&) { fen<jx>(w)->scor_MouseUp(4); },
       [](QWidget*, Grille& g) {
         // From the away score, the next cell to type in is the home score of the second match.
         // The 4 must stay in row 1 and that score keep its 0.
         EXPECT_EQ(texte(g, 3, 1), "4");
         EXPECT_EQ(texte(g, 2, 2), "0");
       }},
      {"jx: le pavé après une lettre collée refusée", "jx", "g1", 5, 3, 1, "2", {},
       [](QWidget*, Grille&) {},
       [](QWidget* w, RepondeurScripte& r) {
         // Refused as it comes: the typing stays, and the keypad acts on it.
         r.message(QStringLiteral("Tapez un chiffre de 0 à 9"));
         colleraucontrole(QStringLiteral("x"));
         // No scripted box is left over, which shows that the refusal came with the paste itself
         // and not later, when the keypad ended the edit.
         EXPECT_FALSE(r.reste());
         fen<jx>(w)->scor_MouseUp(4);
       },
       [](QWidget*, Grille& g) {
         EXPECT_EQ(texte(g, 3, 1), "4");
         EXPECT_EQ(texte(g, 2, 2), "0");
       }},
      {"jx: le fichier des joueurs de l'équipe tapée", "jx", "g1", 5, 4, 1, "NICE", {},
       [](QWidget*, Grille&) {},
       [](QWidget* w, RepondeurScripte& r) {
         // Non declines to make the missing file. What counts is the team the question names, and
         // that G() now holds NICE with alexterieur at -1, since column 4 is the away side.
         r.message(QStringLiteral("Le fichier des joueurs de NICE n'existe pas."), ui::reponse::Non);
         fen<jx>(w)->bt1_MouseUp(7);
       },
       [](QWidget*, Grille& g) {
         EXPECT_EQ(G().nomequipe.toStdString(), "NICE");
         EXPECT_EQ(G().alexterieur, -1);
         EXPECT_EQ(texte(g, 4, 1), "NICE");
       }},
      {"absent: filtrer", "absent", "g1", 2, 1, 2, "L1", {},
       [](QWidget*, Grille& g) { marquer(g, 1, 3); },
       [](QWidget* w, RepondeurScripte&) { fen<absent>(w)->commande(7); },
       [](QWidget*, Grille& g) { EXPECT_EQ(visibles(g, 1), "L1|L1"); }},
      {"un tri de bloc à l'enregistrement (absent)", "absent", "g1", 2, 1, 1, "Z", {1, 1, 1, 3},
       [](QWidget*, Grille& g) {
         // Saving ends the edit and sorts the block as well, so the typed Z must be in its cell
         // before the sort: A, B, Z, with the 0 below the block left in place.
         ecrire(g, 1, {"C", "B", "A", "0"});
         G().senstrigrille = 2;
       },
       [](QWidget* w, RepondeurScripte&) { fen<absent>(w)->enregistrer(); },
       [](QWidget*, Grille& g) { EXPECT_EQ(colonne(g, 1), "A|B|Z|0"); }},
      {"leclub: filtrer le palmarès", "leclub", "g1_2", 2, 1, 2, "L1", {},
       [](QWidget* w, Grille& g) {
         // The zone is chosen before its grid is filled, so that g1_2 is the one in use when the
         // test sets the focus and types.
         fen<leclub>(w)->choisirzone(2);
         marquer(g, 1, 3);
       },
       [](QWidget* w, RepondeurScripte&) { fen<leclub>(w)->commande(10); },
       [](QWidget*, Grille& g) { EXPECT_EQ(visibles(g, 1), "L1|L1"); }},
      {"un tri de bloc à l'enregistrement (leclub)", "leclub", "g1_2", 2, 1, 1, "Z", {1, 1, 1, 3},
       [](QWidget* w, Grille& g) {
         fen<leclub>(w)->choisirzone(2);
         ecrire(g, 1, {"C", "B", "A", "0"});
         G().senstrigrille = 2;
       },
       [](QWidget* w, RepondeurScripte&) { fen<leclub>(w)->puter(); },
       [](QWidget*, Grille& g) { EXPECT_EQ(colonne(g, 1), "A|B|Z|0"); }},
      {"datrenc: Filtre", "datrenc", "g1", 2, 9, 0, "Stade X", {},
       [](QWidget*, Grille& g) { g.SetActiveCell(9, ligne(g, "01-01")); },
       [](QWidget* w, RepondeurScripte&) { fen<datrenc>(w)->commande(16); },
       [](QWidget* w, Grille& g) {
         // The typed ground is that of match 01-01 alone, so the filter must count one match and
         // leave 01-02 out. A filter run on the row below, or on the text before the typing, could
         // not give this result.
         EXPECT_EQ(fen<datrenc>(w)->lb()->text().toStdString(), "1 Occurrences trouvées");
         EXPECT_GT(ligne(g, "01-01"), 0);
         EXPECT_EQ(ligne(g, "01-02"), 0);
       }},
      {"datrenc: Recopier vers le bas sur un bloc", "datrenc", "g1", 2, 9, 0, "Stade B", {},
       [](QWidget*, Grille& g) {
         // The block covers four matches, two for each of days 1 and 2. The active cell is its
         // first, so the text typed there is the one copied down.
         g.SetActiveCell(9, ligne(g, "01-01"));
         g.SetSelection(9, ligne(g, "01-01"), 9, ligne(g, "02-02"));
       },
       [](QWidget* w, RepondeurScripte&) { fen<datrenc>(w)->commande(5); },
       [](QWidget*, Grille& g) {
         // The text reaches the end of the block and no further: 03-01 stays empty in the grid and
         // in its file, while the files of days 1 and 2 are already written.
         for (const char* cle : {"01-01", "01-02", "02-01", "02-02"}) EXPECT_EQ(texte(g, 9, ligne(g, cle)), "Stade B") << cle;
         EXPECT_EQ(texte(g, 9, ligne(g, "03-01")), "");
         EXPECT_EQ(lieu(1, 2), "Stade B");
         EXPECT_EQ(lieu(2, 2), "Stade B");
         EXPECT_EQ(lieu(3, 1), "");
       }},
      {"datrenc: Coller", "datrenc", "g1", 2, 9, 0, "Stade D", {},
       [](QWidget*, Grille& g) {
         g.SetActiveCell(9, ligne(g, "01-01"));
         // The pasted ground must replace the one being typed, in the same match. If the edit had
         // ended with a move down, Stade C would be in 01-02.
         QApplication::clipboard()->setText(QStringLiteral("Stade C"));
       },
       [](QWidget* w, RepondeurScripte&) { fen<datrenc>(w)->commande(4); },
       [](QWidget*, Grille& g) {
         EXPECT_EQ(texte(g, 9, ligne(g, "01-01")), "Stade C");
         EXPECT_EQ(texte(g, 9, ligne(g, "01-02")), "");
       }},
      // A day bar takes no focus: a change of it ends the edit first, and the typing
      // goes to the day it was typed in; a refused text keeps the bar on its day.
      {"datrenc: la première barre de journées", "datrenc", "g1", 2, 9, 0, "Stade Nord", {},
       [](QWidget*, Grille& g) { g.SetActiveCell(9, ligne(g, "01-01")); },
       [](QWidget* w, RepondeurScripte&) { cliquerbarre(fen<datrenc>(w)->lcb(0), QStyle::SC_ScrollBarAddLine); },
       [](QWidget* w, Grille& g) {
         // The ground goes to the file of day 1 before the grid is refilled from day 2. The last
         // check makes sure it did not land in match 02-01, which takes the place of 01-01 in the
         // grid.
         EXPECT_EQ(lieu(1, 1), "Stade Nord");
         EXPECT_EQ(fen<datrenc>(w)->lbj(0)->text().toStdString(), "2");
         EXPECT_EQ(ligne(g, "01-01"), 0) << "the grid starts at day 2";
         EXPECT_EQ(texte(g, 9, ligne(g, "02-01")), "");
       }},
      {"datrenc: la dernière barre de journées", "datrenc", "g1", 2, 9, 0, "Stade Nord", {},
       [](QWidget*, Grille& g) { g.SetActiveCell(9, ligne(g, "04-02")); },
       [](QWidget* w, RepondeurScripte&) { cliquerbarre(fen<datrenc>(w)->lcb(1), QStyle::SC_ScrollBarSubLine); },
       [](QWidget* w, Grille& g) {
         // The last day goes from 4 to 3, so the match typed in leaves the grid and its ground can
         // be read only from the file. Match 1 of the same day must not have received it.
         EXPECT_EQ(lieu(4, 2), "Stade Nord");
         EXPECT_EQ(lieu(4, 1), "");
         EXPECT_EQ(fen<datrenc>(w)->lbj(1)->text().toStdString(), "3");
         EXPECT_EQ(ligne(g, "04-02"), 0);
       }},
      {"datrenc: un texte refusé, la barre reste sur son jour", "datrenc", "g1", 2, 9, 0, "Stade", {},
       [](QWidget*, Grille& g) { g.SetActiveCell(9, ligne(g, "01-01")); },
       [](QWidget* w, RepondeurScripte& r) {
         coller(QStringLiteral("Stade \u03A9"));
         r.message(QStringLiteral("que les fichiers ne savent pas enregistrer"));
         cliquerbarre(fen<datrenc>(w)->lcb(0), QStyle::SC_ScrollBarAddLine);
       },
       [](QWidget* w, Grille& g) {
         // The bar has moved by the time the text is refused, so its value has to be put back; the
         // label and the rows must agree with it.
         EXPECT_EQ(fen<datrenc>(w)->lcb(0)->value(), 1);
         EXPECT_EQ(fen<datrenc>(w)->lbj(0)->text().toStdString(), "1");
         EXPECT_GT(ligne(g, "01-01"), 0) << "nothing refilled";
         EXPECT_EQ(lieu(1, 1), "");
         editeurgarde(g, "Stade \u03A9");
       }},
      // Read-only tables whose bars refill nothing: the editor a double click opens ends all the same.
      {"vutot: la première barre de journées", "vutot", "g1", 2, 2, 1, "", {},
       [](QWidget*, Grille&) {},
       [](QWidget* w, RepondeurScripte&) { cliquerbarre(fen<vutot>(w)->lcb(0), QStyle::SC_ScrollBarAddLine); },
       [](QWidget* w, Grille& g) {
         // One click moves the bar by exactly one day, from 1 to 2, and closes the editor although
         // no text was typed.
         EXPECT_FALSE(g.EditMode());
         EXPECT_EQ(fen<vutot>(w)->lcb(0)->value(), 2);
       }},
      {"moyage: la première barre de journées", "moyage", "g10", 2, 1, 1, "x", {},
       [](QWidget*, Grille& g) { g.setMaxRows(2); },
       [](QWidget* w, RepondeurScripte&) { cliquerbarre(fen<moyage>(w)->lcb(0), QStyle::SC_ScrollBarAddLine); },
       [](QWidget* w, Grille& g) {
         EXPECT_FALSE(g.EditMode());
         EXPECT_EQ(fen<moyage>(w)->lcb(0)->value(), 2);
       }},
      {"jx: la barre des journées, une question pour le jour tapé", "jx", "g1", 2, 2, 1, "5", {},
       [](QWidget*, Grille&) {},
       [](QWidget* w, RepondeurScripte& r) {
         r.message(QStringLiteral("Des modifications ont été effectuées."), ui::reponse::Oui);
         cliquerbarre(fen<jx>(w)->lcb(), QStyle::SC_ScrollBarAddLine);
       },
       [](QWidget* w, Grille&) {
         // Oui saves the day that was typed in: the 5 is in day 1, and day 2 still has no home
         // score although it is the day now shown.
         EXPECT_EQ(rencontre(1, 1).butsdom.trimmed().toStdString(), "5");
         EXPECT_EQ(rencontre(2, 1).butsdom.trimmed().toStdString(), "");
         EXPECT_EQ(fen<jx>(w)->journeeaffichee(), 2);
       }},
      {"butj: la barre des journées, une question pour le jour tapé", "butj", "g1", 2, 2, 1, "5", {},
       [](QWidget*, Grille&) {},
       [](QWidget* w, RepondeurScripte& r) {
         // The boxes come in this order: saving day 3 first, then the missing file met while day 4
         // is opened. Going back to day 3 afterwards reads the 5 from what was saved.
         r.message(QStringLiteral("Des modifications ont été effectuées."), ui::reponse::Oui);
         r.message(QStringLiteral("Le fichier des tirs loupés de cette équipe n'existe pas."), ui::reponse::Non);
         cliquerbarre(fen<butj>(w)->lcb(), QStyle::SC_ScrollBarAddLine);
       },
       [](QWidget* w, Grille& g) {
         EXPECT_EQ(G().journee, 4);
         RepondeurQuiDecline muet;
         fen<butj>(w)->lcb()->setValue(3);  // nothing left to ask: day 3 read again
         EXPECT_EQ(texte(g, 2, 1), "5");
       }},
      {"butj: un texte refusé, la barre reste sur son jour", "butj", "g1", 2, 1, 1, "x", {},
       [](QWidget*, Grille&) {},
       [](QWidget* w, RepondeurScripte& r) {
         coller(QStringLiteral("x\u03A9"));
         r.message(QStringLiteral("Le texte « xΩ » contient le caractère « Ω », que les fichiers ne savent pas enregistrer."));
         cliquerbarre(fen<butj>(w)->lcb(), QStyle::SC_ScrollBarAddLine);
       },
       [](QWidget* w, Grille& g) {
         EXPECT_EQ(G().journee, 3);
         EXPECT_EQ(fen<butj>(w)->lcb()->value(), 3);
         editeurgarde(g, "x\u03A9");
       }},
      {"un tri de bloc (syntclub)", "Syntclub", "g2", 2, 4, 1, "9", {4, 1, 4, 3},
       [](QWidget*, Grille& g) {
         // The 9 replaces the 3, and rows 1 to 3 are sorted: 9, 2, 1 become 1, 2, 9. The 0 is
         // outside the block.
         ecrire(g, 4, {"3", "2", "1", "0"});
         G().senstrigrille = 2;  // the next block sort goes up
       },
       [](QWidget* w, RepondeurScripte&) { fen<Syntclub>(w)->bar1_ButtonClick(5); },
       [](QWidget*, Grille& g) { EXPECT_EQ(colonne(g, 4), "1|2|9|0"); }},
      {"FCLASS: le pourcentage de l'équipe tapée", "FCLASS", "g1", 2, 10, 2, "1", {},
       [](QWidget*, Grille&) {},
       [](QWidget* w, RepondeurScripte&) { fen<FCLASS>(w)->commande(23); },
       [](QWidget*, Grille& g) {
         // The table refilled with Metz's penalty: its rank may change, the current team stays Lens.
         EXPECT_EQ(G().nomequipe.toStdString(), "METZ");
         // The active row is used instead of row 2, since the refill may place the team elsewhere;
         // the cursor must have followed it there.
         EXPECT_EQ(texte(g, 1, g.ActiveRow()), "Metz");
         EXPECT_EQ(texte(g, 10, g.ActiveRow()), "1");
         EXPECT_EQ(fixtures::equipeLue(QStringLiteral("METZ")).penalites, 1);
       }},
      {"cotis: trier un bloc", "cotis", "g10", 2, 4, 1, "Z", {4, 1, 4, 3},
       [](QWidget*, Grille& g) {
         // Only the first four cells are written, without ecrire, which would cut the grid down to
         // four rows. The check reads the same four for that reason.
         int r = 1;
         for (const char* t : {"C", "B", "A", "0"}) g.SetText(4, r++, QString::fromLatin1(t));
         G().senstrigrille = 2;
       },
       [](QWidget* w, RepondeurScripte&) { fen<cotis>(w)->commande(10); },
       [](QWidget*, Grille& g) {
         QStringList t;
         for (int r = 1; r <= 4; ++r) t << g.GetText(4, r);
         EXPECT_EQ(t.join('|').toStdString(), "A|B|Z|0");
       }},
      {"Convoca: enregistrer depuis la dernière ligne n'en ajoute pas", "Convoca", "g1", 2, 4, 0, "M. Durand", {},
       [](QWidget*, Grille& g) { g.SetActiveCell(4, g.MaxRows()); },
       [](QWidget* w, RepondeurScripte& r) {
         r.fichier(ui::Boite::FichierEnregistrer, feuilleconvoc());
         fen<Convoca>(w)->commande(3);
       },
       [](QWidget*, Grille& g) {
         EXPECT_EQ(g.MaxRows(), 41);
         // The saved file is read into a grid of its own, to show that the last row's text was in
         // its cell before the save and that no 42nd row was written.
         Grille lue;
         ASSERT_EQ(fichiergrille::charger(lue, feuilleconvoc()), fichiergrille::Lecture::lue);
         EXPECT_EQ(lue.MaxRows(), 41);
         EXPECT_EQ(texte(lue, 4, 41), "M. Durand");
       }},
      {"eff: supprimer les lignes d'un bloc", "eff", "g1", 2, 1, 1, "x", {1, 1, 1, 2},
       [](QWidget*, Grille& g) { marquer(g, 1, 3); },
       [](QWidget* w, RepondeurScripte&) { fen<eff>(w)->commande(19); },
       [](QWidget*, Grille& g) { EXPECT_EQ(colonne(g, 1), "L3"); }},
      {"eff: filtrer", "eff", "g1", 2, 1, 2, "L1", {},
       [](QWidget*, Grille& g) { marquer(g, 1, 3); },
       [](QWidget* w, RepondeurScripte&) { fen<eff>(w)->commande(12); },
       [](QWidget*, Grille& g) { EXPECT_EQ(visibles(g, 1), "L1|L1"); }},
      {"previ: insérer une ligne", "previ", "g1", 2, 2, 7, "Durand", {},
       [](QWidget* w, Grille&) { nouveauplan(*fen<previ>(w)); },
       [](QWidget* w, RepondeurScripte&) { fen<previ>(w)->commande(18); },
       [](QWidget*, Grille& g) {
         // The row comes in above the one typed in, so the name moves from row 7 to row 8 and row
         // 7 is left blank.
         EXPECT_EQ(texte(g, 2, 8), "Durand");
         EXPECT_EQ(texte(g, 2, 7), "");
       }},
      {"gesterrain: supprimer la ligne", "gesterrain", "g1", 2, 3, 2, "Martin", {},
       [](QWidget*, Grille&) {},
       [](QWidget* w, RepondeurScripte&) { fen<gesterrain>(w)->commande(13); },
       [](QWidget*, Grille& g) {
         // Martin was typed over B in row 2. Deleting that row leaves A and C next to each other;
         // a deletion one row lower would have left Martin and taken C.
         EXPECT_EQ(texte(g, 3, 1), "A");
         EXPECT_EQ(texte(g, 3, 2), "C");
         EXPECT_EQ(g.MaxRows(), 11);
       },
       [] {
         // Written before the window loads, as it reads these files on opening. Each cell is given
         // as column, row and text, so the second file puts A, B and C in column 3, rows 1 to 3.
         const QString divers = G().dossiercommun + QStringLiteral("/Divers");
         QDir().mkpath(divers);
         ecrirejourterrain(divers + QStringLiteral("/01-05-2026.TER"), {});
         ecrirejourterrain(divers + QStringLiteral("/02-04-2026.TER"), {{3, 1, "A"}, {3, 2, "B"}, {3, 3, "C"}});
         G().enrreglages.memoireseule().choixterrain() = 1;
       }},
      {"equi: une autre équipe choisie, le texte refusé", "equi", "ge0", 2, 2, 5, "x", {},
       [](QWidget*, Grille&) {},
       [](QWidget* w, RepondeurScripte& r) {
         coller(QStringLiteral("x\u03A9"));
         r.message(feuillerefus);
         QComboBox* l = fen<equi>(w)->lcl();
         const int autre = l->currentIndex() == 0 ? 1 : 0;
         // setCurrentIndex alone does not emit activated, which Qt keeps for a user's choice, so
         // the signal is sent by hand after it. The list already shows the other team when the
         // text is refused, and must be set back to Lens.
         l->setCurrentIndex(autre);
         Q_EMIT l->activated(autre);
       },
       [](QWidget* w, Grille& g) {
         EXPECT_EQ(G().nomequipe.toStdString(), "LENS");
         EXPECT_EQ(fen<equi>(w)->lcl()->currentText().toUpper().toStdString(), "LENS");
         editeurgarde(g, "x\u03A9");
       }},
      {"equi: une autre journée choisie, le texte refusé", "equi", "ge0", 2, 2, 5, "x", {},
       [](QWidget*, Grille&) {},
       [](QWidget* w, RepondeurScripte& r) {
         coller(QStringLiteral("x\u03A9"));
         r.message(feuillerefus);
         // The bar goes from 3 to 4 and has to return to 3, with G() unchanged, because the sheet
         // cannot leave a text it refuses.
         fen<equi>(w)->lcb()->setValue(G().journee + 1);
       },
       [](QWidget* w, Grille& g) {
         EXPECT_EQ(G().journee, 3);
         EXPECT_EQ(fen<equi>(w)->lcb()->value(), 3);
         editeurgarde(g, "x\u03A9");
       }},
      {"carriere: une autre carrière choisie, le texte refusé", "carriere", "g1_0", 2, 1, 1, "x", {},
       [](QWidget* w, Grille&) {
         auto* c = fen<carriere>(w);
         // rempl comes before the name is looked up, so that the careers written by avant can be
         // found in the list. choixfichier then opens the one chosen.
         c->rempl();
         c->cb()->setCurrentIndex(c->cb()->findText(QStringLiteral("Leroy  Marc")));
         c->choixfichier();
       },
       [](QWidget* w, RepondeurScripte& r) {
         coller(QStringLiteral("x\u03A9"));
         r.message(QStringLiteral("que les fichiers ne savent pas enregistrer"));
         QComboBox* l = fen<carriere>(w)->cb();
         const int autre = l->findText(QStringLiteral("Martin  Paul"));
         l->setCurrentIndex(autre);
         Q_EMIT l->activated(autre);
       },
       [](QWidget* w, Grille& g) {
         // The list and the title must both still name Leroy: one without the other would show his
         // career under another player's name.
         EXPECT_EQ(fen<carriere>(w)->cb()->currentText().toStdString(), "Leroy  Marc");
         EXPECT_EQ(w->windowTitle().toStdString(), "Carrière de Leroy  Marc");
         editeurgarde(g, "x\u03A9");
       },
       [] {
         carrierevide("Leroy  Marc");
         carrierevide("Martin  Paul");
       }},
      {"une commande laisse le clavier dans la liste des joueurs (jox)", "jox", "g3", 0, 1, 2, "x", {},
       [](QWidget*, Grille&) {},
       [](QWidget* w, RepondeurScripte&) {
         fen<jox>(w)->commande(2);
         QCoreApplication::processEvents();  // a move of the focus posted by Enter would run now
       },
       [](QWidget*, Grille& g) {
         // The keyboard must remain in the list, on the row typed in, with the command done. The x
         // is expected as X, the capital this column gives to what is typed.
         EXPECT_TRUE(g.vue()->hasFocus());
         EXPECT_EQ(g.ActiveRow(), 2);
         EXPECT_EQ(texte(g, 1, 2), "X");
       }},
      {"une fermeture refusée par KeyPress (jox)", "jox", "g3", 0, 1, 2, "x", {},
       [](QWidget*, Grille&) {},
       [](QWidget* w, RepondeurScripte& r) {
         coller(QStringLiteral("x\u0100"));
         r.message(QStringLiteral("ne peut pas être enregistré dans le fichier des joueurs."));
         EXPECT_FALSE(w->close());
       },
       [](QWidget* w, Grille& g) {
         EXPECT_TRUE(w->isVisible());
         editeurgarde(g, "x\u0100");
       }},
      {"butj: insérer, sans « Néant » où le curseur n'est pas allé", "butj", "g1", 4, 2, 1, "5", {},
       [](QWidget*, Grille&) {},
       [](QWidget* w, RepondeurScripte&) { fen<butj>(w)->commande(7); },
       [](QWidget*, Grille& g) {
         // The typed 5 moves down to row 2 with its match, and row 1 is blank. Column 3 beside it
         // stays empty, because the cursor was never taken there.
         EXPECT_EQ(texte(g, 2, 2), "5");
         EXPECT_EQ(texte(g, 3, 2), "");
         EXPECT_EQ(texte(g, 2, 1), "");
       }},
  };
}

}  // namespace

// Takes each case through the same path: open the season, load the window by name, prepare the
// grid, type into the cell, and run the command with the editor still open. Each case ends with
// its windows unloaded, so nothing passes from one to the next but what G() holds and
// saisonouverte resets.
TEST_F(FenetresSurSaison, UneCommandeAgitSurLaCelluleEnCoursDeSaisie) {
  for (const CasCommande& c : cas()) {
    SCOPED_TRACE(c.quoi);
    saisonouverte();
    // After the season is opened, since the files go into its folders, and before the window is
    // shown, since it reads them as it loads.
    if (c.avant) c.avant();
    QPointer<QWidget> w = montrer(c.fenetre);
    ASSERT_TRUE(w);
    Grille* g = w->findChild<Grille*>(c.grille);
    ASSERT_NE(g, nullptr);
    c.preparer(w, *g);
    // Set after preparer, so the case's own value is the one in force when the edit ends.
    g->setEditEnterAction(c.entree);
    // A case whose row is 0 has chosen its row in preparer, by the match's key or as the last one,
    // and counts on that row still being the active one here.
    g->SetActiveCell(c.col, c.row);
    // Columns count from 1, so a first number of 0 means that the case has no block.
    if (c.bloc[0]) g->SetSelection(c.bloc[0], c.bloc[1], c.bloc[2], c.bloc[3]);
    g->vue()->setFocus();
    // The focus is asked for at each key, because the first one opens the editor and the rest must
    // go to it.
    for (QChar k : QString::fromUtf8(c.tape)) QTest::keyClick(QApplication::focusWidget(), k.toLatin1());
    // A table that takes no key still opens its editor, as a double click does.
    if (!*c.tape) g->setEditMode(true);
    // Without an editor the command would prove nothing, so the case is recorded as failed and
    // skipped. The windows are unloaded here too, as the continue jumps over the unloading below.
    if (!g->EditMode()) {
      ADD_FAILURE() << "no editor opened";
      RepondeurQuiDecline muet;
      dechargertout();
      continue;
    }
    {
      // The scripted answers last for the command alone; the checks and the unloading set up their
      // own.
      RepondeurScripte r;
      c.commande(w, r);
    }
    // The QPointer is null if the command closed and deleted the window, and the grid went with
    // it, so nothing of either may then be read.
    if (w) c.verifier(w, *g);
    // Declines what the windows may ask about work the case left unsaved, so that no box holds up
    // the unloading.
    RepondeurQuiDecline muet;
    dechargertout();
  }
}
