/*
 * Walks the sessions already read, record by record and slot by slot, and builds tables of marks
 * and performances in memory. A mark counts when it is above -1, and the slot's test number is
 * also the row of the tests list that gives its name and direction. synth works on the rows
 * partest returns, so partest runs first; the other tables each come from their own pass over the
 * sessions. Where players are matched or grouped, the key is the trimmed, upper-case name.
 */
#include "training/statsseances.h"

#include <QHash>
#include <map>

#include "training/reglesseance.h"

namespace statsseances {

namespace {

// The start values are crossed, the highest rank starting low and the lowest starting high, so
// that a first performance normally takes both ends: 1250 is above 0 and below 100000, and is best
// and worst until another one beats it.
struct Extremes {
  double haut = reglesseance::rangdepartplushaut, bas = reglesseance::rangdepartplusbas;
  QString meilleure, moinsbonne;
};

QString nomtest(const seance::Cellules& liste, int numero) {
  return reglesseance::champtest(liste, numero, 2).trimmed();
}

}  // namespace

QVector<LigneTest> stat(const QVector<parcoursseances::Seance>& seances, const QString& nom,
                        const seance::Cellules& liste) {
  const QString cle = nom.trimmed().toUpper();
  std::map<int, LigneTest> comptes;
  std::map<int, Extremes> extremes;
  for (const parcoursseances::Seance& s : seances) {
    for (const TstRec& e : s.enregistrements) {
      if (e.joueur.trimmed().toUpper() != cle) continue;
      for (int k = 0; k < TstRec::nbslots; ++k) {
        const int t = e.numerostest[size_t(k)];
        // Test 0 passes this check and is tallied, but the rows built at the end start at 1, so it
        // never shows.
        if (t < 0) continue;
        if (e.notes[size_t(k)] > -1.0f) {
          ++comptes[t].nombre;
          comptes[t].cumul += double(e.notes[size_t(k)]);
        }
        QString p = e.performances[size_t(k)].trimmed();
        if (p.isEmpty()) continue;
        // The label is made before transn, which may change p: a "12.5" gets a "0" appended for
        // ranking and would otherwise be shown as "12.50".
        const QString etiquette = p + QStringLiteral("\r\n") + s.nom;
        // A performance without a digit has no rank: it is never best nor worst.
        const std::optional<double> v = seance::transn(p);
        if (!v) continue;
        Extremes& x = extremes[t];
        const bool plus = reglesseance::champtest(liste, t, 5).trimmed() == QLatin1String("+");
        // Both comparisons are strict, so an equal performance met later does not replace the
        // first one.
        const bool plushaut = *v > x.haut, plusbas = *v < x.bas;
        if (plushaut) x.haut = *v;
        if (plusbas) x.bas = *v;
        if (plus) {
          if (plushaut) x.meilleure = etiquette;
          if (plusbas) x.moinsbonne = etiquette;
        } else {
          if (plusbas) x.meilleure = etiquette;
          if (plushaut) x.moinsbonne = etiquette;
        }
      }
      break;  // the first record of the player only
    }
  }
  QVector<LigneTest> r;
  for (int i = 1; i <= liste.lignes(); ++i) {
    LigneTest l;
    l.numero = i;
    l.test = nomtest(liste, i);
    const auto c = comptes.find(i);
    // A test with performances but no mark has extremes and no count; this condition keeps its row
    // blank.
    if (c != comptes.end() && c->second.nombre > 0) {
      l.nombre = c->second.nombre;
      l.cumul = c->second.cumul;
      l.meilleure = extremes[i].meilleure;
      l.moinsbonne = extremes[i].moinsbonne;
    }
    r << l;
  }
  return r;
}

QVector<LigneFaite> listeparj(const QVector<parcoursseances::Seance>& seances, const QString& nom, bool tousles,
                              const seance::Cellules& liste) {
  const QString cle = nom.trimmed().toUpper();
  QVector<LigneFaite> r;
  for (const parcoursseances::Seance& s : seances)
    for (int i = 0; i < s.enregistrements.size(); ++i) {
      if (tousles && i > 0) break;
      const TstRec& e = s.enregistrements[i];
      if (!tousles && e.joueur.trimmed().toUpper() != cle) continue;
      for (int k = 0; k < TstRec::nbslots; ++k) {
        const int t = e.numerostest[size_t(k)];
        // Written as a negation so that a mark that is not a number is skipped too.
        if (t < 0 || !(e.notes[size_t(k)] > -1.0f)) continue;
        r << LigneFaite{s.nom, s.categorie, t, nomtest(liste, t), e.performances[size_t(k)].trimmed(),
                        double(e.notes[size_t(k)])};
      }
    }
  return r;
}

QVector<int> listsyn(const QVector<parcoursseances::Seance>& seances, const seance::Cellules& liste) {
  QVector<int> r(liste.lignes(), 0);
  for (const parcoursseances::Seance& s : seances) {
    if (s.enregistrements.isEmpty()) continue;
    for (int16_t t : s.enregistrements[0].numerostest)
      if (t >= 1 && t <= r.size()) ++r[t - 1];
  }
  return r;
}

QVector<LigneUnTest> partest(const QVector<parcoursseances::Seance>& seances, int numero) {
  QVector<LigneUnTest> r;
  // Rows start at 1 because record 0 holds the headers, not a player.
  for (const parcoursseances::Seance& s : seances)
    for (int i = 1; i < s.enregistrements.size(); ++i) {
      const TstRec& e = s.enregistrements[i];
      for (int k = 0; k < TstRec::nbslots; ++k)
        if (e.notes[size_t(k)] > -1.0f && e.numerostest[size_t(k)] == numero) {
          r << LigneUnTest{e.joueur, s.nom, s.categorie, double(e.notes[size_t(k)]),
                           e.performances[size_t(k)].trimmed()};
          // Leaves the slots only: the next row of the session is still searched.
          break;
        }
    }
  return r;
}

// The prefix with a one-digit number takes 29 characters and the brackets with their spaces 6, so
// a name of 15 gives 50 and size 14, one of 16 gives 51 and size 10. A name of 65 or more is
// dropped, which brings the title back to 29 and size 14.
QString titretest(int numero, const QString& nom, int* taille) {
  QString t = QStringLiteral("Statistiques sur le test n° ") + QString::number(numero);
  const QString n = nom.trimmed();
  if (n.size() < 65) t += QStringLiteral("    (") + n + QLatin1Char(')');
  if (taille) *taille = t.size() > 50 ? 10 : 14;
  return t;
}

QVector<LigneSynthese> synth(const QVector<LigneUnTest>& lignes) {
  QVector<LigneSynthese> r;
  // Holds positions in r rather than pointers, since appending can move the rows.
  QHash<QString, int> index;
  for (const LigneUnTest& l : lignes) {
    const QString cle = l.joueur.trimmed().toUpper();
    auto it = index.find(cle);
    if (it == index.end()) {
      // The size is taken before the append, so it is the position of the row about to be added.
      // Rows "Ab" with 12 and "AB " with 15 give one row "Ab", count 2, total 27, mean 13.5.
      it = index.insert(cle, int(r.size()));
      r << LigneSynthese{l.joueur.trimmed()};
    }
    ++r[*it].nombre;
    r[*it].total += l.note;
  }
  return r;
}

}  // namespace statsseances
