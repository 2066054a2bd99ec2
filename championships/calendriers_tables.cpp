/*
 * Produces the pairings of the first legs for 3 to 24 teams, as team numbers by day, match and
 * side. saisontype() obtains a season from a written table, from an exclusive-or rule, or from the
 * season of one more team with one team taken out. inscrire() packs each day into two strings of
 * two-digit numbers, home and away, and matricecal() unpacks them through equipecalendrier() into
 * a MatriceCal. Days and matches count from 1. Both containers must be dimensioned before use,
 * since access outside their bounds throws.
 */
#include "championships/calendriers_tables.h"

#include <QStringList>
#include <span>

#include "socle/erreur.h"
#include "core/fichiersdonnees.h"

// The tables were chosen once and are kept as they are, home sides and match
// order included: the championships made with them must come out the same.

void TablePaires::dimensionner(int dernierJour) {
  // One more entry than the last day, so that the day number is the index; entry 0 exists but is
  // not filled. A negative size counts as 0, and assign() discards what the table held before.
  cellules_.assign(size_t(std::max(dernierJour, 0) + 1), {});
}

QString& TablePaires::cellule(int jour, int cote) {
  // Goes through the const form so that the bounds test is written once. Removing const is valid
  // here because this overload is only called on an object that is not const.
  return const_cast<QString&>(std::as_const(*this).cellule(jour, cote));
}

const QString& TablePaires::cellule(int jour, int cote) const {
  // Side 0 is home and side 1 is away. A bad day or side throws instead of growing the table.
  if (jour < 0 || jour > dernierJour() || cote < 0 || cote > 1)
    throw ErreurExecution(erreurs::indiceHorsLimites);
  return cellules_[size_t(jour)][size_t(cote)];
}

void MatriceCal::dimensionner(int dernierJour, int dernierMatch) {
  jours_ = std::max(dernierJour, 0);
  matchs_ = std::max(dernierMatch, 0);
  // Every value starts at 0, which is no team's number, so an unfilled place can be told from a
  // real one.
  valeurs_.assign(size_t(jours_ + 1) * size_t(matchs_ + 1) * 2, 0);
}

// Flat position of a value: days are the outer level, then matches, then the two sides. For 4
// teams the matrix is sized for 5 days and 4 matches, so day 2, match 1, away is (2 * 5 + 1) * 2 +
// 1 = 23 of 60 values. The test on each index matters because a match number that is too high
// would otherwise land silently in the next day.
size_t MatriceCal::indice(int jour, int match, int cote) const {
  if (jour < 0 || jour > jours_ || match < 0 || match > matchs_ || cote < 0 || cote > 1)
    throw ErreurExecution(erreurs::indiceHorsLimites);
  return (size_t(jour) * size_t(matchs_ + 1) + size_t(match)) * 2 + size_t(cote);
}

int16_t& MatriceCal::operator()(int jour, int match, int cote) { return valeurs_[indice(jour, match, cote)]; }

int16_t MatriceCal::operator()(int jour, int match, int cote) const { return valeurs_[indice(jour, match, cote)]; }

// An even count takes one day fewer than its teams, 9 days for 10 teams. An odd count takes as
// many days as teams, 9 for 9, as one team rests each day. With 0 teams the result is -1, which
// callers have to expect.
int joursaller(int nbequipes) { return estpair(nbequipes) ? nbequipes - 1 : nbequipes; }

