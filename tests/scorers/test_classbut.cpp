// The scorer standings window: the count of a team's days, halves and own
// goals, other matches, shares, the best-scorer view, charts and the frame.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "classbut_fixture.h"
#include "core/boutonimage.h"
#include "core/piege.h"
#include "gridservices/grilles.h"
#include "gridservices/graphi2.h"
#include "platform/graphique/graphique.h"
#include "platform/grille/couleurs.h"
#include "scorers/compterbuteurs.h"

namespace {

// Plain copies of the shared globals and of the paths of the current days and goals files. A test
// takes one before loading the window and compares it later, so a window that switches team, day
// or file and does not put it back shows up as a difference.
struct Contexte {
  QString nomequipe;
  int16_t numequipe, journee, nbjournees, derjournee, nbequipes;
  QString repertoire, journeeouverte, butsouvert;
  // Compares member by member, so a field added above joins the check without further code.
  bool operator==(const Contexte&) const = default;
};
// The values reach Contexte by position. The five int16_t neighbours could be swapped without a
// compile error, so both lists have to keep the same order.
Contexte contexteactuel() {
  const Globales& g = G();
  return {g.nomequipe, g.numequipe, g.journee, g.nbjournees, g.derjournee, g.nbequipes, g.repertoirecourant,
          fichier(numero::journee).chemin(), fichier(numero::buts).chemin()};
}

}  // namespace

// Home goals 3+1 make 4 and away goals 1+2+2+1 make 6. The panel opened by info(0) divides them by
// the four listed lines, the own-goal one included: 4/4 = 1,00, 6/4 = 1,50 and 10/4 = 2,50. Its
// two shares are 4/10 and 6/10.
TEST_F(FenetreClassbut, CompteLEquipeSesMoyennesEtSonTitre) {
  ouvrir(rapid());
  const Contexte avant = contexteactuel();
  classbut* w = charger();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "Classement des buteurs de Rapid");
  EXPECT_EQ(lignes(*w->g1()),
            QStringList({"Leblanc T. 3/1/4", "Roux A. 1/2/3", "Petit J. 0/2/2", "Marty C. (csc) 0/1/1"}));
  EXPECT_EQ(rangs(*w->g1()), QStringList({"1", "2", "3", "4"}));
  EXPECT_EQ(totaux(*w->g1()), "4 buteurs. 4 6 10");
  EXPECT_EQ(w->lbj(0)->text(), "Journée  1");
  EXPECT_EQ(w->lbj(1)->text(), "Journée  3");
  QTest::mouseClick(w->info(0), Qt::LeftButton);
  EXPECT_TRUE(w->mh()->isVisible());
  const QString p = w->pourc()->text();
  for (const char* t : {"1,00 buts marqués à domicile", "1,50 buts marqués à l'extérieur", "2,50 buts marqués \n",
                        "40,00% des buts marqués l'ont été à domicile",
                        "60,00% des buts marqués l'ont été à l'extérieur"})
    EXPECT_TRUE(p.contains(QString::fromUtf8(t))) << t;
  EXPECT_EQ(w->pourc()->font().family(), "Courier New");
  EXPECT_EQ(contexteactuel(), avant);
}

