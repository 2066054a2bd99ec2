#pragma once
// The scorer standings' counting (QtCore only): one line per (scorer, team)
// over a range of match days, home and away from each day's venue letter,
// optionally only the goals before or after half-time, optionally with the
// goals of matches outside the championship; then the averages and the
// shares that the standings show. The goals and other-match files are read
// through private readers: the fixed numbers, their buffers and the context
// are left as they were.
#include <QString>
#include <QVector>
#include <functional>
#include <optional>

#include "core/butcoupesrec.h"
#include "core/butrec.h"

namespace compterbuteurs {

enum class Moitie { totalite = 0, avant = 1, apres = 2 };

struct Options {
  int premier = 1;  // match days premier..dernier
  int dernier = 1;
  Moitie moitie = Moitie::totalite;
  bool coupes = false;      // other-match goals added to the total
  bool seulcoupes = false;  // only the other-match goals (days and halves ignored)
  QString genre = QStringLiteral("I");  // "I" every kind of other match, else the exact letter
  int dureemitemps = 45;
};

// name and team upper-cased, trailing blanks removed (leading ones kept);
// an own goal's name ends with " (csc)".
struct Ligne {
  QString nom;
  QString equipe;
  int domicile = 0;
  int exterieur = 0;
  int total = 0;
  bool operator==(const Ligne&) const = default;
};

// The key of a stored name: up to its first NUL, trailing blanks removed, upper-cased.
QString cle(const QString& champ);

// Adds one team's goals to the lines: its goal records of the chosen days (in
// day order) and its other-match scorers (nullopt: no such file).
void ajouterequipe(QVector<Ligne>& lignes, const QString& equipe, const QVector<ButRec>& jours,
                   const std::optional<QVector<ButCoupesRec>>& coupes, const Options& o);

// The lines of the teams given by number, read from the current folder; a team
// without goals file contributes nothing, not even its other-match goals.
// apres(n) is called after each team (for the countdown of the wait window).
QVector<Ligne> compter(const QVector<int>& equipes, const Options& o,
                       const std::function<void(int)>& apres = nullptr);

// The other-match scorers of team n, all records; nullopt without file.
std::optional<QVector<ButCoupesRec>> lirecoupes(int equipe);
// The stored name of team n of the teams file (number 1), read apart from its buffer.
QString nomequipe(int equipe);

// A number in the "0.00" form with the locale's decimal separator, no grouping.
QString deuxdecimales(double v);

// The text of the averages panel for b scorers with D home and E away goals;
// a share that cannot be computed (D + E = 0) shows nothing, its words stay.
// Empty when b is 0 (the caller keeps the panel as it was).
QString moyennes(int domicile, int exterieur, int buteurs);

// The statistics of one scorer: h and e his goals, th and te the table's.
// equipe: the three team shares follow (team scope). A share that cannot be
// computed shows nothing.
QString partsjoueur(const QString& nom, int h, int e, int th, int te, bool equipe);

// The caption of the own-goals box by their number.
QString libellecsc(int nbcsc);

}  // namespace compterbuteurs
