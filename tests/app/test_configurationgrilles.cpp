// The grid configuration opened from the windows of the championship window's
// menus, each window opened as the program opens it (modal or not) and its
// own configuration command pressed, through the real modal loops: the
// configuration shows, takes a change, closes by each of its three ways, and
// the window under it answers after.
#include <QListWidget>
#include <gtest/gtest.h>
#include <functional>

#include "championshipstats/compar.h"
#include "championshipstats/listeq2.h"
#include "championshipstats/stats.h"
#include "core/boutonimage.h"
#include "championshipstats/zizi.h"
#include "clubadmin/journeesterrain_fixture.h"
#include "core/fenetres.h"
#include "core/parametres.h"
#include "matchsheets/absences.h"
#include "matchsheets/equi.h"
#include "players/carriere_fixture.h"
#include "squad/previ.h"
#include "training/entrain.h"
#include "training/seances_fixture.h"
#include "clubadmin/pitches/gesterrain.h"
#include "teamstats/statequipe.h"
#include "teamstats/vracs.h"
#include "matchdays/jx_fixture.h"
#include "platform/grille/grille.h"
#include "support/configurationreelle.h"
#include "support/repondeur.h"

namespace {

using configurationreelle::Fermeture;
using configurationreelle::Ouverture;
using configurationreelle::presserconfiguration;

jx& championnat() { return *qobject_cast<jx*>(fenetres::trouver(QStringLiteral("jx"))); }

// A command of the championship window's menus, by its menu and index.
std::function<void()> menu(void (jx::*m)(int), int i) {
  return [m, i] { (championnat().*m)(i); };
}

// A window of the window `nom`'s list of themes, chosen in it.
template <class F>
std::function<void()> theme(std::function<void()> ouvrir, const char* nom, int rang) {
  return [ouvrir, nom, rang] {
    ouvrir();
    auto* f = qobject_cast<F*>(fenetres::trouver(QString::fromLatin1(nom)));
    ASSERT_NE(f, nullptr);
    f->cb2()->setCurrentRow(rang);
    f->cb2_choix();
  };
}

// A control of the window by its name, clicked.
bool cliquer(QWidget& w, const char* nom) {
  auto* b = w.findChild<QWidget*>(QString::fromLatin1(nom));
  if (!b || !b->isVisible()) return false;
  configurationreelle::cliquer(b);
  return true;
}

// The comparison with a second team chosen: its panel of buttons shows then.
bool comparer(QWidget& w) {
  auto* c = qobject_cast<compar*>(&w);
  if (!c) return false;
  c->cb(1)->setCurrentIndex(c->cb(1)->findText(QStringLiteral("Lens")));
  Q_EMIT c->cb(1)->activated(c->cb(1)->currentIndex());
  return true;
}

// An action of the window's menus, by its name, triggered.
bool declencher(QWidget& w, const char* nom) {
  auto* a = w.findChild<QAction*>(QString::fromLatin1(nom));
  if (!a || !a->isEnabled()) return false;
  a->trigger();
  return true;
}

// The window's own command run first: its grid is empty until then.
template <class F>
bool apres(QWidget& w, const std::function<void(F&)>& commande) {
  auto* f = qobject_cast<F*>(&w);
  if (!f) return false;
  commande(*f);
  return presserconfiguration(w);
}

// The match sheet of the current team, as its tool opens it, then one of its commands.
std::function<void()> feuille(const std::function<void(equi&)>& commande) {
  return [commande] {
    championnat().bt1_MouseUp(8);
    auto* e = qobject_cast<equi*>(fenetres::trouver(QStringLiteral("equi")));
    ASSERT_NE(e, nullptr);
    commande(*e);
  };
}

// The training window on FC's U15 and its first session, with the tests list filled.
void seanceouverte() {
  championnat().mc_Click(6);
  auto* w = qobject_cast<entrain*>(fenetres::trouver(QStringLiteral("entrain")));
  ASSERT_NE(w, nullptr);
  Grille* g2 = w->g2();
  const QStringList tests{"Sprint", "Saut"};
  g2->setMaxRows(int(tests.size()));
  for (int r = 1; r <= g2->MaxRows(); ++r) {
    g2->SetText(2, r, tests[r - 1]);
    g2->SetText(3, r, 20.0);  // the base
  }
  w->btg0_Click();
  ASSERT_TRUE(w->vueseance());
}

class ConfigurationGrilles : public FenetreJx {
 protected:
  // What the windows of the careers, absences, pitches and training read, beside the championship.
  void donnees() {
    Globales& g = G();
    g.dossiercommun = d.chemin("commun");
    QDir().mkpath(d.chemin("commun/Joueurs"));
    d.ecrire("commun/Joueurs/Dupont  Jean", fichecarriere());
    g.enrreglages.memoireseule().indexcarriere() = 0;
    d.ecrire("Essai.~6K/Absents01.BRL", absences::fichier(4, {{2, {{1, "DUPONT J.", "Blessure"}}}}));
    QDir().mkpath(d.chemin("commun/Divers"));
    ecrirejourterrain(d.chemin("commun/Divers/26-04-1997.TER"), {{2, 1, "NICE"}});
    QDir().mkpath(d.chemin("commun/tests/FC&~/U15~"));
    d.ecrire("commun/tests/FC&~/U15~/01-09-2026.TST", seanceuntest(2, "Saut", {"DUPONT:P:12:12", "MARTIN:A::"}));
    ParaRec r4 = enregistrementparametres(4);
    // The club, its first category and session; every year and month of the attendance.
    for (int e : {41, 42, 43, 47, 48, 49}) r4[e] = Valeur::entier(0);
    for (int e : {37, 38, 45}) r4[e] = Valeur::entier(1);
    ecrireenregistrementparametres(4, r4);
  }
};

}  // namespace