// The two halves add up to the full count: Leblanc T. has 2/1/3 in the first and 1/0/1 in the
// second, 3/1/4 together. Marty C.'s own goal falls in the second half, which is why lb2 is
// inactive in the first.
TEST_F(FenetreClassbut, MiTempsEtButsContreSonCamp) {
  ouvrir(rapid(), 1, 7);  // a stored 7 is reset at opening
  classbut* w = charger();
  EXPECT_EQ(para(15), 0);
  Grille& g = *w->g1();
  w->chobi(1)->click();
  EXPECT_EQ(lignes(g), QStringList({"Leblanc T. 2/1/3", "Petit J. 0/1/1", "Roux A. 0/1/1"}));
  EXPECT_EQ(w->lb2()->text(), "Inactif, pas de buts contre son camp");
  EXPECT_FALSE(w->lb2()->isEnabled());

  w->chobi(2)->click();
  // Three lines are level on 1 goal: the two with an away goal come before Leblanc T.'s home goal.
  EXPECT_EQ(lignes(g), QStringList({"Roux A. 1/1/2", "Marty C. (csc) 0/1/1", "Petit J. 0/1/1", "Leblanc T. 1/0/1"}));
  // Ticking chkcsc stores 1 in para(15) and moves the own-goal line behind the scorers, from
  // second place to fourth, with its count unchanged.
  QTest::mouseClick(w->chkcsc(), Qt::LeftButton);
  EXPECT_EQ(para(15), 1);
  EXPECT_EQ(lignes(g), QStringList({"Roux A. 1/1/2", "Petit J. 0/1/1", "Leblanc T. 1/0/1", "Marty C. (csc) 0/1/1"}));
  // setCol and setRow pick the cell that the next property read refers to. Here it is the name on
  // the own-goal line, set off from the scorers above by a blue top border.
  g.setCol(1);
  g.setRow(4);
  EXPECT_EQ(g.CellBorderColor(bordure::haut), couleurs::rgb(0, 0, 255));
  EXPECT_EQ(rangs(g), QStringList({"1", "2", "3", "4"}));

  w->chobi(0)->click();
  // With para(16) at 0 the own goal leaves the totals too: 4 lines become 3, away goals go from 6
  // to 5 and the sum from 10 to 9. The fourth rank turns into a space.
  QTest::mouseClick(w->lb2(), Qt::LeftButton);
  EXPECT_EQ(para(16), 0);
  EXPECT_EQ(lignes(g), QStringList({"Leblanc T. 3/1/4", "Roux A. 1/2/3", "Petit J. 0/2/2"}));
  EXPECT_EQ(totaux(g), "3 buteurs. 4 5 9");
  EXPECT_EQ(w->lb2()->text(), "Inclure le joueur qui a marqué contre son camp. ");
  EXPECT_EQ(rangs(g), QStringList({"1", "2", "3", " "}));
}

TEST_F(FenetreClassbut, AutresMatchsEtPartsDUnButeur) {
  fixtures::Championnat c = rapid();
  // One T goal and two C goals come on top of the ten championship goals; Ndiaye B. has none in
  // the championship.
  c.butscoupes("RAPID", {{"ROUX A.", "T"}, {"PETIT J.", "C"}, {"NDIAYE B.", "C"}});
  ouvrir(c);
  classbut* w = charger();
  Grille& g = *w->g1();

  // Back on the championship goals first: the shares of a scorer.
  RepondeurScripte r;
  // Row 1 is Leblanc T. with 3 home and 1 away: 3/4 and 1/4 of his own goals, then 3/4 of the
  // team's home goals, 1/6 of its away goals and 4/10 of the whole.
  w->statsjoueur(1);
  const QString p = w->pourc()->text();
  for (const char* t : {"Leblanc T. marque :", "75,00 % de ses buts à domicile", "25,00 % de ses buts à l'extérieur",
                        "75,00 % des buts à domicile de l'équipe", "16,67 % des buts à l'extérieur de l'équipe",
                        "40,00 % des buts de l'équipe"})
    EXPECT_TRUE(p.contains(QString::fromUtf8(t))) << t;
  // The expected message is queued before the call that raises it. Row 4 is the own-goal line, for
  // which shares are refused.
  r.message("Pas de stats sur un joueur ayant marqué contre son camp");
  w->statsjoueur(4);
  EXPECT_EQ(r.vues.back().titre, "Buteurs");

  // Counting other matches blanks the home and away cells and leaves the total: Roux A. 3+1 = 4,
  // Petit J. 2+1 = 3, and the team 10+3 = 13.
  QTest::mouseClick(w->chk(), Qt::LeftButton);
  EXPECT_TRUE(w->cacho()->isVisible());
  EXPECT_TRUE(w->op(0)->isChecked());
  g.setCol(2);
  EXPECT_TRUE(g.ColHidden());
  EXPECT_EQ(lignes(g), QStringList({"Leblanc T. //4", "Roux A. //4", "Petit J. //3", "Marty C. (csc) //1",
                                    "Ndiaye B. //1"}));
  EXPECT_EQ(g.GetText(4, -999), "13");
  // op(1) counts the C goals without the T one, so Roux A. drops back to 3 and Petit J. stays at
  // 3.
  QTest::mouseClick(w->op(1), Qt::LeftButton);
  EXPECT_TRUE(lignes(g).contains("Roux A. //3"));
  EXPECT_TRUE(lignes(g).contains("Petit J. //3"));
  // chk2 takes the championship goals away, which leaves the two C goals.
  QTest::mouseClick(w->chk2(), Qt::LeftButton);
  EXPECT_EQ(lignes(g), QStringList({"Ndiaye B. //1", "Petit J. //1"}));
  // Unticking chk also resets the options that depend on it, so they do not linger for the next
  // use.
  QTest::mouseClick(w->chk(), Qt::LeftButton);
  EXPECT_TRUE(w->op(0)->isChecked());
  EXPECT_FALSE(w->chk2()->isChecked());
  EXPECT_FALSE(w->cacho()->isVisible());
}

