// The statistics panel of the training window and its charts, driven from
// its menu on sessions written for the purpose: a player over three
// sessions, one test and its synthesis, both scopes, the curve and the bars;
// then everything run over a session being edited, which still reloads from
// its file and leaves every file of the tree as it was.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QRadioButton>

#include "core/appli.h"
#include "core/fenetres.h"
#include "core/globales.h"
#include "core/parametres.h"
#include "fixtures/championnat.h"
#include "gridservices/graphi2.h"
#include "platform/graphique/graphique.h"
#include "platform/graphique/modelegraphique.h"
#include "platform/grille/grille.h"
#include "seances_fixture.h"
#include "support/glissement.h"
#include "support/repondeur.h"
#include "training/entrain.h"
#include "training/seance.h"

namespace {


class StatsEntrain : public Appli {
 protected:
  fixtures::Championnat c{{"NICE", "LENS", "METZ", "BREST"}};
  void SetUp() override {
    Appli::SetUp();
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    const QString dossier = d.chemin("Essai.~6K");
    QDir().mkpath(dossier);
    c.ouvrir(dossier);
    lireparametres();
    G().dossiercommun = d.chemin("commun");
    for (const char* cat : {"U15~", "U17~"}) QDir().mkpath(d.chemin(QStringLiteral("commun/tests/FC&~/") + cat));
    // Test 2 for DUPONT: 12, 13, 14 (performances 12m50, 13m00, 13); MARTIN 11 then 14; ROUX once.
    d.ecrire("commun/tests/FC&~/U15~/01-09-2026.TST",
             seanceuntest(2, "Saut", {"DUPONT:P:12m50:12", "MARTIN:P:11:11"}));
    d.ecrire("commun/tests/FC&~/U15~/08-09-2026.TST",
             seanceuntest(2, "Saut", {"DUPONT:P:13m00:13", "MARTIN:P:14:14"}));
    d.ecrire("commun/tests/FC&~/U15~/15-09-2026.TST", seanceuntest(2, "Saut", {"DUPONT:P:13:14", "ROUX:P:9:9"}));
    // Test 3 in the other category, one name written three ways.
    d.ecrire("commun/tests/FC&~/U17~/S1.TST", seanceuntest(3, "Course", {"DUPONT:P::12"}));
    d.ecrire("commun/tests/FC&~/U17~/S2.TST", seanceuntest(3, "Course", {"dupont :P::14", "MARTIN:P::9"}));
    // The club, U15, its first session, the current category as scope.
    ParaRec r4 = enregistrementparametres(4);
    for (int e : {41, 42, 43}) r4[e] = Valeur::entier(0);
    r4[45] = Valeur::entier(1);
    ecrireenregistrementparametres(4, r4);
  }
  void TearDown() override {
    {
      RepondeurScripte muet;
      if (graphi2* f = graphi2::existante()) f->close();
      toutdecharger();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Appli::TearDown();
  }
  // The window on the first session of U15, its tests list: 1 Sprint, 2 Saut (base 20, mean 12), 3 Course.
  entrain* ouvrir(const QString& sens = "+") {
    auto* w = qobject_cast<entrain*>(fenetres::afficher("entrain"));
    EXPECT_NE(w, nullptr);
    Grille* g2 = w->g2();
    g2->setMaxRows(3);
    const QStringList noms{"Sprint", "Saut", "Course"};
    for (int r = 1; r <= 3; ++r) {
      g2->SetText(2, r, noms[r - 1]);
      g2->SetText(3, r, 20.0);
      g2->SetText(5, r, sens);
    }
    g2->SetText(4, 2, 12.0);
    RepondeurScripte r;
    w->btg0_Click();
    EXPECT_TRUE(w->vueseance());
    return w;
  }
  static QStringList ligne(Grille* g, int r) {
    QStringList l;
    for (int c = 1; c <= g->MaxCols(); ++c) l << g->GetText(c, r);
    return l;
  }
  static int visibles(Grille* g) {
    int n = 0;
    for (int r = 1; r <= g->MaxRows(); ++r) {
      g->setCol(-1);
      g->setRow(r);
      if (!g->RowHidden()) ++n;
    }
    return n;
  }
  QMap<QString, QByteArray> arbre() const {
    QMap<QString, QByteArray> m;
    QDirIterator it(d.chemin("commun/tests"), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString f = it.next();
      m[f] = d.lire(QDir(d.racine()).relativeFilePath(f));
    }
    return m;
  }
};

}  // namespace

TEST_F(StatsEntrain, UnJoueurSurTroisSeancesSelonLeSensEtLesDeuxPortees) {
  entrain* w = ouvrir();
  // The menu names the player of the active row.
  Q_EMIT w->a(4)->aboutToShow();
  EXPECT_EQ(w->a(4)->actions().at(0)->text(), "Stats générales sur Dupont");
  w->m4_Click(0);
  ASSERT_TRUE(w->cad()->isVisible());
  EXPECT_FALSE(w->g1()->isVisible());
  EXPECT_EQ(w->boug()->text(), "Statistiques sur Dupont");
  Grille* g = w->g3(0);
  ASSERT_TRUE(g->isVisible());
  ASSERT_EQ(g->MaxRows(), 3);
  EXPECT_EQ(ligne(g, 2), QStringList({"2", "Saut", "3", "39,00", "13,00", "13m00\r\n08-09-2026", "13\r\n15-09-2026"}));
  EXPECT_EQ(ligne(g, 1).mid(2), QStringList({"", "", "", "", ""}));
  // Lower is better: the two ends swap.
  w->g2()->SetText(5, 2, "-");
  Q_EMIT w->cbj()->activated(w->cbj()->currentIndex());
  EXPECT_EQ(g->GetText(6, 2), "13\r\n15-09-2026");
  EXPECT_EQ(g->GetText(7, 2), "13m00\r\n08-09-2026");
  // Hiding the tests not done hides Sprint and Course; a change of scope unticks the box and shows them again.
  w->chk()->click();
  EXPECT_EQ(visibles(g), 1);
  // The whole club: test 3 of U17 counts too, whatever the letter case of the name.
  w->opchks(0)->click();
  EXPECT_FALSE(w->chk()->isChecked());
  EXPECT_EQ(visibles(g), 3);
  EXPECT_EQ(ligne(g, 3).mid(2, 3), QStringList({"2", "26,00", "13,00"}));
  // Tests done by the player, with the categories' column for the whole club.
  w->m4_Click(1);
  Grille* l = w->g3(1);
  ASSERT_TRUE(l->isVisible());
  EXPECT_EQ(w->boug()->text(), "Tests effectués par Dupont");
  ASSERT_EQ(l->MaxRows(), 5);
  l->setCol(2);
  l->setRow(-1);
  EXPECT_FALSE(l->ColHidden());
  // The list of tests done and its synthesis: test 2 in three sessions, test 3 in two.
  w->m4_Click(3);
  EXPECT_EQ(G().codeappel, 11);
  EXPECT_TRUE(w->chksyn()->isVisible());
  EXPECT_EQ(l->MaxRows(), 5);
  w->chksyn()->click();
  EXPECT_EQ(w->boug()->text(), "Synthèse des Tests ayant été effectués.");
  EXPECT_EQ(ligne(l, 2).mid(0, 3), QStringList({"Saut", "", "3"}));
  EXPECT_EQ(l->GetText(3, 3), "2");
  EXPECT_TRUE(w->bouton2(14)->isEnabled());
  // Closing leaves the panel for the session, and keeps the scope.
  w->close();
  EXPECT_TRUE(w->vueseance());
  EXPECT_FALSE(w->cad()->isVisible());
  EXPECT_EQ(G().codeappel, 0);
}

TEST_F(StatsEntrain, UnTestSaSyntheseEtSesGraphiques) {
  entrain* w = ouvrir();
  w->opchks(0)->setChecked(true);  // the whole club
  w->m4_Click(2);
  Grille* g = w->g3(2);
  ASSERT_TRUE(g->isVisible());
  // The remembered test is the first one: no rows for Sprint.
  EXPECT_EQ(g->MaxRows(), 0);
  w->cbnum()->setCurrentIndex(1);
  Q_EMIT w->cbnum()->activated(1);
  EXPECT_EQ(w->boug()->text(), "Statistiques sur le test n° 2    (Saut)");
  EXPECT_EQ(w->boug()->font().pointSize(), 14);
  ASSERT_EQ(g->MaxRows(), 6);
  const ParaRec r4 = enregistrementparametres(4);
  EXPECT_EQ(r4[46].versentier(), 1);

  // A curve needs two marks.
  {
    RepondeurScripte r;
    r.message("Roux n'a participé qu'a 1 test(s) ce qui est insuffisant pour élaborer un graphique.");
    g->SetActiveCell(1, 6);
    w->bar2_ButtonClick(14);
    EXPECT_EQ(r.vues.at(0).titre, "Tests");
  }
  EXPECT_EQ(graphi2::existante(), nullptr);
  // MARTIN 11 and 14 against the defined mean 12 on a base of 20.
  ASSERT_EQ(g->GetText(1, 2).trimmed(), "MARTIN");
  g->SetActiveCell(1, 2);
  w->bar2_ButtonClick(14);
  graphi2* f = graphi2::existante();
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->isVisible());
  EXPECT_FALSE(f->isModal());
  const ModeleGraphique& m = f->graph1()->modele();
  EXPECT_EQ(m.type(), graphique::type::lignes);
  EXPECT_EQ(m.nombrePoints(), 2);
  EXPECT_EQ(m.nombreEnsembles(), 2);
  EXPECT_DOUBLE_EQ(m.valeur(1, 1), 11);
  EXPECT_DOUBLE_EQ(m.valeur(1, 2), 14);
  EXPECT_DOUBLE_EQ(m.valeur(2, 1), 12);
  EXPECT_DOUBLE_EQ(m.valeur(2, 2), 12);
  EXPECT_EQ(m.legende(2), "Moyenne\ndéfinie (12)");
  EXPECT_DOUBLE_EQ(m.maxY(), 20);
  EXPECT_EQ(m.intervallesY(), 20);
  EXPECT_EQ(m.etiquette(2), "14");
  EXPECT_EQ(m.titre(), "Test n° 2  (Martin)");
  using graphique::Texte;
  EXPECT_EQ(m.taille(Texte::titre), 120);
  EXPECT_TRUE(m.gras(Texte::titre));
  EXPECT_EQ(m.couleurTexte(graphique::element::titrehaut), 9);
  EXPECT_EQ(m.taille(Texte::legende), 80);
  EXPECT_EQ(m.couleurLegende(), 0);
  EXPECT_EQ(m.taille(Texte::titrebas), 85);

