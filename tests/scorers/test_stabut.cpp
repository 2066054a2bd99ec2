// The goal statistics window: the championship and club views, doubles,
// searches, filters, the kinds panel, and the context left as it was.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include "core/appli.h"
#include "core/fenetres.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/tables.h"
#include "fixtures/championnat.h"
#include "gridservices/graphi2.h"
#include "platform/graphique/graphique.h"
#include "platform/grille/grille.h"
#include "scorers/stabut.h"
#include "support/repondeur.h"

namespace {

// Snapshot of the shared state that the statistics window could disturb: current team and day,
// counts, folder, and the paths bound to four numbered files. The default comparison goes member
// by member, so a single path left on another championship fails a test.
struct ContexteStabut {
  QString nomequipe;
  int16_t numequipe, journee, nbjournees, derjournee, nbequipes;
  QString repertoire, f1, f3, f4, f13;
  bool operator==(const ContexteStabut&) const = default;
};
// The braces fill the members by position, so this list must keep the order of their declaration.
// Two paths swapped here would still compile, being of the same type.
ContexteStabut contextestabut() {
  const Globales& g = G();
  return {g.nomequipe, g.numequipe, g.journee, g.nbjournees, g.derjournee, g.nbequipes, g.repertoirecourant,
          fichier(numero::classem).chemin(), fichier(numero::journee).chemin(), fichier(numero::buts).chemin(),
          fichier(numero::butcoupes).chemin()};
}

// Each test builds a championship, writes it with ouvrir(), then shows the window with charger().
// The window reads the globals and files that ouvrir() sets, so that order matters.
class FenetreStabut : public Appli {
 protected:
  // RAPID gets eight goals: four on day 1, two on day 2, two on day 4. The expected counts,
  // minutes, kinds and colours below all derive from these lines, so a goal added here changes
  // many of them.
  static fixtures::Championnat rapid() {
    fixtures::Championnat c({"STADE", "OLYMPIQUE", "RAPID", "UNION"});
    c.journee(1, {{"RAPID", "UNION", "4", "0"}, {"STADE", "OLYMPIQUE", "0", "0"}});
    c.journee(2, {{"STADE", "RAPID", "0", "2"}, {"OLYMPIQUE", "UNION", "1", "1"}});
    c.journee(3, {{"UNION", "STADE", "0", "0"}, {"OLYMPIQUE", "RAPID", "0", "0"}});
    c.journee(4, {{"RAPID", "OLYMPIQUE", "2", "0"}, {"UNION", "STADE", "1", "0"}});
    c.feuillebuts("RAPID", 1).lieu = "D";
    c.ligne("RAPID", 1, 1, {"Leblanc T.", 10, 2, "du centre", "Roux A."}).ligne("RAPID", 1, 2, {"Roux A.", 22, 4});
    // Leblanc's third goal of day 1 makes the only triple; Roux's two on day 2 make the only
    // double. Their single goals on other days count for neither.
    c.ligne("RAPID", 1, 3, {"Leblanc T.", 55, 2}).ligne("RAPID", 1, 4, {"Leblanc T.", 80, 4});
    c.ligne("RAPID", 1, 6, {"", 85, 2, "", "Petit J."});  // a passer without scorer
    c.feuillebuts("RAPID", 2).lieu = "E";
    // Minute 0 and kind 0 stand for a goal with nothing filled in: it must still be listed, with
    // empty kind cells, and found by a search below minute 20.
    c.ligne("RAPID", 2, 1, {"Roux A.", 0, 0}).ligne("RAPID", 2, 2, {"Roux A.", 70, 6});
    c.feuillebuts("RAPID", 4).lieu = "D";
    c.ligne("RAPID", 4, 1, {"Leblanc T.", 5, 3}).ligne("RAPID", 4, 2, {"Marty C.", 30, 9});
    c.feuillebuts("UNION", 2).lieu = "E";
    c.ligne("UNION", 2, 1, {"Simon K.", 12});
    return c;
  }