TEST_F(FenetreClassbut, ChampionnatMeilleursButeursEtGraphiques) {
  // Four lines for Rapid and two each for Stade and Union give the 8 rows expected below.
  fixtures::Championnat c = rapid();
  c.feuillebuts("STADE", 1).lieu = "E";
  c.ligne("STADE", 1, 1, {"GARNIER P.", 10}).ligne("STADE", 1, 2, {"MOREL L.", 20});
  c.feuillebuts("UNION", 1).lieu = "D";
  c.ligne("UNION", 1, 1, {"DUPONT M.", 10}).ligne("UNION", 1, 2, {"DUPONT M.", 20});
  c.ligne("UNION", 1, 3, {"DUPONT M.", 30}).ligne("UNION", 1, 4, {"SIMON K.", 30});
  ouvrir(c);
  const Contexte avant = contexteactuel();
  classbut* w = charger();
  Grille& g = *w->g1();
  w->bar(12)->trigger();
  EXPECT_EQ(w->windowTitle(), "Classement général des buteurs du Championnat");
  EXPECT_FALSE(w->cb()->isEnabled());
  EXPECT_TRUE(w->bar(14)->isEnabled());
  EXPECT_EQ(g.MaxRows(), 8);

  // The left-button chart: the first five of three series.
  w->graph2(1);
  graphi2* f = graphi2::existante();
  ASSERT_NE(f, nullptr);
  const ModeleGraphique& m = f->graph1()->modele();
  EXPECT_EQ(m.titre(), "Classement des 5 premiers buteurs");
  // Points are players and sets are the kinds of count, so valeur(1, 1) is the first player's
  // total.
  EXPECT_EQ(m.nombrePoints(), 5);
  EXPECT_EQ(m.nombreEnsembles(), 3);
  EXPECT_EQ(m.couleur(1), 12);
  EXPECT_EQ(m.couleur(2), 11);
  EXPECT_EQ(m.couleur(3), 14);
  EXPECT_EQ(m.legende(3), "Extérieur");
  EXPECT_EQ(m.valeur(1, 1), 4);  // Leblanc T.'s total
  EXPECT_EQ(m.etiquette(1), "Leblanc T.");
  f->close();

  w->bar(14)->trigger();
  EXPECT_EQ(g.GetText(1, 0), "Equipes");
  EXPECT_EQ(g.GetText(2, 0), "Noms");
  EXPECT_EQ(g.GetText(3, 0), "Total");
  EXPECT_EQ(g.GetText(4, 0), "Ext.");
  EXPECT_EQ(g.GetText(5, 0), "Dom.");
  QStringList meilleurs;
  // Stade keeps two names because its scorers tie on 1 goal; Union's Simon K., with 1, gives way
  // to Dupont M. with 3.
  for (int r = 1; r <= g.MaxRows(); ++r) meilleurs << g.GetText(1, r) + ":" + g.GetText(2, r);
  EXPECT_EQ(meilleurs, QStringList({"Rapid:Leblanc T.", "Stade:Garnier P.", "Stade:Morel L.", "Union:Dupont M."}));
  RepondeurScripte r;
  r.attendre({ui::Boite::Modale, "imprit", {}, {}});
  w->commande(5);
  EXPECT_EQ(G().champimpr, "Ligue  (Meilleur buteur de chaque équipe)");
  fenetres::decharger("imprit");  // the scripted box leaves it loaded
  w->bar(14)->trigger();
  EXPECT_EQ(g.GetText(1, 0), "Noms");
  EXPECT_EQ(g.MaxRows(), 8);
  EXPECT_EQ(contexteactuel(), avant);
}