namespace {

// Team numbers start at 1. The order of the two fields matters, since matches are built by
// position as {home, away}.
struct Rencontre {
  int dom;
  int ext;
};
using Journee = std::vector<Rencontre>;
using Saison = std::vector<Journee>;  // day 1 first

// The days written as their matches, home team first: "3-1 2-5 6-4".
// 4 teams
const char* const jours04[] = {
    "1-2 3-4",
    "1-3 4-2",
    "4-1 2-3",
};

// 6 teams
const char* const jours06[] = {
    "1-2 3-4 5-6",
    "3-1 2-5 6-4",
    "4-1 6-2 5-3",
    "1-5 2-4 3-6",
    "6-1 3-2 5-4",
};

// 9 teams
const char* const jours09[] = {
    "1-2 3-4 5-6 7-8",
    "3-1 4-2 7-5 6-9",
    "1-4 2-3 8-5 9-7",
    "5-1 6-2 7-3 9-8",
    "1-6 2-5 8-3 9-4",
    "7-1 8-2 3-9 6-4",
    "1-8 9-2 4-5 7-6",
    "9-1 5-3 7-4 8-6",
    "7-2 6-3 4-8 9-5",
};

// 10 teams
const char* const jours10[] = {
    "1-6 2-7 3-8 4-9 5-10",
    "8-1 6-2 7-5 9-3 10-4",
    "8-6 1-9 3-10 4-7 5-2",
    "2-8 7-3 9-6 10-1 5-4",
    "8-9 1-7 6-10 3-5 4-2",
    "2-9 7-6 4-3 10-8 5-1",
    "8-7 1-4 6-5 3-2 9-10",
    "2-10 3-1 7-9 4-6 5-8",
    "8-4 1-2 6-3 9-5 10-7",
};

// 12 teams
const char* const jours12[] = {
    "1-7 2-8 3-9 4-10 5-11 6-12",
    "7-6 8-1 9-2 10-3 11-4 12-5",
    "1-9 7-12 2-10 3-11 4-5 6-8",
    "8-7 9-6 10-1 5-3 11-2 12-4",
    "1-11 7-9 2-5 8-12 3-4 6-10",
    "9-8 4-2 10-7 5-1 11-6 12-3",
    "1-4 7-11 2-3 8-10 9-12 6-5",
    "3-1 4-6 10-9 5-7 11-8 12-2",
    "1-2 7-4 8-5 9-11 10-12 6-3",
    "2-6 3-7 4-8 5-9 11-10 12-1",
    "7-2 8-3 9-4 10-5 11-12 6-1",
};

// 14 teams
const char* const jours14[] = {
    "1-8 2-9 3-10 4-11 5-12 6-13 7-14",
    "9-6 10-4 8-7 14-2 13-3 11-5 12-1",
    "1-11 8-12 3-9 4-13 5-10 6-14 7-2",
    "9-4 2-6 10-1 14-3 13-5 11-8 12-7",
    "1-13 8-10 3-2 4-14 5-9 12-11 7-6",
    "9-1 2-4 10-12 14-5 13-8 6-3 11-7",
    "1-14 8-9 4-6 5-2 11-10 12-13 7-3",
    "9-12 2-1 10-7 3-4 14-8 13-11 6-5",
    "1-6 10-13 8-2 5-3 11-9 12-14 7-4",
    "9-10 2-12 3-1 14-11 13-7 4-5 6-8",
    "1-4 10-14 8-3 13-9 11-2 12-6 7-5",
    "9-7 2-10 3-12 14-13 4-8 5-1 6-11",
    "9-14 10-6 8-5 13-2 11-3 12-4 7-1",
};

// 17 teams
const char* const jours17[] = {
    "1-2 3-4 5-6 7-8 9-10 11-12 13-14 15-16",
    "3-1 4-2 7-5 8-6 11-9 12-10 15-13 14-17",
    "1-4 2-3 5-8 6-7 9-12 10-11 16-13 17-15",
    "5-1 6-2 7-3 8-4 13-9 14-10 15-11 17-16",
    "1-6 2-5 3-8 4-7 9-14 10-13 16-11 17-12",
    "7-1 8-2 5-3 6-4 15-9 16-10 11-17 14-12",
    "1-8 2-7 3-6 4-5 9-16 17-10 12-13 15-14",
    "9-1 10-2 11-3 12-4 13-5 6-15 7-17 16-14",
    "1-10 2-9 3-12 4-11 14-5 16-6 15-8 17-13",
    "11-1 12-2 9-3 13-4 5-15 6-14 7-16 8-17",
    "1-12 2-11 3-10 14-4 16-5 17-6 15-7 13-8",
    "13-1 14-2 15-3 9-4 5-17 10-7 11-8 12-16",
    "1-14 2-13 16-3 4-15 10-6 7-11 8-12 17-9",
    "15-1 16-2 3-17 9-5 12-6 13-7 10-8 14-11",
    "1-16 2-15 17-4 5-10 6-9 7-12 8-14 11-13",
    "17-1 13-3 16-4 12-5 11-6 14-7 9-8 15-10",
    "2-17 3-14 10-4 5-11 6-13 7-9 8-16 15-12",
};

// 18 teams
const char* const jours18[] = {
    "1-10 2-11 3-12 4-13 5-14 6-15 7-16 8-17 9-18",
    "12-8 16-2 11-9 14-6 5-7 13-1 10-17 18-4 15-3",
    "1-18 17-13 2-15 3-14 4-10 6-5 7-12 8-11 9-16",
    "12-2 16-17 11-1 14-4 5-3 13-8 6-9 18-10 15-7",
    "1-12 17-11 2-5 3-6 4-16 10-13 7-14 8-18 9-15",
    "12-17 16-1 11-10 14-9 3-7 5-4 6-2 18-13 15-8",
    "1-14 17-18 2-3 4-15 13-11 10-5 7-6 8-16 9-12",
    "12-4 16-13 11-18 2-7 14-8 3-9 5-17 6-10 15-1",
    "1-5 17-14 4-3 13-12 10-15 7-11 8-6 18-16 9-2",
    "12-18 16-11 2-4 14-10 3-17 5-9 6-1 7-8 15-13",
    "1-3 11-12 17-15 4-6 13-14 10-16 8-2 18-5 9-7",
    "12-16 2-1 14-18 3-10 5-13 6-17 7-4 15-11 9-8",
    "16-5 1-7 11-14 17-2 4-9 13-6 10-12 8-3 18-15",
    "2-10 14-16 3-13 4-8 5-11 6-18 7-17 15-12 9-1",
    "12-14 16-15 1-4 11-6 17-9 13-2 10-7 8-5 18-3",
    "1-8 2-18 14-15 3-11 4-17 5-12 6-16 7-13 9-10",
    "12-6 16-3 11-4 17-1 14-2 13-9 10-8 18-7 15-5",
};

// 19 teams
const char* const jours19[] = {
    "1-2 3-4 5-6 7-8 9-10 11-12 13-14 15-16 17-18",
    "3-1 4-2 7-5 8-6 11-9 12-10 15-13 16-14 19-17",
    "1-4 2-3 5-8 6-7 9-12 10-11 13-16 14-15 18-19",
    "5-1 6-2 7-3 8-4 13-9 14-10 11-17 12-18 19-15",
    "1-6 2-5 3-8 4-7 9-14 10-13 18-11 17-12 16-19",
    "7-1 8-2 5-3 6-4 15-9 16-10 19-11 13-17 14-18",
    "1-8 2-7 3-6 4-5 9-16 10-15 12-19 18-13 17-14",
    "9-1 10-2 11-3 12-4 13-5 14-6 19-7 15-17 16-18",
    "1-10 2-9 3-12 4-11 5-14 6-13 8-19 18-15 17-16",
    "11-1 12-2 9-3 10-4 15-5 16-6 17-7 18-8 19-13",
    "1-12 2-11 3-10 4-9 5-16 6-15 7-18 8-17 14-19",
    "13-1 14-2 15-3 16-4 17-5 18-6 11-7 12-8 19-9",
    "1-14 2-13 3-16 4-15 5-18 6-17 7-12 8-11 10-19",
    "15-1 16-2 17-3 18-4 19-5 9-7 10-8 13-11 14-12",
    "1-16 2-15 3-18 4-17 6-19 7-10 8-9 11-14 12-13",
    "17-1 18-2 19-3 9-5 10-6 13-7 14-8 15-11 16-12",
    "1-18 2-17 4-19 5-10 6-9 7-14 8-13 11-16 12-15",
    "19-1 13-3 14-4 11-5 12-6 15-7 16-8 17-9 18-10",
    "2-19 3-14 4-13 5-12 6-11 7-16 8-15 9-18 10-17",
};

// 20 teams
const char* const jours20[] = {
    "1-11 2-12 3-13 4-14 5-15 6-16 7-17 8-18 9-19 10-20",
    "2-10 18-19 17-8 16-7 15-9 14-5 13-4 20-6 11-3 12-1",
    "19-17 1-2 10-12 3-20 4-11 5-13 6-14 7-15 8-16 9-18",
    "2-4 1-6 17-18 16-19 15-8 14-9 13-7 20-5 11-10 12-3",
    "19-15 18-16 10-1 3-2 4-20 5-11 6-13 7-12 8-14 9-17",
    "2-6 1-5 10-3 16-17 15-18 14-7 13-8 20-9 11-19 12-4",
    "19-14 18-13 17-15 3-1 4-10 5-2 6-12 7-11 8-20 9-16",
    "2-7 1-4 10-5 3-8 15-16 14-18 13-17 20-19 11-6 12-9",
    "19-2 18-20 17-14 16-13 4-3 5-12 6-15 7-10 8-11 9-1",
    "2-8 1-7 10-6 3-5 4-9 14-16 13-15 20-17 11-18 12-19",
    "19-13 18-2 17-10 16-1 15-14 5-4 6-3 7-20 8-12 9-11",
    "2-17 1-19 10-8 3-7 4-6 5-9 13-14 20-15 11-16 12-18",
    "19-10 18-3 17-11 16-12 15-2 14-20 6-5 7-4 8-1 9-13",
    "2-16 1-18 10-9 3-19 4-17 5-7 6-8 20-13 11-14 12-15",
    "19-4 18-10 17-1 16-20 15-11 14-12 13-2 7-6 8-5 9-3",
    "2-14 1-15 10-16 3-17 4-8 5-19 6-9 7-18 11-20 12-13",
    "19-6 18-4 17-5 16-3 15-10 14-1 13-11 20-12 8-7 9-2",
    "2-20 1-13 10-14 3-15 4-16 5-18 6-17 7-19 8-9 12-11",
    "19-8 18-6 17-12 16-5 15-4 14-3 13-10 20-1 11-2 9-7",
};

// 21 teams
const char* const jours21[] = {
    "1-2 3-4 5-6 7-8 9-10 11-12 13-14 15-16 17-18 19-20",
    "3-1 4-2 7-5 8-6 11-9 12-10 15-13 16-14 19-17 18-21",
    "1-4 2-3 5-8 6-7 9-12 10-11 13-16 14-15 20-17 21-19",
    "5-1 6-2 7-3 8-4 13-9 14-10 15-11 16-12 17-21 18-20",
    "1-6 2-5 3-8 4-7 9-14 10-13 11-16 12-15 19-18 21-20",
    "7-1 8-2 5-3 6-4 15-9 17-10 18-11 19-12 20-13 14-21",
    "1-8 2-7 3-6 4-5 9-16 10-18 11-17 12-20 13-19 21-15",
    "9-1 10-2 11-3 12-4 5-13 17-6 18-7 19-8 20-14 16-21",
    "1-10 2-9 3-12 4-11 14-5 6-18 7-17 21-8 19-15 20-16",
    "11-1 12-2 9-3 10-4 15-5 19-6 20-7 13-21 17-14 18-16",
    "1-12 2-11 3-10 4-9 16-5 21-6 17-8 18-13 14-19 20-15",
    "13-1 14-2 15-3 16-4 9-5 6-20 19-7 8-18 10-21 12-17",
    "1-14 2-13 3-16 4-15 5-10 21-7 20-8 17-9 19-11 18-12",
    "15-1 16-2 17-3 18-4 19-5 9-6 13-7 14-8 10-20 11-21",
    "1-16 2-15 3-18 4-17 20-5 6-11 7-14 8-13 19-9 21-12",
    "17-1 18-2 13-3 14-4 5-21 10-6 12-7 15-8 11-20 16-19",
    "1-18 2-17 3-14 20-4 6-12 7-15 8-16 21-9 19-10 13-11",
    "19-1 20-2 21-3 11-5 13-6 9-7 10-8 14-12 18-15 17-16",
    "1-20 2-19 21-4 12-5 6-14 16-7 8-11 18-9 15-10 17-13",
    "21-1 19-3 13-4 5-17 15-6 11-7 12-8 20-9 10-16 14-18",
    "2-21 3-20 4-19 18-5 16-6 7-10 9-8 14-11 13-12 17-15",
};

// 22 teams
const char* const jours22[] = {
    "1-12 2-13 3-14 4-15 5-16 6-17 7-18 8-19 9-20 10-21 11-22",
    "1-6 21-22 20-10 19-9 18-8 17-7 16-11 15-5 14-4 13-3 12-2",
    "22-20 2-1 3-12 4-13 5-14 6-15 7-16 8-17 9-18 10-19 11-21",
    "1-3 2-9 20-21 19-22 18-10 17-11 16-6 15-7 14-8 13-5 12-4",
    "22-18 21-19 3-2 4-1 5-12 6-13 7-14 8-15 9-16 10-17 11-20",
    "1-5 2-4 3-11 19-20 18-21 17-22 16-8 15-9 14-10 13-7 12-6",
    "22-16 21-15 20-18 4-3 5-2 6-14 7-12 8-13 9-17 10-1 11-19",
    "1-7 2-6 3-5 4-11 18-19 17-21 16-10 15-22 14-20 13-9 12-8",
    "22-14 21-13 20-16 19-17 5-4 6-3 7-2 8-1 9-12 10-15 11-18",
    "1-9 2-8 3-7 4-6 5-11 17-18 16-19 15-20 14-21 13-22 12-10",
    "22-1 21-12 20-17 19-15 18-16 6-5 7-4 8-3 9-14 10-13 11-2",
    "1-21 2-10 3-9 4-8 5-7 6-11 16-17 15-18 14-19 13-20 12-22",
    "22-2 21-16 20-12 19-13 18-14 17-15 7-6 8-5 9-4 10-3 11-1",
    "1-19 2-21 3-22 4-10 5-9 6-8 7-20 15-16 14-17 13-18 12-11",
    "22-4 21-3 20-1 19-2 18-12 17-13 16-14 8-7 9-6 10-5 11-15",
    "1-18 2-20 3-19 4-21 5-22 6-10 7-9 8-11 14-15 13-16 12-17",
    "22-6 21-5 20-3 19-4 18-2 17-1 16-12 15-13 9-8 10-7 11-14",
    "1-16 2-17 3-18 4-20 5-19 6-21 7-22 8-10 9-11 13-14 12-15",
    "22-8 21-7 20-5 19-6 18-4 17-3 16-2 15-1 14-12 10-9 11-13",
    "1-14 2-15 3-16 4-17 5-18 6-20 7-19 8-21 9-22 10-11 12-13",
    "22-10 21-9 20-8 19-12 18-6 17-5 16-4 15-3 14-2 13-1 11-7",
};

// 24 teams, days 8 to 23
const char* const jours24[] = {
    "9-1 10-2 11-3 12-4 5-17 6-18 7-19 8-20 21-13 22-14 23-15 24-16",
    "1-10 2-9 3-12 4-11 18-5 17-6 20-7 19-8 13-22 14-21 15-24 16-23",
    "11-1 12-2 9-3 10-4 5-19 6-20 7-17 8-18 23-13 24-14 21-15 22-16",
    "1-12 2-11 3-10 4-9 20-5 19-6 18-7 17-8 13-24 14-23 15-22 16-21",
    "13-1 14-2 15-3 16-4 21-5 22-6 23-7 24-8 9-17 10-18 11-19 12-20",
    "1-14 2-13 3-16 4-15 5-22 6-21 7-24 8-23 18-9 17-10 20-11 19-12",
    "15-1 16-2 13-3 14-4 23-5 24-6 21-7 22-8 9-19 10-20 11-17 12-18",
    "1-16 2-15 3-14 4-13 5-24 6-23 7-22 8-21 20-9 19-10 18-11 17-12",
    "17-1 18-2 19-3 20-4 13-5 14-6 15-7 16-8 21-9 22-10 23-11 24-12",
    "1-18 2-17 3-20 4-19 5-14 6-13 7-16 8-15 9-22 10-21 11-24 12-23",
    "19-1 20-2 17-3 18-4 15-5 16-6 13-7 14-8 23-9 24-10 21-11 22-12",
    "1-20 2-19 3-18 4-17 5-16 6-15 7-14 8-13 9-24 10-23 11-22 12-21",
    "21-1 22-2 23-3 24-4 9-5 10-6 11-7 12-8 17-13 18-14 19-15 20-16",
    "1-22 2-21 3-24 4-23 5-10 6-9 7-12 8-11 13-18 14-17 15-20 16-19",
    "23-1 24-2 21-3 22-4 11-5 12-6 9-7 10-8 19-13 20-14 17-15 18-16",
    "1-24 2-23 3-22 4-21 5-12 6-11 7-10 8-9 13-20 14-19 15-18 16-17",
};

// Reads written days into matches: "3-1" becomes home 3, away 1. Each entry must keep its dash, as
// e.at(1) has no fallback. Nothing checks the numbers, so a mistyped team or one named twice in a
// day goes straight through to the fixtures.
Saison lire(std::span<const char* const> jours) {
  Saison s;
  for (const char* j : jours) {
    Journee journee;
    for (const QString& m : QString::fromLatin1(j).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      const QStringList e = m.split(QLatin1Char('-'));
      journee.push_back({e.at(0).toInt(), e.at(1).toInt()});
    }
    s.push_back(std::move(journee));
  }
  return s;
}

// Day d pairs t with ((t - 1) xor d) + 1; matches by their lower team; the
// lower team is at home on odd days, the higher one on even days.
Saison ouExclusif(int nbequipes, int premierJour, int dernierJour) {
  // On day 3, team 1 gives (0 xor 3) + 1 = 4 and team 2 gives (1 xor 3) + 1 = 3, so the day starts
  // 1-4 2-3. With 8 or 16 teams, days below the team count never lead to a number above it. With
  // 24 teams that holds for days 1 to 7, which stay inside blocks of eight, but on day 8 team 17
  // would meet a team 25.
  Saison s;
  for (int d = premierJour; d <= dernierJour; ++d) {
    Journee journee;
    for (int t = 1; t <= nbequipes; ++t) {
      const int u = ((t - 1) ^ d) + 1;
      // The pairing is symmetric, so each match comes up twice; keeping it only from its lower
      // team writes it once. A team never meets itself, as d is at least 1.
      if (u <= t) continue;
      journee.push_back(d % 2 == 1 ? Rencontre{t, u} : Rencontre{u, t});
    }
    s.push_back(std::move(journee));
  }
  return s;
}

// The table without the matches of one team; the teams numbered above it
// move down by one. Days, match order and home sides are kept.
Saison sansEquipe(const Saison& source, int equipe) {
  Saison s;
  // Taking team 8 out of the first day for 12 teams, 1-7 2-8 3-9 4-10 5-11 6-12, leaves 1-7 3-8
  // 4-9 5-10 6-11. Team 2 rests that day, and teams 9 to 12 have become 8 to 11.
  const auto renumeroter = [equipe](int t) { return t > equipe ? t - 1 : t; };
  for (const Journee& j : source) {
    Journee journee;
    for (const Rencontre& r : j)
      if (r.dom != equipe && r.ext != equipe) journee.push_back({renumeroter(r.dom), renumeroter(r.ext)});
    s.push_back(std::move(journee));
  }
  return s;
}

// Some odd counts are derived from the next even one, so a change to the season for 4, 6, 8, 12,
// 14, 16 or 24 teams also changes the one for a team fewer. Counts 9, 17, 19 and 21 have tables of
// their own. The team removed is not always the last: it is 8 for 11 teams and 2 for 13. An
// unsupported count gives an empty season.
Saison saisontype(int nbequipes) {
  switch (nbequipes) {
    case 3: return sansEquipe(saisontype(4), 4);
    case 4: return lire(jours04);
    case 5: return sansEquipe(saisontype(6), 6);
    case 6: return lire(jours06);
    case 7: return sansEquipe(saisontype(8), 8);
    case 8: return ouExclusif(8, 1, 7);
    case 9: return lire(jours09);
    case 10: return lire(jours10);
    case 11: return sansEquipe(saisontype(12), 8);
    case 12: return lire(jours12);
    case 13: return sansEquipe(saisontype(14), 2);
    case 14: return lire(jours14);
    case 15: return sansEquipe(saisontype(16), 16);
    case 16: return ouExclusif(16, 1, 15);
    case 17: return lire(jours17);
    case 18: return lire(jours18);
    case 19: return lire(jours19);
    case 20: return lire(jours20);
    case 21: return lire(jours21);
    case 22: return lire(jours22);
    case 23: return sansEquipe(saisontype(24), 24);
    case 24: {
      // The rule supplies days 1 to 7 and the sixteen written days follow as 8 to 23. They must be
      // appended in this order, because inscrire() takes the day number from the position in the
      // season.
      Saison s = ouExclusif(24, 1, 7);
      for (Journee& j : lire(jours24)) s.push_back(std::move(j));
      return s;
    }
    default: return {};
  }
}

// The fixed width of two, "07" for team 7, is what lets equipecalendrier() find a match by its
// position alone.
QString deuxChiffres(int t) { return QStringLiteral("%1").arg(t, 2, 10, QLatin1Char('0')); }

// Day 2 for 4 teams, "1-3 4-2", is stored as "0104" at home and "0302" away: the same position in
// both strings is one match. The table must already cover all the days of the season, otherwise
// cellule() throws part of the way through.
void inscrire(TablePaires& tablepaires, const Saison& s) {
  for (size_t i = 0; i < s.size(); ++i) {
    // The season counts from 0 and the table from 1, so the first day goes to entry 1.
    const int d = int(i) + 1;
    QString dom, ext;
    for (const Rencontre& r : s[i]) {
      dom += deuxChiffres(r.dom);
      ext += deuxChiffres(r.ext);
    }
    tablepaires.cellule(d, 0) = dom;
    tablepaires.cellule(d, 1) = ext;
  }
}

}  // namespace

