/*
 * Builds the day-by-day route of one player and filters its displayed rows. For each day in range,
 * rechj2 finds the team's match, gathers goal and sheet lines while raising shared counters, then
 * emits the heading, result and details in display order. Once the days are done the counters
 * become the totals and percentages. lignescachees works separately on rows already shown, using
 * their background marks to find the day blocks.
 */
#include "matchsheets/parcours.h"

#include <cmath>
#include <optional>

#include "core/buteurs.h"
#include "core/dates.h"
#include "core/globales.h"
#include "core/recherches.h"
#include "core/rencontres.h"
#include "core/textes.h"
#include "matchsheets/conventionsfeuille.h"
#include "matchsheets/operationsfeuille.h"

namespace parcours {

namespace {

using lignesrecherche::Ligne;
namespace L = lignesrecherche;

Ligne ligneparcours(const QString& texte, int16_t hauteur = 300, int16_t couleur = L::noir) {
  Ligne l;
  l.texte = texte;
  l.hauteur = hauteur;
  l.couleur = couleur;
  return l;
}

// A day line: light red when it tells a red card, bold when a card.
Ligne lignejourparcours(const QString& texte) {
  Ligne l = ligneparcours(texte, 300, texte.toUpper().contains(QLatin1String("ROUGE")) ? L::rougeclair : L::noir);
  l.gras = texte.contains(QLatin1String("Carton"));
  return l;
}

// An empty result stands for a ratio with nothing to divide by, such as a range without a played
// match; it is handed on to format00 as it is.
std::optional<double> quotientparcours(double n, double d) {
  if (d > 0) return n / d;
  return std::nullopt;
}

QString noteparcours(float note, const QString& base) {
  return QStringLiteral("    (") + L::nombregeneral(double(note)) + QLatin1Char('/') + base + QLatin1Char(')');
}

// Running sums over the days kept. Some are raised from the sheet lines in rechj2, others are
// added from compterfeuille, so a new counter must be fed by just one of the two.
struct CompteursParcours {
  int matchs = 0, minutespossibles = 0, minutes = 0, titularisations = 0, sorties = 0, entrees = 0, nonentre = 0;
  int bancs = 0, jaunes = 0, rouges = 0, blessures = 0, capitaines = 0, notes = 0, buts = 0;
  int passes = 0, absences = 0;
  float sommenotes = 0;
};

}  // namespace

// An empty name returns at once with blank totals. A range with no day in it still fills the
// totals, from zero counters.
Resultat rechj2(const QString& jrech, int equipe, const QString& nomequipe, const Options& o,
                const std::function<void(int)>& avancement) {
  Resultat r;
  if (jrech.isEmpty()) return r;
  const Globales& g = G();
  const QString equipecomparee = nomcompare(nomequipe);
  const QString base = enleverblancs(o.base);
  const int premier = std::max(1, o.premier), dernier = std::min<int>(o.dernier, g.nbjournees);
  // Reading starts at day 1 even when the range starts later, so that day d is always at index d -
  // 1. The max keeps the upper bound at 1 or more when the range is empty.
  const auto feuilles = L::feuilles(equipe, 1, std::max(premier, dernier));
  const auto buts = lirebutsequipe(equipe, 1, std::max(premier, dernier));
  // Halves to even, as the day's matches are counted here.
  const int nbmatchs = int(std::lrint(g.nbequipes / 2.0));
  CompteursParcours c;
  auto ajouter = [&r](const Ligne& l) { r.lignes.push_back(l); };
  for (int d = premier; d <= dernier; ++d) {
    if (avancement) avancement(d);
    // At least nbmatchs matches are requested, but the loop below looks at the first nbmatchs
    // only; the heading and the date use the whole list.
    const QVector<JournRec> jour = L::matchsdujour(d, std::max(nbmatchs, L::nbmatchs()));
    bool nonjoue = false, saute = false;
    QString resultat;
    for (int w = 0; w < nbmatchs && w < jour.size(); ++w) {
      const JournRec& m = jour[w];
      const int dom = valeurbuts(m.butsdom), ext = valeurbuts(m.butsext);
      const bool adomicile = nomcompare(m.equipedom) == equipecomparee;
      const bool alexterieur = nomcompare(m.equipeext) == equipecomparee;
      // An away match under the home filter, or a home match under the away filter, drops the
      // whole day before any counter moves or any line is added.
      if ((o.lieu == 1 && alexterieur) || (o.lieu == 2 && adomicile)) {
        saute = true;
        break;
      }
      if (!adomicile && !alexterieur) continue;
      // Swaps the score to the team's side: away in a 1 to 3 match gives pour 3 and contre 1,
      // hence a win, while the text below keeps the home score first.
      const int pour = adomicile ? dom : ext, contre = adomicile ? ext : dom;
      resultat = pour > contre ? QStringLiteral("Match gagné ") : pour < contre ? QStringLiteral("Match perdu ")
                                                                                 : QStringLiteral("Match nul ");
      resultat += textebuts(m.butsdom).trimmed().toString() + QStringLiteral(" à ") +
                  textebuts(m.butsext).trimmed().toString();
      resultat += adomicile ? QStringLiteral(" à domicile contre ") + formatnompropre(nettoyerchaine(m.equipeext))
                            : QStringLiteral(" à l'extérieur contre ") + formatnompropre(nettoyerchaine(m.equipedom));
      // Both scores must be blank for the match to be unplayed; a single score is enough for the
      // day to count.
      nonjoue = textebuts(m.butsdom).trimmed().isEmpty() && textebuts(m.butsext).trimmed().isEmpty();
    }
    if (saute) continue;

    // The goal and assist lines of the day, by goal line.
    QVector<QString> lignesbuts, lignespasses;
    // Goals and assists are gathered even on a day marked unplayed; the sheet counters further
    // down are not.
    if (buts) {
      const ButRec& b = (*buts)[d - 1];
      for (int i = 0; i < ButRec::nblignes; ++i) {
        const QString buteur = nomcompare(b.buteurs[size_t(i)]);
        // A line without a scorer is left out entirely, its assist included.
        if (buteur.isEmpty()) continue;
        const int minute = b.minutes[size_t(i)];
        if (L::commencepar(buteur, jrech)) {
          ++c.buts;
          const int k = b.natures[size_t(i)];
          QString t = QStringLiteral("But marqué ");
          // A goal type outside the table leaves the plain text, which keeps the index in bounds.
          if (k >= 0 && k < int(g.typesbuts.size())) t += g.typesbuts[size_t(k)][1] + g.typesbuts[size_t(k)][0].toLower();
          if (minute > 0) t += operationsfeuille::forminut(minute);
          const QString passeur = enleverblancs(nettoyerchaine(b.passeurs[size_t(i)]));
          if (!passeur.isEmpty()) t += QStringLiteral(" sur passe de ") + formatnompropre(passeur);
          lignesbuts.push_back(t);
        }
        if (L::commencepar(b.passeurs[size_t(i)], jrech))
          lignespasses.push_back(QStringLiteral("Passe décisive à la ") +
                                 texteordinal(minute, 0, QStringLiteral("minute pour ")) + formatnompropre(buteur));
      }
    }

    // A default record stands in when the team's sheets could not be read, so the code below needs
    // no further test.
    const EquipRec f = feuilles ? (*feuilles)[d - 1] : EquipRec();
    const QString date = [&] {
      const JournRec* m = L::matchde(jour, equipecomparee);
      return m ? textedatematch(*m, 3, 1) : QString();
    }();
    bool surleterrain = false;
    int minutesjour = 0;
    QVector<QString> lignesjour;
    if (!nonjoue) {
      ++c.matchs;
      // A sheet holding 120 adds 120; one holding 0 adds dureechampionnat, 90 by default.
      c.minutespossibles += f.compteursmatch[0] > 0 ? f.compteursmatch[0] : o.dureechampionnat;
      for (int i = 0; i < conventionsfeuille::nbtitulaires; ++i) {
        if (!L::commencepar(f.titulaires[size_t(i)], jrech)) continue;
        // Only a start or an entry sets this flag, and both lie inside the played branch, so an
        // unplayed day always reaches the message for it further down.
        surleterrain = true;
        QString t = QStringLiteral("Titulaire");
        if (f.dossardstitulaires[size_t(i)] > 0) t += QStringLiteral(" (N° %1)").arg(f.dossardstitulaires[size_t(i)]);
        if (estcapitaine(nettoyerchaine(f.titulaires[size_t(i)]))) {
          t += QStringLiteral("  (Capitaine) ");
          ++c.capitaines;
        }
        const float note = f.notestitulaires[size_t(i)];
        if (note > 0) {
          t += noteparcours(note, base);
          ++c.notes;
          c.sommenotes += note;
        }
        lignesjour.push_back(t);
        // The first matching starter row ends the search, so a name entered twice cannot raise the
        // captain or rating counters twice for starting.
        break;
      }
      // No break here: the same player may come on in one change and go off in another, and each
      // gives its own line.
      for (int k = 0; k < conventionsfeuille::nbchangements; ++k) {
        const int minute = f.minutessortie[size_t(k)];
        if (L::commencepar(f.sortants[size_t(k)], jrech)) {
          const QString code = f.codessortie[size_t(k)];
          QString t = QStringLiteral("Sortie");
          if (conventionsfeuille::estblessure(code)) {
            t += QStringLiteral(" sur blessure");
            ++c.blessures;
          }
          // Red cards are read from the code of a player going off; the reason is printed only for
          // them, though an injury also gets its own wording.
          const bool rouge = conventionsfeuille::estcartonrouge(code);
          if (rouge) {
            t += QStringLiteral(" sur carton rouge");
            ++c.rouges;
          }
          if (minute > 0) t += operationsfeuille::forminut(minute);
          const QString motif = conventionsfeuille::textefeuille(f.motifssortie[size_t(k)]);
          if (rouge && !motif.isEmpty()) t += QStringLiteral("  (") + motif + QLatin1Char(')');
          lignesjour.push_back(t);
        }
        if (L::commencepar(f.entrants[size_t(k)], jrech)) {
          surleterrain = true;
          QString t = QStringLiteral("Entrée");
          if (minute > 0) t += operationsfeuille::forminut(minute);
          const float note = f.notesentrants[size_t(k)];
          if (note > 0) {
            t += noteparcours(note, base);
            ++c.notes;
            c.sommenotes += note;
          }
          lignesjour.push_back(t);
        }
      }
      for (int j = 0; j < conventionsfeuille::nbremplacants; ++j) {
        if (!L::commencepar(f.remplacants[size_t(j)], jrech)) continue;
        QString t = QStringLiteral("Remplaçant");
        if (f.dossardsremplacants[size_t(j)] > 0) t += QStringLiteral(" (N° %1)").arg(f.dossardsremplacants[size_t(j)]);
        ++c.bancs;
        lignesjour.push_back(t);
        break;
      }
      // Each matching caution counts, so two on one sheet give two lines and add 2 to the yellow
      // cards.
      for (int m = 0; m < conventionsfeuille::nbavertissements; ++m) {
        if (!L::commencepar(f.avertis[size_t(m)], jrech)) continue;
        QString t = QStringLiteral("Carton Jaune");
        if (f.minutesavertissement[size_t(m)] > 0) t += operationsfeuille::forminut(f.minutesavertissement[size_t(m)]);
        const QString motif = conventionsfeuille::textefeuille(f.motifsavertissement[size_t(m)]);
        if (!motif.isEmpty()) t += QStringLiteral("  (") + motif + QLatin1Char(')');
        ++c.jaunes;
        lignesjour.push_back(t);
      }
      // The minutes compare whole names, without the captain mark.
      CompteursJoueur s;
      compterfeuille(f, jrech, false, s);
      // These five sums come from compterfeuille, not from the lines built above; adding to them
      // in the loops as well would count a day twice.
      c.minutes += s.minutesjouees;
      c.titularisations += s.nbtitulaire;
      c.sorties += s.nbsorti;
      c.entrees += s.nbentre;
      c.nonentre += s.nbnonentre;
      minutesjour += s.minutesjouees;
    }

    Ligne entete = ligneparcours(L::titrejournee(d, jour), 300, L::bleuclair);
    entete.alignement = 2;
    entete.gras = true;
    // The background marks this row as the start of a day. The result row below has it too, so a
    // played day opens with two marked rows, which the arithmetic in lignescachees relies on.
    entete.fond = true;
    entete.regledessus = true;
    ajouter(entete);
    if (!nonjoue) {
      Ligne l = ligneparcours(resultat, 250);
      l.alignement = 2;
      l.fond = true;
      l.regledessous = true;
      ajouter(l);
    }
    if (!date.isEmpty()) ajouter(ligneparcours(date));
    if (surleterrain) {
      for (const QString& t : lignesjour)
        if (!t.isEmpty()) ajouter(lignejourparcours(t));
    } else if (nonjoue) {
      Ligne l = ligneparcours(QStringLiteral("Match non joué"));
      l.regledessus = true;
      ajouter(l);
    } else {
      ++c.absences;
      ajouter(ligneparcours(QStringLiteral("Absent de la feuille de match")));
    }
    for (const QString& t : lignesbuts) ajouter(ligneparcours(t, 300, L::bleuclair));
    for (const QString& t : lignespasses) {
      // Assists are counted as their lines are emitted, whereas goals were counted when found;
      // both happen once per line.
      ++c.passes;
      ajouter(ligneparcours(t, 300, L::bleuclair));
    }
    // With 90 on the sheet, 63 minutes gives the line and 90 does not; a sheet holding 0 never
    // gives it.
    if (minutesjour > 0 && minutesjour < f.compteursmatch[0])
      ajouter(ligneparcours(QString::number(minutesjour) + QStringLiteral(" mn de jeu pour ce match")));
    ajouter(ligneparcours(QString(), 100));
  }

  Totaux& t = r.totaux;
  const QString pourcent = QStringLiteral("%");
  // Multiplying by 100.0 first makes the division a real one: 7 of 8 gives 87.5, not 0.
  auto pc = [](int n, int d) { return L::format00(quotientparcours(n * 100.0, d)) + QStringLiteral("%"); };
  const int surterrain = c.titularisations + c.entrees;
  // The order is that of the grid rows. The thirteenth value only fills the array; the loop stops
  // at 12 and the average rating is written in that row instead.
  const int valeurs[13] = {c.minutes, c.titularisations, c.sorties, c.entrees, c.bancs, c.nonentre, c.jaunes,
                           c.rouges, c.buts, c.passes, c.capitaines, c.minutespossibles, 0};
  for (int i = 0; i < 12; ++i) t.valeur[size_t(i)] = QString::number(valeurs[i]);
  t.rapport[0] = pc(c.minutes, c.minutespossibles);
  t.rapport[1] = pc(c.titularisations, c.matchs);
  // A plain count among percentages. Indexes 3, 6, 7, 9, 11 and 12 of rapport stay empty.
  t.rapport[2] = QString::number(c.blessures);
  t.rapport[4] = pc(c.bancs, c.matchs);
  t.rapport[5] = pc(c.absences, c.matchs);
  // Goals per match on the pitch, as the cell's tip says.
  t.rapport[8] = L::format00(quotientparcours(c.buts, surterrain)) + pourcent;
  t.rapport[10] = pc(c.capitaines, surterrain);
  // Only ratings above 0 were summed, so unrated matches do not pull the average down: 6.5 and 7
  // give 6.75.
  const std::optional<double> moyenne =
      c.notes > 0 ? std::optional<double>(double(c.sommenotes / float(c.notes))) : std::nullopt;
  t.valeur[12] = L::format00(moyenne) + QStringLiteral(" sur ") + base;
  t.stats = QStringLiteral("Stats sur ") + QString::number(c.matchs) + QStringLiteral(" matchs joués.");
  return r;
}

// Walks down the rows, closing a block at each marked row, then deals with the last block from the
// end, since no marked row follows it.
QVector<bool> lignescachees(const QVector<QPair<QString, bool>>& lignes, const QString& mot) {
  const int n = int(lignes.size());
  QVector<bool> cachees(n, false);
  // Rows from 1, as the grid numbers them.
  auto texte = [&](int i) { return lignes[i - 1].first; };
  auto marquee = [&](int i) { return lignes[i - 1].second; };
  // Clamps both ends to the rows that exist, so callers may pass a start of 0 or an end above n; a
  // reversed range hides nothing.
  auto cacher = [&](int de, int a) {
    for (int i = std::max(1, de); i <= std::min(a, n); ++i) cachees[i - 1] = true;
  };
  int trouve = 0, debut = 0;
  for (int i = 1; i <= n; ++i) {
    // A marked row's text is read before its colour closes the day above.
    if (trouve == 0) trouve = int(texte(i).indexOf(mot)) + 1;
    // With rows 1, 2, 6 and 7 marked and the word absent from rows 1 to 6, row 6 hides rows 1 to
    // 4. If row 7 lacks the word too, it then hides row 5, the spacer.
    if (i > 2 && marquee(i)) {
      if (trouve == 0) {
        for (int j = i - 1; j >= 1; --j)
          if (marquee(j)) {
            debut = j - 1;
            break;
          }
        cacher(debut, i - 2);
      }
      trouve = 0;
    }
  }
  // trouve keeps what the rows after the last marked one gave. If that marked row is 7 of 10 and
  // rows 7 to 10 lack the word, rows 6 to 10 are hidden.
  for (int i = n; i >= 1; --i) {
    if (trouve == 0) trouve = int(texte(i).indexOf(mot)) + 1;
    if (marquee(i)) {
      if (trouve == 0) cacher(i - 1, n);
      break;
    }
  }
  return cachees;
}

}  // namespace parcours
