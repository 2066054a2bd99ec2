// The average-age window driven through its controls: the ages table of a
// day with and without substitutes, the reference date asked and checked,
// the date boxes, the per-day table, the print titles, the chart hand-over
// and the context left as it was.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>

#include "core/boutonimage.h"
#include "core/twips.h"
#include "equipe_fixture.h"
#include "gridservices/graphi2.h"
#include "gridservices/grilles.h"
#include "platform/graphique/graphique.h"
#include "platform/grille/grille.h"
#include "support/autreprogramme.h"
#include "support/flechebarre.h"
#include "teamstats/moyage.h"

namespace {

class FenetreMoyage : public StatsEquipe {
 protected:
  void SetUp() override {
    StatsEquipe::SetUp();
    fixtures::Championnat c = championnat(6);
    c.effectif("LENS", {"DUPONT/Jean", "ROUX/Bernard", "LEROY/Alain", "MARTIN/Paul"});
    c.joueur("LENS", 1).datenaissance = "12/05/1980";
    c.joueur("LENS", 2).datenaissance = "26/03/1980";
    c.joueur("LENS", 4).datenaissance = "26/04/1980";
    EquipRec& f = c.feuille("LENS", 3);
    f.titulaires[0] = "DUPONT J. (CAP.)";
    f.titulaires[1] = "ROUX B.";
    f.titulaires[2] = "LEROY A.";
    f.titulaires[3] = "INCONNU X.";
    f.remplacants[0] = "MARTIN P.";
    c.feuille("LENS", 4).titulaires[0] = "DUPONT J.";
    // Day 5 has no date.
    for (int k = 1; k <= 2; ++k) c.match(5, k).datetexte = "";
    ouvrir(c, 6);
    G().journee = 3;
    ouvrirjournee();
    G().datejourus = "26/04/2004";
  }
  moyage* ouvrirfenetre() {
    moyage* w = charger<moyage>("moyage");
    if (w) {
      w->activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    }
    return w;
  }
  static QString lignes(const Grille* g, int colonnes) {
    QStringList t;
    for (int r = 1; r <= g->MaxRows(); ++r) {
      QStringList c;
      for (int k = 1; k <= colonnes; ++k) c << g->GetText(k, r);
      t << c.join('|');
    }
    return t.join('/');
  }
  static QString sommaire(const Grille* g) {
    return g->GetText(1, -999) + '|' + g->GetText(3, -999) + '|' + g->GetText(4, -999);
  }
  // A date typed into box i, then Enter.
  static void taper(moyage* w, int i, const QString& texte) {
    QLineEdit* t = w->tx(i);
    t->setFocus();
    t->selectAll();
    QTest::keyClicks(t, texte);
    QTest::keyClick(t, Qt::Key_Return);
  }
};

TEST_F(FenetreMoyage, AgesDuJourAvecEtSansRemplacants) {
  const Contexte avant = contexte();
  moyage* w = ouvrirfenetre();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->cbjx()->count(), 6);
  EXPECT_EQ(w->cbjx()->itemText(0), "1ère Journée du Samedi 1 Septembre 2002");
  EXPECT_EQ(w->cbjx()->currentIndex(), 2);
  Grille* g = w->g1(0);
  EXPECT_EQ(g->GetText(3, 0), "Age au \r\n03/09/2002");
  EXPECT_EQ(g->GetText(4, 0), "Age au \r\n26/04/2004");
  EXPECT_EQ(lignes(g, 2), "Dupont J.|12/05/1980/Roux B.|26/03/1980/Leroy A.|Non inscrit/Martin P.|26/04/1980/|");
  EXPECT_EQ(g->GetText(4, 1), "23 a 11 m 15 j");
  EXPECT_EQ(g->GetText(4, 4), "24 a 00 m 00 j");
  EXPECT_EQ(sommaire(g).section('|', 0, 0), "Moyenne d'âge (sur 3 joueurs)   >>>");
  EXPECT_EQ(g->GetText(4, -999), "24 a 00 m 05 j");
  EXPECT_TRUE(w->lbr()->isVisible());
  EXPECT_EQ(w->lbr()->text(), "4 Titulaires et 1 Remplaçant");
  EXPECT_FALSE(w->lberr()->isVisible());

  // Starters only, through the label beside the box.
  QTest::mouseClick(w->excl(), Qt::LeftButton);
  EXPECT_TRUE(w->chk()->isChecked());
  EXPECT_EQ(g->MaxRows(), 4);
  EXPECT_EQ(g->GetText(4, -999), "24 a 00 m 08 j");
  EXPECT_FALSE(w->lbr()->isVisible());

