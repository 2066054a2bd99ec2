#pragma once
// The records window's computations, without widgets: every team's longest
// run of matches meeting a condition (won, drawn, a number of goals ...), over
// all matches or one side only, whether that run is still going, and the
// match-by-match detail of one club's runs. The days are read privately:
// journee, the day file on number 3 and its buffer never move.
#include <QChar>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/classemrec.h"
#include "core/journrec.h"

namespace seriesequipes {

// The kinds, in list order.
enum Genre : int {
  victoires = 0, nuls, defaites, sansdefaite, sansvictoire, sansbutmarque, sansbutencaisse,
  butsmarques, butsencaisses
};
constexpr int nbgenres = 9;
// The side filter.
enum Cote : int { tous = 0, domicile = 1, exterieur = 2 };

struct Condition {
  int genre = victoires;
  int domext = tous;
  QChar operateur;   // '>', '<' or '=' for kinds 7 and 8
  int16_t nbbuts = 0;
};

// Whether a match with those goals extends the run (true), breaks it (false);
// nullopt for kinds 7 and 8 with an operator other than the three.
std::optional<bool> qualifie(const Condition& c, int pour, int contre);

// The days 1..derjournee as read, each its matches.
using Jours = std::vector<std::vector<JournRec>>;
Jours lirejours(int derjournee);

struct Resume {
  QString nom;  // upper-cased, trimmed
  int16_t longueur = 0;
  bool encours = false;
};
// One entry per team having at least one qualifying match, in team-file order.
std::vector<Resume> resume(const QVector<ClassemRec>& equipes, const Jours& jours, const Condition& c);

inline const QString finserie = QStringLiteral("Fin de la série");
// The lines of every run of the club (any letter case), a marker after each run
// that ended; empty for an empty name or a club that never qualifies.
QStringList detail(const QString& club, const Jours& jours, const Condition& c);

inline const QString encourstexte = QStringLiteral("En cours...");
inline const QString termineetexte = QStringLiteral("Terminée");

// The 35 entries of the kinds list (kind k's entries at 4k .. 4k + 2, a blank
// separator at 4k + 3), their words from the statistic labels.
QStringList entrees(const QStringList& libellestats);
// The entry index (from 1) as kind and side; nullopt for a separator or an index out of range.
std::optional<Condition> entree(int i);

// The entry text with its goal condition written out ("avec plus de 2 buts
// encaissés"); unchanged without a quoted x, or with no operator and 0 goals.
QString tr(const QString& texte, QChar operateur, int nbbuts);

// The prompt of the goal-count kinds and its title.
QString invitebuts();
inline const QString titrebuts = QStringLiteral("Série...");
// An answer of the prompt read: the operator ('=' when none is typed) and the
// leading number of the rest (0 without one); the default blank gives '=' and 0.
// An empty answer (Cancel): nullopt, horsbornes false. A number outside -32768..32767: nullopt, horsbornes true.
std::optional<Condition> lirereponse(const QString& reponse, bool* horsbornes = nullptr);
inline const QString messagehorsbornes =
    QStringLiteral("Le nombre de buts doit être compris entre -32768 et 32767.");

}  // namespace seriesequipes
