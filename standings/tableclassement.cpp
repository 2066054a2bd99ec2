/*
 * Prepares what the standings tables show: cells, headers, titles, column explanations and totals,
 * along with the checks that tell whether stored standings still fit a range of days. The column
 * codes read by colonnesprincipales go to ligneclassement, which has compteurcode pick the counter
 * for each; lignesimultanee takes the same path with the default columns. The two staleness checks
 * depend on the teams file and on Globales, while the row builders work from their arguments
 * alone.
 */
#include "standings/tableclassement.h"

#include <limits>

#include "core/dates.h"
#include "core/globales.h"
#include "core/parametres.h"
#include "core/rencontres.h"
#include "core/textes.h"
#include "standings/calculclassement.h"
#include "standings/equipes.h"

namespace {
// In the order of the codes 0 to 7 of compteurcode.
const std::array<const char*, 8> entetesdefaut{"Pts", "J", "G", "N", "P", "BP", "BC", "Diff"};
}

const QString messagepenalite =
    QStringLiteral("Tapez un nombre entier de -32768 à 32767 pour les points de pénalités svp.");

// Same order as `suite` in ligneclassement; a change in one must be made in the other.
const std::array<QString, 11> libellescolonnes{
    QStringLiteral("Points de pénalités "),          QStringLiteral("Victoires à l'extérieur "),
    QStringLiteral("Victoires à domicile "),         QStringLiteral("Matchs nuls à l'extérieur "),
    QStringLiteral("Matchs nuls à domicile "),       QStringLiteral("Défaites à l'extérieur "),
    QStringLiteral("Défaites à domicile "),          QStringLiteral("Buts marqués à l'extérieur "),
    QStringLiteral("Buts marqués à domicile "),      QStringLiteral("Buts encaissés à l'extérieur "),
    QStringLiteral("Buts encaissés à domicile ")};

// Fields 0 to 7 of the record hold the codes and fields 8 to 15 the headers. Each falls back on
// its own default, so a column may have a custom header and a default code.
ColonnesPrincipales colonnesprincipales() {
  ColonnesPrincipales c;
  const ParaRec p = enregistrementparametres(4);
  for (int i = 0; i < 8; ++i) {
    bool ok = false;
    const int code = p[i].versentier(&ok);
    // The range is not checked here: a code outside 0 to 7 is kept, and its cells stay empty
    // because compteurcode returns nullopt.
    if (ok && !p[i].estvide()) c.codes[size_t(i)] = code;
    c.entetes[size_t(i)] = p[i + 8].estvide() ? QString::fromUtf8(entetesdefaut[size_t(i)]) : p[i + 8].verstexte();
  }
  return c;
}

std::optional<int16_t> compteurcode(const ClassemRec& e, int code) {
  switch (code) {
    case 0: return e.points;
    case 1: return e.joues;
    case 2: return e.gagnes;
    case 3: return e.nuls;
    case 4: return e.perdus;
    case 5: return e.butspour;
    case 6: return e.butscontre;
    case 7: return e.difference;
    default: return std::nullopt;
  }
}

// Index 0 is the name, 1 to 8 the chosen counters, 9 to 19 the fixed ones. Column numbers start
// from 1, so column 10 of explicationcolonne is l[9].
std::array<QString, colonnesclassement> ligneclassement(const ClassemRec& e, const ColonnesPrincipales& c) {
  std::array<QString, colonnesclassement> l;
  l[0] = formatnompropre(enleverblancs(e.nomequipe), 0);
  for (int i = 0; i < 8; ++i) {
    const auto v = compteurcode(e, c.codes[size_t(i)]);
    if (v) l[size_t(i + 1)] = QString::number(*v);
  }
  const std::array<int16_t, 11> suite{e.penalites,   e.gagnesext,   e.gagnesdom,     e.nulsext,
                                      e.nulsdom,     e.perdusext,   e.perdusdom,     e.butspourext,
                                      e.butspourdom, e.butscontreext, e.butscontredom};
  for (size_t i = 0; i < suite.size(); ++i) l[9 + i] = QString::number(suite[i]);
  return l;
}

