#pragma once
// The referees over a range of match days: every referee met, each with his
// match, or the matches of the referees whose name begins with a text, with
// the average of the ratings given. Reads privately; writes nothing.
#include <QString>
#include <QVector>
#include <functional>

#include "matchsheets/lignesrecherche.h"

namespace arbitres {

// The name that asks for the list of every referee.
inline const QString tous = QStringLiteral("ARBITRE:");

struct Options {
  int premier = 1;
  int dernier = 0;
  bool tousclubs = false;
  int lieu = 0;   // 0 every day, 1 home days, 2 away days
  QString base;   // the rating base
};

struct Resultat {
  QVector<lignesrecherche::Ligne> lignes;
  int occurrences = 0;
  int notes = 0;
  float sommenotes = 0;
  // The label lbt: found occurrences and the average rating.
  QString bilan() const;
};

// The caption of the window for that name (as typed).
QString titre(const QString& nom);
// nom upper-cased and trimmed ("ARBITRE:" for the list); the current team by number and name.
Resultat recharb(const QString& nom, int equipe, const QString& nomequipe, const Options& o,
                 const std::function<void(int)>& avancement = {});

}  // namespace arbitres
