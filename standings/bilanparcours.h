#pragma once
// What the balance and the run of one team ("Bilan", "Parcours") compute,
// apart from their window: the texts of the balance, the half-time sentence,
// one row of the run, the printed subtitle of the run and its chart.
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <optional>

#include "core/classemrec.h"
#include "core/journrec.h"

namespace bilanparcours {

// Rows 2 to 11 of the balance table: label and counter of columns 2-3
// (rows 2 to 9) and of columns 5-6, and the row of column 3 that divides the
// share of column 7.
struct LigneBilan {
  const char* libellegauche;  // UTF-8, nullptr on rows 10 and 11
  int16_t ClassemRec::*gauche;
  const char* libelledroite;
  int16_t ClassemRec::*droite;
  int diviseur;
};
extern const std::array<LigneBilan, 10> lignesbilan;  // rows 2..11

// "1ère Attaque    -   4 ème Défense".
QString textebuts(int rangattaque, int rangdefense);
// "Classement de la journée n° 1 à la journée n° 10 :  1er ".
QString texterang(int premier, int dernier, int rang);
// The position (from 1) of the team in a ranking of team numbers; 0 when absent.
int position(const QVector<int16_t>& ordre, int debut, int fin, int equipe);
// A share "##0.00" with the locale's decimal separator; empty when the divisor is not above 0.
QString part(double numerateur, double diviseur, const QLocale& l = QLocale());
// " 37,50%  des buts marqués et 25,00%  des buts encaissés l'ont été avant la
// mi-temps": the home and away sums of the half-time table over the goals of
// the final scores (bpequipe, bcequipe).
QString phrasemitemps(const ClassemRec& e, int butspour, int butscontre, const QLocale& l = QLocale());

// One row of the run: the match of day `jour` of the current team (compared name).
struct LigneParcours {
  int jour = 0;
  QString date, domicile, mitemps, score, exterieur, resultat;
  int colonneequipe = 3;  // 3 home, 6 away
};
// The row of a match, nullopt when the current team plays in none of its sides.
// The half-time goals of each side come from the caller ("?" without a goals file).
std::optional<LigneParcours> ligneparcours(const JournRec& m, int jour, const QString& courant,
                                           const QString& mitempsdom, const QString& mitempsext);
// Whether the current team's side of a match is the home side, by compared name.
bool adomicile(const JournRec& m, const QString& courant);
// "De la 3 ème  journée à la 10 ème  journée."; from day 1, "à la 10 ème  journée." alone.
QString soustitreparcours(int premier, int dernier);

// The run chart: one point per row by its letter ("G" 15 colour 14, "N" 10
// colour 11, "P" 5 colour 10, else 0 and 0), and the bottom title.
struct PointParcours {
  double valeur = 0;
  int couleur = 0;
};
PointParcours pointparcours(const QString& lettre);
QString legendeparcours(int victoires, int nuls, int defaites);

}  // namespace bilanparcours
