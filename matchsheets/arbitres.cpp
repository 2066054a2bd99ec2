/*
 * Searches the match sheets for referees, day by day, and returns lines ready to display together
 * with the counts behind them. recharb first loads the sheets of one team or of every team, then
 * walks the days, keeps each referee once a day and adds his heading, match and rating. bilan
 * turns the counters it leaves in Resultat into the summary text.
 */
#include "matchsheets/arbitres.h"

#include <QLocale>
#include <QStringList>
#include <optional>

#include "core/classemrec.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/lectureprivee.h"
#include "core/recherches.h"
#include "core/rencontres.h"
#include "core/textes.h"

namespace arbitres {

namespace {

namespace L = lignesrecherche;
using L::Ligne;

Ligne lignearbitre(const QString& texte, int16_t hauteur, int16_t couleur, bool gras) {
  Ligne l;
  l.texte = texte;
  l.hauteur = hauteur;
  l.couleur = couleur;
  l.gras = gras;
  return l;
}

// A team joins the list only once its sheets have been read, so recharb can use feuilles without
// testing it.
struct EquipeArbitre {
  int numero = 0;
  QString nom;  // compared form
  std::optional<QVector<EquipRec>> feuilles;
};

}  // namespace

// Only the comparison is upper-cased; the caption keeps the name as typed, without its outer
// blanks.
QString titre(const QString& nom) {
  const QString n = enleverblancs(nom);
  return n.toUpper() == tous ? QStringLiteral("Liste des arbitres") : QStringLiteral("Matchs arbitrés par ") + n;
}

QString Resultat::bilan() const {
  QString moyenne = QStringLiteral("0  ");
  if (notes > 0) {
    // "00.00  ": two digits at least before the separator.
    QString t = L::format00(double(sommenotes / float(notes)));
    // A separator at index 1 means a single digit before it: "7.50" becomes "07.50", while "12.25"
    // is left alone.
    const int separateur = t.indexOf(QLocale().decimalPoint());
    if (separateur == 1) t.prepend(QLatin1Char('0'));
    moyenne = t + QStringLiteral("  ");
  }
  return CRLF + QStringLiteral("Trouvés:") + CRLF + QString::number(occurrences) + QStringLiteral(" Occurrences") +
         CRLF + CRLF + QStringLiteral("  Moyenne des notes: ") + moyenne + CRLF;
}

Resultat recharb(const QString& nom, int equipe, const QString& nomequipe, const Options& o,
                 const std::function<void(int)>& avancement) {
  const Globales& g = G();
  Resultat r;
  // An empty name must stop here, since every referee begins with an empty text.
  if (nom.isEmpty()) return r;
  const bool liste = nom == tous;
  const QString base = enleverblancs(o.base);
  const QString courante = nomcompare(nomequipe);
  // The range is cut to the days that exist: 0 to 50 in a season of 34 days becomes 1 to 34.
  const int premier = std::max(1, o.premier), dernier = std::min<int>(o.dernier, g.nbjournees);
  if (premier > dernier) return r;
  QVector<EquipeArbitre> equipes;
  if (o.tousclubs) {
    const auto classem = lireprive<ClassemRec>(cheminCourant(QStringLiteral("CLASSEM.BRL")), 1, g.nbequipes);
    for (int t = 1; classem && t <= classem->size(); ++t) {
      // Sheets are loaded from day 1 even when the search starts later, so that day d is found at
      // index d - 1.
      auto f = L::feuilles(t, 1, dernier);
      if (f) equipes.push_back({t, nomcompare((*classem)[t - 1].nomequipe), std::move(f)});
    }
  } else if (auto f = L::feuilles(equipe, 1, dernier)) {
    equipes.push_back({equipe, courante, std::move(f)});
  }
  for (int d = premier; d <= dernier; ++d) {
    if (avancement) avancement(d);
    const QVector<JournRec> jour = L::matchsdujour(d, L::nbmatchs());
    const JournRec* matchcourant = L::matchde(jour, courante);
    const QString date = matchcourant ? textedatematch(*matchcourant, 3, 1) : QString();
    QStringList gardes;  // the referees already listed on this day
    int dujour = 0;
    for (const EquipeArbitre& e : equipes) {
      const EquipRec& f = (*e.feuilles)[d - 1];
      QString arbitre = nomcompare(f.infosmatch[0]);
      // The name is a beginning: "DUP" finds both DUPONT and DUPRE.
      const bool pris = liste ? !arbitre.isEmpty() : (!arbitre.isEmpty() && arbitre.left(nom.size()) == nom);
      if (!pris || gardes.contains(arbitre)) continue;
      const JournRec* m = L::matchde(jour, e.nom);
      const bool exterieur = m && nomcompare(m->equipeext) == e.nom;
      // A team without a match that day counts as not away, so it passes the home filter and fails
      // the away one.
      if ((o.lieu == 1 && exterieur) || (o.lieu == 2 && !exterieur)) continue;
      // Noted only after the place filter: a sheet set aside for its place must not hide the same
      // referee on the opponent's sheet. It also comes before the rating is appended to arbitre,
      // or the names would no longer compare equal.
      gardes.push_back(arbitre);
      QString match;
      if (m)
        match = nomcompare(m->equipedom) + QStringLiteral("  ") + textebuts(m->butsdom).trimmed().toString() +
                QStringLiteral(" - ") + textebuts(m->butsext).trimmed().toString() + QStringLiteral("  ") +
                nomcompare(m->equipeext);
      QString note;
      const float valeur = f.valeursmatch[0];
      // A rating of 0 means none was given and stays out of the average.
      if (valeur > 0) {
        r.sommenotes += valeur;
        ++r.notes;
        note = QStringLiteral("   (") + L::nombregeneral(double(valeur)) + QLatin1Char('/') + base + QLatin1Char(')');
        arbitre += note;
      }
      if (!liste && match.isEmpty() && note.isEmpty()) continue;
      ++r.occurrences;
      // The heading is written with the first line kept, so a day without a result leaves no
      // trace.
      if (++dujour == 1) {
        Ligne entete = lignearbitre(L::titrejournee(d, jour), 450, L::bleuclair, true);
        entete.alignement = 2;
        entete.fond = true;
        entete.regledessus = true;
        entete.regledessous = true;
        r.lignes.push_back(entete);
        if (!o.tousclubs && !date.isEmpty()) r.lignes.push_back(lignearbitre(date, 300, L::noir, false));
        r.lignes.push_back(lignearbitre(QString(), 150, L::noir, true));
      }
      if (liste) {
        r.lignes.push_back(lignearbitre(formatnompropre(arbitre), 300, L::rougeclair, true));
        r.lignes.push_back(lignearbitre(formatnompropre(match) + note, 300, L::noir, false));
      } else {
        r.lignes.push_back(lignearbitre(formatnompropre(match) + note, 300, L::noir, true));
      }
      if (o.tousclubs && e.nom == courante && !date.isEmpty()) r.lignes.push_back(lignearbitre(date, 300, L::noir, false));
      r.lignes.push_back(lignearbitre(QString(), 150, L::noir, true));
    }
  }
  return r;
}

}  // namespace arbitres
