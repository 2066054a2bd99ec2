#pragma once
// The championships kept side by side in one folder, as every window that
// goes through several of them lists them (the club windows, the goal
// statistics, the player searches, the fees): which folders are
// championships, how many days each has, which day was played last and which
// teams are the club's. A row of such a list reads the folder it was listed
// from, never another one found again by its name. Everything is read through
// the private readers: no file is created, and the open championship's context
// (journee, nomequipe, numequipe, the fixed numbers and their buffers) stays as
// it was.
#include <QString>
#include <QVector>

#include "core/classemrec.h"

namespace balayage {

// The folder searched: the current folder when the common folder is the
// application folder, the common folder otherwise.
QString dossierdeschampionnats();

struct Championnat {
  QString nom;      // the folder name without ".~6K", as on disk (blanks and case kept)
  QString dossier;  // the folder's path
  int nbjournees = 0;          // its "JOURN*.BRL" files
  QVector<ClassemRec> equipes;  // its teams file, record n at n - 1
  int nbmatchs() const { return int(equipes.size()) / 2; }
};

// The championships of `dossier`: the chooser's championship folders
// (championnat::entrees, in its order) that are no link and hold a teams file
// "CLASSEM.BRL". Empty for a missing folder.
QVector<Championnat> championnats(const QString& dossier);

// The championship of `liste` named `nom`, found as championnat::trouvernom
// finds it; nullptr when none is.
const Championnat* trouver(const QVector<Championnat>& liste, const QString& nom);
// The championship of `liste` listed from the folder `dossier`; nullptr when none is.
const Championnat* parledossier(const QVector<Championnat>& liste, const QString& dossier);

// The number of "JOURN*.BRL" regular files of a folder, any case.
int nombrejournees(const QString& dossier);

// The last day, from nbjournees down to 1, with a match whose two goal texts
// are both non-blank; 0 when none.
int dernierejournee(const Championnat& c);

// The record numbers (from 1) of the club's teams: equipeclub = 1.
QVector<int> equipesclub(const Championnat& c);

}  // namespace balayage
