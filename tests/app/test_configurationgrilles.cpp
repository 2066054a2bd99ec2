// The grid configuration opened from the windows of the championship window's
// menus, each window opened as the program opens it (modal or not) and its
// own configuration command pressed, through the real modal loops: the
// configuration shows, takes a change, closes by each of its three ways, and
// the window under it answers after.
#include <QAbstractButton>
#include <QAction>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>
#include <functional>

#include "championshipstats/stats.h"
#include "core/boutonimage.h"
#include "core/fenetres.h"
#include "gridservices/config2.h"
#include "matchdays/jx_fixture.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"
#include "support/configurationreelle.h"
#include "support/repondeur.h"

namespace {

using configurationreelle::Fermeture;

// The window's configuration command, as its tool bar or its button offers it.
bool presserconfiguration(QWidget& w) {
  static const QRegularExpression bulle(QStringLiteral("^\\s*Configuration( de la grille)?\\s*$"),
                                        QRegularExpression::CaseInsensitiveOption);
  for (QToolBar* t : w.findChildren<QToolBar*>())
    for (QAction* a : t->actions())
      if (a->isEnabled() && (bulle.match(a->toolTip()).hasMatch() || bulle.match(a->text()).hasMatch())) {
        a->trigger();
        return true;
      }
  return false;
}

struct Cas {
  const char* nom;       // the window under test
  std::function<void(jx&)> ouvrir;  // the championship window's command that opens it
  std::function<bool(QWidget&)> presser = presserconfiguration;
};

// Runs the modal windows in their own loops: the window under test presses
// its configuration command, the configuration is driven and closed; every
// other box is declined.
class Hote : public ui::Repondeur {
 public:
  Hote(const Cas& c, Fermeture f) : cas_(c), fermeture_(f), precedent_(ui::repondeur()) { ui::installerRepondeur(this); }
  ~Hote() override { ui::installerRepondeur(precedent_); }

  ui::Reponse repondre(const ui::Boite& b, QDialog* f) override {
    ui::Reponse r;
    r.bouton = b.genre == ui::Boite::Modale ? 0 : ui::reponse::Annuler;
    // The layout changed by the configuration: not kept.
    if (b.genre == ui::Boite::Message && b.texte.startsWith(QStringLiteral("Des modifications ont été effectuées."))) {
      r.bouton = ui::reponse::Non;
      return r;
    }
    if (b.genre == ui::Boite::Modale && f && (b.texte == cas_.nom || b.texte == "config2")) {
      QPointer<QDialog> p = f;
      const bool configuration = b.texte == "config2";
      QTimer::singleShot(0, f, [this, p, configuration] {
        if (!p) return;
        if (configuration) configurer(*p);
        else essayer(*p);
      });
      r.bouton = f->exec();
      return r;
    }
    ADD_FAILURE() << "Boîte inattendue : " << b.texte.toStdString();
    return r;
  }

  // In the window under test: its command, the configuration through, then the window answers and closes.
  void essayer(QWidget& w) {
    const QPointer<QWidget> fenetre = &w;
    // Whatever fails, the window closes: its loop would hold the test.
    struct Fin {
      const QPointer<QWidget>& f;
      ~Fin() {
        // A window with a panel open closes the panel first.
        for (int i = 0; i < 3 && f && f->isVisible(); ++i) f->close();
      }
    } fin{fenetre};
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ASSERT_TRUE(cas_.presser(w)) << "pas de commande de configuration";
    vue_ = true;
    if (auto* c = qobject_cast<QDialog*>(fenetres::trouver(QStringLiteral("config2"))); c && !c->isModal())
      configurer(*c);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(fenetres::trouver(QStringLiteral("config2")));
    ASSERT_TRUE(fenetre);
    ASSERT_TRUE(grille_) << "la configuration ne s'est pas montrée";
    configurationreelle::repond(grille_->vue()->viewport());
  }
  void configurer(QDialog& d) {
    if (auto* c = qobject_cast<config2*>(&d)) grille_ = c->grille();
    configurationreelle::piloter(d, fermeture_);
  }
  bool vue_ = false;

 private:
  const Cas& cas_;
  Fermeture fermeture_;
  ui::Repondeur* precedent_;
  QPointer<Grille> grille_;
};

class ConfigurationGrilles : public FenetreJx {};

}  // namespace

TEST_F(ConfigurationGrilles, ChaqueFenetreLOuvreModaleOuNonEtReprendLaMain) {
  fixtures::Championnat c({"NICE", "LENS", "METZ", "BREST"});
  for (int j = 1; j <= 4; ++j) c.journee(j, {{"NICE", "LENS", "1", "0"}, {"METZ", "BREST", "2", "2"}});
  const std::vector<Cas> cas = {
      {"tt", [](jx& w) { w.m3_Click(2); }},
      {"tridi", [](jx& w) { w.m3_Click(4); }},
      {"remis", [](jx& w) { w.m3_Click(6); }},
      {"vutot", [](jx& w) { w.m3_Click(14); }},
      {"journtotal", [](jx& w) { w.m3_Click(15); }},
      {"points", [](jx& w) { w.m3_Click(16); }},
      // A kind of series chosen first: the tool bar waits for it.
      {"stats", [](jx& w) { w.m3_Click(18); },
       [](QWidget& w) {
         auto* s = qobject_cast<stats*>(&w);
         if (!s) return false;
         s->l1()->setCurrentRow(0);
         return presserconfiguration(w);
       }},
      // "Détail des séries", then its panel's "Configuration".
      {"stats", [](jx& w) { w.m3_Click(18); },
       [](QWidget& w) {
         auto* s = qobject_cast<stats*>(&w);
         if (!s) return false;
         s->l1()->setCurrentRow(0);
         configurationreelle::cliquer(s->valid());
         if (!s->bt(2)->isVisible()) return false;
         configurationreelle::cliquer(s->bt(2));
         return true;
       }},
      {"chapmtotal", [](jx& w) { w.m3_Click(12); }},
  };
  for (const Cas& k : cas)
    for (const Fermeture f : {Fermeture::Quitter, Fermeture::Echap, Fermeture::Case}) {
      SCOPED_TRACE(std::string(k.nom) + ", " + configurationreelle::nom(f).toStdString());
      ouvrir(c);
      jx* w = charger();
      ASSERT_NE(w, nullptr);
      G().nomequipe = "NICE";
      {
        Hote h(k, f);
        k.ouvrir(*w);
        // A window shown without its own loop.
        if (!h.vue_)
          if (QWidget* m = fenetres::trouver(QString::fromLatin1(k.nom)); m && !m->isModal()) h.essayer(*m);
        EXPECT_TRUE(h.vue_) << "la fenêtre ne s'est pas ouverte";
      }
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      EXPECT_FALSE(fenetres::trouver(QString::fromLatin1(k.nom)));
      configurationreelle::repond(w->g1()->vue()->viewport());
      {
        RepondeurQuiDecline muet;
        toutdecharger();
      }
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
