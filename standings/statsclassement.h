#pragma once
// The figures that the statistics panel of the general standings explains:
// the supplementary statistics of the whole table, the percentages of one
// team for one column, and the series that the panel's chart draws for it.
// Texts break lines with CR-LF.
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>
#include <optional>

#include "core/classemrec.h"

// Sums over every team of the table.
struct TotauxStats {
  int victoires = 0, nuls = 0, butspour = 0, victoiresext = 0, victoiresdom = 0, butsext = 0, butsdom = 0;
  void ajouter(const ClassemRec& e);
};
// The ten lines "VICTOIRES et DEFAITES..." to "TOTAL BUTS MARQUES......".
QString textestatistiques(const TotauxStats& t, const QLocale& l = QLocale());

// The statistic of a column for a team: its name (the printed subtitle) and
// its text, the caption "Pour <team>:" in front. nullopt for the columns
// that have none (1, 3, 9, 10) and those outside the table.
struct Pourcentage {
  QString nom;
  QString texte;
};
std::optional<Pourcentage> pourcentagecolonne(const ClassemRec& e, int colonne, int16_t pointsvictoire,
                                              const QStringList& libellestats, const QLocale& l = QLocale());
// The caption of a column that carries no statistic.
QString textesansstatistique();
extern const QString titresansstatistique;

// What the chart draws for a column: values, labels (empty: none drawn), the
// point pulled out (from 1, 0 none).
struct SerieColonne {
  QVector<int> valeurs;
  QStringList libelles;
  int marque = 0;
  bool deuxvaleurs() const { return valeurs.size() == 2; }
};
std::optional<SerieColonne> seriecolonne(const ClassemRec& e, int colonne, int16_t pointsvictoire);
