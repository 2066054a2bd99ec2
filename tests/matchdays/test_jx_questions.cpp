// Closing the championship window asks only about what the user changed: the program's own
// centrings (the first opening's, the automatic one at each opening and activation) and the
// windows it opens mark nothing.
#include <QApplication>
#include <QTest>

#include "core/boutonimage.h"
#include "jx_fixture.h"

namespace {

class QuestionsJx : public FenetreJx {
 protected:
  // Ctrl+Q in the grid: the window closes, asking what `r` expects.
  void quitter(jx* w, RepondeurScripte& r) {
    w->g1()->vue()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(r.reste());
    EXPECT_FALSE(fenetres::estchargee("jx") && fenetres::trouver("jx")->isVisible());
  }
  // The window loaded; every other window it opened by itself (the first opening's help) closed.
  jx* chargerseul() {
    auto* w = qobject_cast<jx*>(fenetres::afficher("jx"));
    EXPECT_NE(w, nullptr);
    QCoreApplication::processEvents();
    for (QWidget* t : QApplication::topLevelWidgets())
      if (t != w && t->isVisible() && t->isWindow()) t->close();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    return w;
  }
};

TEST_F(QuestionsJx, LaPremiereOuvertureNeDemandeRienALaFermeture) {
  ouvrir(sixequipes(), [&] { param(1, 10, Valeur::entier(0)); });
  RepondeurScripte r;
  jx* w = chargerseul();
  EXPECT_EQ(enregistrementparametres(1)[10].versentier(), 2);
  EXPECT_EQ(w->journeemodifiee(), 0);
  EXPECT_FALSE(G().grillemodifiee[6]);
  quitter(w, r);
}

// Automatic centring on: the opening, a click on a team cell, « Eff » (the players' file
// created, its window opened then closed) and the return ask nothing; a score typed does.
TEST_F(QuestionsJx, LeCentrageAutomatiqueEtEffNeDemandentRien) {
  for (const bool score : {false, true}) {
    SCOPED_TRACE(score ? "un score tapé" : "rien de tapé");
    if (score) {
      RepondeurScripte muet;
      toutdecharger();
      ouvrirreglages();
      ouvrirtextures();
      QDir(d.chemin("Essai.~6K")).removeRecursively();
    }
    ouvrir(sixequipes(), [&] { param(3, 44, Valeur::booleen(true)); });
    RepondeurScripte r;
    jx* w = chargerseul();
    QTableView* v = w->g1()->vue();
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(0, 0)).center());
    ASSERT_EQ(G().nomequipe, "NICE");
    r.message("Le fichier des joueurs de NICE n'existe pas.", ui::reponse::Oui);
    Q_EMIT w->findChild<BoutonImage*>("bt17")->relache(Qt::LeftButton, {});
    ASSERT_TRUE(fenetres::estchargee("jox"));
    EXPECT_TRUE(fenetres::decharger("jox"));
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    EXPECT_EQ(w->journeemodifiee(), 0);
    EXPECT_FALSE(G().grillemodifiee[6]);
    if (score) {
      taper(w, 2, 1, "3");
      r.message("Des modifications ont été effectuées.", ui::reponse::Non);
    }
    quitter(w, r);
  }
}

}  // namespace
