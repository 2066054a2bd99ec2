#pragma once
// The match and player searches of the search window, read through private
// readers by absolute paths: the fixed file numbers, the current folder and
// the shared context are never moved.
#include <QString>
#include <QStringList>
#include <QVector>

#include "championships/balayage.h"

namespace recherchesrencontre {

struct Match {
  QString texte;   // the result label
  int jour = 0;    // the day of the hit, the last day read after "Non trouvé", 0 for the same team
  bool trouve = false;
};
// The first day (1..nbjournees) on which home team a meets away team b in the
// championship folder; names compared trimmed, without regard to case.
Match cherchermatch(const QString& dossier, int nbjournees, int nbequipes, const QString& a, const QString& b);

struct Joueur {
  QString nom, prenom, poste, club, championnat;
};
// The records premier..dernier of each team's players file whose surname
// begins with cle (any case; an empty key takes every named record), teams in
// the teams file's order. nbequipes < 0: the teams file's length decides.
QVector<Joueur> chercherjoueurs(const QString& dossier, int nbequipes, const QString& cle, int premier, int dernier,
                                const QString& championnat = QString());
// The championships of a folder (balayage::championnats), at most 500.
QVector<balayage::Championnat> championnats(const QString& dossier);

}  // namespace recherchesrencontre
