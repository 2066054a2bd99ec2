// The missed chances of the scorers window: the bytes a save writes, the
// misses mode's controls, printing from it, and lines kept across a switch.
#include <QAction>

#include "butj_fixture.h"

TEST_F(FenetreButj, LesLoupesTapesVontDansLeFichierCreeOctetPourOctet) {
  ouvrir(quatreequipes());
  butj* w = charger();
  EXPECT_EQ(w->lbb()->text(), "Loupés (Penalties, tirs, fautes, duels...) ");
  QTest::mouseClick(w->lbb(), Qt::LeftButton);
  Grille* g = w->g2();
  ASSERT_TRUE(g->isVisible());
  EXPECT_FALSE(w->g1()->isVisible());
  // Rows -1000 and -999 address the grid's title and its column headings.
  EXPECT_EQ(g->GetText(1, -1000), "Passes et tirs loupés, fautes, duels");
  EXPECT_EQ(g->GetText(1, -999), "Joueurs");
  EXPECT_EQ(g->MaxRows(), 100);
  EXPECT_EQ(w->lbb()->text(), "Buteurs de la journée");
  EXPECT_FALSE(w->lbo()->isVisible());
  EXPECT_TRUE(w->rates()->isVisible());
  EXPECT_TRUE(w->lbretour()->isVisible());
  for (int n : {3, 7, 9, 11, 13, 15}) EXPECT_FALSE(w->bar(n)->isEnabled()) << n;
  for (int n : {1, 2, 5, 17}) EXPECT_TRUE(w->bar(n)->isEnabled()) << n;

  taper(g, 1, 1, "Roux A.");
  taper(g, 2, 1, "30");
  choisir(g, 3, 1, "Tir au but raté");
  taper(g, 1, 2, "Petit J.");
  choisir(g, 3, 2, "Duel gagné");
  {
    // The block ends this script before the later one is set up for printing; the Oui lets the
    // save create the missing file.
    RepondeurScripte r;
    r.message("Le fichier des tirs loupés de cette équipe n'existe pas.", ui::reponse::Oui);
    w->commande(1);
  }
  const QByteArray b = octets("LOUPES02.BRL");
  ASSERT_EQ(b.size(), 17400);  // 6 records of 2900
  // The team's record is the second: 100 names of 25 bytes, then 100 two-byte minutes at 2500 and
  // 100 two-byte actions at 2700. Two rows are typed, so 98 x 25 = 2450 bytes of names stay blank;
  // one minute leaves 198 zero bytes and two actions leave 196.
  const QByteArray e = b.mid(2900, 2900);
  EXPECT_EQ(e.mid(0, 2500), texte("Roux A.", 25) + texte("Petit J.", 25) + texte("", 2450));
  EXPECT_EQ(e.mid(2500, 200), entier(30) + QByteArray(198, '\0'));
  EXPECT_EQ(e.mid(2700, 200), entier(3) + entier(7) + QByteArray(196, '\0'));
  EXPECT_EQ(b.mid(0, 2900), texte("", 2500) + QByteArray(400, '\0'));
  EXPECT_FALSE(w->modifie());
  EXPECT_FALSE(QFileInfo::exists(dossier + "/BUT02.BRL"));  // only the misses were saved

  // Printing from this mode prints the goals grid.
  RepondeurScripte r;
  Grille* imprimee = nullptr;
  // grilleactive is read while the print dialog is up, from the handler of the modal box.
  r.attendre({ui::Boite::Modale, "imprit", {}, [&](const ui::Boite&, QDialog*) { imprimee = G().grilleactive; }});
  w->commande(5);
  EXPECT_EQ(imprimee, w->g1());
  EXPECT_EQ(G().titreimpr, "Buteurs de Olympique");
  EXPECT_EQ(G().champimpr, "Journée du Samedi 14 Septembre 2002");

  QTest::mouseClick(w->lbretour(), Qt::LeftButton);
  EXPECT_TRUE(w->g1()->isVisible());
  EXPECT_EQ(w->lbb()->text(), "Penalties ratés, tirs ou passes loupées...");
  EXPECT_FALSE(w->rates()->isVisible());
  EXPECT_TRUE(w->lbo()->isVisible());
  EXPECT_TRUE(w->bar(13)->isEnabled());
}

TEST_F(FenetreButj, LesLoupesLusSontMontresEtGardesAuRetourTantQueRienNEstEnregistre) {
  fixtures::Championnat c = quatreequipes();
  LoupesRec& l = c.loupes("OLYMPIQUE", 2);
  l.joueurs[0] = "ROUX A.";
  // A stored minute of 0 is shown as an empty cell.
  l.minutes[0] = 0;
  l.actions[0] = 1;
  ouvrir(c);
  butj* w = charger();
  Grille* g = w->g2();
  EXPECT_EQ(g->GetText(1, 1), "ROUX A.");
  EXPECT_EQ(g->GetText(2, 1), "");
  EXPECT_EQ(g->GetText(3, 1), "Penalty raté");
  QTest::mouseClick(w->lbb(), Qt::LeftButton);
  taper(g, 1, 2, "Petit J.");
  // To the goals grid and back: the typed row must survive, so switching may not read the file
  // again.
  QTest::mouseClick(w->lbb(), Qt::LeftButton);
  QTest::mouseClick(w->lbb(), Qt::LeftButton);
  EXPECT_EQ(g->GetText(1, 2), "Petit J.");
  EXPECT_TRUE(w->modifie());
  // "Annuler" reads them again.
  w->commande(2);
  EXPECT_EQ(g->GetText(1, 2), "");
  EXPECT_FALSE(w->modifie());
}

TEST_F(FenetreButj, EnregistrerUneGrilleLaisseLAutreEnAttenteDeLaQuestion) {
  fixtures::Championnat c = quatreequipes();
  // Both files exist beforehand, so the save does not meet the question about a missing file, for
  // which no answer is scripted here.
  c.loupes("OLYMPIQUE", 2);
  c.feuillebuts("OLYMPIQUE", 2);
  ouvrir(c);
  butj* w = charger();
  taper(w->g1(), 1, 1, "Roux A.");
  QTest::mouseClick(w->lbb(), Qt::LeftButton);
  taper(w->g2(), 1, 1, "Petit J.");
  w->commande(1);  // the misses alone
  EXPECT_EQ(octets("LOUPES02.BRL").mid(2900, 25), texte("Petit J.", 25));
  // The extra 1 skips the byte ahead of the first name in a goals record; a misses record starts
  // with its first name.
  EXPECT_EQ(octets("BUT02.BRL").mid(2431 + 1, 25), texte("", 25));
  EXPECT_TRUE(w->modifie());  // the goal typed is still to be saved
  // Closing asks about the goals still unsaved, so the answer is scripted before close(); Oui
  // writes them.
  RepondeurScripte r;
  r.message("Des modifications ont été effectuées.", ui::reponse::Oui);
  w->close();
  EXPECT_EQ(octets("BUT02.BRL").mid(2431 + 1, 25), texte("Roux A.", 25));
}
