#pragma once
// What the general standings table shows of the teams file: its twenty
// columns, the heads of the eight main ones, whether the counters match the
// range asked for, and the texts around the table (explanations of the
// columns, column totals, the printed subtitle).
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

#include "core/classemrec.h"

constexpr int colonnesclassement = 20;

// Parameters record 4: the counter code (0 points ... 7 difference) and the
// head of columns 2 to 9. Record 1 is read back into the buffer after.
struct ColonnesPrincipales {
  std::array<int, 8> codes{0, 1, 2, 3, 4, 5, 6, 7};
  std::array<QString, 8> entetes;
};
ColonnesPrincipales colonnesprincipales();

// The counter of a code of record 4; nullopt for a code outside 0 to 7 (the cell stays empty).
std::optional<int16_t> compteurcode(const ClassemRec& e, int code);
// The twenty cells of a team's row (index 0 = column 1).
std::array<QString, colonnesclassement> ligneclassement(const ClassemRec& e, const ColonnesPrincipales& c);

// The counters of the teams file look stale for premier..dernier: fewer than
// nbequipes / 2 teams have played as many matches as the range has days. The
// followed team's presence comes back through suivie.
bool compteursperimes(int premier, int dernier, bool* suivie = nullptr);
// The teams file holds another computation than premier..dernier under the
// options now in force (another range, scale, option, or an emptied history).
bool tamponperime(int premier, int dernier);

// A penalty typed in the table: a whole number from -32768 to 32767.
std::optional<int16_t> lirepenalite(const QString& texte);
extern const QString messagepenalite;

// "à la 10 ème  journée.", preceded by "De la 3 ème  journée " from a first day above 1.
QString soustitreclassement(int premier, int dernier);
// The explanation of a column from its head; columns 10 to 20 by their number.
QString explicationcolonne(const QString& entete, int colonne);
extern const std::array<QString, 11> libellescolonnes;
// The sum of the leading numbers of the cells that hold data; nullopt when none does.
std::optional<qint64> totalcolonne(const QStringList& cellules);

// The simultaneous standings' caption: " Classements de la 1ère à la 10 ème
// journée  (sur la totalité de la durée des matchs)", or "  (sur les scores
// acquis à la mi-temps)" for the half-time tables.
QString titreclassmult(int premier, int dernier, bool mitemps);
// A row of the simultaneous standings: the same columns, the penalty empty when not above 0.
std::array<QString, colonnesclassement> lignesimultanee(const ClassemRec& e);
