#pragma once
// What the tests of the championship statistics windows share: a fresh
// championship context with the program's settings and the month names, every
// loaded window unloaded afterwards, a look by eye at a window, a season of
// four teams over five days, and a copy of the shared context and of every
// file of the folder to compare with after a window has been used.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QMap>
#include <QPointer>
#include <QWidget>

#include "core/fenetres.h"
#include "core/fichieraleatoire.h"
#include "core/globales.h"
#include "core/reglages.h"
#include "core/sources.h"
#include "core/tables.h"
#include "fixtures/championnat.h"
#include "platform/grille/grille.h"

class FenetreStats : public fixtures::TestChampionnat {
 protected:
  void SetUp() override {
    fixtures::TestChampionnat::SetUp();
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    G().dossierimages = ressourcesdessources() + "/images/";
    remplirtables();
    ouvrirreglages();  // the followed team's colours as created
  }
  void TearDown() override {
    for (const QString& n : fenetres::chargees()) fenetres::decharger(n);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    fixtures::TestChampionnat::TearDown();
  }
  static void apercu(QWidget* w, const QString& nom) {
    const QString dossier = qEnvironmentVariable("BRALO_APERCUS");
    if (dossier.isEmpty()) return;
    w->show();
    QCoreApplication::processEvents();
    w->grab().save(dossier + "/" + nom);
  }
  static QStringList ligne(const Grille* g, int r, int de, int a) {
    QStringList l;
    for (int c = de; c <= a; ++c) l << g->GetText(c, r);
    return l;
  }

  // The shared context and what numbers 3 and 4 hold.
  struct Contexte {
    QString nomequipe;
    int16_t numequipe, journee, derjournee;
    QString fichier3, fichier4;
    bool operator==(const Contexte&) const = default;
  };
  static Contexte contexte() {
    const Globales& g = G();
    return {g.nomequipe, g.numequipe, g.journee, g.derjournee, fichier(numero::journee).chemin(),
            fichier(numero::buts).chemin()};
  }
  // Every file of the folder, name -> bytes.
  std::map<QString, QByteArray> fichiers() const { return contenusdossier(d.racine(), QDir::Hidden); }
};

// NICE, NICE B, LENS, METZ over five days. NICE: four wins then a draw (13
// points; 12 after day 4); NICE B: 1 point; LENS and METZ 6 each.
inline fixtures::Championnat cinqjours() {
  fixtures::Championnat c({"NICE", "NICE B", "LENS", "METZ"});
  c.journee(1, {{"NICE", "NICE B", "2", "0"}, {"LENS", "METZ", "1", "1"}});
  c.journee(2, {{"NICE", "LENS", "1", "0"}, {"NICE B", "METZ", "0", "0"}});
  c.journee(3, {{"METZ", "NICE", "0", "3"}, {"NICE B", "LENS", "1", "2"}});
  c.journee(4, {{"NICE B", "NICE", "0", "1"}, {"METZ", "LENS", "0", "0"}});
  c.journee(5, {{"LENS", "NICE", "2", "2"}, {"METZ", "NICE B", "1", "0"}});
  c.journee(6, {{"NICE", "METZ", "", ""}, {"LENS", "NICE B", "", ""}});
  for (int d = 1; d <= 6; ++d) c.date(d, QStringLiteral("Samedi %1 Septembre 2026").arg(d + 4));
  return c;
}
