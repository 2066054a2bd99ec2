#pragma once
// The catalogue's windows opened by name on a season open in a folder of the
// test's own; every window still loaded is unloaded at the end.
#include <QCoreApplication>
#include <QPointer>
#include <functional>
#include <QDir>
#include <QEvent>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

#include "core/fenetres.h"
#include "core/globales.h"
#include "core/sources.h"
#include "platform/grille/grille.h"
#include "support/repondeur.h"
#include "tests/matchsheets/saison.h"

// Declines every box as a user who declines, and keeps each box shown with the
// texture zone at that moment (the zone of a background chooser).
class RepondeurQuiNote : public RepondeurQuiDecline {
 public:
  ui::Reponse repondre(const ui::Boite& b, QDialog* f) override {
    vues.push_back({b, G().numzone});
    return RepondeurQuiDecline::repondre(b, f);
  }
  struct Vue {
    ui::Boite boite;
    int16_t numzone;
  };
  std::vector<Vue> vues;
};

// The window opened by name, shown and active, what it asks as it opens
// declined; null, with a failure, when it does not open or never becomes active.
inline QWidget* montrer(const QString& nom) {
  RepondeurQuiDecline muet;
  QWidget* w = fenetres::afficher(nom);
  if (!w) {
    ADD_FAILURE() << "fenêtre non ouverte : " << nom.toStdString();
    return nullptr;
  }
  w->activateWindow();
  if (!QTest::qWaitForWindowActive(w)) {
    ADD_FAILURE() << "fenêtre jamais active : " << nom.toStdString();
    return nullptr;
  }
  return w;
}

class FenetresSurSaison : public fixtures::TestChampionnat {
 protected:
  void TearDown() override {
    {
      RepondeurQuiDecline muet;
      dechargertout();
    }
    fixtures::TestChampionnat::TearDown();
  }
  void saisonouverte() {
    saison::ouvrir(saison::championnat(), d.racine(), 3);
    G().dossierimages = ressourcesdessources() + QStringLiteral("/images/");
    G().dossiercommun = d.chemin("commun");
    G().dossierappli = d.chemin("appli");  // the welcome screen writes its file there as it closes
    G().nomequipe = "LENS";
    G().numequipe = 1;
    QDir().mkpath(d.chemin("commun/TESTS"));
    QDir().mkpath(G().dossierappli);
  }
  // Each window of the catalogue (its placeholders left out) loaded by name on a season open
  // anew and shown, what it asks declined, no other program started (an empty PATH): `voir` is
  // given each one that loads, then every window is unloaded.
  void chaquefenetre(const std::function<void(const QString& nom, QPointer<QWidget>& w)>& voir) {
    const QByteArray chemin = qgetenv("PATH");
    qputenv("PATH", "");  // no calculator, browser or mail program starts
    for (const QString& nom : fenetres::inscrites()) {
      if (fenetres::estprovisoire(nom)) continue;
      SCOPED_TRACE(nom.toStdString());
      RepondeurQuiDecline muet;
      saisonouverte();
      QPointer<QWidget> w = fenetres::charger(nom);
      if (w) {
        w->show();
        QCoreApplication::processEvents();
        if (w) voir(nom, w);
      }
      dechargertout();
    }
    qputenv("PATH", chemin);
  }
  // The season open, the window shown by name and its grid's cell active with the keyboard;
  // null, with a failure, when the window or the grid is missing.
  Grille* celluleactive(const char* fenetre, const char* grille, int col, int row) {
    saisonouverte();
    QWidget* w = montrer(QString::fromLatin1(fenetre));
    Grille* g = w ? w->findChild<Grille*>(QString::fromLatin1(grille)) : nullptr;
    if (!g) {
      ADD_FAILURE() << "pas de grille " << grille << " dans " << fenetre;
      return nullptr;
    }
    g->SetActiveCell(col, row);
    g->vue()->setFocus();
    return g;
  }
  static void dechargertout() {
    for (const QString& n : fenetres::chargees()) fenetres::decharger(n);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};
