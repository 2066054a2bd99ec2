// The print panel of the players window: the printable card built from the
// players file, its photo line, hiding lines and the list of the section.
#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "core/boutonimage.h"
#include "jox_fixture.h"

namespace {

// Column 1 of the lines of the card from `premiere`.
QStringList legendescarte(jox* w, int premiere) {
  QStringList l;
  for (int r = premiere; r <= w->g1()->MaxRows(); ++r) l << w->g1()->GetText(1, r);
  return l;
}

}  // namespace

TEST_F(FenetreJox, LaFicheImprimableNeMontreQueLesLignesRemplies) {
  fixtures::Championnat c = equipes();
  JoueursRec& seul = c.joueur("NICE", 1);
  seul.nom = "DUPONT";
  seul.datenaissance = "05/03/1987";
  JoueursRec& plein = c.joueur("NICE", 2);
  plein.nom = "MARTIN";
  plein.prenom = "Paul";
  plein.datenaissance = "01/02/1990";
  plein.lieunaissance = "Nice";
  plein.auclubdepuis = "2001";
  plein.poste = "Gardien";
  plein.adresse = "3 rue Haute";
  plein.codepostal = "06000";
  plein.ville = "Nice";
  plein.zones[10] = "gaucher";
  plein.categorie = "Seniors";
  plein.datelicence = "01/09/2003";
  plein.taille = 180;
  plein.pointure = 43;  // dossard and poids stay 0
  plein.commentaire = "Un long commentaire qui tient sur plusieurs lignes de la fiche imprimable du joueur.";
  jox* w = carte(c, 1);
  w->bar(1)->trigger();
  ASSERT_TRUE(w->cad()->isVisible());
  EXPECT_FALSE(w->chkimg()->isEnabled());  // no photo file
  EXPECT_EQ(w->g1()->MaxRows(), 4);
  EXPECT_EQ(w->g1()->GetText(1, 2), "DUPONT   ");
  EXPECT_EQ(w->g1()->GetText(1, 3), "");
  EXPECT_EQ(w->g1()->GetText(1, 4), "Né le :  ");
  EXPECT_EQ(w->g1()->GetText(2, 4), "05/03/1987");

  w->lij()->setCurrentRow(1);
  Q_EMIT w->lij()->itemClicked(w->lij()->currentItem());
  EXPECT_EQ(legendescarte(w, 4),
            QStringList({"Né le :  ", "à :  ", "Au club depuis : ", "Poste principal : ", "Adresse :  ",
                         "Code postal et ville :  ", "Zone libre", "Catégorie :", "Date de la licence :", "Taille :",
                         "Pointure :", "Commentaire :"}));
  EXPECT_EQ(w->g1()->GetText(2, 9), "06000   Nice");
  EXPECT_EQ(w->g1()->GetText(2, 13), "180");
  EXPECT_GT(w->g1()->RowHeight(15), 300);  // the comment takes the height of its text

  // A record never written: nothing but the name's line.
  w->lij()->setCurrentRow(4);
  Q_EMIT w->lij()->itemClicked(w->lij()->currentItem());
  EXPECT_EQ(w->g1()->MaxRows(), 3);
  EXPECT_FALSE(legendescarte(w, 1).contains("Date de la licence :"));
  // The keys choose as the click does: Home shows the first card, Down the second.
  QTest::keyClick(w->lij(), Qt::Key_Home);
  QCoreApplication::processEvents();
  EXPECT_EQ(w->g1()->GetText(1, 2), "DUPONT   ");
  QTest::keyClick(w->lij(), Qt::Key_Down);
  QCoreApplication::processEvents();
  EXPECT_EQ(w->g1()->GetText(2, 9), "06000   Nice");
}

