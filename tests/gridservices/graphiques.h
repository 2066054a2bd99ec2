#pragma once
// A championship with its parameters file, the welcome-screen file of the
// application folder and zone backgrounds on: what the chart windows read.
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QMouseEvent>

#include "core/fonds.h"
#include "core/globales.h"
#include "socle/horloge.h"
#include "core/logo.h"
#include "core/sources.h"
#include "core/parametres.h"
#include "support/dossiertemp.h"
#include "support/repondeur.h"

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
    G().enrreglages.memoireseule().textures() = 1;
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

// The tool strip of a chart window takes its zone's background on activation,
// and a Ctrl+Shift release on it hands that zone to the textures window.
inline void verifierfondbande(QWidget* fenetre, int zone) {
  G().enrtextures.memoireseule().zones[size_t(zone)] = QStringLiteral("255");  // red
  G().dossierimages = ressourcesdessources() + "/images/";  // the textures window's icons
  QFrame* cad = fenetre->findChild<QFrame*>(QStringLiteral("cad"));
  ASSERT_TRUE(cad);
  QEvent activation(QEvent::WindowActivate);
  QApplication::sendEvent(fenetre, &activation);
  EXPECT_EQ(G().feuilleactive, fenetre);
  EXPECT_EQ(fond::couleur(cad), QColor(255, 0, 0));

  RepondeurScripte r;
  r.attendre({ui::Boite::Modale, "texture", {}, [&](const ui::Boite&, QDialog*) {
                EXPECT_EQ(G().numzone, zone);
                EXPECT_EQ(G().typezone, 2);
                EXPECT_EQ(G().controleactif.data(), static_cast<QWidget*>(cad));
              }});
  const QPointF p(2, 2);
  QMouseEvent simple(QEvent::MouseButtonRelease, p, cad->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                     Qt::ControlModifier);
  QApplication::sendEvent(cad, &simple);  // Ctrl alone: nothing
  QMouseEvent relache(QEvent::MouseButtonRelease, p, cad->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                      Qt::ControlModifier | Qt::ShiftModifier);
  QApplication::sendEvent(cad, &relache);
  EXPECT_EQ(r.vues.size(), 1u);
}
