#pragma once
// A championship folder for the file tests: the teams file on number 1, the
// current team, and byte builders for fixtures written from the layouts.
#include <QByteArray>
#include <QStringList>
#include <gtest/gtest.h>

#include "core/globales.h"
#include "support/dossiertemp.h"

inline QByteArray blancs(int n) { return QByteArray(n, ' '); }
inline QByteArray zeros(int n) { return QByteArray(n, '\0'); }
// A text field as stored: the bytes, then blanks up to the width.
inline QByteArray champ(const QByteArray& t, int largeur) { return t + blancs(largeur - int(t.size())); }
// An Integer, little-endian.
inline QByteArray entier(int v) {
  const char b[2] = {char(v & 0xFF), char((v >> 8) & 0xFF)};
  return QByteArray(b, 2);
}

class DossierChampionnat : public ::testing::Test {
 protected:
  DossierTemp d;

  void SetUp() override {
    reinitialiserGlobales();
    G().repertoirecourant = d.racine();
    G().fichieraide = QStringLiteral("/opt/bralo/aide");
  }
  void TearDown() override { reinitialiserGlobales(); }

  // CLASSEM.BRL with these teams (name, then 30 zero counters), open on number 1.
  void equipes(const QStringList& noms) {
    QByteArray b;
    for (const QString& n : noms) b += champ(n.toLatin1(), 25) + zeros(60);
    d.ecrire("CLASSEM.BRL", b);
    fichier(numero::classem).ouvrir(d.chemin("CLASSEM.BRL"), 85);
    G().nbequipes = int16_t(noms.size());
  }
  // n teams "EQUIPE 1" ... with the first one current.
  void equipes(int n) {
    QStringList noms;
    for (int i = 1; i <= n; ++i) noms << QStringLiteral("EQUIPE %1").arg(i);
    equipes(noms);
    G().nomequipe = noms.first();
  }
};
