#pragma once
// An application folder for the tests of the shared windows: private settings
// folder, the program's own pictures, an empty textures folder holding the
// textures table, and the settings record open on number 8.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "core/fenetres.h"
#include "core/globales.h"
#include "core/reglages.h"
#include "core/textures.h"
#include "support/dossiertemp.h"
#include "core/sources.h"

// Unloads every window; closing one may load another (the welcome screen shows the chooser).
inline void toutdecharger() {
  for (int tour = 0; tour < 3 && !fenetres::chargees().isEmpty(); ++tour)
    for (const QString& n : fenetres::chargees()) fenetres::decharger(n);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class Appli : public ::testing::Test {
 protected:
  DossierTemp d;

  void SetUp() override {
    ancien_ = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", d.chemin("config").toUtf8());
    reinitialiserGlobales();
    Globales& g = G();
    g.dossierappli = d.chemin("bralo");
    g.dossierimages = ressourcesdessources() + "/images/";
    g.dossiertextures = g.dossierappli + "/textures/";
    g.fichieraide = g.dossierappli + "/BRALO.HLP";
    QDir().mkpath(g.dossiertextures);
    ouvrirreglages();
    ouvrirtextures();
  }
  void TearDown() override {
    toutdecharger();
    reinitialiserGlobales();
    qputenv("XDG_CONFIG_HOME", ancien_);
  }
  // A picture of the program's tiles copied into the textures folder.
  void tuile(const QString& nom) const {
    QFile::copy(ressourcesdessources() + "/textures/" + nom, G().dossiertextures + nom);
  }
  QString cheminReglages() const { return d.chemin("config") + "/bralo/MSsystjb.Drv"; }

 private:
  QByteArray ancien_;
};