TEST_F(FenetreClassbut, CadreImpressionColonnesEtFermeture) {
  ouvrir(rapid());
  const Contexte avant = contexteactuel();
  classbut* w = charger();
  Grille& g = *w->g1();
  RepondeurScripte r;
  r.attendre({ui::Boite::Modale, "imprit", {}, {}});
  w->commande(5);
  // The print texts are left in the globals, so they can still be read once the box has been
  // answered.
  EXPECT_EQ(G().titreimpr, "Classement des buteurs");
  EXPECT_EQ(G().champimpr, "Rapid");
  EXPECT_EQ(G().soustitreimpr, "De la Journée  1 à la Journée  3");
  fenetres::decharger("imprit");  // the scripted box leaves it loaded

  // Another team in cb: the window's own, the context stays.
  w->cb()->setCurrentIndex(0);
  // setCurrentIndex does not emit activated, which Qt reserves for a user's choice, so the test
  // sends it to make the window change team.
  Q_EMIT w->cb()->activated(0);
  EXPECT_EQ(w->windowTitle(), "Classement des buteurs de Stade");
  EXPECT_EQ(contexteactuel(), avant);
  w->cb()->setCurrentIndex(2);
  Q_EMIT w->cb()->activated(2);

  // Reversed days: the message, then day 1 again.
  r.message("Le chiffre de la 1ère journée est supérieur à celui de la dernière journée.");
  // A first day of 3 still gives a valid range, 3 to 3; lowering the last day to 2 is what
  // reverses it.
  w->lcb(0)->setValue(3);
  w->lcb(1)->setValue(2);
  EXPECT_EQ(w->lcb(0)->value(), 1);

  w->echangercolonnes(2, 4);
  EXPECT_EQ(g.GetText(2, 0), "Total");
  EXPECT_EQ(g.GetText(4, 0), "Dom.");

  // Only two rows: no chart.
  w->lcb(1)->setValue(1);
  r.message("Il faut au moins 3 buteurs pour activer les graphiques.");
  w->graph2(1);

  // A column widened by hand: closing asks, Yes writes the grid as it shows.
  g.setColWidth(1, 4000);
  // Stands for the user's drag: this signal tells the window about the new width.
  Q_EMIT g.ColWidthChange(1, 1);
  r.message("Voulez-vous les enregistrer ?", ui::reponse::Oui);
  w->close();
  QApplication::processEvents();
  // A fresh grid read from the file shows that the width was saved, not just held by the open
  // window.
  Grille relue;
  ASSERT_TRUE(chargergrille(relue, "Class_But.V07"));
  EXPECT_EQ(relue.ColWidth(1), 4000);
  EXPECT_EQ(contexteactuel(), avant);
}

namespace {

// « Imprimer » with a cell being typed in ends the edit where it is: the
// cursor stays on that cell, through the print and after it.
TEST_F(FenetreClassbut, LImpressionLaisseLeCurseurOuIlEst) {
  ouvrir(rapid());
  classbut* w = charger();
  Grille& g = *w->g1();
  g.SetActiveCell(2, 3);
  g.vue()->setFocus();
  g.setEditMode(true);
  // Without a cell in edit mode the print would have no edit to end, and the later checks would
  // prove nothing.
  ASSERT_TRUE(g.EditMode());
  RepondeurScripte r;
  RepondeurScripte::Attendu a;
  a.genre = ui::Boite::Modale;
  a.contient = "imprit";
  // Runs while the print box is up, so it catches a cursor that moves for the print and is put
  // back afterwards.
  a.action = [&g](const ui::Boite&, QDialog*) { EXPECT_EQ(QPoint(g.ActiveCol(), g.ActiveRow()), QPoint(2, 3)); };
  r.attendre(std::move(a));
  w->bar(5)->trigger();
  fenetres::decharger("imprit");  // the scripted box leaves it loaded
  EXPECT_FALSE(g.EditMode());
  EXPECT_EQ(QPoint(g.ActiveCol(), g.ActiveRow()), QPoint(2, 3));
}

}  // namespace