  // A day without a date warns that the averages are wrong.
  w->cbjx()->setCurrentIndex(4);
  w->cbjx_Click();
  EXPECT_TRUE(w->lberr()->isVisible());
  EXPECT_EQ(w->lberr()->text(), "Des dates de journées ne sont pas inscrites >>> Calculs faussés");
  w->close();
  EXPECT_EQ(contexte(), avant);
}

TEST_F(FenetreMoyage, LaDateDeReferenceDemandeeEstVerifiee) {
  G().datejourus = "01/01/2010";
  moyage* w = ouvrirfenetre();
  ASSERT_NE(w, nullptr);
  {
    RepondeurScripte r;
    r.saisie("Tapez la date sous la forme JJMMAAAA ", "2604");
    r.message("La date inscrite n'est pas valable");
    r.saisie("Tapez la date sous la forme JJMMAAAA ", "", "2604");  // the box back, holding it
    w->modifierreference();
    ASSERT_EQ(r.vues.size(), 3u);
    EXPECT_EQ(r.vues[0].titre, "Modifier la date");
    EXPECT_EQ(r.vues[1].titre, "Modifier la date de référence");
  }
  EXPECT_EQ(w->datereference(), "01/01/2010");
  {
    RepondeurScripte r;
    r.saisie("Exemple 26042004 = Samedi 26 Avril 2004", "26042004");
    w->modifierreference();
  }
  EXPECT_EQ(w->datereference(), "26/04/2004");
  EXPECT_EQ(w->g1(0)->GetText(4, 0), "Age au \r\n26/04/2004");
  EXPECT_EQ(w->g1(0)->GetText(4, 1), "23 a 11 m 15 j");
}

TEST_F(FenetreMoyage, CasesDeDatesEtMoyenneDesJoueursChoisis) {
  moyage* w = ouvrirfenetre();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->tx(0)->text(), "26/04/2004");
  // Dupont and Roux chosen: their average at the selection date.
  QTest::mouseClick(w->l()->viewport(), Qt::LeftButton, {}, w->l()->visualItemRect(w->l()->item(0)).center());
  QTest::mouseClick(w->l()->viewport(), Qt::LeftButton, {}, w->l()->visualItemRect(w->l()->item(1)).center());
  EXPECT_EQ(w->lb()->text(), "24 a 00 m 08 j");
  // The keyboard changes the selection too: the average follows it.
  w->l()->setFocus();
  w->l()->setCurrentRow(1, QItemSelectionModel::NoUpdate);
  QTest::keyClick(w->l(), Qt::Key_Space);
  ASSERT_FALSE(w->l()->item(1)->isSelected());
  EXPECT_NE(w->lb()->text(), "24 a 00 m 08 j");
  QTest::keyClick(w->l(), Qt::Key_Space);
  EXPECT_EQ(w->lb()->text(), "24 a 00 m 08 j");
  for (const char* saisi : {"260404", "26/04/04", "26042004"}) {
    SCOPED_TRACE(saisi);
    taper(w, 1, saisi);
    EXPECT_EQ(w->tx(1)->text(), "26/04/2004");
    EXPECT_EQ(w->lbag()->text(), "00 a 00 m 01 j");
  }
  taper(w, 1, "12/05/1980");
  EXPECT_EQ(w->lbag()->text(), "23 a 11 m 15 j");
  {
    RepondeurScripte r;
    r.message("La date inscrite n'est pas valable");
    taper(w, 0, "2604");
    ASSERT_EQ(r.vues.size(), 1u);
    EXPECT_EQ(r.vues[0].titre, "Modifier la date de référence");
  }
  EXPECT_EQ(w->tx(0)->text(), "26/04/2004");
  // A new selection date gives the chosen players' average there.
  w->tx(0)->setText("26/04/2005");
  w->tx_LostFocus(0);
  EXPECT_EQ(w->dateselection(), "26/04/2005");
  EXPECT_EQ(w->lb()->text(), "25 a 00 m 08 j");
  // The reference-date button is pressed in by 28 × 22 twips, once, and comes back.
  const QPoint depart = w->Label2()->pos();
  QTest::mousePress(w->Label2(), Qt::LeftButton, {}, QPoint(4, 4));
  EXPECT_EQ(w->Label2()->pos() - depart, QPoint(int(enpixels(28)), int(enpixels(22))));
  QTest::mouseRelease(w->Label2(), Qt::LeftButton, {}, QPoint(4, 4));
  EXPECT_EQ(w->Label2()->pos(), depart);
}

