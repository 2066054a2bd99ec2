#pragma once
// What the tests of the modal standings windows share: a fresh championship
// context with the month names and statistic labels, the window closed and
// every loaded window unloaded afterwards, a look by eye at a window, and a
// season of four teams over ten days.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "core/fenetres.h"
#include "core/globales.h"
#include "core/sources.h"
#include "core/tables.h"
#include "fixtures/championnat.h"
#include "gridservices/graphi2.h"
#include "platform/grille/grille.h"

class FenetreClassement : public fixtures::TestChampionnat {
 protected:
  void SetUp() override {
    fixtures::TestChampionnat::SetUp();
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    G().dossierimages = ressourcesdessources() + "/images/";
    remplirtables();  // month names, statistic labels
  }
  void TearDown() override {
    if (fenetre_) fenetre_->close();
    for (const QString& n : fenetres::chargees()) fenetres::decharger(n);
    if (graphi2* f = graphi2::existante()) delete f;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    fixtures::TestChampionnat::TearDown();
  }
  // A picture of the window, for a look by eye when BRALO_APERCUS names a folder.
  static void apercu(QWidget* w, const QString& nom) {
    const QString dossier = qEnvironmentVariable("BRALO_APERCUS");
    if (dossier.isEmpty()) return;
    w->show();
    QCoreApplication::processEvents();
    w->grab().save(dossier + "/" + nom);
  }
  // Rows de..a of column c; to the last row when a is 0.
  static QStringList colonne(const Grille* g, int c, int de = 1, int a = 0) {
    QStringList l;
    for (int r = de; r <= (a > 0 ? a : g->MaxRows()); ++r) l << g->GetText(c, r);
    return l;
  }
  // The window under test, closed after the test.
  QPointer<QWidget> fenetre_;
};

// Four teams over ten days; NICE plays on every day, at home on odd days, with
// the scores given (home side first). The other match is won 1-0 at home.
inline fixtures::Championnat dixjours(const QStringList& scoresnice) {
  fixtures::Championnat c({"NICE", "LENS", "METZ", "BREST"});
  const QStringList adversaires{"LENS", "METZ", "BREST"};
  const QStringList autres[3] = {{"METZ", "BREST"}, {"LENS", "BREST"}, {"LENS", "METZ"}};
  for (int d = 1; d <= 10; ++d) {
    const int k = (d - 1) % 3;
    const QStringList s = scoresnice[d - 1].split('-');
    const bool dom = d % 2 == 1;
    const fixtures::Rencontre nice = dom ? fixtures::Rencontre{"NICE", adversaires[k], s[0], s[1]}
                                         : fixtures::Rencontre{adversaires[k], "NICE", s[0], s[1]};
    c.journee(d, {nice, {autres[k][0], autres[k][1], "1", "0"}});
  }
  return c;
}

// NICE wins every match, 5-3 at home and 2-1 away: first, first in attack
// (35), fourth in defence (20); LENS 14 goals, METZ 9, BREST 7.
inline fixtures::Championnat toujoursnice() {
  QStringList s;
  for (int d = 1; d <= 10; ++d) s << (d % 2 ? "5-3" : "1-2");
  return dixjours(s);
}
