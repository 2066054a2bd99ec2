#pragma once
// The walk over the sessions of a club's categories that the statistics and
// the attendance read: each category folder's sessions in list order, each
// read privately and whole records only. Nothing is created or changed, and
// file number 24 (the training window's open session) never moves. QtCore only.
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

#include "training/seance.h"

namespace parcoursseances {

struct Seance {
  QString nom;        // the file name without ".TST"
  QString categorie;  // the folder name without "~"
  QVector<TstRec> enregistrements;  // record 1 the headers
  qint64 reste = 0;   // bytes of a cut tail, left unread
};

// The sessions of the categories named (in that order) of the club folder;
// a file that is no regular file, or cannot be read, is left out.
QVector<Seance> lire(const QString& dossierclub, const QStringList& categories);

// The period filter on a session's name "JJ-MM-AAAA...": the year at
// characters 7 to 10, the month at 4 to 5; a name that is no date drops out
// under any filter.
bool retenue(const QString& nom, std::optional<int> annee, std::optional<int> mois);

}  // namespace parcoursseances