// A date typed and not left that is no date is said once by what takes no
// focus (the day bar, « Appliquer », the closing), which then changes nothing.
TEST_F(FenetreMoyage, UneDateTapeeRefuseeArreteLaBarreLeBoutonEtLaFermeture) {
  moyage* w = ouvrirfenetre();
  ASSERT_NE(w, nullptr);
  const int jour = w->lcb(0)->value();
  // The bar and the closing offer to drop the typing (declined here); the button does not.
  struct Cas {
    const char* quoi;
    std::function<void()> geste;
    int bouton;
  };
  for (const Cas& c : std::vector<Cas>{
           {"la barre", [w] { QTest::mouseClick(w->lcb(0), Qt::LeftButton, {}, pointbarre(w->lcb(0), QStyle::SC_ScrollBarAddLine)); }, ui::reponse::Non},
           {"Appliquer", [w] { QTest::mouseClick(w->appl(), Qt::LeftButton); }, ui::reponse::OK},
           {"la fermeture", [w] { w->close(); }, ui::reponse::Non}}) {
    SCOPED_TRACE(c.quoi);
    w->appl()->show();
    w->tx(0)->setFocus(Qt::MouseFocusReason);
    w->tx(0)->selectAll();
    QTest::keyClicks(w->tx(0), "3102");
    RepondeurScripte r;
    r.message("La date inscrite n'est pas valable", c.bouton);
    const auto& geste = c.geste;
    geste();
    EXPECT_EQ(w->lcb(0)->value(), jour);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->tx(0)->text(), "26/04/2004");
  }
  // The box put back, its real leaving says nothing more.
  RepondeurScripte r;
  w->l()->setFocus(Qt::MouseFocusReason);
}

// Another program taking the keys and giving them back is no activation: « 02/0 » typed in
// « Date de référence » stays as typed, the typing still to be left; another window of the
// program in between is one, which puts the day's date back.
TEST_F(FenetreMoyage, UnAutreProgrammeLaisseLaDateTapee) {
  moyage* w = ouvrirfenetre();
  ASSERT_NE(w, nullptr);
  w->tx(0)->setFocus(Qt::MouseFocusReason);
  w->tx(0)->selectAll();
  QTest::keyClicks(w->tx(0), "02/0");
  {
    RepondeurScripte r;  // nothing said
    AutreProgramme autre;
    AutreProgramme::revenir(w);
  }
  EXPECT_EQ(w->tx(0)->text(), "02/0");
  EXPECT_TRUE(w->tx(0)->isModified());
  {
    RepondeurScripte r;  // nothing said
    QDialog autre;
    autre.show();
    autre.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&autre));
    AutreProgramme::revenir(w);
  }
  EXPECT_EQ(w->tx(0)->text(), "26/04/2004");
}

