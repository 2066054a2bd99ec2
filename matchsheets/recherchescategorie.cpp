/*
 * Lists, day by day, the players of one category (going off, coming on, bench, yellow or red
 * cards) for one team or for the whole teams file. rechd loads the sheets of the teams first, then
 * for each day collects lines team by team and puts a heading with the count above them. Days
 * without a line are left out of the list, while parjour keeps a figure for each day number.
 */
#include "matchsheets/recherchescategorie.h"

#include <optional>

#include "core/classemrec.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/lectureprivee.h"
#include "core/rencontres.h"
#include "core/textes.h"
#include "matchsheets/conventionsfeuille.h"
#include "matchsheets/operationsfeuille.h"

namespace recherchescategorie {

namespace {

namespace L = lignesrecherche;
using L::Ligne;

// These codes follow the order of the first five entries of themes(), so reordering one means
// reordering the other.
constexpr int sorties = 0, entrees = 1, remplacants = 2, jaunes = 3, rouges = 4;

// One line of the day: an occurrence, or an extra line (a reason, a gap between teams).
struct LigneJour {
  QString texte;
  bool occurrence = true;
};

// One team of the search, with its sheets over the range.
struct EquipeCategorie {
  int numero = 0;
  QString nom;  // as the teams file holds it, compared names derived
  std::optional<QVector<EquipRec>> feuilles;
};

// The half-time minute belongs to the first half: with mitemps 45, minute 45 passes filter 1 and
// 46 passes filter 2. A minute of 0 also counts as first half.
bool minutegardee(int minute, int filtre, int mitemps) {
  if (filtre == 1) return minute <= mitemps;
  if (filtre == 2) return minute > mitemps;
  return true;
}

}  // namespace

QStringList themes() {
  return {QStringLiteral("Sorties"), QStringLiteral("Entrées"), QStringLiteral("Remplaçants"),
          QStringLiteral("Cartons Jaunes"), QStringLiteral("Cartons rouges"), QStringLiteral("Arbitres")};
}

// A code without a case in the switch collects no line, so the result has no day and a total of 0.
Resultat rechd(int code, int equipe, const QString& nomequipe, const Options& o,
               const std::function<void(int)>& avancement) {
  const Globales& g = G();
  Resultat r;
  // One slot more than there are days, so a day number indexes it directly; slot 0 stays at 0. It
  // is sized before the early return so that callers get it even for an empty range.
  r.parjour = QVector<int>(std::max<int>(g.nbjournees, 0) + 1, 0);
  const int premier = std::max(1, o.premier), dernier = std::min<int>(o.dernier, g.nbjournees);
  if (premier > dernier) return r;
  QVector<EquipeCategorie> equipes;
  if (o.tousclubs) {
    const auto classem = lireprive<ClassemRec>(cheminCourant(QStringLiteral("CLASSEM.BRL")), 1, g.nbequipes);
    // The record position serves as the team number. An unreadable teams file leaves the list
    // empty, and the days then yield nothing.
    for (int t = 1; classem && t <= classem->size(); ++t)
      equipes.push_back({t, nettoyerchaine((*classem)[t - 1].nomequipe), L::feuilles(t, 1, dernier)});
  } else {
    equipes.push_back({equipe, nomequipe, L::feuilles(equipe, 1, dernier)});
  }
  for (int d = premier; d <= dernier; ++d) {
    if (avancement) avancement(d);
    const QVector<JournRec> jour = L::matchsdujour(d, L::nbmatchs());
    QVector<LigneJour> lignes;
    int occurrences = 0;
    const JournRec* matchcourant = nullptr;
    bool courantexterieur = false;
    for (int t = 0; t < equipes.size(); ++t) {
      const EquipeCategorie& e = equipes[t];
      // A team whose sheets could not be read is passed over without stopping the others.
      if (!e.feuilles) continue;
      const QString nom = nomcompare(e.nom);
      const JournRec* m = L::matchde(jour, nom);
      // A team without a match that day counts as not away, so the home filter keeps it and the
      // away filter drops it.
      const bool exterieur = m && nomcompare(m->equipeext) == nom;
      if ((o.lieu == 1 && exterieur) || (o.lieu == 2 && !exterieur)) continue;
      if (!o.tousclubs) {
        // Points into jour, which lives until the end of this day's turn; the opponent line below
        // depends on it.
        matchcourant = m;
        courantexterieur = exterieur;
      }
      // Sheets were loaded from day 1, not from premier, hence d - 1.
      const EquipRec& f = (*e.feuilles)[d - 1];
      int occurrencesequipe = 0;
      // Adds one counted line. For a single team the reason follows in brackets; for all clubs,
      // where the team name already lengthens the line, it goes on a line of its own that is not
      // counted.
      auto ligne = [&](const QString& nomjoueur, int minute, const QString& suite, const QString& motif) {
        QString texte = nomcompare(nomjoueur);
        if (o.tousclubs) texte += QStringLiteral("  (") + formatnompropre(e.nom) + QStringLiteral(") ");
        if (minute > 0) texte += operationsfeuille::forminut(minute);
        texte += suite;
        if (!motif.isEmpty() && !o.tousclubs) texte += QStringLiteral("  (") + motif + QLatin1Char(')');
        lignes.push_back({texte, true});
        if (!motif.isEmpty() && o.tousclubs) lignes.push_back({motif, false});
        ++occurrencesequipe;
      };
      switch (code) {
        case sorties:
        case entrees:
        case rouges:
          for (int k = 0; k < conventionsfeuille::nbchangements; ++k) {
            const int minute = f.minutessortie[size_t(k)];
            if (!minutegardee(minute, o.mitemps, g.dureemitemps)) continue;
            const QString& lettre = f.codessortie[size_t(k)];
            const bool carton = conventionsfeuille::estcartonrouge(lettre);
            if (code == rouges) {
              // This branch always ends in continue, so the cartonsrouges option has no effect on
              // the red card search.
              if (!carton) continue;
              ++r.parjour[d];  // every red-card line, named or not
              // A card without a name is in parjour but gets no line, so the sum of parjour can
              // exceed r.total.
              if (nomcompare(f.sortants[size_t(k)]).isEmpty()) continue;
              ligne(f.sortants[size_t(k)], minute, QString(), conventionsfeuille::textefeuille(f.motifssortie[size_t(k)]));
              continue;
            }
            const QString& joueur = code == sorties ? f.sortants[size_t(k)] : f.entrants[size_t(k)];
            if (nomcompare(joueur).isEmpty()) continue;
            QString suite;
            if (code == sorties) {
              // Players sent off are left out of the players going off unless the option asks for
              // them.
              if (carton && !o.cartonsrouges) continue;
              if (conventionsfeuille::estblessure(lettre)) suite = QStringLiteral(" sur blessure");
              // Comes after the injury test and replaces its wording when both apply.
              if (carton) suite = QStringLiteral(" sur carton rouge");
            }
            ligne(joueur, minute, suite, QString());
            ++r.parjour[d];
          }
          break;
        case remplacants:
          for (int j = 0; j < conventionsfeuille::nbremplacants; ++j) {
            if (nomcompare(f.remplacants[size_t(j)]).isEmpty()) continue;
            const int n = f.dossardsremplacants[size_t(j)];
            // Minute 0 keeps the minute out of the text; the bench has none, so the half filter is
            // not applied either.
            ligne(f.remplacants[size_t(j)], 0, n > 0 ? QStringLiteral(" (N° %1)").arg(n) : QString(), QString());
            ++r.parjour[d];
          }
          break;
        case jaunes:
          for (int m2 = 0; m2 < conventionsfeuille::nbavertissements; ++m2) {
            const int minute = f.minutesavertissement[size_t(m2)];
            if (!minutegardee(minute, o.mitemps, g.dureemitemps)) continue;
            if (nomcompare(f.avertis[size_t(m2)]).isEmpty()) continue;
            ligne(f.avertis[size_t(m2)], minute, QString(),
                  conventionsfeuille::textefeuille(f.motifsavertissement[size_t(m2)]));
            ++r.parjour[d];
          }
          break;
        default: break;
      }
      occurrences += occurrencesequipe;
      // A blank line separates a team from those after it. It is pushed directly, not through
      // ligne, so the count in the heading is unaffected.
      if (o.tousclubs && occurrencesequipe > 0 && t < equipes.size() - 1) lignes.push_back({QString(), false});
    }
    if (lignes.isEmpty()) continue;
    Ligne entete;
    entete.texte = L::titrejournee(d, jour) + QStringLiteral("  (") + QString::number(occurrences) + QLatin1Char(')');
    // The taller heading and its lower rule are for all clubs; with a single team, the opponent
    // line below it carries the rule and adds a height of 400.
    entete.hauteur = o.tousclubs ? 600 : 400;
    entete.alignement = 2;
    entete.gras = true;
    entete.couleur = L::bleuclair;
    entete.fond = true;
    entete.regledessus = true;
    entete.regledessous = o.tousclubs;
    r.lignes.push_back(entete);
    if (!o.tousclubs) {
      const int dom = matchcourant ? valeurbuts(matchcourant->butsdom) : 0;
      const int ext = matchcourant ? valeurbuts(matchcourant->butsext) : 0;
      // The word follows the searched team but the printed score stays home first: an away team in
      // a 1 to 3 match reads "(Gagné  1 - 3)".
      const int pour = courantexterieur ? ext : dom, contre = courantexterieur ? dom : ext;
      const QString mot = pour > contre ? QStringLiteral("(Gagné  ") : pour < contre ? QStringLiteral("(Perdu  ")
                                                                                      : QStringLiteral("(Nul  ");
      const QString adversaire =
          matchcourant ? nettoyerchaine(courantexterieur ? matchcourant->equipedom : matchcourant->equipeext) : QString();
      Ligne l;
      l.texte = QStringLiteral("Contre ") + formatnompropre(adversaire) + QStringLiteral(" à ") +
                (courantexterieur ? QStringLiteral("l'extérieur") : QStringLiteral("domicile")) + QStringLiteral("  ") +
                mot + (matchcourant ? textebuts(matchcourant->butsdom).trimmed().toString() : QString()) +
                QStringLiteral(" - ") +
                (matchcourant ? textebuts(matchcourant->butsext).trimmed().toString() : QString()) + QLatin1Char(')');
      l.hauteur = 400;
      l.alignement = 2;
      l.fond = true;
      l.regledessous = true;
      r.lignes.push_back(l);
    }
    Ligne vide;
    vide.hauteur = 150;
    r.lignes.push_back(vide);
    for (const LigneJour& lj : lignes) {
      Ligne l;
      l.texte = lj.texte;
      l.hauteur = 250;
      r.lignes.push_back(l);
    }
    r.lignes.push_back(vide);
    // Sums the same counts as the headings show, so reasons and blank lines are not in the total.
    r.total += occurrences;
  }
  return r;
}

}  // namespace recherchescategorie