  // Test 3 over the club: "DUPONT" 12, "dupont " 14, "MARTIN" 9 make two players.
  w->cbnum()->setCurrentIndex(2);
  Q_EMIT w->cbnum()->activated(2);
  ASSERT_EQ(g->MaxRows(), 3);
  w->Chkch()->click();
  EXPECT_FALSE(w->opchks(0)->isEnabled());
  EXPECT_EQ(visibles(g), 2);
  EXPECT_EQ(g->GetText(5, 0), "Total");
  const auto chiffres = [g](int r) { return QStringList({g->GetText(4, r), g->GetText(5, r), g->GetText(6, r)}); };
  EXPECT_EQ(chiffres(1), QStringList({"2", "26,00", "13,00"}));
  EXPECT_EQ(g->GetText(1, 3).trimmed(), "MARTIN");
  EXPECT_EQ(chiffres(3), QStringList({"1", "9,00", "9,00"}));
  // The bars of the means: one per player shown, the scale up to the best mean.
  g->SetActiveCell(1, 1);
  w->bar2_ButtonClick(14);
  EXPECT_EQ(m.type(), graphique::type::barresrelief);
  EXPECT_EQ(m.nombrePoints(), 2);
  EXPECT_DOUBLE_EQ(m.valeur(1, 2), 9);
  EXPECT_EQ(m.legende(1), "Dupont");
  EXPECT_DOUBLE_EQ(m.maxY(), 13);
  EXPECT_EQ(m.titre(), "Test n° 3  (Moyenne des notes)");
  EXPECT_EQ(m.taille(Texte::titrebas), 100);
  // Shown again, the synthesis counts every mark once.
  w->bar2_ButtonClick(3);
  EXPECT_EQ(chiffres(1), QStringList({"2", "26,00", "13,00"}));

