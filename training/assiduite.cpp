/*
 * Counts presence codes over lists of sessions and shapes them into rows. One helper maps a code
 * to a counter, so the per-player and per-session passes count by the same rule; another turns a
 * count into a percentage for the totals row. The list of names is read off the per-player result,
 * which fixes its order and spelling. The functions share no state and can be called in any order.
 */
#include "training/assiduite.h"

#include <QHash>

namespace assiduite {

namespace {

void compter(Compte& c, const QString& code) {
  // A code other than P, A or E, lower case included, adds to no counter and so stays out of
  // total() too.
  const QString t = code.trimmed();
  if (t == QLatin1String("P")) ++c.presents;
  else if (t == QLatin1String("A")) ++c.absents;
  else if (t == QLatin1String("E")) ++c.excuses;
}

double part(int n, int total) { return total > 0 ? n * 100.0 / total : 0.0; }

}  // namespace

QVector<Compte> parjoueurs(const QVector<parcoursseances::Seance>& seances) {
  QVector<Compte> r;
  QHash<QString, int> index;
  for (const parcoursseances::Seance& s : seances)
    for (int i = 1; i < s.enregistrements.size(); ++i) {
      const QString nom = s.enregistrements[i].joueur.trimmed();
      if (nom.isEmpty()) continue;
      const QString cle = nom.toUpper();
      auto it = index.find(cle);
      if (it == index.end()) {
        // r.size() is read before the row is appended, so the hash keeps the row's coming
        // position: the third new player gets 2.
        it = index.insert(cle, int(r.size()));
        r << Compte{nom, QString()};
      }
      compter(r[*it], s.enregistrements[i].presence);
    }
  return r;
}

QVector<Compte> parseances(const QVector<parcoursseances::Seance>& seances) {
  QVector<Compte> r;
  for (const parcoursseances::Seance& s : seances) {
    Compte c{s.nom, s.categorie};
    for (int i = 1; i < s.enregistrements.size(); ++i) compter(c, s.enregistrements[i].presence);
    r << c;
  }
  return r;
}

Totaux totaux(const QVector<Compte>& lignes) {
  Totaux t;
  for (const Compte& c : lignes) {
    t.somme.presents += c.presents;
    t.somme.absents += c.absents;
    t.somme.excuses += c.excuses;
  }
  const int n = t.somme.total();
  t.presents = part(t.somme.presents, n);
  t.absents = part(t.somme.absents, n);
  t.excuses = part(t.somme.excuses, n);
  t.absences = part(t.somme.absences(), n);
  return t;
}

QVector<Ligne> parjoueur(const QVector<parcoursseances::Seance>& seances, const QString& nom) {
  const QString cle = nom.trimmed().toUpper();
  QVector<Ligne> r;
  if (cle.isEmpty()) return r;
  for (const parcoursseances::Seance& s : seances)
    for (int i = 1; i < s.enregistrements.size(); ++i) {
      const TstRec& e = s.enregistrements[i];
      if (e.joueur.trimmed().toUpper() != cle) continue;
      Ligne l{s.nom, s.categorie, e.presence.trimmed()};
      // Marks of -1, 0 and 12 give 2 tests and a sum of 12.
      for (float n : e.notes)
        if (n > -1.0f) ++l.tests, l.notes += double(n);
      r << l;
    }
  return r;
}

QStringList joueurs(const QVector<parcoursseances::Seance>& seances) {
  QStringList r;
  for (const Compte& c : parjoueurs(seances)) r << c.nom;
  return r;
}

QString seancesprises(int nombre) {
  return QStringLiteral("Sur ") + QString::number(nombre) + QStringLiteral(" séance(s) d'entraînement(s)");
}

}  // namespace assiduite
