// The statistics windows opened from the championship window's menu only
// read: while one stays open, a score saved in the championship window lands
// in the day it shows and in no other; once closed, the shared context and
// the fixed numbers are as before; and opening them creates no file (the
// season keeps no goals and no match-sheet file).
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QPushButton>

#include "championshipstats/points.h"
#include "championshipstats/stats.h"
#include "championshipstats/vutot.h"
#include "championshipstats/zizi.h"
#include "core/boutonimage.h"
#include "fenetres_stats.h"
#include "matchdays/jx_fixture.h"

namespace {

// The tests take a snapshot of the shared state, of the folder's names or of the day files before
// an action, take a second one afterwards and compare the two. Nothing is kept between calls, so
// the moment of each call decides what a difference can be blamed on.
class ContexteStats : public FenetreJx {
 protected:
  // Equality is member by member, so a single changed path in fixes is enough to make two
  // snapshots differ.
  struct Etat {
    QString nomequipe;
    int16_t numequipe, journee, derjournee;
    QStringList fixes;  // the path on each fixed number
    bool operator==(const Etat&) const = default;
  };
  static Etat etat() {
    const Globales& g = G();
    Etat e{g.nomequipe, g.numequipe, g.journee, g.derjournee, {}};
    // File numbers start at 1 while the list starts at 0: fixes[0] is the path on number 1.
    for (int n = 1; n <= numero::dernier; ++n) e.fixes << fichier(n).chemin();
    return e;
  }
  // Hidden files count too, and the order is fixed by name, so two lists are equal exactly when
  // the same files exist.
  QStringList noms() const { return QDir(dossier).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
  QMap<QString, QByteArray> jours() const {
    QMap<QString, QByteArray> m;
    for (const QString& n : QDir(dossier).entryList({"JOURN*.BRL"}, QDir::Files)) m[n] = octets(n);
    return m;
  }
  // A score typed in the championship window's grid and saved.
  void saisir(jx* w, const QString& buts) {
    w->activateWindow();
    // A failed assertion leaves only this helper, not the test that called it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    // Only this first score varies from call to call; the second stays at 1.
    taper(w, 2, 2, buts);
    taper(w, 3, 2, "1");
    w->valider();
  }
};

}  // namespace

TEST_F(ContexteStats, LesFenetresNonBloquantesLaissentLaJourneeDuChampionnat) {
  // The day written here is the one the championship window opens on: 3, as asserted below.
  ouvrir(cinqjours(), [&] { param(1, 20, Valeur::texte("3")); });
  RepondeurScripte r;
  jx* w = charger();
  ASSERT_TRUE(w);
  ASSERT_EQ(w->journeeaffichee(), 3);
  const struct {
    const char* nom;
    int menu;
  } fenetresstats[] = {{"points", 16}, {"vutot", 14}, {"chapmtotal", 12}};
  // Goes 5, 6, 7 over the three windows. With the same score each time, the second save could
  // leave JOURN03.BRL unchanged and the list of changed files would be empty.
  int buts = 5;
  for (const auto& f : fenetresstats) {
    SCOPED_TRACE(f.nom);
    const Etat avant = etat();
    const QStringList nomsavant = noms();
    w->m3_Click(f.menu);
    QWidget* s = fenetres::trouver(QString::fromLatin1(f.nom));
    ASSERT_TRUE(s);
    // Used as a user would: a hover over day 1, a fill with the half-time scores.
    if (auto* p = qobject_cast<points*>(s)) {
      EXPECT_FALSE(p->textesurvol(3, 1).isEmpty());
    }
    if (auto* v = qobject_cast<vutot*>(s)) {
      v->bt()->click();
      // Setting the state from code sends toggled but not clicked, so commande is then called
      // directly with the same number.
      v->bouton(10)->setChecked(true);
      v->commande(10);
    }
    EXPECT_EQ(noms(), nomsavant);
    // Taken after the window has been used and just before the score is typed, so that a
    // difference comes from the save alone.
    const auto joursavant = jours();
    saisir(w, QString::number(buts));
    EXPECT_EQ(match(3, 2).butsdom.trimmed(), QString::number(buts));
    const auto apres = jours();
    QStringList changes;
    // A file missing before has an empty value here and so counts as changed once it has content.
    // A file that disappeared would go unnoticed, hence the comparison of the keys further down.
    for (auto i = apres.cbegin(); i != apres.cend(); ++i)
      if (joursavant.value(i.key()) != i.value()) changes << i.key();
    EXPECT_EQ(changes, QStringList({"JOURN03.BRL"}));
    EXPECT_EQ(apres.keys(), joursavant.keys());
    s->close();
    // No event loop runs here to carry out a deferred deletion; sending the event now makes the
    // state read next that of a window really gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(etat() == avant);
    ++buts;
  }
}

TEST_F(ContexteStats, LHistoriqueDesClassementsRendLeContexte) {
  ouvrir(cinqjours(), [&] { param(1, 20, Valeur::texte("3")); });
  RepondeurScripte r;
  jx* w = charger();
  ASSERT_TRUE(w);
  const Etat avant = etat();
  const QStringList nomsavant = noms();
  // Set from inside the modal window's script: it proves that the menu did open the window, as an
  // unchanged context alone would also fit a menu that did nothing.
  bool vue = false;
  r.attendre({ui::Boite::Modale, "tt", {}, [&](const ui::Boite&, QDialog* d) {
                vue = true;
                d->done(0);
              }});
  w->m3_Click(2);
  EXPECT_TRUE(vue);
  fenetres::decharger("tt");
  EXPECT_TRUE(etat() == avant);
  EXPECT_EQ(noms(), nomsavant);
}

TEST_F(ContexteStats, LHistoriqueEstRefuseSousDeuxJourneesJouees) {
  fixtures::Championnat c = cinqjours();
  // Both matches of days 2 to 5 lose their scores, which leaves day 1 as the only one played, one
  // short of the minimum of 2.
  for (int d = 2; d <= 5; ++d)
    for (int k = 1; k <= 2; ++k) c.match(d, k).butsdom = c.match(d, k).butsext = "";
  ouvrir(c);
  RepondeurScripte r;
  jx* w = charger();
  ASSERT_TRUE(w);
  r.message("Il faut au moins 2 journées jouées pour utiliser ce module.");
  w->m3_Click(2);
  ASSERT_FALSE(r.vues.empty());
  EXPECT_EQ(r.vues.back().titre, "Classements");
  EXPECT_FALSE(fenetres::estchargee("tt"));
}

TEST_F(ContexteStats, LesRecordsEtLesTrisDiversLaissentLaJourneeCinqAuChampionnat) {
  ouvrir(cinqjours(), [&] { param(1, 20, Valeur::texte("5")); });
  RepondeurScripte r;
  jx* w = charger();
  ASSERT_TRUE(w);
  ASSERT_EQ(w->journeeaffichee(), 5);
  ASSERT_TRUE(fichier(numero::journee).chemin().endsWith("JOURN05.BRL"));
  const QStringList nomsavant = noms();
  {
    auto* s = qobject_cast<stats*>(fenetres::charger(QStringLiteral("stats")));
    ASSERT_TRUE(s);
    // Every kind (the list's separators skipped), those with a goal count answered.
    for (int i = 1; i <= s->l1()->count(); ++i) {
      // Positions count from 1 and rows from 0: positions 4, 8, 12 and so on are passed over, and
      // position 29, the first to need an answer, selects row 28.
      if (i % 4 == 0) continue;
      if (i > 28) r.saisie("Tapez le nombre de buts", ">0");
      s->l1()->setCurrentRow(i - 1);
    }
    // The first close may already destroy the window, and the guard then turns null; the second
    // close is sent only if the window still exists and does not report itself closed.
    QPointer<stats> garde(s);
    s->close();
    if (garde && !garde->fermee()) garde->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  {
    auto* z = qobject_cast<zizi*>(fenetres::charger(QStringLiteral("zizi")));
    ASSERT_TRUE(z);
    for (int i : {0, 1}) {
      // The first box takes its first entry and the second its fourth. A change of index from code
      // does not send activated, so the signal is emitted by hand.
      z->cb(i)->setCurrentIndex(i == 0 ? 0 : 3);
      Q_EMIT z->cb(i)->activated(z->cb(i)->currentIndex());
    }
    Q_EMIT z->cmd()->appuye(Qt::LeftButton, {});
    Q_EMIT z->cmd()->relache(Qt::LeftButton, {});
    z->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  EXPECT_EQ(G().journee, 5);
  EXPECT_TRUE(fichier(numero::journee).chemin().endsWith("JOURN05.BRL"));
  EXPECT_EQ(noms(), nomsavant) << "no file created on a championship without match sheets";
  // Read once both windows are gone, so the only day file that may differ afterwards is the one
  // the championship window saves.
  const auto joursavant = jours();
  saisir(w, "4");
  QStringList changes;
  const auto apres = jours();
  for (auto i = apres.cbegin(); i != apres.cend(); ++i)
    if (joursavant.value(i.key()) != i.value()) changes << i.key();
  EXPECT_EQ(changes, QStringList({"JOURN05.BRL"}));
}
