/*
 * Turns stored goals into one line per scorer and team, then words the averages and shares shown
 * beside the standings. compter goes through the teams, reads their records and hands them to
 * ajouterequipe, which filters them and adds each goal through ajouterligne. Names pass through
 * cle first, since lines are matched on exact text. The functions that write text work on plain
 * counts and read no file.
 */
#include "scorers/compterbuteurs.h"

#include <QLocale>
#include <algorithm>

#include "core/buteurs.h"
#include "core/classemrec.h"
#include "core/enregistrements.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/lecturesprivees.h"
#include "core/textes.h"
#include "scorers/buts.h"

namespace compterbuteurs {

namespace {

// Goals from other matches raise only the total, so total can exceed domicile + exterieur. Name
// and team together identify a line: the same name in two teams gives two lines.
void ajouterligne(QVector<Ligne>& lignes, const QString& nom, const QString& equipe, int domicile, int exterieur,
                  int coupe) {
  auto it = std::find_if(lignes.begin(), lignes.end(),
                         [&](const Ligne& l) { return l.nom == nom && l.equipe == equipe; });
  if (it == lignes.end()) it = lignes.insert(lignes.end(), Ligne{nom, equipe});
  it->domicile += domicile;
  it->exterieur += exterieur;
  it->total += domicile + exterieur + coupe;
}

// The last minute of the first half belongs to it: with 45, minute 45 is before half-time and
// minute 46 after.
bool retenue(int minute, const Options& o) {
  if (o.moitie == Moitie::avant) return minute <= o.dureemitemps;
  if (o.moitie == Moitie::apres) return minute > o.dureemitemps;
  return true;
}

}  // namespace

QString cle(const QString& champ) {
  QString t = champ;
  const qsizetype nul = t.indexOf(QChar(0));
  // Cutting at the NUL comes before trimming, so that blanks just ahead of it are removed too:
  // "Durand  ", NUL, "x" gives "DURAND".
  if (nul >= 0) t.truncate(nul);
  return enleverblancsdroite(t).toUpper();
}

// seulcoupes wins over coupes: it skips the match days and goes straight to the other matches.
// Without either option the function ends after the match days.
void ajouterequipe(QVector<Ligne>& lignes, const QString& equipe, const QVector<ButRec>& jours,
                   const std::optional<QVector<ButCoupesRec>>& coupes, const Options& o) {
  if (!o.seulcoupes) {
    for (const ButRec& r : jours) {
      const bool exterieur = buts::texte(r.lieu) == QLatin1String("E");
      for (int i = 0; i < ButRec::nblignes; ++i) {
        if (!retenue(r.minutes[size_t(i)], o)) continue;
        QString nom = cle(r.buteurs[size_t(i)]);
        if (nom.isEmpty()) continue;
        // The mark becomes part of the key, which keeps own goals on a separate line; statsjoueur
        // recognises them by this ending.
        if (r.natures[size_t(i)] == buts::contresoncamp) nom += QStringLiteral(" (csc)");
        ajouterligne(lignes, nom, equipe, exterieur ? 0 : 1, exterieur ? 1 : 0, 0);
      }
    }
    if (!o.coupes) return;
  }
  if (!coupes) return;
  for (const ButCoupesRec& c : *coupes) {
    if (o.genre != QLatin1String("I") && buts::texte(c.type) != o.genre) continue;
    const QString nom = cle(c.buteur);
    if (nom.isEmpty()) continue;  // the writer keeps no blank scorer; a gap record is none
    ajouterligne(lignes, nom, equipe, 0, 0, 1);
  }
}

std::optional<QVector<ButCoupesRec>> lirecoupes(int equipe) { return lecturesprivees::butscoupes(equipe); }

QString nomequipe(int equipe) {
  ClassemRec r;
  lireenr(numero::classem, equipe, r);  // a record of its own: enrclassem stays as it was
  return r.nomequipe;
}

QVector<Ligne> compter(const QVector<int>& equipes, const Options& o, const std::function<void(int)>& apres) {
  QVector<Ligne> lignes;
  for (int n : equipes) {
    // A day beyond the file's last record reads as blank: it contributes nothing.
    const auto jours = o.seulcoupes ? lirebutsequipe(n, 1, 0) : lirebutsequipe(n, o.premier, o.dernier);
    if (jours) ajouterequipe(lignes, cle(nomequipe(n)).trimmed(), *jours, lirecoupes(n), o);
    // Called for a team without a file too, so a countdown stays in step with the list.
    if (apres) apres(n);
  }
  return lignes;
}

QString deuxdecimales(double v) {
  QLocale l;
  l.setNumberOptions(QLocale::OmitGroupSeparator);
  return l.toString(v, 'f', 2);
}

// Based on home and away goals alone. With 6 at home, 4 away and 5 scorers, the averages are 1.20,
// 0.80 and 2.00, and the shares 60.00 and 40.00.
QString moyennes(int domicile, int exterieur, int buteurs) {
  if (buteurs <= 0) return QString();
  const int t = domicile + exterieur;
  const QString pd = t > 0 ? deuxdecimales(100.0 * domicile / t) : QString();
  const QString pe = t > 0 ? deuxdecimales(100.0 * exterieur / t) : QString();
  const QString n = QStringLiteral("\n");
  return n + QStringLiteral("Soit une moyenne, PAR BUTEUR, de :") + n + n +
         deuxdecimales(double(domicile) / buteurs) + QStringLiteral(" buts marqués ") + QStringLiteral("à domicile") + n +
         deuxdecimales(double(exterieur) / buteurs) + QStringLiteral(" buts marqués ") +
         QStringLiteral("à l'extérieur") + n + deuxdecimales(double(t) / buteurs) + QStringLiteral(" buts marqués ") +
         n + n + n + pd + QStringLiteral("% des buts marqués l'ont été à domicile") + n + pe +
         QStringLiteral("% des buts marqués l'ont été à l'extérieur") + n;
}

// An empty result means the scorer has no home or away goal. With h = 3, e = 1, th = 10 and te =
// 10, his own shares are 75.00 and 25.00, and the team shares 30.00, 10.00 and 20.00.
QString partsjoueur(const QString& nom, int h, int e, int th, int te, bool equipe) {
  const int p = h + e, t = th + te;
  if (p <= 0) return QString();
  // A zero denominator gives an empty string instead of a division by zero; the words around it
  // remain.
  auto part = [](int a, int b) { return b > 0 ? deuxdecimales(100.0 * a / b) : QString(); };
  const QString n = QStringLiteral("\n");
  QString texte = nom + QStringLiteral(" marque :") + n + n + part(h, p) + QStringLiteral(" % de ses buts à domicile") +
                  n + part(e, p) + QStringLiteral(" % de ses buts à l'extérieur");
  if (equipe)
    texte += n + n + part(h, th) + QStringLiteral(" % des buts à domicile de l'équipe") + n + part(e, te) +
             QStringLiteral(" % des buts à l'extérieur de l'équipe") + n + part(p, t) +
             QStringLiteral(" % des buts de l'équipe");
  return texte;
}

QString libellecsc(int nbcsc) {
  if (nbcsc <= 0) return QStringLiteral("Inactif, pas de buts contre son camp");
  if (nbcsc == 1) return QStringLiteral("Inclure le joueur qui a marqué contre son camp. ");
  return QStringLiteral("Inclure les ") + QString::number(nbcsc) + QStringLiteral(" joueurs qui ont marqué contre leur camp. ");
}

}  // namespace compterbuteurs