// A team is complete when it has played as many matches as the range has days: 8 for days 3 to 10.
// With 20 teams, 9 complete ones make the counters stale and 10 do not. `suivie` may be null.
bool compteursperimes(int premier, int dernier, bool* suivie) {
  const EquipesLues eq = lireequipes();
  int complets = 0;
  bool s = false;
  for (const ClassemRec& e : eq.equipes) {
    if (e.joues == dernier - premier + 1) ++complets;
    if (e.equipesuivie == 1) s = true;
  }
  if (suivie) *suivie = s;
  return complets < G().nbequipes / 2;
}

bool tamponperime(int premier, int dernier) {
  return !(G().tamponclassement == tamponenvigueur(int16_t(premier), int16_t(dernier)));
}

std::optional<int16_t> lirepenalite(const QString& texte) {
  const QString t = texte.trimmed();
  bool ok = false;
  // Parsed wider than the result so that 40000 is read and then refused, instead of wrapping to a
  // negative number. Empty text or "1.5" fails the conversion.
  const qlonglong v = t.toLongLong(&ok);
  if (!ok || v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max())
    return std::nullopt;
  return int16_t(v);
}

QString soustitreclassement(int premier, int dernier) {
  QString s = QStringLiteral("à la ") + texteordinal(dernier, 0, QStringLiteral(" journée."));
  if (premier > 1) s = QStringLiteral("De la ") + texteordinal(premier, 0, QStringLiteral(" journée ")) + s;
  return s;
}

QString explicationcolonne(const QString& entete, int colonne) {
  // Columns 10 to 20 are fixed and explained by position; the others are recognised by the words
  // of their header, which can be customised.
  if (colonne > 9 && colonne - 10 < int(libellescolonnes.size())) return libellescolonnes[size_t(colonne - 10)];
  const QString h = entete.toUpper();
  auto contient = [&h](std::initializer_list<const char*> mots) {
    for (const char* m : mots)
      if (h.contains(QString::fromUtf8(m))) return true;
    return false;
  };
  // The tests run in order and the last match wins: "POINTS GAGNES" is first taken for points,
  // then ends as matches won. Reordering them changes the answers.
  QString e;
  if (h == u"PTS" || contient({"POINT"})) e = QStringLiteral("Points acquis ");
  if (h == u"J" || contient({"JOUE", "JOUÉ"})) e = QStringLiteral("Matchs joués ");
  const bool gagne = contient({"GAGNE", "GAGNÉ"});
  if (h == u"G" || gagne) e = QStringLiteral("Matchs gagnés ");
  if (h == u"N" || contient({"NUL"})) e = QStringLiteral("Matchs nuls ");
  if (h == u"P" || contient({"PERDU"})) e = QStringLiteral("Matchs perdus ");
  if (h == u"BP" || contient({"POUR", "MARQUE", "MARQUÉ"})) e = QStringLiteral("Buts marqués ");
  if (h == u"BC" || contient({"CONTRE", "ENCAISSE", "ENCAISSÉ"})) e = QStringLiteral("Buts encaissés ");
  // "GAGNE" contains "GA", hence the exclusion.
  if (h == u"DIFF" || contient({"DIFF"}) || (contient({"GA"}) && !gagne)) e = QStringLiteral("Différence de buts ");
  return e;
}

// Without a filled cell the total is nullopt, which differs from a total of 0.
std::optional<qint64> totalcolonne(const QStringList& cellules) {
  std::optional<qint64> total;
  for (const QString& c : cellules) {
    if (c.isEmpty()) continue;
    total = total.value_or(0) + valeurbuts(c);
  }
  return total;
}

QString titreclassmult(int premier, int dernier, bool mitemps) {
  return QStringLiteral(" Classements de la ") + texteordinal(premier, 0, QString()) + QStringLiteral("à la ") +
         texteordinal(dernier, 0, QStringLiteral("journée")) +
         (mitemps ? QStringLiteral("  (sur les scores acquis à la mi-temps)")
                  : QStringLiteral("  (sur la totalité de la durée des matchs)"));
}

std::array<QString, colonnesclassement> lignesimultanee(const ClassemRec& e) {
  // Default columns, so the parameters record has no effect on this table.
  auto l = ligneclassement(e, ColonnesPrincipales{});
  // Replaces the plain number that ligneclassement put there for the penalties.
  l[9] = videsizero(e.penalites);
  return l;
}