  // Folders and files come first, then the current team and day, and ouvrirjournee() last, once
  // the day is set. The number 3 is RAPID's place in the list given to the championship, counted
  // from 1.
  void ouvrir(const fixtures::Championnat& c) {
    Globales& g = G();
    remplirtables();
    g.dossiercourant = d.chemin("saisons");
    g.dossiercommun = d.chemin("commun");
    QDir().mkpath(g.dossiercommun);
    const QString dossier = g.dossiercourant + "/Ligue.~6K";
    QDir().mkpath(dossier);
    c.ouvrir(dossier);
    g.nomchamp = "Ligue";
    g.nomequipe = "RAPID";
    g.numequipe = 3;
    g.journee = 2;
    ouvrirjournee();
  }

  // A function that returns a value cannot use ASSERT, so a failed load is only recorded and null
  // comes back; a test that goes on must check it. Pending events are run before the window is
  // read.
  stabut* charger() {
    auto* w = qobject_cast<stabut*>(fenetres::afficher("stabut"));
    EXPECT_NE(w, nullptr);
    QApplication::processEvents();
    return w;
  }

  void TearDown() override {
    // The flag is cleared before the windows are unloaded. The responder has its own block so that
    // it covers the unloading and is gone before the base class tears down.
    G().grillemodifiee[8] = false;
    {
      RepondeurScripte muet;
      toutdecharger();
    }
    Appli::TearDown();
  }

  // Text of the rows still shown, cells joined by bars, so an empty cell leaves two bars side by
  // side. RowHidden() answers for the current row, hence setRow() first; the grid's current row is
  // moved by the call.
  static QStringList visibles(Grille& g, int colonnes = 8) {
    QStringList l;
    for (int r = 1; r <= g.MaxRows(); ++r) {
      g.setRow(r);
      if (g.RowHidden()) continue;
      QStringList t;
      for (int c = 1; c <= colonnes; ++c) t << g.GetText(c, r);
      l << t.join('|');
    }
    return l;
  }
  static QStringList colonne(Grille& g, int c) {
    QStringList l;
    for (int r = 1; r <= g.MaxRows(); ++r) {
      g.setRow(r);
      if (!g.RowHidden()) l << g.GetText(c, r);
    }
    return l;
  }
  // Sets every item, so a team not named is unticked, then applies the choice through the label's
  // handler. Names must be spelt as the list shows them, "Rapid" and not "RAPID"; one that matches
  // nothing is ignored without a word.
  static void cocher(stabut* w, const QStringList& equipes) {
    for (int i = 0; i < w->leq()->count(); ++i)
      w->leq()->item(i)->setCheckState(equipes.contains(w->leq()->item(i)->text()) ? Qt::Checked : Qt::Unchecked);
    w->lbleg_Click();
  }
};

}  // namespace

