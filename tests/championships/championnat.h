#pragma once
// A championship folder for the fixture tests: its teams file open on
// number 1 and the day files read back as bytes.
#include <gtest/gtest.h>

#include "core/globales.h"
#include "support/dossiertemp.h"

class Championnat : public ::testing::Test {
 protected:
  DossierTemp dossier;

  void SetUp() override {
    reinitialiserGlobales();
    G().repertoirecourant = dossier.racine();
  }
  void TearDown() override { reinitialiserGlobales(); }

  // CLASSEM.BRL with these names (85-byte records, the name in the first 25).
  void equipes(const QStringList& noms) {
    QByteArray b;
    for (const QString& n : noms) {
      QByteArray r(85, '\0');
      const QByteArray nom = n.toLatin1().leftJustified(25, ' ', true);
      r.replace(0, 25, nom);
      b += r;
    }
    dossier.ecrire("CLASSEM.BRL", b);
    fichier(numero::classem).ouvrir(dossier.chemin("CLASSEM.BRL"), 85);
    G().nbequipes = int16_t(noms.size());
  }

  static QString nomJournee(int d) { return QStringLiteral("JOURN%1.BRL").arg(d, 2, 10, QLatin1Char('0')); }

  // Record m (from 1) of a day file, as stored; empty when beyond its end.
  QByteArray enregistrement(int jour, int m) const { return dossier.lire(nomJournee(jour)).mid((m - 1) * 175, 175); }

  // The bytes of a written match: every text blank but the two names, every integer 0.
  static QByteArray rencontre(const char* dom, const char* ext) {
    return QByteArray(26 + 10, ' ') + QByteArray(dom).leftJustified(25, ' ') + QByteArray(ext).leftJustified(25, ' ') +
           QByteArray(6, ' ') + QByteArray(4, '\0') + QByteArray(75, ' ') + QByteArray(4, '\0');
  }
};
