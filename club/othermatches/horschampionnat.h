#pragma once
// The matches of a team outside the championship and their scorers, without
// widgets: the two files' bytes, the type letter a nature gives, the next free
// match number, the scorer lines of one match replaced or removed, the scorer
// ranking and the scorer list by kind of match, and the texts the window shows.
#include <QByteArray>
#include <QString>
#include <QVector>
#include <array>
#include <cstdint>
#include <optional>

#include "club/othermatches/coupesrec.h"
#include "core/butcoupesrec.h"

namespace horschampionnat {

// "Coupes03.BRL", "ButCoupes03.BRL" (two digits), and the layout "Amic3.V07" (no leading zero).
QString fichiercoupes(int equipe);
QString fichierbuteurs(int equipe);
QString fichiergrille(int equipe);

// The eight cells of a row of the matches grid, columns 1 to 8.
using Cellules = std::array<QString, 8>;

// Column 8 as a number: rounded, 0 when empty, not a number or out of range.
int16_t numero(const QString& cellule);
// The record of a row: cells stored as they are (cut to their widths by the file).
CoupesRec match(const Cellules& c);
// The row of a record: trimmed texts, the number blank when not above 0.
Cellules cellules(const CoupesRec& r);

// The whole files: records in order; readers keep the whole records only.
QByteArray octets(const QVector<CoupesRec>& matchs);
QByteArray octets(const QVector<ButCoupesRec>& lignes);
QVector<CoupesRec> matchs(const QByteArray& octets);
// The matches file at that path; empty when it is missing or no regular file.
QVector<CoupesRec> lirematchs(const QString& chemin);

// "D", then "C" when the upper-cased nature holds "COUPE", "T" for
// "TOURNOIS", "A" for "AMICA", tested in this order: the last found wins.
QString typedenature(const QString& nature);

// The smallest positive number that neither a row nor a scorer line uses, so
// that a new match inherits no orphan line.
int16_t numerolibre(const QVector<int16_t>& lignes, const QVector<ButCoupesRec>& buteurs);

// Every line but those of match n, in their order; unchanged for n = 0.
QVector<ButCoupesRec> sansmatch(const QVector<ButCoupesRec>& lignes, int16_t n);
// The lines of match n replaced: the others in their order, then `nouvelles`.
QVector<ButCoupesRec> remplacermatch(const QVector<ButCoupesRec>& lignes, int16_t n,
                                     const QVector<ButCoupesRec>& nouvelles);

// Kinds offered by the choosers, in order, and the letter of index i ("I" all kinds).
inline constexpr std::array<const char*, 5> genres{"Totalité", "Coupes", "Matchs Amicaux", "Tournois", "Divers"};
QString lettre(int index);

// One scorer of the ranking: the name proper-cased, the goals.
struct Rang {
  QString nom;
  int buts = 0;
};
// Lines of the kind counted by name, upper-cased without trailing blanks
// (leading blanks make another scorer); most goals first, ties in the order
// of first appearance. A blank name is one row with an empty name.
QVector<Rang> classement(const QVector<ButCoupesRec>& lignes, const QString& lettre);

// One line of the scorer list: the name as stored less its trailing blanks, its letter, and the match's
// date, nature, result and "3 - 1"; a line of no match has empty match cells.
struct Ligne {
  QString buteur, type, date, nature, resultat, score;
};
QVector<Ligne> liste(const QVector<ButCoupesRec>& lignes, const QVector<CoupesRec>& matchs, const QString& lettre);

// "  Match du 12/09/2004 - Gagné 3 à 1": the word is empty for a letter other than G, P, N.
QString resume(const QString& date, const QString& resultat, int nbbuts, const QString& butscontre);

// The goals of a row: 0 for an empty or non-numeric cell.
int nombrebuts(const QString& cellule);

}  // namespace horschampionnat