TEST_F(FenetreJox, MasquerUneLigneEtAnnulerLesModifications) {
  fixtures::Championnat c = equipes();
  c.joueur("NICE", 1).nom = "DUPONT";
  c.joueur("NICE", 1).datenaissance = "05/03/1987";
  c.joueur("NICE", 1).ville = "Nice";
  jox* w = carte(c, 1);
  w->bar(1)->trigger();
  const auto cachee = [w](int r) {
    w->g1()->setRow(r);
    return w->g1()->RowHidden();
  };
  for (int r : {1, 2}) {
    const bool avant = cachee(r);
    w->g1()->SetActiveCell(1, r);
    w->bar2(3)->trigger();
    EXPECT_EQ(cachee(r), avant) << r;
  }
  w->g1()->SetActiveCell(1, 5);
  w->bar2(3)->trigger();
  EXPECT_TRUE(cachee(5));
  w->bar2(1)->trigger();
  EXPECT_FALSE(cachee(5));
  EXPECT_EQ(w->g1()->GetText(1, 5), "Code postal et ville :  ");

  // Printing hands the card to the print set-up with its top margin.
  G().titreimpr = "reste";
  RepondeurScripte r;
  r.attendre({ui::Boite::Modale, "imprit", {ui::reponse::Annuler}, [w](const ui::Boite&, QDialog* f) {
                EXPECT_EQ(f->findChild<QLineEdit*>("margh")->text(), "2000");
                EXPECT_EQ(G().grilleactive.data(), w->g1());
                EXPECT_EQ(G().titreimpr, "");
              }});
  w->bar2(7)->trigger();
}

TEST_F(FenetreJox, LaCaseDeLaPhotoEtLaListeDesDirigeants) {
  fixtures::Championnat c = equipes();
  for (int k : {1, 2, 3}) c.joueur("NICE", k).nom = QString("JOUEUR%1").arg(k);
  c.joueur("NICE", 68).nom = "BLANC";
  ouvrir(c);
  const QString png = image("dupont.png");
  fichierphotos("Photo01.BRL", {{1, fichephoto(png, 2000, 2200, -1, 2500, 5500)},
                                {2, fichephoto(d.chemin("perdue.png"), 2000, 2200, -1, 2500, 5500)}});
  jox* w = charger();
  w->g3()->SetActiveCell(1, 1);
  w->ouvr();
  w->bar(1)->trigger();
  EXPECT_TRUE(w->chkimg()->isEnabled());
  w->chkimg()->click();
  ASSERT_TRUE(w->chkimg()->isChecked());
  w->g1()->setRow(1);
  EXPECT_FALSE(w->g1()->RowHidden());
  w->g1()->setCol(1);
  EXPECT_FALSE(w->g1()->TypePictPicture().isNull());
  EXPECT_EQ(w->g1()->GetText(2, 1), "JOUEUR1   ");
  EXPECT_EQ(w->g1()->MaxRows(), 2);  // no line filled beyond the name
  for (int k : {1, 2}) {  // the picture's file missing, then no picture at all
    w->lij()->setCurrentRow(k);
    Q_EMIT w->lij()->itemClicked(w->lij()->currentItem());
    EXPECT_FALSE(w->chkimg()->isEnabled()) << k;
    w->g1()->setRow(1);
    EXPECT_TRUE(w->g1()->RowHidden());
    EXPECT_EQ(w->g1()->GetText(1, 2), QString("JOUEUR%1   ").arg(k + 1));
  }

  // Closing the panel gives the window its buttons back.
  EXPECT_FALSE(w->qt0()->isEnabled());
  for (int b : {1, 2, 3, 4, 5, 7, 8, 10, 12, 14, 16}) EXPECT_FALSE(w->bar(b)->isEnabled()) << b;
  EXPECT_FALSE(w->bt(1)->isEnabled());
  w->bti()->click();
  EXPECT_FALSE(w->cad()->isVisible());
  EXPECT_TRUE(w->qt0()->isEnabled());
  for (int b : {1, 2, 16}) EXPECT_TRUE(w->bar(b)->isEnabled()) << b;
  EXPECT_TRUE(w->bt(1)->isEnabled());
  EXPECT_TRUE(w->bt(2)->isEnabled());

  QTest::mouseClick(w->bt(0), Qt::LeftButton);  // the officials
  w->g3()->SetActiveCell(1, 3);
  w->ouvr();
  w->bar(1)->trigger();
  EXPECT_EQ(w->lij()->count(), 15);
  EXPECT_EQ(w->lij()->currentRow(), 2);
  EXPECT_EQ(w->lij()->item(2)->text(), "Blanc");
  EXPECT_EQ(w->g1()->GetText(1, 2), "BLANC   ");
}