// These functions share one signature so that remplircalendrier() can hold them in an array; each
// passes its own team count to saisontype().
void calendrier03(TablePaires& tablepaires) { inscrire(tablepaires, saisontype(3)); }
void calendrier04(TablePaires& tablepaires) { inscrire(tablepaires, saisontype(4)); }
void calendrier05(TablePaires& tablepaires) { inscrire(tablepaires, saisontype(5)); }
void calendrier06(TablePaires& tablepaires) { inscrire(tablepaires, saisontype(6)); }
void calendrier07(TablePaires& tablepaires) { inscrire(tablepaires, saisontype(7)); }
void calendrier08(TablePaires& tablepaires) { inscrire(tablepaires, saisontype(8)); }
void calendrier09(TablePaires& tablepaires) { inscrire(tablepaires, saisontype(9)); }
void calendrier10(TablePaires& tablepaires) { inscrire(tablepaires, saisontype(10)); }
void calendrier11(TablePaires& tablepaires) { inscrire(tablepaires, saisontype(11)); }
void calendrier12(TablePaires& tablepaires) { inscrire(tablepaires, saisontype(12)); }
void calendrier13(TablePaires& tablepaires) { inscrire(tablepaires, saisontype(13)); }
void calendrier14(TablePaires& tablepaires) { inscrire(tablepaires, saisontype(14)); }
void calendrier15(TablePaires& tablepaires) { inscrire(tablepaires, saisontype(15)); }
void calendrier16(TablePaires& tablepaires) { inscrire(tablepaires, saisontype(16)); }
void calendrier17(TablePaires& tablepaires) { inscrire(tablepaires, saisontype(17)); }
void calendrier18(TablePaires& tablepaires) { inscrire(tablepaires, saisontype(18)); }
void calendrier19(TablePaires& tablepaires) { inscrire(tablepaires, saisontype(19)); }
void calendrier20(TablePaires& tablepaires) { inscrire(tablepaires, saisontype(20)); }
void calendrier21(TablePaires& tablepaires) { inscrire(tablepaires, saisontype(21)); }
void calendrier22(TablePaires& tablepaires) { inscrire(tablepaires, saisontype(22)); }
void calendrier23(TablePaires& tablepaires) { inscrire(tablepaires, saisontype(23)); }
void calendrier24(TablePaires& tablepaires) { inscrire(tablepaires, saisontype(24)); }

