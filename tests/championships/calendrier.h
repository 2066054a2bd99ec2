#pragma once
// A new championship for the fixture tests: its teams file open on number 1,
// and the day files read back as bytes.
#include "core/globales.h"
#include "fixtures/championnat.h"

class TestCalendrier : public fixtures::TestChampionnat {
 protected:
  void equipes(const QStringList& noms) {
    fixtures::Championnat(noms).ouvrir(d.racine());
    G().fichieraide = QStringLiteral("/opt/bralo/aide");
  }

  static QString nomJournee(int j) { return QStringLiteral("JOURN%1.BRL").arg(j, 2, 10, QLatin1Char('0')); }

  // Record m (from 1) of a day file, as stored; empty beyond its end.
  QByteArray enregistrement(int jour, int m) const { return d.lire(nomJournee(jour)).mid((m - 1) * 175, 175); }

  // A written match, from the record's layout: the two names at 36 and 61,
  // every other text blank, the integers at 92, 94, 171 and 173 zero.
  static QByteArray rencontre(const char* dom, const char* ext) {
    return QByteArray(26 + 10, ' ') + QByteArray(dom).leftJustified(25, ' ') + QByteArray(ext).leftJustified(25, ' ') +
           QByteArray(6, ' ') + QByteArray(4, '\0') + QByteArray(75, ' ') + QByteArray(4, '\0');
  }
};
