/*
 * Turns the texts of grid cells into results: a typed day becomes a clamped number and then a date
 * read from disk, start and end dates become durations and one summed line, and two tests tell
 * whether an absence is over. Nothing is kept between calls.
 */
#include "matchsheets/absenceslongues.h"

#include <algorithm>
#include <cmath>

#include "core/dates.h"
#include "core/entreetexture.h"
#include "core/journees.h"
#include "core/journrec.h"
#include "core/lectureprivee.h"
#include "core/lecturesprivees.h"
#include "core/textes.h"

namespace absenceslongues {

const std::array<const char*, nbcolonnes> entetes{"Noms", "Motif",    "Nature", "N°", "Date début",
                                                  "N°",   "Date fin", "Nb",     "JR", "Durée "};

QString bulle(int col) {
  static const std::array<const char*, nbcolonnes> bulles{
      "Cliquez sur \"J\" puis faites \"glisser\" un nom ici",
      "B = Blessure, D = Discipline, etc...",
      "Entorse, Fracture, suspension, etc...",
      "N° de la journée de l'événement",
      "Date (automatique)",
      "N° de la dernière journée d'absence",
      "Date (automatique)",
      "Nombre de journées d'absence (automatique)",
      "N° de la journée de reprise (automatique)",
      "Durée de l'absence (automatique)"};
  return col >= 1 && col <= nbcolonnes ? QString::fromUtf8(bulles[size_t(col - 1)]) : QString();
}

QString fichierabs(int16_t numequipe) {
  return QStringLiteral("Abs") + QStringLiteral("%1").arg(int(numequipe), 2, 10, QLatin1Char('0')) +
         QStringLiteral(".EBR");
}

int16_t journeetapee(const QString& texte, int16_t nbjournees) {
  const double v = std::nearbyint(valeurentete(texte));
  // The limits are tested on the double, since casting one outside int's range is undefined. The
  // low clamp below comes last, so nbjournees = 0 still gives day 1.
  int j = v > 32767 ? 32767 : v < -32768 ? -32768 : int(v);
  if (j > nbjournees) j = nbjournees;
  if (j < 1) j = 1;
  return int16_t(j);
}

QString datejournee(int16_t journee) {
  const std::vector<JournRec> r = lecturesprivees::journee(journee, 1);
  if (r.empty()) return QString();
  QString texte = r.front().datetexte;
  return datecourte(0, texte);
}

namespace {
int nombrede(const QString& t) {
  const double v = valeurentete(t);
  return std::isfinite(v) ? int(std::trunc(std::clamp(v, -1e9, 1e9))) : 0;
}
QString deux(long long n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }
}  // namespace

Total total(const QVector<LigneDuree>& lignes) {
  Total t;
  long long matchs = 0, annees = 0, mois = 0, jours = 0;
  for (const LigneDuree& l : lignes) {
    // An empty entry holds the place of a hidden row, so durees[i] still answers to lignes[i]; its
    // matches stay out of the sum.
    if (l.cachee) {
      t.durees.push_back(QString());
      continue;
    }
    const QString d = ecartdates(l.debut, l.fin);
    t.durees.push_back(d.trimmed());
    matchs += std::lrint(valeurentete(l.nb));
    // The matches were added just above, so a row without a duration still counts them.
    if (d.isEmpty()) continue;
    // Cut by position from the untrimmed text: years at 0, months at 3, days at 6. Trimming first
    // could shift them.
    annees += nombrede(d.mid(0, 2));
    mois += nombrede(d.mid(3, 2));
    jours += nombrede(d.mid(6, 2));
  }
  // Days carry before months: 1 year 11 months 20 days plus 15 days gives 35 days, so 12 months 5
  // days, then 2 years 0 months 5 days.
  mois += jours / 30;
  if (jours >= 30) jours %= 30;
  annees += mois / 12;
  if (mois >= 12) mois %= 12;
  t.texte = QStringLiteral("Total : ") + QString::number(matchs) +
            QStringLiteral(" matchs d'absences pour une durée de ") + deux(annees) + QStringLiteral(" ans ") +
            deux(mois) + QStringLiteral(" mois ") + deux(jours) + QStringLiteral(" jours");
  return t;
}

bool finie(const QString& datefin, const QDate& aujourdhui) {
  const QString d = datefin.trimmed();
  const long long jour = nombrede(d.mid(0, 2)), mois = nombrede(d.mid(3, 2)), annee = nombrede(d.mid(6, 4));
  // Dates compare as yyyymmdd numbers: 15/03/2024 gives 20240315.
  const long long fin = annee * 10000 + mois * 100 + jour;
  const long long ajd = aujourdhui.year() * 10000LL + aujourdhui.month() * 100 + aujourdhui.day();
  return fin <= ajd;
}

bool reprise(const QString& jourreprise, int16_t derjournee) {
  // With derjournee = 12, a return on day 13 is over and one on day 14 is not.
  return valeurentete(jourreprise) <= derjournee + 1;
}

}  // namespace absenceslongues
