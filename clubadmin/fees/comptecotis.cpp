/*
 * Turns a player's stored fee record into grid lines and back, and works out what has been paid
 * and what is still owed, for one player or a whole list. lignesde gives the lines, suivi carries
 * balances down through them and totals them, and reporter puts the lines back in the record.
 * generale goes through that same carry-over, while parobjet and detaillee take the amounts due as
 * stored. The list builders leave the records they receive unchanged, and no state is kept between
 * calls.
 */
#include "clubadmin/fees/comptecotis.h"

#include <QLocale>
#include <algorithm>

#include "clubadmin/fees/fichiercotis.h"

namespace comptecotis {

namespace {

bool totalitecotis(const QString& objet) { return cleobjet(objet) == QStringLiteral("TOTALITÉ"); }

// Adding in double keeps the rounding of the float amounts from building up over the lines.
double sommecotis(const std::array<float, nblignes>& v) {
  double s = 0;
  for (float x : v) s += double(x);
  return s;
}

// By player, object, then date; with pardate false the lines of one object keep
// their entry order, the order the balance is carried in, whatever their dates.
void triercotis(QVector<LigneDetail>& lignes, bool pardate) {
  // The sort has to be stable: with std::sort, lines that compare equal could change places and
  // detaillee would take another line's remainder as the final one.
  std::stable_sort(lignes.begin(), lignes.end(), [pardate](const LigneDetail& a, const LigneDetail& b) {
    if (const int c = a.nom.compare(b.nom, Qt::CaseInsensitive)) return c < 0;
    if (const int c = cleobjet(a.objet).compare(cleobjet(b.objet))) return c < 0;
    return pardate && a.date < b.date;
  });
}

}  // namespace

QString cleobjet(const QString& objet) { return objet.trimmed().toUpper(); }

Suivi suivi(Lignes& lignes) {
  Suivi s;
  // No amount due gives nullopt rather than 0, so such a line carries nothing on and adds nothing
  // to the remainders.
  auto reste = [&](int i) -> std::optional<double> {
    if (lignes[size_t(i)].du == 0) return std::nullopt;
    return lignes[size_t(i)].du - lignes[size_t(i)].verse;
  };
  // Goes from top to bottom because the amount due of line i may just have been set by an earlier
  // line. For one object, 100 due and 30 paid puts 70 on its next line; 50 paid there puts 20 on
  // the third.
  for (int i = 0; i < nblignes; ++i) {
    const QString cle = cleobjet(lignes[size_t(i)].objet);
    if (cle.isEmpty()) continue;
    const std::optional<double> r = reste(i);
    for (int j = i + 1; j < nblignes; ++j) {
      if (cleobjet(lignes[size_t(j)].objet) != cle) continue;
      // A settled or overpaid line leaves the next amount due as it was entered.
      if (r && *r > 0) lignes[size_t(j)].du = *r;
      break;
    }
  }
  for (int i = 0; i < nblignes; ++i) {
    const Ligne& l = lignes[size_t(i)];
    s.reste[size_t(i)] = reste(i);
    const QString cle = cleobjet(l.objet);
    bool avant = false, apres = false;
    for (int j = 0; j < i; ++j) avant = avant || cleobjet(lignes[size_t(j)].objet) == cle;
    for (int j = i + 1; j < nblignes; ++j) apres = apres || cleobjet(lignes[size_t(j)].objet) == cle;
    s.derniere[size_t(i)] = !apres;
    s.premiere[size_t(i)] = !avant && l.du != 0;
    // Later lines of the object repeat what was left of the first amount, so adding them would
    // count it twice: dues of 100, 70 and 20 count as 100.
    if (s.premiere[size_t(i)]) s.totaldu += l.du;
    s.totalverse += l.verse;
    s.totallicence += l.versement;
    // Earlier remainders are already contained in the last line's, so the object counts once.
    if (s.derniere[size_t(i)] && s.reste[size_t(i)]) s.totalreste += *s.reste[size_t(i)];
  }
  return s;
}

QString textemontant(float montant) {
  QLocale loc;
  loc.setNumberOptions(QLocale::OmitGroupSeparator);
  return loc.toString(double(montant), 'g', 10);
}

Licence licence(double cotisation, double avoir, double totalverse) {
  // A fee of 150 with a deduction of 20 and 100 paid gives 130 due and 30 remaining.
  const double due = cotisation - avoir;
  return {due, due - totalverse};
}

Lignes lignesde(const CotisationsRec& c) {
  Lignes l;
  for (int i = 0; i < nblignes; ++i) {
    const size_t k = size_t(i);
    // The values follow the field order of Ligne; two amounts swapped here would still compile.
    l[k] = {fichiercotis::textedate(c.dateslicence[k]), double(c.versementslicence[k]), c.objets[k].trimmed(),
            fichiercotis::textedate(c.datesversements[k]), double(c.sommesdues[k]), double(c.sommesversees[k])};
  }
  return l;
}

void reporter(const Lignes& lignes, CotisationsRec& c) {
  for (int i = 0; i < nblignes; ++i) {
    const size_t k = size_t(i);
    const Ligne& l = lignes[k];
    c.dateslicence[k] = fichiercotis::valeurdate(l.datelicence);
    c.versementslicence[k] = float(l.versement);
    // Trimmed before the cut, so that leading blanks do not use up the 50 characters kept.
    c.objets[k] = l.objet.trimmed().left(50);
    c.datesversements[k] = fichiercotis::valeurdate(l.date);
    c.sommesdues[k] = float(l.du);
    c.sommesversees[k] = float(l.verse);
    if (l.du == 0 && l.verse > 0) c.versementsansdu = 1;
  }
}

double restelicence(const CotisationsRec& c) {
  return licence(double(c.cotisation[0]), double(c.avoir[0]), sommecotis(c.versementslicence)).reste;
}

double resteautres(const CotisationsRec& c) {
  // suivi writes carried amounts into the lines it is given, hence this copy.
  Lignes lignes = lignesde(c);
  return suivi(lignes).totalreste;
}

QVector<LigneGenerale> generale(const QVector<Joueur>& joueurs) {
  QVector<LigneGenerale> lignes;
  for (const Joueur& j : joueurs)
    lignes.push_back({j.nom, sommecotis(j.rec.versementslicence), restelicence(j.rec), sommecotis(j.rec.sommesversees),
                      resteautres(j.rec)});
  return lignes;
}

QVector<LigneGenerale> parobjet(const QVector<Joueur>& joueurs, const QString& objet) {
  const QString cle = cleobjet(objet);
  QVector<LigneGenerale> lignes;
  for (const Joueur& j : joueurs) {
    bool trouve = false;
    double verse = 0, reste = 0;
    for (int i = 0; i < nblignes; ++i) {
      if (cleobjet(j.rec.objets[size_t(i)]) != cle) continue;
      trouve = true;
      const double du = j.rec.sommesdues[size_t(i)], v = j.rec.sommesversees[size_t(i)];
      verse += v;
      // Replaced at each match, not summed, so the last line decides: 100 due with 30 paid, then
      // 70 due with 50 paid, gives 80 paid and 20 remaining.
      reste = du > 0 ? du - v : 0;
    }
    if (trouve) lignes.push_back({j.nom, 0, 0, verse, reste});
  }
  return lignes;
}

Detail detaillee(const QVector<Joueur>& joueurs, const QString& objet) {
  const bool tous = totalitecotis(objet);
  const QString cle = cleobjet(objet);
  Detail d;
  for (const Joueur& j : joueurs) {
    QVector<LigneDetail> siennes;
    double verse = 0;
    for (int i = 0; i < nblignes; ++i) {
      const size_t k = size_t(i);
      const QString o = cleobjet(j.rec.objets[k]);
      if (tous ? o.isEmpty() : o != cle) continue;
      LigneDetail l{j.nom, j.rec.objets[k].trimmed(), j.rec.datesversements[k], double(j.rec.sommesdues[k]),
                    double(j.rec.sommesversees[k]), 0, std::nullopt, false};
      if (l.du > 0) l.reste = l.du - l.verse;
      verse += l.verse;
      siennes.push_back(l);
    }
    // The total is known once all the player's lines are read; for "Totalité" it covers all his
    // listed objects together.
    for (LigneDetail& l : siennes) l.total = verse;
    d.totalverse += verse;
    d.lignes += siennes;
  }
  triercotis(d.lignes, false);
  for (int i = 0; i < d.lignes.size(); ++i) {
    LigneDetail& l = d.lignes[i];
    // Looking at the next row finds the end of a group because the rows have just been sorted.
    const bool fin = i + 1 == d.lignes.size() || d.lignes[i + 1].nom != l.nom ||
                     cleobjet(d.lignes[i + 1].objet) != cleobjet(l.objet);
    l.derniere = fin;
    if (fin && l.reste) d.totalreste += *l.reste;
  }
  return d;
}

Detail licences(const QVector<Joueur>& joueurs) {
  Detail d;
  for (const Joueur& j : joueurs) {
    const double du = double(j.rec.cotisation[0]) - double(j.rec.avoir[0]);
    if (du <= 0) continue;
    QVector<LigneDetail> siennes;
    double verse = 0;
    for (int i = 0; i < nblignes; ++i) {
      const size_t k = size_t(i);
      if (!siennes.isEmpty() && j.rec.versementslicence[k] == 0) continue;
      siennes.push_back({j.nom, QString(), j.rec.dateslicence[k], du, double(j.rec.versementslicence[k]), 0,
                         std::nullopt, false});
      verse += double(j.rec.versementslicence[k]);
    }
    for (LigneDetail& l : siennes) {
      l.total = verse;
      l.reste = du - verse;
    }
    // Added once per player, since each of his rows repeats the same amount due.
    d.totaldu += du;
    d.totalverse += verse;
    d.totalreste += du - verse;
    d.lignes += siennes;
  }
  triercotis(d.lignes, true);
  return d;
}

}  // namespace comptecotis