TEST_F(FenetreStabut, VueDuChampionnatEtCamp) {
  ouvrir(rapid());
  const ContexteStabut avant = contextestabut();
  stabut* w = charger();
  ASSERT_NE(w, nullptr);
  Grille& g = *w->grille();
  EXPECT_EQ(w->windowTitle(), "Statistiques sur les buteurs/passeurs de Rapid");
  // The line with a passer but no scorer is left out, otherwise this would be 9.
  EXPECT_EQ(w->nb()->text(), "8");
  // Column 9 holds the scorer's team and is hidden while the goals come from one team only.
  // ColHidden() reads the current column, so setCol() must come before it.
  g.setCol(9);
  EXPECT_TRUE(g.ColHidden());
  // Rows follow the days, then the lines of each sheet.
  EXPECT_EQ(colonne(g, 1), QStringList({"Leblanc T.", "Roux A.", "Leblanc T.", "Leblanc T.", "Roux A.", "Roux A.",
                                        "Leblanc T.", "Marty C."}));
  EXPECT_EQ(visibles(g, 7)[4], "Roux A.|2|0|||Stade|E");
  EXPECT_EQ(visibles(g, 8)[0], "Leblanc T.|1|10|Droit|du centre|Union|D|Roux A.");
  EXPECT_EQ(colonne(g, 4), QStringList({"Droit", "Tête", "Droit", "Tête", "", "Pénalty", "Gauche", "Contre son camp"}));
  // Row 8 is the own goal from RAPID's day 4 sheet. Its scorer plays for the other side, so the
  // two team columns are exchanged: Rapid as opponent, Olympique as the scorer's team.
  EXPECT_EQ(g.GetText(6, 8), "Rapid");
  EXPECT_EQ(g.GetText(9, 8), "Olympique");
  EXPECT_EQ(contextestabut(), avant);

  // UNION adds Simon's goal to the eight of RAPID, giving 9 rows from two teams, so the team
  // column and the general title appear.
  cocher(w, {"Rapid", "Union"});
  g.setCol(9);
  EXPECT_FALSE(g.ColHidden());
  EXPECT_EQ(w->windowTitle(), "Statistiques sur les buts marqués et les passes décisives");
  EXPECT_EQ(g.MaxRows(), 9);
  // STADE has no goal line. Although two teams are ticked, the rows come from one, and the title
  // and columns return to the single-team form.
  cocher(w, {"Rapid", "Stade"});
  g.setCol(9);
  EXPECT_TRUE(g.ColHidden());
  EXPECT_EQ(w->windowTitle(), "Statistiques sur les buteurs/passeurs de Rapid");
  EXPECT_EQ(contextestabut(), avant);

  // Doubles and triples: coloured groups, counts, the buttons that change the grid off.
  w->bar(21)->setChecked(true);
  w->commande(21);
  EXPECT_TRUE(w->modedoubles());
  // Three goals in a day count as a triple and not also as a double.
  EXPECT_EQ(w->dbl()->text(), "Doublés : 1       Triplés : 1");
  EXPECT_EQ(w->nb()->text(), "----");
  EXPECT_FALSE(w->bar(2)->isEnabled());
  EXPECT_FALSE(w->bar(10)->isEnabled());
  QStringList couleurs;
  for (int r = 1; r <= g.MaxRows(); ++r) {
    // Rows without a scorer's name are passed over; the colour is then read at the current cell,
    // which needs both the column and the row set.
    if (g.GetText(1, r).isEmpty()) continue;
    g.setCol(1);
    g.setRow(r);
    couleurs << g.GetText(1, r) + QString::number(g.BackColor(), 16);
  }
  EXPECT_EQ(couleurs, QStringList({"Leblanc T.c0ffc0", "Leblanc T.c0ffc0", "Leblanc T.c0ffc0", "Roux A.c0ffff",
                                   "Roux A.c0ffff"}));
  // No layout saved while the doubles show.
  QFile disposition(G().repertoirecourant + "/Stats_But.V07");
  // The file must already exist, or two empty reads would compare equal and prove nothing. It is
  // closed before the command and opened again after it, so that the second read sees what is on
  // disk.
  ASSERT_TRUE(disposition.open(QIODevice::ReadOnly));
  const QByteArray avantdoubles = disposition.readAll();
  disposition.close();
  w->commande(2);
  ASSERT_TRUE(disposition.open(QIODevice::ReadOnly));
  EXPECT_EQ(disposition.readAll(), avantdoubles);
  disposition.close();
  // Leaving the doubles must restore the count and the disabled buttons, and untick the button
  // that started them.
  w->commande(3);
  EXPECT_FALSE(w->modedoubles());
  EXPECT_EQ(w->nb()->text(), "8");
  EXPECT_TRUE(w->bar(10)->isEnabled());
  EXPECT_TRUE(w->bar(21)->isEnabled());
  EXPECT_FALSE(w->bar(21)->isChecked());
}