  // No base and only marks of 0: a scale of 0 to 1, never 0 to 0.
  d.ecrire("commun/tests/FC&~/U17~/S3.TST", seanceuntest(3, "Course", {"ZERO:P::0"}));
  d.ecrire("commun/tests/FC&~/U17~/S4.TST", seanceuntest(3, "Course", {"ZERO:P::0"}));
  w->g2()->SetText(3, 3, 0.0);
  w->Chkch()->click();
  ASSERT_EQ(g->MaxRows(), 5);
  ASSERT_EQ(g->GetText(1, 5).trimmed(), "ZERO");
  g->SetActiveCell(1, 5);
  w->bar2_ButtonClick(14);
  EXPECT_EQ(m.nombrePoints(), 2);
  EXPECT_DOUBLE_EQ(m.maxY(), 1);
  EXPECT_EQ(m.intervallesY(), 1);
}

TEST_F(StatsEntrain, TouteLaStatistiqueLaisseLaSeanceEtLesFichiers) {
  entrain* w = ouvrir();
  Grille* g1 = w->g1();
  ASSERT_EQ(g1->GetText(1, 1).trimmed(), "DUPONT");
  const QMap<QString, QByteArray> avant = arbre();
  {
    RepondeurScripte r;
    w->show();
    QApplication::setActiveWindow(w);
    g1->SetActiveCell(4, 1);
    g1->vue()->setFocus();
    for (char ch : {'1', '5'}) QTest::keyClick(QApplication::focusWidget(), ch);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  }
  ASSERT_EQ(g1->GetText(4, 1).left(2), "15");
  {
    RepondeurScripte r;
    for (int i : {0, 1, 2, 3}) w->m4_Click(i);
    w->chksyn()->click();
    w->m4_Click(2);
    w->cbnum()->setCurrentIndex(1);
    Q_EMIT w->cbnum()->activated(1);
    w->Chkch()->click();
    w->opchks(0)->click();
    QWidget* a = fenetres::afficher("assid2");
    ASSERT_NE(a, nullptr);
    a->close();
    w->quitterstats();
    EXPECT_EQ(g1->GetText(4, 1).left(2), "15");  // what was typed stays until the user undoes it
    w->m1_Click(3);
  }
  EXPECT_EQ(g1->GetText(4, 1).left(2), "12");
  EXPECT_EQ(arbre(), avant);

  // A session cut in the middle of a record: its whole records, and the user told.
  const QByteArray coupe = seanceuntest(2, "Saut", {"MARTIN:P:20:20", "LEROY:P:1:1"}).left(2 * 793 + 100);
  d.ecrire("commun/tests/FC&~/U15~/Coupe.TST", coupe);
  {
    RepondeurScripte r;
    r.message("Le fichier de la séance \"Coupe\" est incomplet : ses 2 enregistrements entiers ont été lus, la fin du "
              "fichier (100 octets) n'a pas été lue.");
    w->m4_Click(0);
  }
  // The player of the active row after the mark typed: MARTIN, with the cut session's mark.
  ASSERT_EQ(w->boug()->text(), "Statistiques sur Martin");
  EXPECT_EQ(w->g3(0)->GetText(3, 2), "3");
  EXPECT_EQ(d.lire("commun/tests/FC&~/U15~/Coupe.TST"), coupe);
}