TEST_F(FenetreMoyage, TableauParJourneeEtTitresImprimes) {
  const Contexte avant = contexte();
  moyage* w = ouvrirfenetre();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->lcb(0)->value(), 1);
  EXPECT_EQ(w->lcb(1)->value(), 6);
  w->mh(1)->resize(w->mh(1)->width(), int(w->g1(1)->Top() / 15) + 130);
  QTest::mouseClick(w->moyg(), Qt::LeftButton, {}, QPoint(8, 8));
  EXPECT_TRUE(w->plage()->isVisible());
  EXPECT_EQ(w->grillecourante(), 1);
  Grille* g = w->g1(1);
  EXPECT_EQ(g->MaxRows(), 6);
  EXPECT_EQ(g->GetText(4, 0), "Moyenne au \r\n26/04/2004");
  QStringList jour3;
  for (int c = 1; c <= 7; ++c) jour3 << g->GetText(c, 3);
  EXPECT_EQ(jour3.join('|'), "3|03/09/2002|" + w->g1(0)->GetText(3, -999) + "|24 a 00 m 05 j|G|1 - 0|D");
  EXPECT_EQ(g->GetText(2, 5), "");
  EXPECT_TRUE(w->lberr()->isVisible());
  // Six days weigh the same: two of them with averages (day 4: Dupont alone).
  EXPECT_EQ(g->GetText(1, -999), "Moyenne générale  >>>");
  EXPECT_EQ(g->GetText(4, -999), "07 a 11 m 28 j");
  // Its visible lines fitted to its panel, with a margin of 200 twips: the short panel shows fewer.
  const int visibles = g->VisibleRows();
  EXPECT_GT(visibles, 0);
  EXPECT_LT(visibles, g->ColHeaderRows() + g->MaxRows());
  ajusterlignes(*g, int(entwips(w->mh(1)->height())), 200, 0);
  EXPECT_EQ(g->VisibleRows(), visibles);

  // A range of one day: its averages are the general ones.
  w->lcb(0)->setValue(4);
  w->lcb(1)->setValue(4);
  EXPECT_TRUE(w->appl()->isVisible());
  QTest::mouseClick(w->appl(), Qt::LeftButton);
  EXPECT_FALSE(w->appl()->isVisible());
  EXPECT_EQ(g->MaxRows(), 1);
  EXPECT_EQ(g->GetText(4, -999), g->GetText(4, 1));
  EXPECT_EQ(g->GetText(4, 1), "23 a 11 m 15 j");

  // The range refused when the first day is after the last.
  {
    RepondeurScripte r;
    r.message("Le chiffre de la 1ère journée est supérieur à celui de la dernière journée.");
    w->lcb(1)->setValue(2);
  }
  EXPECT_EQ(w->lcb(0)->value(), 1);

  const QString pdf = d.chemin("moyage.pdf");
  const auto imprimer = [&](const QString& titre) {
    RepondeurScripte r;
    r.attendre(impressionpdf(pdf, [&](imprit*) { EXPECT_EQ(G().titreimpr, titre); }));
    w->commande(3);
  };
  w->lcb(1)->setValue(5);
  w->lcb(0)->setValue(3);
  imprimer("Moyenne d'âge de la 3 ème à la 5 ème journée");
  EXPECT_EQ(G().champimpr, "Equipe de Lens");
  EXPECT_GT(QFileInfo(pdf).size(), 0);
  QTest::mouseClick(w->moyg(), Qt::LeftButton, {}, QPoint(8, 8));
  EXPECT_EQ(w->grillecourante(), 0);
  imprimer("Moyenne d'âge pour la 3 ème journée");
  w->close();
  EXPECT_EQ(contexte(), avant);
}

TEST_F(FenetreMoyage, GraphiqueDesAgesEntreLePlusJeuneEtLePlusAge) {
  moyage* w = ouvrirfenetre();
  ASSERT_NE(w, nullptr);
  w->commande(5);
  ASSERT_TRUE(w->cachg()->isVisible());
  EXPECT_EQ(w->chog(0)->text(), "Les âges à la date de la journée (03/09/2002)");
  EXPECT_EQ(w->chog(1)->text(), "Les âges à la date du 26/04/2004");
  bool vu = false;
  {
    RepondeurScripte r;
    r.attendre({ui::Boite::Modale, QStringLiteral("graphi2"), {}, [&](const ui::Boite&, QDialog*) {
                  graphi2* f = graphi2::existante();
                  ASSERT_TRUE(f);
                  const ModeleGraphique& m = f->graph1()->modele();
                  vu = true;
                  EXPECT_EQ(m.type(), 6);
                  EXPECT_EQ(m.nombrePoints(), 5);
                  EXPECT_EQ(m.titre(), "Ages des joueurs au 26/04/2004");
                  EXPECT_EQ(m.titreBas(), "Moyenne générale : 24 a 00 m 05 j");
                  EXPECT_EQ(m.taille(graphique::Texte::titre), 180);
                  EXPECT_EQ(m.taille(graphique::Texte::titrebas), 120);
                  // The empty line and "Non inscrit" read 0: the lowest, without text.
                  EXPECT_EQ(m.minY(), 0);
                  EXPECT_EQ(m.maxY(), 240101);
                  EXPECT_EQ(m.intervallesY(), 10);
                  EXPECT_EQ(m.niveauY(1), "");
                  EXPECT_EQ(m.niveauY(11), "24 a 01 m 01 j");
                  EXPECT_EQ(m.etiquette(1), "Dupont J.");
                }});
    QTest::mouseClick(w->chog(1), Qt::LeftButton);
  }
  EXPECT_TRUE(vu);
  EXPECT_FALSE(w->cachg()->isVisible());
}

TEST_F(FenetreMoyage, SansJourneeJoueeLaListeDesJoueursMarche) {
  G().derjournee = 0;
  moyage* w = ouvrirfenetre();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->cbjx()->count(), 0);
  EXPECT_EQ(w->g1(0)->MaxRows(), 0);
  ASSERT_EQ(w->l()->count(), 4);
  w->l()->item(3)->setSelected(true);
  w->parjou();
  EXPECT_EQ(w->lb()->text(), "24 a 00 m 00 j");
}

}  // namespace
