/*
 * Fills the program-wide tables reached through G(): month names, sorting arrays, statistic labels
 * and goal kinds. Every entry is assigned afresh, so another call puts the starting contents back
 * and drops whatever the sorting arrays held.
 */
#include "core/tables.h"

#include "core/globales.h"

void remplirtables() {
  Globales& g = G();
  // The empty first entry lets a month number serve as index: 1 is Janvier, 12 is Décembre.
  g.nommois = QStringList{QString(),
                          QStringLiteral("Janvier"),
                          QStringLiteral("Février"),
                          QStringLiteral("Mars"),
                          QStringLiteral("Avril"),
                          QStringLiteral("Mai"),
                          QStringLiteral("Juin"),
                          QStringLiteral("Juillet"),
                          QStringLiteral("Août"),
                          QStringLiteral("Septembre"),
                          QStringLiteral("Octobre"),
                          QStringLiteral("Novembre"),
                          QStringLiteral("Décembre")};
  // 61 cells give the indices 0 to 60.
  g.valeurstri = QVector<int16_t>(61, 0);
  g.valeurstri2 = QVector<int16_t>(61, 0);
  g.ordretri = QVector<int16_t>(61, 0);
  // A count, not a text: 61 empty strings, so that a name can be assigned at any index from 0 to
  // 60 without appending.
  g.listenoms = QStringList(61);
  // Fifteen labels, 0 to 14, known by position alone: "Matchs nuls" is 12 and "Victoires" 14, and
  // one inserted earlier would shift those after it.
  g.libellestats = QStringList{QStringLiteral("Marqués"),
                               QStringLiteral("Encaissés"),
                               QStringLiteral("Marqués à l'extérieur"),
                               QStringLiteral("Marqués à domicile"),
                               QStringLiteral("Encaissés à l'extérieur"),
                               QStringLiteral("Encaissés à domicile"),
                               QStringLiteral("Victoires à l'extérieur"),
                               QStringLiteral("Victoires à domicile"),
                               QStringLiteral("Nuls à l'extérieur"),
                               QStringLiteral("Nuls à domicile"),
                               QStringLiteral("Défaites à l'extérieur"),
                               QStringLiteral("Défaites à domicile"),
                               QStringLiteral("Matchs nuls"),
                               QStringLiteral("Défaites"),
                               QStringLiteral("Victoires")};
  // Row 0 stays unset; row 1 is a goal whose kind was not given.
  static const char* const buts[18][2] = {
      {"", ""},
      {"", ""},
      {"Droit", "du "},
      {"Gauche", "du "},
      {"Tête", "de la "},
      {"Coup franc", "sur "},
      {"Pénalty", "sur "},
      {"Tir croisé", "d'un "},
      {"Reprise de volée", "d'une "},
      {"Contre son camp", ""},
      {"Lob", "d'un "},
      {"Retourné", "d'un "},
      {"Tacle", "d'un "},
      {"Corner direct", "sur un "},
      {"Tir détourné", "d'un "},
      {"Ciseau retourné", "d'un "},
      {"Talonnade", "d'une "},
      {"Balle piquée", "d'une "},
  };
  // The bound repeats the row count of buts, so a new goal kind changes both, and typesbuts needs
  // room for it.
  for (size_t i = 0; i < 18; ++i) {
    g.typesbuts[i][0] = QString::fromUtf8(buts[i][0]);
    // The words that go before the kind, with their own trailing space: row 4 has "de la " for
    // "Tête", row 9 has none.
    g.typesbuts[i][1] = QString::fromUtf8(buts[i][1]);
  }
}
