#pragma once
// The account of one player and the lists over all players, apart from the
// grids. Objects are compared one way everywhere (carry-over, marking,
// totals, lists): trimmed, without regard to case. An amount of 0 is an
// empty cell. Remainders are signed: an overpayment shows below 0, never as
// a debt.
#include <QString>
#include <QVector>
#include <array>
#include <optional>

#include "core/cotisationsrec.h"

namespace comptecotis {

constexpr int nblignes = CotisationsRec::nblignes;

// One line of the entry grid: the licence payment on the left, one
// instalment of another fee on the right. Dates in "JJ/MM/AAAA" or empty.
struct Ligne {
  QString datelicence;
  double versement = 0;
  QString objet;
  QString date;
  double du = 0;
  double verse = 0;
};
using Lignes = std::array<Ligne, nblignes>;

// The key objects are compared by.
QString cleobjet(const QString& objet);

struct Suivi {
  std::array<std::optional<double>, nblignes> reste;  // empty when the line has no amount due
  std::array<bool, nblignes> derniere{};  // the last line of its object (marked)
  std::array<bool, nblignes> premiere{};  // the first line of its object with an amount due (counted, blue)
  double totaldu = 0, totalverse = 0, totalreste = 0, totallicence = 0;
};
// The carry-over (what remains after a line becomes the amount due of the
// next line of its object, when above 0), then the remainders, the marks and
// the totals. `lignes` gets the carried amounts.
Suivi suivi(Lignes& lignes);

// A licence amount of the list of categories as the new-player panel shows
// it: the user's number format without group separator, 0 as "0".
QString textemontant(float montant);

// The summary panel: "Somme due" and "Reste à verser".
struct Licence {
  double sommedue = 0, reste = 0;
};
Licence licence(double cotisation, double avoir, double totalverse);

// The grid's lines from the record, and the record's shown fields from them
// (the others kept). versementsansdu only ever goes from 0 to 1.
Lignes lignesde(const CotisationsRec& c);
void reporter(const Lignes& lignes, CotisationsRec& c);

// A player of the list and his record.
struct Joueur {
  QString nom;
  CotisationsRec rec;
};

// What remains on the licence and on the other fees, from the stored lines by
// the rules of the entry view (the saved `restes` are only what a save left:
// 0 in a file never saved).
double restelicence(const CotisationsRec& c);
double resteautres(const CotisationsRec& c);

// The general list: one row per player (or, for an object, per player who has
// a line of it: the licence columns then empty, the sum paid on it and the
// remainder of its last line in the other-fees columns).
struct LigneGenerale {
  QString nom;
  double licenceverse = 0, licencereste = 0, autreverse = 0, autrereste = 0;
};
QVector<LigneGenerale> generale(const QVector<Joueur>& joueurs);
QVector<LigneGenerale> parobjet(const QVector<Joueur>& joueurs, const QString& objet);

// The detailed list (one object, or every object not empty for "Totalité"),
// sorted by player and object, each object's lines in their entry order so that
// its last row is the line whose remainder stands; the licence list, sorted by
// player and date.
struct LigneDetail {
  QString nom, objet;
  double date = 0;
  double du = 0, verse = 0, total = 0;
  std::optional<double> reste;
  bool derniere = false;  // detailed list: the last row of its player and object
};
struct Detail {
  QVector<LigneDetail> lignes;
  double totaldu = 0, totalverse = 0, totalreste = 0;
};
// objet "Totalité" (any case) lists every line whose object is not empty.
Detail detaillee(const QVector<Joueur>& joueurs, const QString& objet);
// Players whose fee less deduction is above 0: line 0, then each line with a payment.
Detail licences(const QVector<Joueur>& joueurs);

}  // namespace comptecotis
