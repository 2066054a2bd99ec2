/*
 * Turns match sheets already in memory into sorted rows, one per player, for the counter asked.
 * compterjour adds one sheet to a player's sums; calculcompteurs runs it over the days for each
 * player, picks the counter, works out the shares and sorts. tempst does the same for minutes with
 * compterfeuille. Nothing is kept from one call to the next, and the Resultat returned is what
 * statut words. The other functions give heads, texts and column rules by counter number, so their
 * ranges must stay in step with the order of libelles.
 */
#include "teamstats/compteursjoueurs.h"

#include <algorithm>

#include "core/buteurs.h"
#include "core/dates.h"
#include "core/textes.h"
#include "teamstats/equipelue.h"

namespace compteursjoueurs {

namespace {

// What one player gathered over the range.
struct SommesJoueur {
  int titulaire = 0, banc = 0, entrees = 0, sorties = 0, avertissements = 0, rouges = 0, blessures = 0,
      capitaine = 0, notees = 0, participation = 0;
  double notes = 0;
  // 200 means that no minute has been met yet; valeurcompteur turns it into 0, which gives no row.
  int sortietot = 200, sortietotjour = 0, sortietard = 0, sortietardjour = 0;
  int entreetot = 200, entreetotjour = 0, entreetard = 0, entreetardjour = 0;
};

// Lines and days come in increasing order: on equal minutes the later one wins.
void extremes(int minute, int jour, int& tot, int& totjour, int& tard, int& tardjour) {
  // Exits at 60 on day 3 and again on day 7 pass both tests twice, so day 7 stands for the
  // earliest and the latest alike.
  if (minute <= tot) {
    tot = minute;
    totjour = jour;
  }
  if (minute >= tard) {
    tard = minute;
    tardjour = jour;
  }
}

// Adds one sheet to the sums of one player. minute is overwritten rather than added to: a starter
// begins with the match length, and an exit at 60 turns 90 into 60. For an entrant it is the entry
// minute, so participation is not playing time; calculcompteurs only tests it for 0.
void compterjour(const Feuille& jf, const QString& texte, bool aveccr, SommesJoueur& s) {
  const EquipRec& f = jf.f;
  int minute = 0;
  double note = 0;
  for (size_t i = 0; i < f.titulaires.size(); ++i) {
    if (!equipelue::commencepar(f.titulaires[i], texte)) continue;
    ++s.titulaire;
    minute = f.compteursmatch[0];
    if (estcapitaine(f.titulaires[i])) ++s.capitaine;
    // A rating of 0 or less counts as none, so it does not pull the average down.
    if (f.notestitulaires[i] > 0) {
      note = f.notestitulaires[i];
      ++s.notees;
    }
    // A player starts once per sheet; the loops on exits and entries have no such stop and count
    // each matching line.
    break;
  }
  if (std::any_of(f.remplacants.begin(), f.remplacants.end(), [&](const QString& n) { return equipelue::commencepar(n, texte); }))
    ++s.banc;
  int sorties = 0, rouges = 0;
  for (size_t k = 0; k < f.sortants.size(); ++k) {
    if (!equipelue::commencepar(f.sortants[k], texte)) continue;
    ++sorties;
    minute = f.minutessortie[k];
    extremes(minute, jf.jour, s.sortietot, s.sortietotjour, s.sortietard, s.sortietardjour);
    const QString motif = enleverblancs(f.codessortie[k]);
    if (motif == QLatin1String("B")) ++s.blessures;
    if (motif == QLatin1String("C")) ++rouges;
  }
  // Of 3 exits with 1 coded "C", 2 are counted when aveccr is false. The extreme minutes above
  // take in that exit whatever aveccr says.
  s.sorties += aveccr ? sorties : sorties - rouges;
  s.rouges += rouges;
  for (size_t k = 0; k < f.entrants.size(); ++k) {
    if (!equipelue::commencepar(f.entrants[k], texte)) continue;
    ++s.entrees;
    // Slot k of minutessortie serves both sortants[k] and entrants[k]: one substitution has one
    // minute.
    minute = f.minutessortie[k];
    extremes(minute, jf.jour, s.entreetot, s.entreetotjour, s.entreetard, s.entreetardjour);
    if (f.notesentrants[k] > 0) {
      note = f.notesentrants[k];
      ++s.notees;
    }
  }
  // Each matching line counts, so a player listed twice on a sheet gets two.
  for (const QString& n : f.avertis)
    if (equipelue::commencepar(n, texte)) ++s.avertissements;
  s.notes += note;
  s.participation += minute;
}

// The value of counter n and its day (counters 8 to 11); 0 is none.
int valeurcompteur(int n, const SommesJoueur& s, int& jour) {
  jour = 0;
  switch (n) {
    case 1: return s.titulaire;
    case 2: return s.banc;
    case 3: return s.entrees;
    case 4: return s.sorties;
    case 5: return s.avertissements;
    case 6: return s.rouges;
    case 8: jour = s.sortietardjour; return s.sortietard;
    case 9: jour = s.sortietotjour; return s.sortietot == 200 ? 0 : s.sortietot;
    case 10: jour = s.entreetardjour; return s.entreetard;
    case 11: jour = s.entreetotjour; return s.entreetot == 200 ? 0 : s.entreetot;
    case 12: return s.blessures;
    case 13: return s.capitaine;
    // Counters 0 and 7 have no sum here: tempst gives the first, and calculcompteurs handles the
    // second before calling this.
    default: return 0;
  }
}

// The sort is stable, so players with equal keys keep the order in which they were given. A
// missing complement ranks as -1.
void trier(QVector<Ligne>& lignes, bool surcomplement, bool croissant) {
  const auto cle = [surcomplement](const Ligne& l) { return surcomplement ? l.complement.value_or(-1) : double(l.valeur); };
  std::stable_sort(lignes.begin(), lignes.end(),
                   [&](const Ligne& a, const Ligne& b) { return croissant ? cle(a) < cle(b) : cle(a) > cle(b); });
}

}  // namespace

const QStringList& libelles() {
  static const QStringList l{QStringLiteral("Temps passé sur le terrain"),
                             QStringLiteral("Nombre de titularisations"),
                             QStringLiteral("Nombre de bancs de touche"),
                             QStringLiteral("Nombre d 'entrées"),
                             QStringLiteral("Nombre de sorties"),
                             QStringLiteral("Nombre de cartons jaunes"),
                             QStringLiteral("Nombre de cartons Rouges"),
                             QStringLiteral("Moyenne des notes obtenues"),
                             QStringLiteral("Sorties les plus tardives"),
                             QStringLiteral("Sorties les plus précoces"),
                             QStringLiteral("Entrées les plus tardives"),
                             QStringLiteral("Entrées les plus précoces"),
                             QStringLiteral("Sorties sur blessure"),
                             QStringLiteral("Capitaines")};
  return l;
}

QString entete2(int compteur) {
  if (compteur == 0) return QStringLiteral("En Mn");
  if (compteur >= 8 && compteur <= 11) return QStringLiteral("Mn");
  return QStringLiteral("Nombre");
}

QString entete3(int compteur) {
  return compteur >= 8 && compteur <= 11 ? QStringLiteral("Journ.") : QStringLiteral("%");
}

// For 2 to 4 calculcompteurs still fills the complement; only its column is hidden.
bool colonne3visible(int compteur) { return compteur < 2 || compteur > 4; }

// The same set as pourcentage in calculcompteurs: the chart needs a value that is part of a whole.
bool avecgraphique(int compteur) { return compteur <= 6 || compteur == 12 || compteur == 13; }

Resultat tempst(const QStringList& joueurs, const QVector<Feuille>& jours) {
  Resultat r;
  // The team's minutes do not depend on the player: a length of 0 or less counts 90.
  int possibles = 0;
  for (const Feuille& jf : jours) possibles += equipelue::duree(jf.f);
  for (const QString& texte : joueurs) {
    // Fresh for each player; compterfeuille then accumulates into it day after day.
    CompteursJoueur c;
    for (const Feuille& jf : jours) compterfeuille(jf.f, texte, false, c);
    r.lignes.push_back({texte, c.minutesjouees, {}});
  }
  for (Ligne& l : r.lignes) {
    // 450 minutes out of 1800 give 25.
    if (possibles > 0) l.complement = l.valeur * 100.0 / possibles;
    r.somme += l.valeur;
  }
  trier(r.lignes, false, false);
  r.totalequipe = possibles;
  // Days without a positive length are left out here although they weigh in possibles: lengths 90,
  // 0 and 90 give 270 minutes but 2 days.
  for (const Feuille& jf : jours)
    if (jf.f.compteursmatch[0] > 0) ++r.jourscomptes;
  return r;
}

Resultat calculcompteurs(int compteur, const QStringList& joueurs, const QVector<Feuille>& jours, bool aveccr) {
  Resultat r;
  for (const Feuille& jf : jours)
    if (jf.f.compteursmatch[0] > 0) ++r.jourscomptes;
  int avertissements = 0, rouges = 0, blessures = 0, capitaines = 0;
  for (const QString& texte : joueurs) {
    SommesJoueur s;
    for (const Feuille& jf : jours) compterjour(jf, texte, aveccr, s);
    // Added before any player is skipped, so the base of the shares also holds the cards of
    // players who get no row.
    avertissements += s.avertissements;
    rouges += s.rouges;
    blessures += s.blessures;
    capitaines += s.capitaine;
    // Drops a player who was only on the bench, and also one whose sheets all give him 0 minutes.
    if (s.participation == 0) continue;
    Ligne l{texte, 0, {}};
    if (compteur == 7) {
      if (s.notees == 0) continue;
      // For ratings the value is how many there were and the complement their average: 3 ratings
      // adding up to 18 give 3 and 6.
      l.valeur = s.notees;
      l.complement = s.notes / s.notees;
    } else {
      int jour = 0;
      l.valeur = valeurcompteur(compteur, s, jour);
      if (l.valeur == 0) continue;
      // For the extreme minutes column 3 holds the match day instead of a share.
      if (compteur >= 8 && compteur <= 11) l.complement = jour;
    }
    r.lignes.push_back(l);
  }
  int base = 0;
  switch (compteur) {
    // Starts, bench, entries and exits are measured against days, cards, injuries and captaincies
    // against the players' total: 12 starts in 16 days give 75, 3 yellow cards out of 12 give 25.
    case 1: case 2: case 3: case 4: base = r.jourscomptes; break;
    case 5: base = avertissements; break;
    case 6: base = rouges; break;
    case 12: base = blessures; break;
    case 13: base = capitaines; break;
    default: break;
  }
  const bool pourcentage = compteur <= 6 || compteur == 12 || compteur == 13;
  for (Ligne& l : r.lignes) {
    if (pourcentage && base > 0) l.complement = l.valeur * 100.0 / base;
    r.somme += l.valeur;
  }
  if (compteur == 7)
    r.totalequipe = 0;
  else if (compteur < 8 || compteur > 11)
    r.totalequipe = r.lignes.isEmpty() ? 0 : base;
  // Ratings sort on the average; the earliest exits and entries sort ascending so that the
  // smallest minute comes first.
  trier(r.lignes, compteur == 7, compteur == 9 || compteur == 11);
  return r;
}

QString statut(int compteur, const Resultat& r, const QString& basenotes) {
  const QString n = QString::number(r.lignes.size());
  if (compteur == 7) return QStringLiteral("(") + n + QStringLiteral(" joueurs trouvés)   Moyenne sur ") + basenotes;
  const bool total = (compteur >= 2 && compteur <= 6) || compteur == 12;
  // When the sum is 0 the line falls through to the plain count of players, as it does for the
  // counters outside total.
  if (total && r.somme > 0)
    return QStringLiteral(" Total : ") + QString::number(r.somme) + QStringLiteral("  pour ") + n +
           QStringLiteral(" Joueur(s) trouvé(s)");
  return n + QStringLiteral(" Joueur(s) trouvé(s)");
}

QString phraseminutes(int minutes, int minutesequipe) {
  // Both values pass through int16_t, so they must not exceed 32767.
  return QStringLiteral("Soit ") + formaterminutes(int16_t(minutes)) + QStringLiteral(" sur les ") +
         formaterminutes(int16_t(minutesequipe)) + QStringLiteral(" (") + QString::number(minutesequipe) +
         QStringLiteral(" mn) jouées par l'équipe");
}

QString sinonjoue(int nbjournees, int derjournee, int nbjoursnonjoues, const QString& nomequipe) {
  QString t = QStringLiteral("Ce championnat comporte ") + QString::number(nbjournees) + QStringLiteral(" journées.") +
              QStringLiteral("\r\n") + QString::number(derjournee) + QStringLiteral(" journées ont été jouées  ");
  // The trailing blanks are cut first so that the mention follows after a single space.
  if (nbjournees == derjournee) t = enleverblancsdroite(t) + QStringLiteral(" (Championnat terminé)  ");
  // With 30 days played and 2 of them unplayed by the team, the text says 28 matches and 2 "non
  // joués".
  if (nbjoursnonjoues > 0)
    t += QStringLiteral("\r\n\r\n ") + formatnompropre(nomequipe) + QStringLiteral(" a joué ") +
         QString::number(derjournee - nbjoursnonjoues) + QStringLiteral(" matchs  (") + QString::number(nbjoursnonjoues) +
         QStringLiteral(" non ") + (nbjoursnonjoues > 1 ? QStringLiteral("joués") : QStringLiteral("joué")) +
         QStringLiteral(")\r\n Cliquez ici pour le détail ");
  return t;
}

}  // namespace compteursjoueurs
