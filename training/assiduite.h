#pragma once
// Attendance over the sessions read: per player, per session, and the
// sessions of one player, with the totals rows. Names are compared trimmed
// and in upper case, shown as first met (trimmed). Record 1 of a session is
// its headers and is never counted. QtCore only.
#include <QString>
#include <QStringList>
#include <QVector>

#include "training/parcoursseances.h"

namespace assiduite {

struct Compte {
  QString nom;        // the player, or the session
  QString categorie;  // the session's category (per session)
  int presents = 0, absents = 0, excuses = 0;
  int total() const { return presents + absents + excuses; }
  int absences() const { return absents + excuses; }
};

// One row per player met in records 2 onward (a blank name is skipped; a
// blank code lists the player without counting).
QVector<Compte> parjoueurs(const QVector<parcoursseances::Seance>& seances);
// One row per session.
QVector<Compte> parseances(const QVector<parcoursseances::Seance>& seances);

// The totals row: the sums, and each count's share of the grand total in per
// cent (0 when the grand total is 0).
struct Totaux {
  Compte somme;
  double presents = 0, absents = 0, excuses = 0, absences = 0;
};
Totaux totaux(const QVector<Compte>& lignes);

// The sessions of one player: the code ("P", "A", "E" or blank), the number
// of marks above -1 and their sum.
struct Ligne {
  QString seance, categorie, code;
  int tests = 0;
  double notes = 0;
};
QVector<Ligne> parjoueur(const QVector<parcoursseances::Seance>& seances, const QString& nom);

// Every distinct player of records 2 onward, in order of first appearance.
QStringList joueurs(const QVector<parcoursseances::Seance>& seances);

QString seancesprises(int nombre);  // "Sur n séance(s) d'entraînement(s)"

}  // namespace assiduite
