/*
 * Turns the day sheets of one team into rows for each theme, and turns counts into the French
 * captions and legends shown beside them. The row builders walk a range of days for one or more
 * players, and find a name in a sheet by prefix, by whole name or by the stricter rule of theme 2,
 * depending on the theme. Day results reach them through callbacks and are reduced to the six
 * slots of Issue. No state is kept between calls, but some functions feed others: the letters made
 * by presence are what detailpresence and resumepresence read, and legend reads numbers back out
 * of cell texts through valeur.
 */
#include "teamstats/themesequipe.h"

#include <QLocale>
#include <algorithm>

#include "core/dates.h"
#include "core/rencontres.h"
#include "core/textes.h"

namespace themesequipe {

using equipelue::commencepar;
using equipelue::memejoueur;

namespace {

// The first of the names that matches by the prefix rule, or -1.
template <std::size_t N>
int premierprefixe(const std::array<QString, N>& noms, const QString& cle) {
  // The position matters as much as the match: callers use it to index the arrays that run
  // parallel to the names, such as ratings, shirt numbers and minutes. When two lines match, the
  // first one wins.
  for (std::size_t i = 0; i < N; ++i)
    if (commencepar(noms[i], cle)) return int(i);
  return -1;
}

// Theme 2's own rule: the sheet's name (trimmed, upper-cased) begins with the
// player's text, so that a trailing "(CAP.)" does not matter.
bool debutepar(const QString& nom, const QString& p) {
  // The empty test is needed because every text starts with the empty one, so an empty key would
  // match each line of the sheet. Only the sheet's name is normalised here; p must already be in
  // upper case.
  return !p.isEmpty() && nomcompare(nom).startsWith(p);
}

QString entier(int n) { return QString::number(n); }

// The default locale picks the separator, so 6.5 becomes "6,50" under a French one. valeur reads
// back either form.
QString deuxdecimales(double x) { return QLocale().toString(x, 'f', 2); }

// Folds venue and outcome into one index of Issue: "G" with "D" gives VD (0), "G" with any other
// venue gives VE (1). An outcome other than G, P or N gives -1, which callers must test before
// indexing.
int slot(const ResultatEquipe& r) {
  const bool dom = r.reslieu == QLatin1String("D");
  if (r.resissue == QLatin1String("G")) return dom ? VD : VE;
  if (r.resissue == QLatin1String("P")) return dom ? DD : DE;
  if (r.resissue == QLatin1String("N")) return dom ? ND : NE;
  return -1;
}

}  // namespace

// The name is captured by value, so the returned function stays valid after the caller's string is
// gone. Nothing is cached: each call reads the day's result again.
Resultats resultatsprives(const QString& equipe) {
  return [equipe](int jour) { return resultatequipe(equipe, jour); };
}

double valeur(const QString& texte) {
  QString t = enleverblancs(texte);
  t.replace(QLatin1Char(','), QLatin1Char('.'));
  bool ok = false;
  const double v = t.toDouble(&ok);
  return ok ? v : 0;
}

// --- Theme 0

QVector<LigneGenerale> divstats2(const equipelue::Equipe& e, const Plage& p, bool exclureentres, bool inclurerien) {
  QVector<LigneGenerale> t;
  for (const equipelue::Joueur& j : e.joueurs()) {
    LigneGenerale l;
    l.cle = j.cle;
    double somme = 0;
    int notees = 0;
    for (int d = p.premier; d <= p.dernier; ++d) {
      // The counters are asked for one day at a time and added up, because the rating, the bench
      // and the yellow card of the same day are read from its sheet in the same pass.
      const CompteursJoueur c = equipelue::statsjoueur(e, d, d, j.cle, exclureentres, p.tousjours);
      const EquipRec& f = e.feuille(d);
      double note = 0;
      // A starter is rated from his starter line alone: even when that rating is 0, the entries
      // are not searched.
      const int tit = premierprefixe(f.titulaires, j.cle);
      if (tit >= 0) {
        note = f.notestitulaires[size_t(tit)];
      } else if (!exclureentres) {
        const int k = premierprefixe(f.entrants, j.cle);
        if (k >= 0) note = f.notesentrants[size_t(k)];
      }
      // A rating of 0 means unrated and stays out of both the sum and the divisor. Ratings of 6, 0
      // and 7 average 13 / 2 = 6.5.
      if (note > 0) {
        ++notees;
        somme += note;
      }
      // The bench and the yellow card each add at most one per day, however many lines carry the
      // name.
      if (premierprefixe(f.remplacants, j.cle) >= 0) ++l.bancs;
      if (premierprefixe(f.avertis, j.cle) >= 0) ++l.jaunes;
      l.minutes += c.minutesjouees;
      l.titulaires += c.nbtitulaire;
      l.entrees += c.nbentre;
      l.sorties += c.nbsorti;
      l.rouges += c.nbsortiecarton;
      l.blessures += c.nbsortieblessure;
    }
    // Minutes alone decide: a player with bench days or cards but no minute is dropped too.
    if (!inclurerien && l.minutes == 0) continue;
    l.joues = l.titulaires + l.bancs;
    l.notes = notees > 0 ? somme / notees : 0;
    t.push_back(l);
  }
  // The stable sort is what keeps players with equal minutes in the order of e.joueurs();
  // std::sort could shuffle them.
  std::stable_sort(t.begin(), t.end(), [](const LigneGenerale& a, const LigneGenerale& b) { return a.minutes > b.minutes; });
  return t;
}

// With 38 days, 30 played and 2 missed by the team, the first line says 38 and 30, and the second
// says 28 matches played and 2 "non joués". The missed days must not exceed derjournee, or the
// number of matches turns negative.
QString textechampionnat(int nbjournees, int derjournee, int nbjoursnonjoues, const QString& nomequipe) {
  QString t = QStringLiteral("Ce championnat comporte ") + entier(nbjournees) + QStringLiteral(" journées.  ") +
              entier(derjournee) + QStringLiteral(" journées ont été jouées");
  if (nbjournees == derjournee) t += QStringLiteral(" (Championnat terminé)");
  if (nbjoursnonjoues > 0)
    t += CRLF + QStringLiteral(" et ") + formatnompropre(nomequipe) + QStringLiteral(" a joué ") +
         entier(derjournee - nbjoursnonjoues) + QStringLiteral(" matchs  (") + entier(nbjoursnonjoues) +
         QStringLiteral(" non ") + (nbjoursnonjoues > 1 ? QStringLiteral("joués") : QStringLiteral("joué")) +
         QStringLiteral(")     Cliquez ici pour le détail.");
  return t;
}

// --- Theme 1

int issuejour(const std::vector<JournRec>& matchs, const QString& equipe) {
  const QString nom = nomcompare(equipe);
  for (const JournRec& m : matchs) {
    // The first match naming the team settles the day, and the home side is tested first.
    const bool dom = nomcompare(m.equipedom) == nom;
    if (!dom && nomcompare(m.equipeext) != nom) continue;
    // An empty goal text must be caught before the comparison of numbers, so that a match without
    // a score is not taken for a result. It ends the search: later matches of the day are not
    // looked at.
    if (enleverblancs(nettoyerchaine(m.butsdom)).isEmpty() || enleverblancs(nettoyerchaine(m.butsext)).isEmpty())
      return -1;
    const int a = valeurbuts(m.butsdom), b = valeurbuts(m.butsext);
    if (a == b) return dom ? ND : NE;
    // The goals are compared from the home side's view, then turned round for a visiting team. At
    // 1-3 with the team away, a < b and dom is false, which gives VE.
    if (a > b) return dom ? VD : DE;
    return dom ? DD : VE;
  }
  return -1;
}

Ossature rechvict(const equipelue::Equipe& e, const Plage& p, bool exclureentres,
                  const std::function<int(int)>& issues, const ClassemRec& equipe) {
  Ossature o;
  QVector<int> jours;
  // Results are fetched once per day, before the loop over players, so issues is not called again
  // for each of them. The vector is indexed from the start of the range: in a range of 5 to 8, day
  // 7 is at index 2.
  for (int d = p.premier; d <= p.dernier; ++d) jours.push_back(issues(d));
  for (const equipelue::Joueur& j : e.joueurs()) {
    LigneOssature l;
    l.cle = j.cle;
    for (int d = p.premier; d <= p.dernier; ++d) {
      const int issue = jours[d - p.premier];
      if (issue < 0) continue;
      const EquipRec& f = e.feuille(d);
      // The whole name must match here, not a prefix. The lambda is generic so that it accepts
      // name arrays of whatever size.
      const auto joue = [&](const auto& noms) {
        return std::any_of(noms.begin(), noms.end(), [&](const QString& n) { return memejoueur(n, j.cle); });
      };
      // The two lists are joined by "or", so a day adds one at most even if the player stands in
      // both.
      if (joue(f.titulaires) || (!exclureentres && joue(f.entrants))) ++l.n[size_t(issue)];
    }
    // joues() sums the slots, so a player who appeared only on days without a result also lands in
    // sansmatch.
    if (l.joues() == 0)
      o.sansmatch.push_back(formatnompropre(j.cle));
    else
      o.joueurs.push_back(l);
  }
  std::sort(o.sansmatch.begin(), o.sansmatch.end());
  std::stable_sort(o.joueurs.begin(), o.joueurs.end(),
                   [](const LigneOssature& a, const LigneOssature& b) { return a.victoires() > b.victoires(); });
  // The order must follow Issue: VD, VE, ND, NE, DD, DE. These figures come from the record passed
  // in and are not recomputed from the days above.
  o.equipe = {equipe.gagnesdom, equipe.gagnesext, equipe.nulsdom, equipe.nulsext, equipe.perdusdom, equipe.perdusext};
  return o;
}

QString part(int valeur, int base) {
  // A share of nothing is no number: the cell stays empty.
  if (base == 0) return QString();
  // 100.0 forces a floating division: 3 out of 8 gives 37.50, where integers would drop the
  // fraction.
  return deuxdecimales(valeur * 100.0 / base);
}

// --- Theme 3

QVector<LigneTotal> total(const equipelue::Equipe& e, const Plage& p, const QString& cle, const Resultats& res) {
  QVector<LigneTotal> t;
  for (int d = p.premier; d <= p.dernier; ++d) {
    // A day passed over leaves no row, so a row's position does not give its day; jour carries it.
    if (e.ignoree(d, p.tousjours)) continue;
    const EquipRec& f = e.feuille(d);
    const ResultatEquipe r = res(d);
    const CompteursJoueur c = equipelue::statsjoueur(e, d, d, cle, false, p.tousjours);
    LigneTotal l;
    l.jour = d;
    QString datejour = r.resdate;
    l.date = datecourte(0, datejour);
    if (r.match) {
      const QString propre = enleverblancs(nettoyerchaine(r.match->datematch));
      QString longue = r.match->datetexte;
      // The match counts as moved when its own date is filled in and differs from the short form
      // of datetexte. The row then shows the match's date in place of the result's, and its status
      // or "X" as the mark.
      if (!propre.isEmpty() && propre != datecourte(0, longue)) {
        const QString statut = enleverblancs(nettoyerchaine(r.match->statut));
        l.marque = statut.isEmpty() ? QStringLiteral("X") : statut;
        l.date = propre;
      }
    }
    l.lieu = r.reslieu;
    l.issue = r.resissue;
    l.score = r.resscore;
    l.duree = f.compteursmatch[0];
    l.minutes = c.minutesjouees;
    l.blessures = c.nbsortieblessure;
    l.rouge = c.nbsortiecarton;
    int numero = 0;
    const int tit = premierprefixe(f.titulaires, cle);
    if (tit >= 0) {
      if (f.notestitulaires[size_t(tit)] > 0) l.note = f.notestitulaires[size_t(tit)];
      // A number below 1 is not taken over, so 0 in the row means that no number was found.
      if (f.dossardstitulaires[size_t(tit)] >= 1) numero = f.dossardstitulaires[size_t(tit)];
      l.capitaine = estcapitaine(f.titulaires[size_t(tit)]);
    }
    int entrees = 0, minuteentree = 0, sorties = 0, minutesortie = 0;
    // Line k of entrants, sortants and minutessortie describes one substitution, so the same
    // minute serves the player coming in and the one going out.
    for (size_t k = 0; k < f.entrants.size(); ++k) {
      if (commencepar(f.entrants[k], cle)) {
        ++entrees;
        minuteentree = f.minutessortie[k];
        // A positive entry rating replaces the starter's, and with several entries the last rated
        // one stays.
        if (f.notesentrants[k] > 0) l.note = f.notesentrants[k];
      }
      if (commencepar(f.sortants[k], cle)) {
        ++sorties;
        minutesortie = f.minutessortie[k];
      }
    }
    // A single entry shows its minute and several show their count: one entry at minute 65 gives
    // 65, two give 2, none gives 0. Exits follow the same rule.
    l.entree = entrees == 1 ? minuteentree : entrees;
    l.sortie = sorties == 1 ? minutesortie : sorties;
    const int rem = premierprefixe(f.remplacants, cle);
    if (rem >= 0) {
      l.remplacant = 1;
      // Read after the starter's line, so a bench number of 1 or more takes precedence when the
      // player is in both lists.
      if (f.dossardsremplacants[size_t(rem)] >= 1) numero = f.dossardsremplacants[size_t(rem)];
    }
    l.dossard = numero;
    if (premierprefixe(f.avertis, cle) >= 0) l.jaune = 1;
    if (e.avecbuts) {
      const ButRec& b = e.but(d);
      for (int k = 0; k < ButRec::nblignes; ++k) {
        // Scorers and passers are matched by equality, not by prefix, so cle must be in the form
        // nomcompare returns. Goals and passes are tested separately on each line.
        if (nomcompare(b.buteurs[size_t(k)]) == cle) ++l.buts;
        if (nomcompare(b.passeurs[size_t(k)]) == cle) ++l.passes;
      }
    }
    t.push_back(l);
  }
  return t;
}

// legend appends these texts to its counts and legendegrille shows them on hover, so a change of
// wording shows in both.
QString descriptiontotal(int colonne) {
  switch (colonne) {
    case 4: return QStringLiteral("Lieu de la rencontre : E = Extérieur, D = Domicile ");
    case 5: return QStringLiteral("\"Résultat : G = Gagné, N = Nul, P = Perdu \"");
    case 6: return QStringLiteral("Score du match ");
    case 7: return QStringLiteral("Durée des matchs");
    case 8: return QStringLiteral("N° du Dossard ");
    case 9: return QStringLiteral("Matchs joués");
    case 10: return QStringLiteral("Remplacements");
    case 11: return QStringLiteral("Entrées");
    case 12: return QStringLiteral("Sorties");
    case 13: return QStringLiteral("Blessures");
    case 14: return QStringLiteral("Notes obtenues");
    case 15: return QStringLiteral("Cartons jaunes");
    case 16: return QStringLiteral("Cartons rouges");
    case 17: return QStringLiteral("Capitanats");
    case 18: return QStringLiteral("Buts marqués");
    case 19: return QStringLiteral("Passes décisives");
    default: return QString();
  }
}

QString legend(int colonne, const QVector<QStringList>& lignes) {
  if (colonne < 9 || colonne > 19) return consignetotal;
  int n = 0;
  double t = 0;
  int blessures = 0, rouges = 0;
  // Columns count from 1 and the list from 0. A row too short for the column gives an empty text,
  // which counts for nothing.
  const auto cellule = [](const QStringList& l, int c) { return c - 1 < l.size() ? enleverblancs(l[c - 1]) : QString(); };
  for (const QStringList& l : lignes) {
    const QString x = cellule(l, colonne);
    // An "X" counts as an occurrence but adds nothing to the sum, so n and t can move apart.
    if (x == QLatin1String("X")) {
      ++n;
    } else if (valeur(x) > 0) {
      ++n;
      t += valeur(x);
    }
    // Injuries and red cards are counted over all rows whichever column is asked for, but only the
    // exits column, 12, prints them.
    if (valeur(cellule(l, 13)) > 0) ++blessures;
    if (valeur(cellule(l, 16)) > 0) ++rouges;
  }
  // A whole sum is written without decimals or separators: 1530 stays "1530", while 13.5 goes
  // through the locale.
  const QString ttexte = t == std::floor(t) ? QString::number(qint64(t)) : QLocale().toString(t);
  QString s;
  if (colonne == 9) {
    s = ttexte + QStringLiteral(" mn pour ") + entier(n) + QStringLiteral(" matchs joués");
    // The average is rounded and padded to two digits: 270 minutes over 4 matches is 67.5, shown
    // as 68, and 7 is shown as "07". Without a match it is left out, which avoids dividing by
    // zero.
    if (n > 0)
      s += QStringLiteral(" soit une moyenne de ") + QString::number(qRound(t / n)).rightJustified(2, QLatin1Char('0')) +
           QStringLiteral(" mn par match");
  } else if (colonne == 18 || colonne == 19) {
    // Goals and passes report the sum, since one match may hold several; the remaining columns,
    // handled last, report the number of matches concerned.
    s = ttexte + QStringLiteral("  ") + descriptiontotal(colonne);
  } else if (colonne == 14) {
    // With no rating the text stays empty. Ratings of 6,50 and 7 give a total of 13.50 over 2,
    // hence 6.75.
    if (n > 0)
      s = QStringLiteral("Le total des notes obtenues (") + deuxdecimales(t) +
          QStringLiteral(") divisé par le nombre de notation (") + entier(n) + QStringLiteral(")  donne une moyenne de ") +
          deuxdecimales(t / n) + QStringLiteral(" par match.");
  } else {
    s = entier(n) + QStringLiteral("  ") + descriptiontotal(colonne);
  }
  if (colonne == 12)
    s += QStringLiteral("  Dont : ") + entier(blessures) + QStringLiteral(" sur blessure ") + entier(rouges) +
         QStringLiteral(" pour carton rouge");
  return s;
}

// --- Theme 2

std::map<int, Dossard> pardossard(const equipelue::Equipe& e, const Plage& p, const QString& cle,
                                  bool exclureentres, const Resultats& res) {
  std::map<int, Dossard> t;
  if (cle.isEmpty()) return t;
  for (int d = p.premier; d <= p.dernier; ++d) {
    if (e.ignoree(d, p.tousjours)) continue;
    const EquipRec& f = e.feuille(d);
    // Optional rather than 0, because 0 is itself a number that gets counted; only the missing
    // value means that the player wore none that day.
    std::optional<int> numero;
    for (size_t i = 0; i < f.titulaires.size() && !numero; ++i)
      if (debutepar(f.titulaires[i], cle)) numero = f.dossardstitulaires[i];
    // A bench number counts only if the player came on, so an unused substitute gives no number
    // for the day. The entry lines carry no shirt number, hence the search in remplacants.
    if (!numero && !exclureentres) {
      const bool entre =
          std::any_of(f.entrants.begin(), f.entrants.end(), [&](const QString& n) { return debutepar(n, cle); });
      for (size_t i = 0; entre && i < f.remplacants.size() && !numero; ++i)
        if (debutepar(f.remplacants[i], cle)) numero = f.dossardsremplacants[i];
    }
    if (!numero) continue;
    const ResultatEquipe r = res(d);
    const int s = slot(r);
    if (s < 0 && !e.avecbuts) continue;  // nothing to count: no entry made for the number
    // Indexing the map creates a zeroed entry on first use. With goals available this can happen
    // on a day without a result slot.
    Dossard& n = t[*numero];
    if (s >= 0) ++n.n[size_t(s)];
    if (e.avecbuts) {
      const ButRec& b = e.but(d);
      for (int k = 0; k < ButRec::nblignes; ++k) {
        if (nomcompare(b.buteurs[size_t(k)]) == cle) ++(r.reslieu == QLatin1String("D") ? n.butsdom : n.butsext);
        if (nomcompare(b.passeurs[size_t(k)]) == cle) ++n.passes;
      }
    }
  }
  // Drops the entries that gathered goals or passes but no result. erase returns the next
  // iterator, which keeps the loop valid after a removal.
  for (auto it = t.begin(); it != t.end();) it = it->second.joues() == 0 ? t.erase(it) : std::next(it);
  return t;
}

// --- Theme 4

Presence presence(const equipelue::Equipe& e, const Plage& p) {
  Presence r;
  // A 0 is stored instead of skipping the day, so that jours keeps one element per column of
  // lettres.
  for (int d = p.premier; d <= p.dernier; ++d) r.jours.push_back(e.ignoree(d, p.tousjours) ? 0 : d);
  for (const equipelue::Joueur& j : e.joueurs()) {
    r.cles.push_back(j.cle);
    QStringList ligne;
    for (int d = p.premier; d <= p.dernier; ++d) {
      if (e.ignoree(d, p.tousjours)) {
        ligne.push_back(QString());
        continue;
      }
      const EquipRec& f = e.feuille(d);
      QString lettre;
      // The order of these tests sets the priority, as each later match overwrites the letter: a
      // starter who goes off ends as "S", a substitute who comes on as "E", and a player who did
      // both as "E".
      if (premierprefixe(f.titulaires, j.cle) >= 0) lettre = QStringLiteral("T");
      if (premierprefixe(f.remplacants, j.cle) >= 0) lettre = QStringLiteral("R");
      const auto averti = [&](const char* quoi) {
        r.avertissements.push_back(j.libelle() + QString::fromUtf8(quoi) + texteordinal(d, 0, QStringLiteral("journée")));
      };
      if (premierprefixe(f.sortants, j.cle) >= 0) {
        // An empty letter at this point means neither starter nor substitute, so it must be tested
        // before it is overwritten. An unlisted player who both left and entered is warned about
        // once, since "S" is already set when the entry is tested.
        if (lettre.isEmpty()) averti(" sorti à la ");
        lettre = QStringLiteral("S");
      }
      if (premierprefixe(f.entrants, j.cle) >= 0) {
        if (lettre.isEmpty()) averti(" entré à la ");
        lettre = QStringLiteral("E");
      }
      ligne.push_back(lettre.isEmpty() ? QStringLiteral("x") : lettre);
    }
    r.lettres.push_back(ligne);
  }
  return r;
}

// The letter picks the list to search, with the same prefix rule that presence used to choose it.
// If the name is not found there, or the letter has no detail, as with "R", the text is empty.
QString detailpresence(const EquipRec& f, const QString& lettre, const QString& cle,
                       const std::optional<AbsentsRec>& absences) {
  if (lettre == QLatin1String("T")) {
    const int i = premierprefixe(f.titulaires, cle);
    return i < 0 ? QString() : QStringLiteral("Porteur du dossard n° ") + entier(f.dossardstitulaires[size_t(i)]);
  }
  if (lettre == QLatin1String("S")) {
    const int i = premierprefixe(f.sortants, cle);
    if (i < 0) return QString();
    QString t = QStringLiteral("Sorti à la ") + entier(f.minutessortie[size_t(i)]) + QStringLiteral("ème minute");
    const QString motif = enleverblancs(f.codessortie[size_t(i)]);
    if (motif == QLatin1String("B")) t += QStringLiteral(" sur blessure");
    if (motif == QLatin1String("C")) t += QStringLiteral(" pour carton rouge");
    return t;
  }
  if (lettre == QLatin1String("E")) {
    const int i = premierprefixe(f.entrants, cle);
    if (i < 0) return QString();
    // The entry minute is read from minutessortie, because both players of a substitution share
    // one line.
    QString t = QStringLiteral("Entré à la ") + entier(f.minutessortie[size_t(i)]) + QStringLiteral("ème minute");
    const int s = premierprefixe(f.remplacants, cle);
    if (s >= 0 && f.dossardsremplacants[size_t(s)] >= 1)
      t += QStringLiteral(", porteur du dossard n° ") + entier(f.dossardsremplacants[size_t(s)]);
    return t;
  }
  if (lettre == QLatin1String("x")) {
    if (absences) {
      for (size_t k = 0; k < absences->absents.size(); ++k) {
        // The first blank name ends the list: later lines are not read. With no matching name, or
        // no absences for the day, the reason is given as "Inconnue".
        if (enleverblancs(nettoyerchaine(absences->absents[k])).isEmpty()) break;
        if (commencepar(absences->absents[k], cle))
          return QStringLiteral("Motif de l'absence : ") + enleverblancs(nettoyerchaine(absences->motifs[k]));
      }
    }
    return QStringLiteral("Motif de l'absence : Inconnue");
  }
  return QString();
}

// Present means T, S or E; R is reported apart, in neither total. T, T, S, E, R, x gives 4
// present, 1 absent and 1 unused substitute. Any other text counts as absent, so a new letter in
// presence needs a branch here.
std::array<QString, 2> resumepresence(const QString& cle, const QStringList& lettres) {
  int t = 0, s = 0, e = 0, r = 0, a = 0;
  for (const QString& l : lettres) {
    if (l == QLatin1String("T")) ++t;
    else if (l == QLatin1String("S")) ++s;
    else if (l == QLatin1String("E")) ++e;
    else if (l == QLatin1String("R")) ++r;
    else ++a;
  }
  return {formatnompropre(cle) + QStringLiteral(" a été ") + entier(t + s + e) + QStringLiteral(" fois présent et ") +
              entier(a) + QStringLiteral(" fois absent."),
          QStringLiteral("Il a joué ") + entier(t) + QStringLiteral(" fois la totalité des matchs, il est sorti ") +
              entier(s) + QStringLiteral(" fois,") + CRLF + QStringLiteral("est entré ") + entier(e) +
              QStringLiteral(" fois et il a été ") + entier(r) + QStringLiteral(" fois remplaçant non entré.")};
}

QString messageavertissement(const QStringList& avertissements) {
  QString liste;
  for (const QString& l : avertissements) liste += l + CRLF;
  return QStringLiteral("Attention, un ou plusieurs joueurs (") + entier(int(avertissements.size())) +
         QStringLiteral(") sont marqués \"Entrés\" ou \"Sortis\" alors qu'ils ne sont inscrits ni dans la liste des "
                        "titulaires, ni dans la liste des remplaçants des journées concernées.") +
         CRLF + CRLF + QStringLiteral("Ils ont néanmoins été inscrits comme \"Entrés\" ou \"Sortis\".") + CRLF + CRLF +
         liste;
}

// --- Theme 5

Temps tpj2(const equipelue::Equipe& e, const Plage& p, bool inclurevides) {
  Temps t;
  for (const equipelue::Joueur& j : e.joueurs()) {
    // One call covers the whole range, as only totals are needed. The false keeps players who came
    // on in the count.
    const CompteursJoueur c = equipelue::statsjoueur(e, p.premier, p.dernier, j.cle, false, p.tousjours);
    // Set before the filter, so the total is filled even when every player is left out.
    t.total = c.minutespossibles;
    if (!inclurevides && c.minutesjouees == 0) continue;
    // Filled by position: the order must follow the fields of LigneTemps, and swapping two of the
    // integers would still compile.
    t.joueurs.push_back({j.cle, c.minutesjouees, c.nbentre, c.nbsorti, c.nbsortieblessure, c.nbsortiecarton});
  }
  std::stable_sort(t.joueurs.begin(), t.joueurs.end(),
                   [](const LigneTemps& a, const LigneTemps& b) { return a.minutes > b.minutes; });
  return t;
}

QString tpj3(const equipelue::Equipe& e, int colonne, const QString& cle, int nbjournees) {
  // Column 6 selects injuries; any other value selects red cards.
  const QString motif = colonne == 6 ? QStringLiteral("B") : QStringLiteral("C");
  QString texte;
  for (int b = 1; b <= nbjournees; ++b) {
    const EquipRec& f = e.feuille(b);
    for (size_t c = 0; c < f.sortants.size(); ++c) {
      // The whole name must be equal, so cle has to be in the form nomcompare returns, and the
      // exit code must be the one asked for.
      if (nomcompare(f.sortants[c]) != cle || enleverblancs(f.codessortie[c]) != motif) continue;
      QString ligne = QStringLiteral("  ") + texteordinal(b, 0, QStringLiteral("journée"));
      // A minute of 0 is treated as not entered and left out of the line.
      if (f.minutessortie[c] > 0)
        ligne += QStringLiteral("  à la ") + texteordinal(f.minutessortie[c], 0, QStringLiteral("Mn"));
      const QString raison = enleverblancs(nettoyerchaine(f.motifssortie[c]));
      if (!raison.isEmpty()) ligne += QStringLiteral(" (") + raison + QStringLiteral(")");
      texte += ligne + CRLF;
      // Stops at the first matching exit, which keeps the text to one line per day.
      break;
    }
  }
  return texte;
}

// --- Legends

QString legendegrille(int grille, int colonne, const QString& w, const QString& n, const QString& d,
                      const QString& m) {
  switch (grille) {
    case 0: {
      static const char* const t[] = {"Temps total en minutes passé sur le terrain ", "Nombre total de matchs joués ",
                                      "Nombre de matchs joués en qualité de titulaire ", "Nombre de bancs de touche ",
                                      "Entrées ", "Sorties (y compris pour cartons rouges)", "Cartons jaunes ",
                                      "Cartons Rouges ", "Blessures ", "Moyenne des notes obtenues "};
      // The table starts at column 2, hence the offset. The bounds match its ten texts and must
      // move with them.
      return colonne >= 2 && colonne <= 11 ? QString::fromUtf8(t[colonne - 2]) : QString();
    }
    case 1:
      switch (colonne) {
        case 2: return QStringLiteral("Victoires à domicile ");
        case 3: return QStringLiteral("Victoires à l'extérieur ");
        case 4: return QStringLiteral("Total des victoires ");
        case 5: return QStringLiteral("% par rapport au total des victoires de l'équipe  (") + w + QStringLiteral(")");
        case 6: return QStringLiteral("Nuls à domicile ");
        case 7: return QStringLiteral("Nuls à l'extérieur ");
        case 8: return QStringLiteral("Total des matchs nuls ");
        case 9: return QStringLiteral("% par rapport au total des matchs nuls de l'équipe (") + n + QStringLiteral(")");
        case 10: return QStringLiteral("Défaites à domicile ");
        case 11: return QStringLiteral("Défaites à l'extérieur ");
        case 12: return QStringLiteral("Total des Défaites ");
        case 13: return QStringLiteral("% par rapport au total des Défaites de l'équipe (") + d + QStringLiteral(")");
        case 14: return QStringLiteral("Nombre de matchs joués ");
        default: return QString();
      }
    case 2: {
      static const char* const t[] = {"Numéros des dossards ", "Nombre de matchs joués avec ce dossard  ",
                                      "Victoires à domicile ", "Victoires à l'extérieur ", "Total des victoires ",
                                      "Nuls à domicile ", "Nuls à l'extérieur ", "Total des matchs nuls ",
                                      "Défaites à domicile ", "Défaites à l'extérieur ", "Total des défaites ",
                                      "Buts marqués à domicile ", "Buts marqués à l'extérieur ",
                                      "Total des buts marqués ", "Passes décisives "};
      // Here the table starts at column 1 and holds fifteen texts, so the offset and the bounds
      // differ from grid 0.
      return colonne >= 1 && colonne <= 15 ? QString::fromUtf8(t[colonne - 1]) : QString();
    }
    case 3:
      if (colonne == 2)
        return QStringLiteral("X = Matchs remis ou avancé, Clic DROIT sur \"X\" = Date de la journée");
      // Columns 9, 11 and 12 need their own wording because the cells hold minutes, while
      // descriptiontotal names what legend counts. They must be tested before falling back on it.
      if (colonne == 9) return QStringLiteral("Temps total passé sur le terrain ");
      if (colonne == 11) return QStringLiteral("Minutes des Entrées ");
      if (colonne == 12) return QStringLiteral("Minutes des Sorties ");
      return colonne >= 4 ? descriptiontotal(colonne) : QString();
    case 5:
      switch (colonne) {
        case 3: return QStringLiteral("% par rapport au temps total de jeu de l'équipe  (") + m + QStringLiteral(" Mn)");
        case 4: return QStringLiteral("Sorties");
        case 5: return QStringLiteral("Entrées");
        case 6: return QStringLiteral("Sorties sur Blessure  (Clic Droit = Stats)");
        case 7: return QStringLiteral("Sorties sur Carton rouge  (Clic Droit = Stats)");
        default: return QString();
      }
    // Grid 4 has no case above, so it gets an empty legend like any unknown grid.
    default: return QString();
  }
}

}  // namespace themesequipe