namespace {

// The player list of the statistics shows the session's current player, or
// nothing when no player is current.
TEST_F(StatsEntrain, LeJoueurDesStatistiquesEstLeJoueurCourant) {
  entrain* w = ouvrir();
  Grille* g1 = w->g1();
  ASSERT_GE(g1->MaxRows(), 2);
  const QString second = g1->GetText(1, 2).trimmed();
  ASSERT_FALSE(second.isEmpty());
  Q_EMIT g1->Click(1, 2);
  w->m4_Click(1);
  EXPECT_EQ(w->cbj()->currentText().toUpper(), second.toUpper());
  w->confi(true);
  g1->setMaxRows(g1->MaxRows() + 1);
  Q_EMIT g1->Click(1, g1->MaxRows());
  ASSERT_TRUE(w->joueurcourant().isEmpty());
  w->m4_Click(1);
  EXPECT_EQ(w->cbj()->currentIndex(), -1);
  EXPECT_EQ(w->cbj()->currentText(), "");
}

}  // namespace

TEST_F(StatsEntrain, LesGrillesDeStatistiquesSeDeplacentEtPrennentLesSautsDePage) {
  entrain* w = ouvrir();
  w->m4_Click(0);
  Grille* g = w->g3(0);
  ASSERT_TRUE(g->isVisible());
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  g->SetActiveCell(2, 2);
  g->vue()->setFocus();
  {
    RepondeurScripte r;
    r.message("Saut de page ajouté avant la ligne n° 2  (Saut)");
    QTest::keyClick(g->vue(), Qt::Key_P, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(r.vues.size(), 1u);
  }
  g->setCol(0);
  g->setRow(2);
  EXPECT_EQ(g->CellTag(), "X");
  {
    RepondeurScripte r;
    r.message("Tous les sauts de page (1) ont été supprimé.");
    QTest::keyClick(g->vue(), Qt::Key_S, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(r.vues.size(), 1u);
  }
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    verifierdeplacementgrille(*w->g3(i));
  }
}

TEST_F(StatsEntrain, LesIndicationsSEffacentSousLePointeur) {
  entrain* w = ouvrir();
  const auto bouge = [](QWidget* x, QPoint p) {
    QMouseEvent e(QEvent::MouseMove, p, x->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(x, &e);
  };
  // Over the window's background: leg and lbt.
  QPoint fond(-1, -1);
  for (int y = w->height() - 1; y > 0 && fond.x() < 0; y -= 4)
    for (int x = 1; x < w->width() && fond.x() < 0; x += 4)
      if (!w->childAt(x, y)) fond = QPoint(x, y);
  ASSERT_GE(fond.x(), 0);
  w->leg()->setText("Notes obtenues");
  w->lbt()->setText("Saut  ");
  w->lbt()->setAutoFillBackground(true);
  bouge(w, fond);
  EXPECT_EQ(w->leg()->text(), "");
  EXPECT_EQ(w->lbt()->text(), "");
  EXPECT_FALSE(w->lbt()->autoFillBackground());
  // Over the statistics panel: lbt and the panel's own hint leg2, not leg.
  w->m4_Click(0);
  ASSERT_EQ(w->leg2()->parentWidget(), w->cad());
  w->lbt()->setText("Saut  ");
  w->leg2()->setText("Meilleure Performance");
  w->leg()->setText("Notes obtenues");
  bouge(w->cad(), QPoint(w->cad()->width() - 2, w->cad()->height() / 2));
  EXPECT_EQ(w->lbt()->text(), "");
  EXPECT_EQ(w->leg2()->text(), "");
  EXPECT_EQ(w->leg()->text(), "Notes obtenues");
}
