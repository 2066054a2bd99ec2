// The print hand-over across windows: after the general standings printed
// with their footer and the championship's name, each window's print and
// preview carries its own three texts, and "" where it has none, never the
// standings' ones.
#include <QTest>
#include <gtest/gtest.h>
#include <functional>
#include <optional>

#include "championshipstats/listeq2.h"
#include "gridservices/agenc.h"
#include "gridservices/imprit.h"
#include "platform/grille/grille.h"
#include "scorers/classbut.h"
#include "scorers/stabut.h"
#include "squad/eff.h"
#include "standings/fclass.h"
#include "standings/tridi.h"
#include "teamstats/cjaune.h"
#include "teamstats/statequipe.h"
#include "support/impression.h"
#include "tests/app/saisonouverte.h"

namespace {

// The texts a print shows: the set-up's three fields, or the preview's header and footer.
struct Vu {
  QString fenetre, titre, champ, pied;
};

// Declines what the windows ask, and notes what each print set-up or preview shows.
class Releveur : public RepondeurQuiDecline {
 public:
  ui::Reponse repondre(const ui::Boite& b, QDialog* f) override {
    if (b.genre == ui::Boite::Modale && b.texte == QLatin1String("imprit"))
      if (auto* i = qobject_cast<imprit*>(f)) vus.push_back({b.texte, i->tx(0)->text(), i->tx(1)->text(), i->txp()->text()});
    if (b.genre == ui::Boite::Modale && b.texte == QLatin1String("apercu") && G().grilleactive) {
      const ReglagesImpression& r = G().grilleactive->reglagesImpression();
      vus.push_back({b.texte, r.entete, r.entete, r.pied});
    }
    return RepondeurQuiDecline::repondre(b, f);
  }
  std::vector<Vu> vus;
};

template <class F>
void avec(QWidget* w, const std::function<void(F&)>& faire) {
  auto* f = qobject_cast<F*>(w);
  ASSERT_NE(f, nullptr);
  faire(*f);
}

struct CasPied {
  const char* quoi;
  const char* fenetre;
  std::function<void(QWidget*)> imprimer;
  const char* vue;  // "imprit" or "apercu"
  QString titre, champ, pied;
};

}  // namespace

TEST_F(FenetresSurSaison, ChaqueImpressionPorteSesTextesEtPasCeuxDeLaPrecedente) {
  const CasPied cas[] = {
      {"page du jour, impression", "agenc",
       [](QWidget* w) { avec<agenc>(w, [](agenc& a) { a.commande(1); }); }, "imprit", "PROMOTION", "", ""},
      {"page du jour, aperçu", "agenc",
       [](QWidget* w) { avec<agenc>(w, [](agenc& a) { a.commande(2); }); }, "apercu", "", "", ""},
      {"nature des buts marqués", "stabut",
       [](QWidget* w) { avec<stabut>(w, [](stabut& s) { s.btt_Click(1); }); }, "imprit", "Nature des buts marqués",
       "Lens", ""},
      {"liste des équipes", "listeq2",
       [](QWidget* w) { avec<listeq2>(w, [](listeq2& l) { l.bti_Click(3); }); }, "imprit", "", "", ""},
      {"cartons", "cjaune",
       [](QWidget* w) { avec<cjaune>(w, [](cjaune& c) { QTest::mouseClick(c.bt(0), Qt::LeftButton); }); }, "imprit",
       "Vue d'ensemble, par événement, pour l'équipe de Lens", "Cartons jaunes", ""},
      {"statistiques, thème sans pied", "statequipe",
       [](QWidget* w) {
         avec<statequipe>(w, [](statequipe& s) {
           s.cb2()->setCurrentRow(1);
           s.cb2_choix();
           s.commande(3);
         });
       },
       "imprit", "Lens", "Ossature statistique de l'équipe", ""},
      // Windows with a footer of their own.
      {"tris divers", "tridi", [](QWidget* w) { avec<tridi>(w, [](tridi& t) { t.commande(10); }); }, "imprit", "PROMOTION",
       "Tris sur les buts marqués", "Journées 1 à 3"},
      {"classement des buteurs", "classbut", [](QWidget* w) { avec<classbut>(w, [](classbut& c) { c.commande(5); }); },
       "imprit", "Classement des buteurs", "Lens", "De la Journée  1 à la Journée  3"},
      {"effectif", "eff", [](QWidget* w) { avec<eff>(w, [](eff& e) { e.commande(7); }); }, "imprit",
       "Liste des joueurs de Lens", "", ""},
  };
  for (const CasPied& c : cas) {
    SCOPED_TRACE(c.quoi);
    saisonouverte();
    G().nomchamp = QStringLiteral("PROMOTION");
    Releveur r;
    {
      QWidget* classement = fenetres::charger(QStringLiteral("FCLASS"));
      ASSERT_NE(classement, nullptr);
      avec<FCLASS>(classement, [](FCLASS& f) { f.commande(8); });
    }
    ASSERT_EQ(r.vus.size(), 1u);
    const Vu avant = r.vus.front();
    ASSERT_FALSE(avant.pied.isEmpty());
    ASSERT_FALSE(avant.champ.isEmpty());
    QWidget* w = fenetres::charger(QString::fromLatin1(c.fenetre));
    ASSERT_NE(w, nullptr);
    w->show();
    c.imprimer(w);
    ASSERT_EQ(r.vus.size(), 2u);
    const Vu& vu = r.vus.back();
    EXPECT_EQ(vu.fenetre, QLatin1String(c.vue));
    if (vu.fenetre == QLatin1String("imprit")) {
      EXPECT_EQ(vu.titre, c.titre);
      EXPECT_EQ(vu.champ, c.champ);
      EXPECT_EQ(vu.pied, c.pied);
    } else {
      // The preview's grid carries the header and footer as the print codes them.
      EXPECT_FALSE(vu.pied.contains(avant.pied));
      EXPECT_FALSE(vu.champ.contains(avant.champ));
      if (!c.pied.isEmpty()) {
        EXPECT_TRUE(vu.pied.contains(c.pied));
      }
    }
    dechargertout();
  }
}
