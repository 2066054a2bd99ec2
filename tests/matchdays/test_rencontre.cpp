/*
 * Drives the search window opened beside the championship window, which finds either a match by
 * its home and away teams or people by the start of their name. The window tests write a small
 * championship to disk, act through the window's lists, fields and button handlers, then read its
 * label, its results grid and the shared globals. A search must leave the current day and the open
 * files as they were; showing the day found is what moves the championship window. The results
 * panel takes one close of its own before the window goes. The last test checks the list of
 * folders without any window.
 */
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>

#include "core/boutonimage.h"
#include "core/images.h"
#include "jx_fixture.h"
#include "core/tables.h"
#include "matchdays/recherchesrencontre.h"
#include "matchdays/rencontre.h"
#include "platform/grille/couleurs.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"

namespace {

const QString CRLFr = QStringLiteral("\r\n");

// Four teams over five days, with the dates and scores the match search reads.
fixtures::Championnat quatreequipes() {
  fixtures::Championnat c({"NICE", "LENS", "METZ", "BREST"});
  // NICE - LENS comes back on day 3 with another score, yet the label expected at opening is day 1
  // with 2-1: the earliest day wins.
  c.journee(1, {{"NICE", "LENS", "2", "1"}, {"METZ", "BREST", "3", "3"}});
  // LENS - METZ has a home score and an empty away score, and the search is expected to report it
  // as not played.
  c.journee(2, {{"LENS", "METZ", "1", ""}, {"BREST", "NICE", "", ""}});
  c.journee(3, {{"NICE", "LENS", "0", "0"}, {"BREST", "METZ", "", ""}});
  c.journee(4, {{"LENS", "NICE", "1", "1"}, {"METZ", "BREST", "", ""}});
  c.journee(5, {{"METZ", "NICE", "", ""}, {"LENS", "BREST", "", ""}});
  // Days 3 and 5 are left without a date; METZ - NICE on day 5 relies on this to get "Date non
  // déterminée".
  c.date(1, "Samedi 7 Septembre 2002").date(2, "Samedi 14 Septembre 2002").date(4, "Samedi 28 Septembre 2002");
  // A match's own date shows on a line of its own when it differs from the day's: METZ - BREST,
  // played on the 10th for a day dated the 7th, gets that line, while day 4's first match, dated
  // the 28th like its day, does not.
  c.match(1, 2).datematch = "10/09/2002";
  c.match(4, 1).datematch = "28/09/2002";
  c.match(5, 1).datematch = "12/10/2002";
  auto joueur = [&](const char* equipe, int k, const char* nom) {
    c.joueur(equipe, k).nom = nom;
    c.joueur(equipe, k).prenom = "Jean";
    c.joueur(equipe, k).poste = "Avant";
  };
  // The names mix upper and lower case to show that the search ignores it. LEDUC holds "du" but
  // does not start with it, so it must stay out of the results.
  joueur("NICE", 1, "DUPONT");
  joueur("NICE", 2, "dumas");
  joueur("NICE", 3, "LEDUC");
  joueur("LENS", 1, "Durand");
  joueur("LENS", 2, "MARTIN");
  return c;
}

class Recherche : public FenetreJx {
 protected:
  // The search window goes before the championship window, as the user closes
  // it: its first closing only puts its results panel away.
  void TearDown() override {
    // Two rounds are enough: one puts the results panel away if it is shown, the next unloads the
    // window. The bound also keeps a window that would not close from blocking the teardown.
    for (int essai = 0; essai < 2 && fenetres::estchargee("rencontre"); ++essai) {
      RepondeurScripte muet;
      fenetres::decharger("rencontre");
    }
    FenetreJx::TearDown();
  }
  rencontre* ouvrirrecherche() {
    remplirtables();  // the month names of the short dates
    auto* r = qobject_cast<rencontre*>(fenetres::charger("rencontre"));
    EXPECT_NE(r, nullptr);
    r->show();
    return r;
  }
  static void choisir(rencontre* r, int dom, int ext) {
    // setCurrentRow does not emit itemClicked, so the signal is emitted by hand, once both rows
    // are set, for the window to see a click on the finished pair.
    r->l(0)->setCurrentRow(dom);
    r->l(1)->setCurrentRow(ext);
    Q_EMIT r->l(1)->itemClicked(r->l(1)->currentItem());
  }
};

// At opening the hand is over every button, tab, check-box label, both lists and the tab marker.
TEST_F(Recherche, LaMainSurLesBoutonsLesListesEtLeRepere) {
  ouvrir(quatreequipes());
  rencontre* r = ouvrirrecherche();
  const QImage main = chargercurseur(G().dossierimages + "h_arrow.cur").pixmap().toImage();
  std::vector<std::pair<const char*, QWidget*>> controles{{"im", r->im()}, {"l(0)", r->l(0)}, {"l(1)", r->l(1)}};
  for (int i = 0; i < 4; ++i) controles.push_back({"cmd", r->cmd(i)});
  for (int i = 0; i < 3; ++i) controles.push_back({"bt", r->bt(i)}), controles.push_back({"chlk", r->chlk(i)});
  for (int i = 0; i < 2; ++i) controles.push_back({"lbop", r->lbop(i)});
  // Cursors are compared by the pixels of their pixmaps, against the same file loaded here.
  for (const auto& [nom, w] : controles) {
    SCOPED_TRACE(nom);
    EXPECT_EQ(w->cursor().pixmap().toImage(), main);
  }
}

TEST_F(Recherche, MatchsCherchesDansLOrdreDesJournees) {
  ouvrir(quatreequipes());
  jx* w = charger();
  ASSERT_NE(w, nullptr);
  // The day and the path of the day file are noted before the search opens; they are compared at
  // the end, after searches that went through several days.
  const int journee = G().journee;
  const QString fichier3 = fichier(numero::journee).chemin();
  rencontre* r = ouvrirrecherche();
  if (qEnvironmentVariableIsSet("BRALO_CAPTURES")) {
    r->grab().save(qEnvironmentVariable("BRALO_CAPTURES") + "/recherche_joueurs.png");
    r->onglet(1);
    r->grab().save(qEnvironmentVariable("BRALO_CAPTURES") + "/recherche_matchs.png");
  }
  // NICE 0, LENS 1, METZ 2, BREST 3.
  EXPECT_EQ(r->lb()->text(), "1ère  journée" + CRLFr + CRLFr + "Samedi 7 Septembre 2002  (2-1)");
  struct Cas {
    int dom, ext;
    QString attendu;
  };
  // The pair is ordered: NICE - METZ is "Non trouvé" although METZ - NICE is on day 5.
  const Cas cas[] = {
      {2, 3, "1ère  journée" + CRLFr + "Samedi 7 Septembre 2002" + CRLFr + CRLFr + "Match joué le 10/09/2002  (3-3)"},
      {1, 2, "2 ème  journée" + CRLFr + CRLFr + "Samedi 14 Septembre 2002  (Match non joué)"},
      {1, 0, "4 ème  journée" + CRLFr + CRLFr + "Samedi 28 Septembre 2002  (1-1)"},
      {2, 0, "5 ème  journée" + CRLFr + "Date non déterminée" + CRLFr + CRLFr + "Match joué le 12/10/2002  (Match non joué)"},
      {0, 0, "C'est la même équipe !!!" + CRLFr},
      {0, 2, "Non trouvé"},
  };
  for (const Cas& c : cas) {
    choisir(r, c.dom, c.ext);
    EXPECT_EQ(r->lb()->text(), c.attendu) << c.dom << "-" << c.ext;
  }
  // A key chooses as a click does: Down from LENS to METZ at home against BREST.
  r->l(0)->setCurrentRow(1);
  // LENS - BREST is selected and its events run before the key is sent, so the METZ - BREST text
  // can only come from Down moving the first list from row 1 to row 2.
  r->l(1)->setCurrentRow(3);
  QCoreApplication::processEvents();
  QTest::keyClick(r->l(0), Qt::Key_Down);
  QCoreApplication::processEvents();
  EXPECT_EQ(r->lb()->text(), cas[0].attendu);
  // The return leg: the two teams change sides.
  choisir(r, 0, 1);
  // NICE - LENS of day 1 becomes LENS - NICE, found on day 4.
  r->cmd_Click(0);
  EXPECT_EQ(r->l(0)->currentItem()->text(), "Lens");
  EXPECT_TRUE(r->lb()->text().startsWith("4 ème  journée"));
  EXPECT_EQ(G().journee, journee);
  EXPECT_EQ(fichier(numero::journee).chemin(), fichier3);
  r->close();
  EXPECT_FALSE(fenetres::estchargee("rencontre"));
}

TEST_F(Recherche, MontrerLaJourneeDemandeDAbordPourCelleQuiEstAffichee) {
  ouvrir(quatreequipes());
  RepondeurScripte rep;
  jx* w = charger();
  // This changes the home score of the second match of day 1 without saving it, which is what
  // makes the window ask before it leaves that day.
  taper(w, 2, 2, "5");
  ASSERT_EQ(w->journeeaffichee(), 1);
  rencontre* r = ouvrirrecherche();
  choisir(r, 1, 0);  // LENS - NICE, day 4
  // The answer has to be queued before the click, because the box opens while cmd_Click is still
  // running.
  rep.message("Des modifications ont été effectuées.", ui::reponse::Oui);
  r->cmd_Click(1);
  EXPECT_EQ(match(1, 2).butsdom.trimmed(), "5") << "the day it left was saved";
  EXPECT_EQ(w->journeeaffichee(), 4);
  EXPECT_EQ(G().journee, 4);
  EXPECT_EQ(G().nomequipe, "NICE");
  EXPECT_EQ(G().codeappel, 0);
  EXPECT_FALSE(fenetres::estchargee("rencontre"));
  // The day the search started from (1) takes the colour of the bar's frame.
  Grille* kjo = w->findChild<Grille*>("kjo");
  ASSERT_NE(kjo, nullptr);
  // The column and row set here choose the cell whose colour BackColor returns.
  kjo->setCol(1);
  kjo->setRow(1);
  EXPECT_EQ(kjo->BackColor(), couleurs::depuisQColor(w->fr()->palette().color(w->fr()->backgroundRole())));
  // After "Non trouvé" the last day.
  r = ouvrirrecherche();
  choisir(r, 0, 2);
  r->cmd_Click(1);
  EXPECT_EQ(w->journeeaffichee(), 5);
}

TEST_F(Recherche, JoueursParLeDebutDuNom) {
  ouvrir(quatreequipes());
  jx* w = charger();
  ASSERT_NE(w, nullptr);
  rencontre* r = ouvrirrecherche();
  RepondeurScripte rep;
  // Three names match, listed team by team and then in player order: Dupont and Dumas of NICE,
  // then Durand of LENS, shown with a capital whatever the case in the file.
  r->tx()->setText("du");
  r->cmd_Click(3);
  ASSERT_TRUE(r->cach()->isVisible());
  ASSERT_EQ(r->g1()->MaxRows(), 3);
  EXPECT_EQ(r->g1()->GetText(1, 1), "Dupont");
  EXPECT_EQ(r->g1()->GetText(1, 2), "Dumas");
  EXPECT_EQ(r->g1()->GetText(1, 3), "Durand");
  EXPECT_EQ(r->g1()->GetText(4, 3), "Lens");
  EXPECT_EQ(r->g1()->GetText(3, 1), "Avant");
  EXPECT_EQ(r->lbt()->text(), "3 Occurences  (joueurs et dirigeants)");
  EXPECT_FALSE(r->bt(0)->isHidden());
  // Column 5 holds the championship's name and stays hidden while a single championship is
  // searched.
  r->g1()->setCol(5);
  EXPECT_TRUE(r->g1()->ColHidden());
  // A close with the results shown goes back to the search.
  r->close();
  EXPECT_TRUE(fenetres::estchargee("rencontre"));
  EXPECT_FALSE(r->cach()->isVisible());
  r->tx()->setText("dup");
  r->chk(1)->setChecked(false);
  // Return in the name field starts the search just as button 3 does; "dup" leaves DUPONT alone.
  QTest::keyClick(r->tx(), Qt::Key_Return);
  EXPECT_EQ(r->g1()->MaxRows(), 1);
  EXPECT_TRUE(r->bt(0)->isHidden());
  EXPECT_EQ(r->lbt()->text(), "1 Occurences  (joueurs)");
  r->close();
  // Box 1 is still unchecked from the previous search, so both are now off and the search must
  // stop at the message without showing results.
  r->chk(0)->setChecked(false);
  rep.message("Cochez au moins une case svp (Joueurs ou dirigeants)");
  r->cmd_Click(3);
  EXPECT_FALSE(r->cach()->isVisible());
}

TEST_F(Recherche, JoueursDeTousLesChampionnats) {
  ouvrir(quatreequipes());
  fixtures::Championnat autre({"AJACCIO", "DIJON"});
  autre.joueur("DIJON", 4).nom = "Dubois";
  autre.ecrire(d.chemin("Autre.~6K"));
  // An empty plain file with the championship extension: the search must pass over it without
  // adding a row or failing.
  QFile x(d.chemin("X.~6K"));
  ASSERT_TRUE(x.open(QIODevice::WriteOnly));
  x.close();
  G().dossiercourant = d.racine();
  jx* w = charger();
  ASSERT_NE(w, nullptr);
  // Searching another championship means reading its files, so the current one's path, team count
  // and folder are noted here to check that they are back afterwards.
  const QString classem = fichier(numero::classem).chemin();
  const int equipes = G().nbequipes;
  const QString courant = G().repertoirecourant;
  rencontre* r = ouvrirrecherche();
  r->tx()->setText("DU");
  r->chk(2)->setChecked(true);
  r->cmd_Click(3);
  ASSERT_EQ(r->g1()->MaxRows(), 4);
  QStringList lignes;
  for (int i = 1; i <= 4; ++i) lignes << r->g1()->GetText(1, i) + "/" + r->g1()->GetText(5, i);
  // Sorted because the order in which championships are visited is not under test. The four rows
  // are the three of Essai plus Dubois of Autre.
  lignes.sort();
  EXPECT_EQ(lignes, QStringList({"Dubois/Autre", "Dumas/Essai", "Dupont/Essai", "Durand/Essai"}));
  r->g1()->setCol(5);
  EXPECT_FALSE(r->g1()->ColHidden());
  EXPECT_EQ(fichier(numero::classem).chemin(), classem);
  EXPECT_EQ(G().nbequipes, equipes);
  EXPECT_EQ(G().repertoirecourant, courant);
  // The players' file may end up closed, but if it is open it must belong to the current
  // championship.
  EXPECT_FALSE(fichier(numero::joueurs).estOuvert() && !fichier(numero::joueurs).chemin().startsWith(courant));
  if (qEnvironmentVariableIsSet("BRALO_CAPTURES")) r->grab().save(qEnvironmentVariable("BRALO_CAPTURES") + "/recherche.png");
  // Its first close puts the results away: the windows then close in any order.
  r->close();
}

// The search through every championship goes through the folders every list
// of championships takes, each by its own path.
TEST(RecherchesRencontre, LesChampionnatsDeToutesLesListes) {
  DossierTemp d;
  fixtures::championnatsjumeaux(d.racine());
  QStringList dossiers, attendus;
  for (const balayage::Championnat& c : recherchesrencontre::championnats(d.racine())) dossiers << c.dossier;
  for (const balayage::Championnat& c : balayage::championnats(d.racine())) attendus << c.dossier;
  EXPECT_EQ(dossiers, attendus);
  // The fixed count keeps two empty lists from passing as equal.
  EXPECT_EQ(dossiers.size(), 3);
}

}  // namespace
