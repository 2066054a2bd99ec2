/*
 * Finds whether a group of players shared a match, and shapes and counts the matches found. The
 * slot captions become a list of names, touspresents tests a sheet against it, ligne turns the
 * day's result into a grid line, and bilan counts lines for soustitre. The caller runs the loop
 * over the days and keeps the lines.
 */
#include "teamstats/associations.h"

#include <algorithm>

#include "core/dates.h"
#include "core/rencontres.h"
#include "core/textes.h"
#include "teamstats/equipelue.h"

namespace associations {

QStringList nomschoisis(const QStringList& legendes) {
  QStringList n;
  for (const QString& l : legendes) {
    const QString t = enleverblancs(l).toUpper();
    if (!t.isEmpty() && !n.contains(t)) n << t;
  }
  return n;
}

bool touspresents(const EquipRec& f, const QStringList& noms, bool titulairesseuls) {
  // std::all_of is true on an empty range, so without this test every sheet would match an empty
  // choice.
  if (noms.isEmpty()) return false;
  return std::all_of(noms.begin(), noms.end(), [&](const QString& nom) {
    const auto parmi = [&](const auto& liste) {
      return std::any_of(liste.begin(), liste.end(), [&](const QString& n) { return equipelue::memejoueur(n, nom); });
    };
    return parmi(f.titulaires) || (!titulairesseuls && parmi(f.entrants));
  });
}

Ligne ligne(int jour, const ResultatEquipe& r) {
  Ligne l;
  l.jour = jour;
  // Without a match record the date and mention stay empty, while the score and the fields after
  // it are still copied.
  if (r.match) {
    QString datetexte = r.match->datetexte;
    const QString datejour = datecourte(0, datetexte);
    const QString propre = enleverblancs(nettoyerchaine(r.match->datematch));
    // A day dated 12/03/2005 with a match dated 16/03/2005 and no status gives the mention "X" and
    // the date 16/03/2005.
    if (!propre.isEmpty() && propre != datejour) {
      const QString statut = enleverblancs(nettoyerchaine(r.match->statut));
      l.mention = statut.isEmpty() ? QStringLiteral("X") : statut;
      l.date = propre;
    } else {
      l.date = datejour;
    }
  }
  l.score = r.resscore;
  l.issue = r.resissue;
  l.adversaire = formatnompropre(r.resadversaire);
  l.lieu = r.reslieu;
  return l;
}

Bilan bilan(const QVector<Ligne>& lignes) {
  Bilan b;
  for (const Ligne& l : lignes) {
    const int lieu = l.lieu == QLatin1String("D") ? 0 : l.lieu == QLatin1String("E") ? 1 : -1;
    const int issue = l.issue == QLatin1String("G") ? 0 : l.issue == QLatin1String("N") ? 1 : l.issue == QLatin1String("P") ? 2 : -1;
    // "E" with "G" raises comptes[1][0]. The test also keeps -1 from being cast to a huge index.
    if (lieu >= 0 && issue >= 0) ++b.comptes[size_t(lieu)][size_t(issue)];
  }
  return b;
}

QString soustitre(const Bilan& b) {
  const auto t = [&](int k) { return QString::number(b.comptes[0][size_t(k)] + b.comptes[1][size_t(k)]); };
  return QStringLiteral("Gagnés  ") + t(0) + QStringLiteral(",  Nuls  ") + t(1) + QStringLiteral(",  Perdus  ") + t(2);
}

QString titrejoueurs(const QStringList& legendes) {
  QStringList t;
  for (int i = 0; i < std::min<int>(4, legendes.size()); ++i) {
    const QString n = enleverblancs(legendes[i]).toUpper();
    if (!n.isEmpty()) t << formatnompropre(n);
  }
  return t.join(QStringLiteral(",  "));
}

QString messagedeuxjoueurs() {
  return QStringLiteral("Vous devez afficher les noms d'au moins 2 joueurs.") + CRLF + CRLF +
         QStringLiteral("Cliquez sur le bouton \"J\" puis faites glisser les noms voulus sur les emplacements à gauche.");
}

}  // namespace associations
