#pragma once
// The statistics of the sessions read (parcoursseances): a player over every
// test, the tests a player did, the list and the synthesis of the tests done,
// one test and its synthesis per player. The tests list (seance::Cellules:
// row k is test k, column 2 its name, column 5 its direction) names the tests
// and decides which end of a performance is best. No table has a fixed size.
// QtCore only.
#include <QString>
#include <QVector>
#include <optional>

#include "training/parcoursseances.h"
#include "training/seance.h"

namespace statsseances {

// One row per test of the list: the marks counted and summed; the best and the
// worst performance, each with its session after a line break. With no mark
// the figures and performances stay empty. Direction "+" ranks the highest
// best, any other direction the lowest; of equal ones the first met stays.
// Ranks are compared from 0 and 100000 (reglesseance): a test whose
// performances all rank above 100000 has no lowest, so no worst under "+" and
// no best under any other direction.
struct LigneTest {
  int numero = 0;
  QString test;
  int nombre = 0;
  double cumul = 0;
  QString meilleure, moinsbonne;
  double moyenne() const { return nombre > 0 ? cumul / nombre : 0; }
};
// The first record of the player (trimmed, upper case) in each session.
QVector<LigneTest> stat(const QVector<parcoursseances::Seance>& seances, const QString& nom,
                        const seance::Cellules& liste);

// The tests done: of one player (every record of the name), or the list of
// every session's tests (record 1 only, when nom is empty and liste is true).
struct LigneFaite {
  QString seance, categorie;
  int numero = 0;
  QString test, performance;
  double note = 0;
};
QVector<LigneFaite> listeparj(const QVector<parcoursseances::Seance>& seances, const QString& nom, bool tousles,
                              const seance::Cellules& liste);
// Per test of the list, in how many sessions its header carries it.
QVector<int> listsyn(const QVector<parcoursseances::Seance>& seances, const seance::Cellules& liste);

// One test: per player row of a session, its first mark for the test.
struct LigneUnTest {
  QString joueur, seance, categorie;
  double note = 0;
  QString performance;
};
QVector<LigneUnTest> partest(const QVector<parcoursseances::Seance>& seances, int numero);
// "Statistiques sur le test n° T    (name)", the name left out from 65
// characters; the title's size in points (10 over 50 characters, else 14).
QString titretest(int numero, const QString& nom, int* taille = nullptr);

// Per player (names trimmed and upper case), in order of first row: rows, total, mean.
struct LigneSynthese {
  QString joueur;
  int nombre = 0;
  double total = 0;
  double moyenne() const { return nombre > 0 ? total / nombre : 0; }
};
QVector<LigneSynthese> synth(const QVector<LigneUnTest>& lignes);

}  // namespace statsseances
