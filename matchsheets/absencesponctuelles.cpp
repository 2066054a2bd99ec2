/*
 * Groups the day records into one row of counters per player, lists the days of a single player,
 * and words the shares shown for a chosen cell. Grouping and listing go through the same name key,
 * so both recognise a player alike; the wording works on the cell texts it is handed, not on the
 * counters. No state is kept between calls.
 */
#include "matchsheets/absencesponctuelles.h"

#include <QLocale>
#include <QHash>

#include "core/entreetexture.h"
#include "core/textes.h"

namespace absencesponctuelles {

// indicemotif compares these with the stored reasons letter for letter: changing a capital or an
// accent here stops existing entries from counting. The three tables share one order, entry 0
// being column 2.
const std::array<const char*, nbmotifs> motifs{
    "Non Convoqué", "Absence excusée", "Absence injustifiée", "Malade", "Vacances", "Travail", "Blessure",
    "Suspension",   "Equipe 1",        "Equipe 2",            "Equipe 3", "Equipe 4", "Divers"};
const std::array<const char*, nbmotifs> entetes{"Nc",  "Ae",  "Ai", "Mal", "Vac", "Tra", "Ble",
                                                "Sus", "E1",  "E2", "E3",  "E4",  "Div"};
const std::array<const char*, nbmotifs> textescolonnes{
    "Non convoqué", "Absence excusée", "Absence injustifiée", "Malade", "Vacances", "Travail", "Blessure",
    "Suspension",   "Equipe 1",        "Equipe 2",            "Equipe 3", "Equipe 4", "Divers"};

QString textecolonne(int col) {
  return col >= 2 && col <= 14 ? QString::fromUtf8(textescolonnes[size_t(col - 2)]) : QString();
}

int Ligne::total() const {
  int t = 0;
  for (int c : comptes) t += c;
  return t;
}

namespace {

QString clepersonne(const QString& nom) { return enleverblancs(nom).toUpper(); }

int indicemotif(const QString& motif) {
  const QString m = enleverblancs(motif);
  for (int k = 0; k < nbmotifs; ++k)
    if (m == QString::fromUtf8(motifs[size_t(k)])) return k;
  return -1;
}

}  // namespace

QVector<Ligne> compter(const QVector<AbsentsRec>& jours) {
  QVector<Ligne> lignes;
  // Holds row numbers rather than pointers, because lignes may move its rows in memory as it
  // grows.
  QHash<QString, qsizetype> rangs;
  // One row per player, also when he is twice on the day he is first met.
  for (const AbsentsRec& r : jours) {
    for (int k = 0; k < AbsentsRec::nbentrees; ++k) {
      const QString cle = clepersonne(r.absents[size_t(k)]);
      if (cle.isEmpty()) continue;
      auto it = rangs.find(cle);
      if (it == rangs.end()) {
        // lignes.size() is read before the push_back, so it is the number of the row about to be
        // added.
        it = rangs.insert(cle, lignes.size());
        lignes.push_back({formatnompropre(cle), {}});
      }
      const int m = indicemotif(r.motifs[size_t(k)]);
      if (m >= 0) ++lignes[*it].comptes[size_t(m)];
    }
  }
  return lignes;
}

QVector<JourAbsent> joursdujoueur(const QVector<AbsentsRec>& jours, const QString& nom) {
  QVector<JourAbsent> liste;
  const QString cle = clepersonne(nom);
  if (cle.isEmpty()) return liste;
  for (qsizetype d = 0; d < jours.size(); ++d) {
    const AbsentsRec& r = jours[d];
    for (int k = 0; k < AbsentsRec::nbentrees; ++k) {
      if (clepersonne(r.absents[size_t(k)]) != cle) continue;
      liste.push_back({int(d + 1), enleverblancsdroite(r.motifs[size_t(k)])});
      // Stops at the first entry of the day, whereas compter counts each entry: a player entered
      // twice on one day has one line here but can have two absences there.
      break;
    }
  }
  return liste;
}

QString part(double dividende, double diviseur) {
  // The quotient passes through single precision; 1 out of 3 still shows 33.33%.
  const double p = diviseur > 0 ? float(dividende / diviseur) : 0.0;
  QLocale l;
  l.setNumberOptions(QLocale::OmitGroupSeparator);
  return l.toString(p * 100, 'f', 2) + QLatin1Char('%');
}

Textes textes(const Selection& s) {
  // These numbers serve the shares alone; the sentences quote the texts as shown, so an emptied
  // cell leaves a gap before "absence(s)".
  const double cellule = valeurentete(s.cellule), joueur = valeurentete(s.joueur),
               grand = valeurentete(s.grand), motif = valeurentete(s.motif);
  const QString nom = formatnompropre(s.nom);
  Textes t;
  t.pct2 = nom + QStringLiteral("  totalise ") + part(joueur, grand) + QStringLiteral(" du total des absences.  (") +
           s.joueur + QStringLiteral(" sur ") + s.grand + QLatin1Char(')');
  t.pct0 = textecolonne(s.col) + QStringLiteral("  :  ") + s.cellule + QStringLiteral(" absence(s)") + CRLF + CRLF +
           CRLF;
  // One cell is set against three totals: 3 absences with motif 12, grand 60 and joueur 10 give
  // 25%, 5% and 30%.
  t.pct1 = QStringLiteral("Soit ") + part(cellule, motif) + QStringLiteral(" du total des absences (") + s.motif +
           QStringLiteral(") de l'équipe pour cette raison.") + CRLF + QStringLiteral("Soit ") + part(cellule, grand) +
           QStringLiteral(" du total des absences (") + s.grand + QStringLiteral(") de l'équipe.") + CRLF +
           QStringLiteral("Soit ") + part(cellule, joueur) + QStringLiteral(" du total des absences (") + s.joueur +
           QStringLiteral(") de ") + nom + CRLF + CRLF;
  t.pct3 = nom;
  return t;
}

}  // namespace absencesponctuelles