TEST_F(ConfigurationGrilles, ChaqueFenetreLOuvreModaleOuNonEtReprendLaMain) {
  fixtures::Championnat c({"NICE", "LENS", "METZ", "BREST"});
  for (int j = 1; j <= 4; ++j) c.journee(j, {{"NICE", "LENS", "1", "0"}, {"METZ", "BREST", "2", "2"}});
  // Nice's players, sheets and goals: the windows on the team's files have rows.
  c.effectif("NICE", {"DUPONT/Jean", "MARTIN/Paul", "BERNARD/Luc"});
  for (int j = 1; j <= 4; ++j) {
    EquipRec& e = c.feuille("NICE", j);
    e.titulaires[0] = "DUPONT J.";
    e.titulaires[1] = "MARTIN P.";
    e.remplacants[0] = "BERNARD L.";
    e.compteursmatch[0] = 90;
    e.avertis[0] = "DUPONT J.";
    e.valeursmatch[4] = 13.5f;  // the overall rating
    e.minutesavertissement[0] = 20;
    c.ligne("NICE", j, 1, {"DUPONT J.", int16_t(10 * j), 1, "", "MARTIN P."});
  }
  const std::vector<Ouverture> cas = {
      {"tt", menu(&jx::m3_Click, 2)},
      {"tridi", menu(&jx::m3_Click, 4)},
      {"remis", menu(&jx::m3_Click, 6)},
      {"remis", menu(&jx::m3_Click, 8)},  // the team's run: its other grid
      {"vutot", menu(&jx::m3_Click, 14)},
      {"journtotal", menu(&jx::m3_Click, 15)},
      {"points", menu(&jx::m3_Click, 16)},
      // A kind of series chosen first: the tool bar waits for it.
      {"stats", menu(&jx::m3_Click, 18),
       [](QWidget& w) {
         auto* s = qobject_cast<stats*>(&w);
         if (!s) return false;
         s->l1()->setCurrentRow(0);
         return presserconfiguration(w);
       }},
      // "Détail des séries", then its panel's "Configuration".
      {"stats", menu(&jx::m3_Click, 18),
       [](QWidget& w) {
         auto* s = qobject_cast<stats*>(&w);
         if (!s) return false;
         s->l1()->setCurrentRow(0);
         configurationreelle::cliquer(s->valid());
         if (!s->bt(2)->isVisible()) return false;
         configurationreelle::cliquer(s->bt(2));
         return true;
       }},
      {"chapmtotal", menu(&jx::m3_Click, 12)},
      {"FCLASS", menu(&jx::m3_Click, 0)},
      {"cal", menu(&jx::m3_Click, 20)},
      {"compar", menu(&jx::md_Click, 6), [](QWidget& w) { return comparer(w) && presserconfiguration(w); }},
      // "Résultats simultanés", then its list's "Couleurs".
      {"compar", menu(&jx::md_Click, 6),
       [](QWidget& w) { return comparer(w) && cliquer(w, "btz0") && cliquer(w, "bt5"); }},
      {"datrenc", menu(&jx::md_Click, 4)},
      {"cotis", menu(&jx::md_Click, 12)},
      {"Convoca", menu(&jx::md_Click, 10)},
      {"honneur", menu(&jx::md_Click, 14), presserconfiguration, {"tableau d'honneur"}},
      {"webb", menu(&jx::md_Click, 18)},
      {"amical", menu(&jx::md_Click, 0), presserconfiguration, {"n'existe pas"}},
      {"leclub", menu(&jx::mc_Click, 0)},
      {"Syntclub", menu(&jx::mc_Click, 2)},
      {"agenc", menu(&jx::m_Click, 6)},
      {"butj", menu(&jx::m5_Click, 0)},
      {"classbut", menu(&jx::m5_Click, 2)},
      {"passclass", menu(&jx::m5_Click, 3)},
      {"stabut", menu(&jx::m5_Click, 5)},
      {"Loupes", menu(&jx::m5_Click, 7)},
      {"bcontr", menu(&jx::m5_Click, 9), presserconfiguration, {"buts encaissés"}},
      {"fmatch", menu(&jx::m4_Click, 5)},
      {"absent", menu(&jx::m4_Click, 10)},
      {"assocj", theme<statequipe>(menu(&jx::m4_Click, 13), "statequipe", 6)},
      {"moyage", theme<statequipe>(menu(&jx::m4_Click, 13), "statequipe", 9)},
      {"Loupes", theme<statequipe>(menu(&jx::m4_Click, 13), "statequipe", 10)},
      {"jox", menu(&jx::bt1_MouseUp, 7)},
      {"zizi", menu(&jx::m3_Click, 22),
       [](QWidget& w) { return apres<zizi>(w, [](zizi& z) { Q_EMIT z.cmd()->relache(Qt::LeftButton, {}); }); }},
      {"vracs", menu(&jx::m4_Click, 12),
       [](QWidget& w) {
         return apres<vracs>(w, [](vracs& v) {
           v.l()->setCurrentRow(0);
           configurationreelle::cliquer(v.l()->viewport(), v.l()->visualItemRect(v.l()->currentItem()).center());
           configurationreelle::cliquer(v.cmd());
         });
       }},
      {"statequipe", menu(&jx::m4_Click, 13),
       [](QWidget& w) {
         return apres<statequipe>(w, [](statequipe& s) {
           s.cb2()->setCurrentRow(0);
           s.cb2_choix();
           s.cmd_Click();
         });
       }},
      {"jx", [] {}, presserconfiguration, {}, false},
      {"carriere", menu(&jx::m4_Click, 15)},
      {"abst", menu(&jx::m4_Click, 9)},
      // A day chosen in the list: the commands wait for it.
      {"gesterrain",
       [] {
         championnat().mc_Click(10);
         auto* w = qobject_cast<gesterrain*>(fenetres::trouver(QStringLiteral("gesterrain")));
         ASSERT_NE(w, nullptr);
         w->cb()->setCurrentIndex(w->cb()->findText(QStringLiteral("26-04-1997")));
         Q_EMIT w->cb()->activated(w->cb()->currentIndex());
       }},
      // A new plan made: the commands wait for one.
      {"previ",
       [] {
         championnat().md_Click(16);
         auto* w = qobject_cast<previ*>(fenetres::trouver(QStringLiteral("previ")));
         ASSERT_NE(w, nullptr);
         w->commande(1);
         Grille* q = w->g2();
         q->SetText(2, 1, "Moins de 15 ans");
         q->SetText(3, 2, "2");
         q->SetText(3, 3, "15");
         q->SetText(3, 4, "1");
         q->SetText(3, 5, "3");
         Q_EMIT w->cmd(0)->relache(Qt::LeftButton, Qt::NoModifier);
       }},
      // The session's grid by its menu "Configuration du tableau", then by its tool bar.
      {"entrain", seanceouverte, [](QWidget& w) { return declencher(w, "m3_2"); }},
      {"entrain", seanceouverte,
       [](QWidget& w) {
         auto* e = qobject_cast<entrain*>(&w);
         if (!e) return false;
         e->bouton(20)->trigger();
         return true;
       }},
      // The player's statistics, by their own tool bar.
      {"entrain", seanceouverte,
       [](QWidget& w) {
         auto* e = qobject_cast<entrain*>(&w);
         if (!e) return false;
         e->m4_Click(0);
         if (!e->bouton2(10)->isEnabled()) return false;
         e->bouton2(10)->trigger();
         return true;
       }},
      {"assid2", menu(&jx::mc_Click, 8)},
      {"eff", feuille([](equi& e) { e.m1_Click(5); })},
      {"atmo", feuille([](equi& e) { e.m3_Click(4); })},
      // Its overall ratings, then its spectators, of which the sheets hold none.
      {"listeq2", feuille([](equi& e) { e.m3_Click(7); })},
      {"listeq2", feuille([](equi& e) { e.m3_Click(7); }),
       [](QWidget& w) {
         return apres<listeq2>(w, [](listeq2& l) {
           QListWidget* l1 = l.l1();
           configurationreelle::cliquer(l1->viewport(), l1->visualItemRect(l1->item(0)).center());
           ASSERT_EQ(l.g1()->MaxRows(), 0);
         });
       },
       {}, true, true},
  };
  for (const Ouverture& k : cas)
    for (const Fermeture f : {Fermeture::Quitter, Fermeture::Echap, Fermeture::Case}) {
      // The championship window's closing closed the settings with its files.
      ouvrirreglages();
      ouvrir(c);
      donnees();
      jx* w = charger();
      ASSERT_NE(w, nullptr);
      G().nomequipe = "NICE";
      configurationreelle::parcourir(k, f);
      configurationreelle::repond(w->g1()->vue()->viewport());
      {
        RepondeurQuiDecline muet;
        toutdecharger();
      }
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