// Fills the table for a given number of teams. The caller dimensions it beforehand; outside 3 to
// 24 teams the result is false and the table is left untouched.
bool remplircalendrier(int nbequipes, TablePaires& tablepaires) {
  using Operation = void (*)(TablePaires&);
  // The position in the array is the team count minus 3, so the entries must stay in order without
  // a gap: 3 teams use entry 0 and 24 teams use entry 21.
  static constexpr Operation operations[] = {
      calendrier03, calendrier04, calendrier05, calendrier06, calendrier07, calendrier08,
      calendrier09, calendrier10, calendrier11, calendrier12, calendrier13, calendrier14,
      calendrier15, calendrier16, calendrier17, calendrier18, calendrier19, calendrier20,
      calendrier21, calendrier22, calendrier23, calendrier24};
  // This test also keeps the index that follows inside the array.
  if (nbequipes < 3 || nbequipes > 24) return false;
  operations[nbequipes - 3](tablepaires);
  return true;
}

// Reads one team number back from the packed strings. Match m starts at character 2m - 2: for day
// 2 of 4 teams, match 2 away takes two characters from position 2 of "0302", which gives "02" and
// so team 2. A match past the end of the string yields an empty piece and the result 0.
int equipecalendrier(int match, int jour, int cote, const TablePaires& tablepaires) {
  const QString chiffres = tablepaires.cellule(jour, cote).mid(2 * match - 2, 2);
  int valeur = 0;
  for (QChar c : chiffres) {
    // Reading stops at the first character that is not a digit and keeps the value reached so far.
    if (!c.isDigit()) break;
    valeur = valeur * 10 + c.digitValue();
  }
  return valeur;
}

// Gives the whole first leg as numbers, indexed by day, match and side. For an unsupported count
// the matrix comes back without having been dimensioned, which is why creercalendrier() checks the
// range of 3 to 24 before it calls this.
MatriceCal matricecal(int nbequipes) {
  MatriceCal matrice;
  TablePaires tablepaires;
  const int jours = joursaller(nbequipes);
  const int matchs = nbequipes / 2;
  // Dimensioned before it is filled, since inscrire() writes through the bounds test of cellule().
  // The two extra days are never filled and stay empty.
  tablepaires.dimensionner(jours + 2);
  if (!remplircalendrier(nbequipes, tablepaires)) return matrice;
  // The matrix has the same margin of two, for days and for matches; those places keep the value
  // 0.
  matrice.dimensionner(jours + 2, matchs + 2);
  for (int d = 1; d <= jours; ++d)
    for (int m = 1; m <= matchs; ++m) {
      // The narrowing to 16 bits loses nothing, as two digits cannot exceed 99.
      matrice(d, m, 0) = int16_t(equipecalendrier(m, d, 0, tablepaires));
      matrice(d, m, 1) = int16_t(equipecalendrier(m, d, 1, tablepaires));
    }
  return matrice;
}