TEST_F(FenetreStabut, RecherchesFiltresEtNatures) {
  ouvrir(rapid());
  stabut* w = charger();
  Grille& g = *w->grille();
  struct Cas {
    const char* quoi;
    int op;
    const char *d, *l;
    QStringList minutes;
  };
  // The minutes in row order are 10, 22, 55, 80, 0, 70, 5, 30. With bounds 10 and 60, the goal at
  // minute 10 appears neither between nor outside them: both searches are strict.
  const Cas cas[] = {{"<", 2, "20", "", {"10", "0", "5"}},
                     {"> <", 3, "10", "60", {"22", "55", "30"}},
                     {"< >", 4, "10", "60", {"80", "0", "70", "5"}}};
  w->opr(1)->click();
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    // All rows are brought back before each search, so that one case does not filter what the
    // previous one left.
    w->commande(3);
    w->op(c.op)->click();
    w->tx(0)->setText(c.d);
    w->tx(1)->setText(c.l);
    w->hlp_Click(1);
    EXPECT_EQ(colonne(g, 3), c.minutes);
  }
  EXPECT_EQ(w->nb()->text(), "4");

  // The kinds of what the minutes search keeps.
  w->commande(3);
  w->op(2)->click();
  w->tx(0)->setText("20");
  w->hlp_Click(1);
  EXPECT_EQ(w->nb()->text(), "3");
  w->commande(19);
  Grille& ls = *w->grillegenres();
  EXPECT_TRUE(w->kinds()->isVisible());
  EXPECT_EQ(w->nbut().text(), "3");
  // The rows kept are minutes 10, 0 and 5, of kinds 2, 0 and 3, one goal each.
  EXPECT_EQ(QStringList({ls.GetText(1, 1), ls.GetText(1, 2), ls.GetText(1, 3)}),
            QStringList({"Pas de mention", "Droit", "Gauche"}));  // equal counts keep the kinds' order
  RepondeurScripte r;
  // The answer is queued before the click because the window is modal. The checks run in the
  // callback, while the chart is open and its shared values are in place.
  r.attendre({ui::Boite::Modale, "graphi2", {}, [&](const ui::Boite&, QDialog*) {
                EXPECT_EQ(G().paramgraph, (QVector<int16_t>{4, 0, 3, 1, 0, 0}));
                EXPECT_EQ(G().valeursgraph[1][1], -1);
                EXPECT_EQ(G().valeursgraph[3][1], -1);
                EXPECT_EQ(graphi2::existante()->graph1()->modele().titre(), "Statistiques sur les buts marqués");
              }});
  w->btt_Click(0);
  fenetres::decharger("graphi2");
  r.attendre({ui::Boite::Modale, "imprit", {}, {}});
  w->btt_Click(1);
  EXPECT_EQ(G().titreimpr, "Nature des buts marqués");
  EXPECT_EQ(G().champimpr, "Rapid");
  fenetres::decharger("imprit");

  // All 8 rows.
  w->commande(3);
  w->commande(19);
  EXPECT_EQ(w->nbut().text(), "8");
  QStringList genres;
  for (int k = 1; k <= 6; ++k) genres << ls.GetText(1, k) + " " + ls.GetText(2, k) + " " + ls.GetText(3, k);
  // Shares are of the 8 rows: 2 / 8 gives 25,00 and 1 / 8 gives 12,50, with a decimal comma.
  // Higher counts come first, and equal ones go by kind number: 2, 4, then 0, 3, 6, 9.
  EXPECT_EQ(genres, QStringList({"Droit 2 25,00", "Tête 2 25,00", "Pas de mention 1 12,50", "Gauche 1 12,50",
                                 "Pénalty 1 12,50", "Contre son camp 1 12,50"}));

  // The text search adds its highlights.
  w->opr(2)->click();
  w->txr()->setText("le");
  g.SetActiveCell(1, 1);
  // The four matches are Leblanc's rows 1, 3, 4 and 7, so case is ignored. Row 3 is then checked
  // for the highlight colours.
  r.message("4 Occurences trouvées.\r\n\r\nPour effacer les surbrillances, cliquez sur le bouton d'annulation.");
  w->hlp_Click(1);
  g.setCol(1);
  g.setRow(3);
  EXPECT_EQ(g.BackColor(), couleurs::rgb(0, 0, 255));
  EXPECT_EQ(g.ForeColor(), couleurs::rgb(255, 255, 255));

  // The filter on an away cell, then the masking of the passers.
  g.SetActiveCell(7, 5);
  w->commande(15);
  EXPECT_EQ(colonne(g, 3), QStringList({"0", "70"}));
  w->commande(3);
  // Row 1 is the only goal with a passer, so a single row stays.
  g.SetActiveCell(8, 1);
  w->commande(23);
  EXPECT_EQ(colonne(g, 1), QStringList({"Leblanc T."}));
}

