#pragma once
// A championship with its parameters file, the welcome-screen file of the
// application folder and zone backgrounds on: what the chart windows read.
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>

#include "core/globales.h"
#include "core/horloge.h"
#include "core/logo.h"
#include "core/parametres.h"
#include "support/dossiertemp.h"

// A window's picture, for a look by eye when BRALO_APERCUS names a folder.
inline void garder(QWidget* w, const QString& nom) {
  const QString dossier = qEnvironmentVariable("BRALO_APERCUS");
  if (!dossier.isEmpty()) w->grab().save(dossier + "/" + nom);
}

class Graphiques : public ::testing::Test {
 protected:
  DossierTemp championnat;
  DossierTemp appli;

  void SetUp() override {
    reinitialiserGlobales();
    G().repertoirecourant = championnat.racine();
    G().dossierappli = appli.racine();
    G().dossierimages = QStringLiteral("/i/");
    G().fichieraide = appli.chemin("aide");
    creerparametres(0);
    Ouvrlog(0);
    G().enrreglages.textures() = 1;
    hasard::graine(11);
  }
  void TearDown() override {
    reinitialiserGlobales();
  }

  // CLASSEM.BRL with these teams, open on number 1.
  void equipes(const QStringList& noms) {
    QByteArray b;
    for (const QString& n : noms) b += n.toLatin1().leftJustified(25, ' ') + QByteArray(60, '\0');
    championnat.ecrire("CLASSEM.BRL", b);
    fichier(numero::classem).ouvrir(championnat.chemin("CLASSEM.BRL"), 85);
    G().nbequipes = int16_t(noms.size());
  }
  // Record n of a file of typed-value records, decoded.
  template <class Rec>
  Rec record(const DossierTemp& d, const QString& nom, int n) {
    const QByteArray b = d.lire(nom).mid((n - 1) * Rec::longueur, Rec::longueur);
    Rec r;
    r.lire(b.constData());
    return r;
  }
};
