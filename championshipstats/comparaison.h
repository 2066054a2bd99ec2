#pragma once
// What the comparison of two teams computes, without widgets: the check of
// the user's choices, the 19 comparison lines with the advantage of each, the
// counters' captions, the proportional bars, the rank and points curves from
// the standings history, and the two teams' paths day by day. Match sheets
// and days are read privately (core/lecturesprivees.h); names are found by
// their whole name in the history (statscommuns), never as a substring.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "championshipstats/communs.h"
#include "core/classemrec.h"
#include "core/equiprec.h"
#include "core/journrec.h"

namespace comparaison {

// --- verif

enum class Verdict { accepte, choisir, memeequipe, aucunejournee, journees };
inline const QString messagechoisir =
    QStringLiteral("Veuillez choisir les équipes voulues dans les  listes déroulantes ci-dessus.");
QString messagememeequipe();
inline const QString messageaucunejournee = QStringLiteral("Aucune journée n'a été jouée.");
// The texts of the two team lists, the day range and the championship's days.
Verdict verif(const QString& equipe1, const QString& equipe2, int derjournee, int debut, int fin, int nbjournees);

// --- The comparison lines

constexpr int nblignes = 19;
// The labels of lines 0 to 18, from the statistic labels.
QStringList libelles(const QStringList& libellestats);
// More is better on that line (victories, draws, goals scored).
bool plusmeilleur(int ligne);
// A team's figure of lines 0 to 14 from its standings counters.
int figure(const ClassemRec& e, int ligne);
// Lines 15 to 18 summed over the match sheets: yellow cards, red cards, injuries, substitutes.
std::array<int, 4> figuresfeuilles(const QVector<EquipRec>& feuilles);

struct Ligne {
  QString libelle;
  QString creditee;  // the credited team in proper case, or "Egalité"
  int valeur = 0;    // the credited team's figure (on an equality the second team's)
  QString mot;       // " contre " or " et "
  int autre = 0;
  int gagnant = 2;   // 0 first team, 1 second team, 2 equality
};
// voiresu: the row of one line, p the first team's figure, q the second's.
Ligne voiresu(int ligne, const QString& libelle, int p, int q, const QString& equipe1, const QString& equipe2);

// The themes of the list: "Totalité", "Résultats", "Buts", "Divers".
enum Theme { totalite = 1, resultats, buts, divers };
inline const QStringList themes{QStringLiteral("Totalité"), QStringLiteral("Résultats"), QStringLiteral("Buts"),
                                QStringLiteral("Divers")};

struct Resultat {
  std::vector<Ligne> lignes;
  std::array<int, 3> compteurs{};  // advantages of each team, equalities
  QString equipesansfeuille;       // upper case: the first compared team keeping no match sheet, when the run needs them
};
// The run of one theme over the teams' counters and their match sheets of days debut..fin.
// A team without a sheet file drops the sheet lines (and names the team for "Divers").
Resultat comparer(int theme, const QVector<ClassemRec>& equipes, const QString& equipe1, const QString& equipe2,
                  int debut, int fin, const QStringList& libelles);
// The message of a missing sheet file under "Divers".
QString messagesansfeuille(const QString& equipe);
// "1 avantage", "5 avantages", "0 égalité", "2 égalités".
QString compteur(int n, bool egalites);

// The widths of the two bars for a row: credited text, its figure p and the
// other q, as the row shows them; largeur the full width.
std::array<double, 2> barres(const QString& creditee, const QString& equipe1, double p, double q, double largeur);

// --- Curves from the standings history

// The rank curve of a team: nbequipes + 1 - rank, one value per day it is found in.
std::vector<double> courbeclassement(const QString& equipe, int derjournee, int nbequipes,
                                     const statscommuns::LecteurCellule& lire = statscommuns::cellulehistorique);
// The points curve; maximumpoints grows to the largest value met.
std::vector<double> courbepoints(const QString& equipe, int derjournee, int nbequipes, int& maximumpoints,
                                 const statscommuns::LecteurCellule& lire = statscommuns::cellulehistorique);
// The top of the points scale: the smallest multiple of 4 at least maximumpoints (0 for 0).
int hautpoints(int maximumpoints);

// --- Paths day by day

// "1 er", "12 ème".
QString em(int rang);
struct Cellule {
  bool joue = false;
  QString texte;    // three lines
  int resultat = 0;  // 0 won, 1 drawn, 2 lost
  bool domicile = false;
  std::optional<int> rang, points;  // after the day, from the history
};
struct Jour {
  std::array<Cellule, 2> equipes;
};
// One row per day 1..derjournee for the two teams (upper case, trimmed).
std::vector<Jour> parcours(const QString& equipe1, const QString& equipe2, int derjournee, int nbequipes,
                           const statscommuns::LecteurCellule& lire = statscommuns::cellulehistorique);
// "Point" below 2, "Points" otherwise, after the number.
QString textepoints(int points);

}  // namespace comparaison