TEST_F(FenetreStabut, VueDuClubSansBougerLeChampionnat) {
  ouvrir(rapid());
  const QString commun = G().dossiercommun;
  for (const char* nom : {"LIGUE 2003.~6K", "COUPE 2003.~6K"}) {
    fixtures::Championnat c({"ASC", "CLUB NORD", "FC"});
    c.equipe("CLUB NORD").equipeclub = 1;
    c.journee(1, {{"ASC", "CLUB NORD", "1", "2"}});
    c.feuillebuts("CLUB NORD", 1).lieu = "E";
    // The scorer's name carries the first five letters of the folder, so each row shows which
    // championship it was read from. The opponent's goal, by AUTRE, must not appear in the club
    // view.
    c.ligne("CLUB NORD", 1, 1, {QString("BUTEUR ") + QString(nom).left(5), 7});
    c.feuillebuts("ASC", 1).lieu = "D";
    c.ligne("ASC", 1, 1, {"AUTRE", 9});
    c.ecrire(commun + "/" + nom);
  }
  QDir().mkpath(commun + "/Vieux.~6K");
  // A third championship whose goals file cannot be read (a folder in its place).
  {
    fixtures::Championnat c({"ASC", "CLUB NORD"});
    c.equipe("CLUB NORD").equipeclub = 1;
    c.journee(1, {{"ASC", "CLUB NORD", "1", "2"}});
    c.ecrire(commun + "/Finale.~6K");
    QDir().mkpath(commun + "/Finale.~6K/BUT02.BRL");
  }
  const ContexteStabut avant = contextestabut();
  stabut* w = charger();
  w->opcl(1)->click();
  QStringList items;
  for (int i = 0; i < w->leq()->count(); ++i) {
    items << w->leq()->item(i)->text();
    EXPECT_EQ(w->leq()->item(i)->checkState(), Qt::Checked);
  }
  EXPECT_EQ(items, QStringList({"Coupe 2003", "Finale", "Ligue 2003"}));  // no teams file: no championship
  // Unticking all keeps the item first ticked when all were last ticked.
  w->Check1_Click();
  w->Check1()->setChecked(false);
  w->Check1_Click();
  EXPECT_EQ(w->leq()->item(0)->checkState(), Qt::Checked);
  EXPECT_EQ(w->leq()->item(1)->checkState(), Qt::Unchecked);
  w->Check1()->setChecked(true);
  w->Check1_Click();
  w->lbleg_Click();
  Grille& g = *w->grille();
  EXPECT_EQ(w->windowTitle(), "Statistiques sur les buts marqués par les joueurs du club");
  // Three championships are ticked but only two give rows: the unreadable goals file adds none and
  // does not stop the others from being read.
  EXPECT_EQ(visibles(g, 10), QStringList({"Buteur Coupe|1|7|||Asc|E||Club Nord|Coupe 2003",
                                          "Buteur Ligue|1|7|||Asc|E||Club Nord|Ligue 2003"}));
  // Unlike the championship view, the team column stays shown even with one team name, beside the
  // championship column.
  g.setCol(9);
  EXPECT_FALSE(g.ColHidden());
  g.setCol(10);
  EXPECT_FALSE(g.ColHidden());
  EXPECT_EQ(contextestabut(), avant);
  RepondeurScripte r;
  r.attendre({ui::Boite::Modale, "imprit", {}, {}});
  w->commande(8);
  // The print heading still names the current team, not the club.
  EXPECT_EQ(G().champimpr, "Rapid");
  fenetres::decharger("imprit");
  w->close();
  QApplication::processEvents();
  EXPECT_EQ(contextestabut(), avant);
}

// The club list is every other list of championships: no link, no folder
// without teams, and two folders of one name each read for their own goals.
TEST_F(FenetreStabut, VueDuClubChaqueLigneSonDossier) {
  ouvrir(rapid());
  fixtures::championnatsjumeaux(G().dossiercommun);
  stabut* w = charger();
  w->opcl(1)->click();
  QStringList items;
  for (int i = 0; i < w->leq()->count(); ++i) items << w->leq()->item(i)->text().trimmed();
  EXPECT_EQ(items, QStringList({"Bords", "X", "X"}));
  w->lbleg_Click();
  Grille& g = *w->grille();
  QStringList lignes;
  for (int r = 1; r <= g.MaxRows(); ++r)
    lignes << g.GetText(1, r) + "|" + g.GetText(9, r) + "|" + g.GetText(10, r).trimmed();
  // Both folders are shown as "X", yet each gives its own scorer and team. A lookup by displayed
  // name would read one of them twice.
  EXPECT_EQ(lignes, QStringList({"Bernard|Nice|Bords", "Dupont|Paris|X", "Martin|Lyon|X"}));
  w->close();
}
