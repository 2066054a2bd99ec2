/*
 * Turns birth dates into ages, age texts and averages for one team. An answer of ecartdates is cut
 * by position into an Age, added into a Somme, and Somme::moyenne passes the totals to moyenneage.
 * agesdujour does this for one day's sheet at two dates, and Plage::ajouter reads the daily
 * averages back from their texts to sum them again. texteage, lireage and valeurage therefore
 * share the same fixed positions and must change together. No state is kept here between calls.
 */
#include "teamstats/ages.h"

#include "core/buteurs.h"
#include "core/dates.h"
#include "core/entreetexture.h"
#include "core/recherches.h"
#include "core/rencontres.h"
#include "core/textes.h"

namespace ages {

namespace {

// QString::mid past the end gives an empty string, so a short text passes an empty part on instead
// of failing.
int32_t partieage(const QString& t, int debut) { return int32_t(valeurentete(t.mid(debut, 2))); }

// 5 gives "05". Two digits keep the later parts of an age text in place; a number of three digits
// would shift them.
QString deuxchiffresages(int32_t n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// The first record whose name is the key, or nullptr.
const JoueursRec* trouverjoueurages(const QVector<JoueursRec>& joueurs, const QString& cle) {
  // The key is compared as given, so it must arrive upper-cased. With two records of the same name
  // the first one wins.
  for (const JoueursRec& j : joueurs)
    if (!enleverblancs(nettoyerchaine(j.nom)).isEmpty() && nomjoueur(j).toUpper() == cle) return &j;
  return nullptr;
}

}  // namespace

Age lireecart(const QString& ecart) { return {partieage(ecart, 0), partieage(ecart, 3), partieage(ecart, 6)}; }

Age lireage(const QString& texte) { return {partieage(texte, 0), partieage(texte, 5), partieage(texte, 10)}; }

QString texteage(const Age& a) {
  // Each separator is three characters long, so the numbers start at 0, 5 and 10, where lireage
  // and valeurage look for them.
  return deuxchiffresages(a.annees) + QStringLiteral(" a ") + deuxchiffresages(a.mois) + QStringLiteral(" m ") +
         deuxchiffresages(a.jours) + QStringLiteral(" j");
}

double valeurage(const QString& texte) {
  QString chiffres;
  // Years come first and days last, so comparing the numbers compares the ages: 23 a 11 m 15 j
  // (231115) ranks above 23 a 09 m 20 j (230920).
  for (int debut : {0, 5, 10})
    for (QChar c : texte.mid(debut, 2))
      if (c.isDigit()) chiffres += c;
  return chiffres.isEmpty() ? 0 : chiffres.toDouble();
}

// nombre is left alone: the caller counts the person, which allows a person to count while adding
// nothing.
void Somme::ajouter(const Age& a) {
  annees += a.annees;
  mois += a.mois;
  jours += a.jours;
}

QString Somme::moyenne() const { return nombre > 0 ? moyenneage(annees, mois, jours, nombre, 1) : QString(); }

void Plage::ajouter(const LigneJour& l) {
  // The counts rise whatever the texts hold: a day at "24 a 00 m 00 j" and a day without averages
  // leave 24 years over 2 days.
  lignes.push_back(l);
  ++adate.nombre;
  ++aref.nombre;
  adate.ajouter(lireage(l.moyennedate));
  aref.ajouter(lireage(l.moyenneref));
  if (l.date.isEmpty()) ++sansdate;
}

QString datedujour(const std::vector<JournRec>& jour, const QString& equipe) {
  const QString nom = nomcompare(equipe);
  for (const JournRec& m : jour) {
    if (nomcompare(m.equipedom) != nom && nomcompare(m.equipeext) != nom) continue;
    const QString propre = textedatematch(m, -1, 0);
    if (!propre.isEmpty()) return propre;
    // Only the team's first match is looked at; when it has no date of its own, the day's date is
    // used.
    break;
  }
  if (jour.empty()) return QString();
  QString long_ = jour.front().datetexte;
  return datecourte(0, long_);
}

Jour agesdujour(const EquipRec& f, const QVector<JoueursRec>& joueurs, const QString& datematch,
                const QString& datereference, bool titulairesseuls) {
  Jour r;
  // Fills r by reference for starters and substitutes alike; the callers have already counted the
  // name on the sheet.
  const auto traiter = [&](const QString& cle) {
    const JoueursRec* j = trouverjoueurages(joueurs, cle);
    if (!j) return;
    LigneAge l;
    l.nom = formatnompropre(cle);
    const QString naissance = enleverblancs(nettoyerchaine(j->datenaissance));
    if (naissance.isEmpty()) {
      l.naissance = QStringLiteral("Non inscrit");
    } else {
      // Both counts rise together before the ages are known, so the two averages have the same
      // divisor.
      ++r.adate.nombre;
      ++r.aref.nombre;
      l.naissance = nettoyerchaine(j->datenaissance).left(10);
      const Age a = lireecart(ecartdates(naissance, datematch));
      // An age under one year counts the player and adds nothing.
      if (a.annees > 0) r.adate.ajouter(a);
      const Age b = lireecart(ecartdates(naissance, datereference));
      if (b.annees > 0) r.aref.ajouter(b);
      // The line shows the age even when the sums left it out: 0 years, 8 months, 3 days still
      // reads "00 a 08 m 03 j".
      l.agedate = texteage(a);
      l.ageref = texteage(b);
    }
    r.lignes.push_back(l);
  };
  for (const QString& n : f.titulaires) {
    const QString cle = sanscapitaine(nettoyerchaine(n));
    if (cle.isEmpty()) continue;
    ++r.titulaires;
    traiter(cle);
  }
  if (!titulairesseuls) {
    for (const QString& n : f.remplacants) {
      const QString cle = enleverblancs(nettoyerchaine(n)).toUpper();
      if (cle.isEmpty()) continue;
      ++r.remplacants;
      traiter(cle);
    }
  }
  return r;
}

QString libellemoyenne(int nombre) {
  return QStringLiteral("Moyenne d'âge (sur ") + QString::number(nombre) + QStringLiteral(" joueurs)   >>>");
}

QString textetitulaires(int titulaires, int remplacants) {
  if (remplacants <= 0) return QString();
  return QString::number(titulaires) + QStringLiteral(" Titulaires et ") + QString::number(remplacants) +
         (remplacants > 1 ? QStringLiteral(" Remplaçants") : QStringLiteral(" Remplaçant"));
}

QString moyenneselection(const QStringList& cles, const QVector<JoueursRec>& joueurs, const QString& date) {
  Somme s;
  for (const QString& c : cles) {
    const QString cle = enleverblancs(c).toUpper();
    for (const JoueursRec& j : joueurs) {
      if (enleverblancs(nettoyerchaine(j.nom)).isEmpty()) continue;
      const QString naissance = enleverblancs(nettoyerchaine(j.datenaissance));
      if (enleverblancs(nomjoueur(j)).toUpper() != cle || naissance.isEmpty()) continue;
      // The loop goes on after a match, unlike agesdujour, which takes the first record. Ages
      // under one year also add their months and days here.
      ++s.nombre;
      s.ajouter(lireecart(ecartdates(naissance, date)));
    }
  }
  return s.moyenne();
}

bool datevalable(const QString& date) {
  // The length is tested first because QString::at needs an index inside the text.
  return date.size() == 10 && date.at(2) == QLatin1Char('/') && date.at(5) == QLatin1Char('/') &&
         valeurentete(date.right(4)) >= 1900;
}

QString difference(const QString& premiere, const QString& seconde) {
  // Puts the year first so that text order is date order: 20/12/2000 becomes 20001220 and sorts
  // before 05/03/2001, 20010305.
  const auto cle = [](const QString& d) { return d.mid(6, 4) + d.mid(3, 2) + d.mid(0, 2); };
  const bool ordre = cle(premiere) <= cle(seconde);
  const QString e = ordre ? ecartdates(premiere, seconde) : ecartdates(seconde, premiere);
  if (e.isEmpty()) return e;
  return e.mid(0, 2) + QStringLiteral(" a ") + e.mid(3, 2) + QStringLiteral(" m ") + e.right(2) + QStringLiteral(" j");
}

QString titreplage(int premier, int dernier) {
  // The first ordinal gets an empty noun, so "journée" appears once, after the last day.
  return QStringLiteral("Moyenne d'âge de la ") + texteordinal(premier, 0, QString()) + QStringLiteral("à la ") +
         texteordinal(dernier, 0, QStringLiteral("journée"));
}

QString titrejour(int jour) { return QStringLiteral("Moyenne d'âge pour la ") + texteordinal(jour, 0, QStringLiteral("journée")); }

}  // namespace ages
