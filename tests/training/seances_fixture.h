#pragma once
// A session file of one test for the training tests: the test's number and
// nature in the headers, then rows "NAME:presence:performance:mark".
#include <QByteArray>
#include <QStringList>

#include "training/seance.h"

inline QByteArray seanceuntest(int test, const QString& nature, const QStringList& lignes) {
  seance::Tableau t(6, int(lignes.size()));
  t.fixer(1, 0, "Noms");
  t.fixer(3, 0, nature);
  t.fixer(4, 0, QString::number(test));
  for (int i = 0; i < lignes.size(); ++i) {
    const QStringList p = lignes[i].split(':');
    for (int c = 0; c < 4; ++c) t.fixer(c == 0 ? 1 : c + 1, i + 1, p.value(c));
  }
  return seance::ecrire(seance::enregistrements(t));
}
