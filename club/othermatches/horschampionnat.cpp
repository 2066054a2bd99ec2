/*
 * Turns the matches and scorer lines of a team between grid cells, fixed-length records and the
 * views drawn from them. Records are packed end to end without header or separator, so a position
 * in the file is an index times the record length. The two files are linked by numeromatch alone,
 * where 0 means "no match" and is kept out of removals and joins. Apart from lirematchs, which
 * reads the disk, the functions work on the values passed to them and return new ones, leaving any
 * writing to their callers.
 */
#include "club/othermatches/horschampionnat.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>

#include "core/journees.h"
#include "core/lectureprivee.h"
#include "core/textes.h"

namespace horschampionnat {

namespace {

template <class Rec>
QByteArray octetsde(const QVector<Rec>& r) {
  // Three matches of 72 bytes give 216 bytes, the third starting at 144. Blanks are only the
  // starting fill that ecrire writes over.
  QByteArray b(qsizetype(r.size()) * Rec::longueur, ' ');
  for (qsizetype i = 0; i < r.size(); ++i) r[i].ecrire(b.data() + i * Rec::longueur);
  return b;
}

}  // namespace

QString fichiercoupes(int equipe) { return nomFichierNumerote("Coupes", equipe); }
QString fichierbuteurs(int equipe) { return nomFichierNumerote("ButCoupes", equipe); }
QString fichiergrille(int equipe) { return QStringLiteral("Amic") + QString::number(equipe) + QStringLiteral(".V07"); }

// Reads a cell as a whole number and gives 0 for anything unusable: empty, not a number, infinite.
// The range is tested before the cast to 16 bits, so "40000" gives 0 and not a wrapped value.
int16_t numero(const QString& cellule) {
  bool ok = false;
  const double v = cellule.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(v)) return 0;
  const double r = std::nearbyint(v);
  return r < -32768 || r > 32767 ? int16_t(0) : int16_t(r);
}

CoupesRec match(const Cellules& c) {
  CoupesRec r;
  r.date = c[0];
  r.nature = nomstocke(c[1]);  // as the rule judged it: blanks around would be cut past 25
  r.type = c[2];
  r.resultat = c[3];
  r.butspour = c[4];
  r.butscontre = c[5];
  r.adversaire = nomstocke(c[6]);
  r.numeromatch = numero(c[7]);
  return r;
}

// The inverse of match, in the same column order. A number of 0 is shown as an empty cell, which
// numero reads back as 0.
Cellules cellules(const CoupesRec& r) {
  return {r.date.trimmed(),      r.nature.trimmed(),     r.type.trimmed(),
          r.resultat.trimmed(),  r.butspour.trimmed(),   r.butscontre.trimmed(),
          r.adversaire.trimmed(), r.numeromatch > 0 ? QString::number(r.numeromatch) : QString()};
}

QByteArray octets(const QVector<CoupesRec>& m) { return octetsde(m); }
QByteArray octets(const QVector<ButCoupesRec>& l) { return octetsde(l); }

QVector<CoupesRec> matchs(const QByteArray& b) {
  QVector<CoupesRec> r;
  // A cut record at the end is dropped by the whole division: 150 bytes give 2 matches.
  const qsizetype n = b.size() / CoupesRec::longueur;
  r.reserve(n);
  for (qsizetype i = 0; i < n; ++i) {
    r.push_back({});
    r.back().lire(b.constData() + i * CoupesRec::longueur);
  }
  return r;
}

QVector<CoupesRec> lirematchs(const QString& chemin) {
  const QFileInfo i(chemin);
  // A missing file, a link or a file shorter than one record gives no matches and no error; the
  // count is also capped at 32767.
  if (!i.isFile() || i.isSymLink()) return {};
  const int n = int(std::min<qint64>(i.size() / CoupesRec::longueur, 32767));
  if (n < 1) return {};
  return lireprive<CoupesRec>(chemin, 1, n).value_or(QVector<CoupesRec>());
}

// The tests are not exclusive and the last hit wins, so their order is a priority: "Coupe amicale"
// first gets C, then ends as A. Without a known word the type is D.
QString typedenature(const QString& nature) {
  const QString n = nature.toUpper();
  QString t = QStringLiteral("D");
  if (n.contains(QLatin1String("COUPE"))) t = QStringLiteral("C");
  if (n.contains(QLatin1String("TOURNOIS"))) t = QStringLiteral("T");
  if (n.contains(QLatin1String("AMICA"))) t = QStringLiteral("A");
  return t;
}

// Smallest free number from 1 up. Numbers still used by scorer lines count as taken, or a new
// match would inherit those scorers. The list must be sorted: 0, 1, 1, 2, 5 gives 3, while 2, 1
// unsorted would give 2, already taken. The loop stops at 32767 before n can overflow.
int16_t numerolibre(const QVector<int16_t>& lignes, const QVector<ButCoupesRec>& buteurs) {
  QVector<int16_t> pris = lignes;
  for (const ButCoupesRec& b : buteurs) pris.push_back(b.numeromatch);
  std::sort(pris.begin(), pris.end());
  int16_t n = 1;
  for (int16_t p : pris) {
    if (p == n) ++n;
    if (n == 32767) break;
  }
  return n;
}

QVector<ButCoupesRec> sansmatch(const QVector<ButCoupesRec>& lignes, int16_t n) {
  if (n == 0) return lignes;
  QVector<ButCoupesRec> r;
  for (const ButCoupesRec& l : lignes)
    if (l.numeromatch != n) r.push_back(l);
  return r;
}

// The new lines go to the end, so a saved match moves behind the others in the file. With n = 0
// nothing is removed and the lines are only added.
QVector<ButCoupesRec> remplacermatch(const QVector<ButCoupesRec>& lignes, int16_t n,
                                     const QVector<ButCoupesRec>& nouvelles) {
  QVector<ButCoupesRec> r = sansmatch(lignes, n);
  r += nouvelles;
  return r;
}

QString lettre(int index) {
  static const std::array<const char*, 5> l{"I", "C", "A", "T", "D"};
  // The clamp also covers -1, the index of a combo box without a selection, which gives "I", every
  // type.
  return QString::fromLatin1(l[size_t(std::clamp(index, 0, 4))]);
}

namespace {
bool retenue(const ButCoupesRec& l, const QString& lettre) {
  return lettre == QLatin1String("I") || l.type == lettre;
}
}  // namespace

// Counts goals by name, ignoring case and trailing blanks: "Dupont " and "DUPONT" make one entry
// with 2 goals. cles and r grow together, so an index found in one is valid in the other until the
// sort.
QVector<Rang> classement(const QVector<ButCoupesRec>& lignes, const QString& lettre) {
  QVector<QString> cles;
  QVector<Rang> r;
  for (const ButCoupesRec& l : lignes) {
    if (!retenue(l, lettre)) continue;
    const QString cle = enleverblancsdroite(l.buteur).toUpper();
    const qsizetype k = cles.indexOf(cle);
    if (k >= 0) {
      ++r[k].buts;
      continue;
    }
    cles.push_back(cle);
    r.push_back({formatnompropre(cle), 1});
  }
  // Stable, so scorers level on goals keep the order in which they first appear in the file.
  std::stable_sort(r.begin(), r.end(), [](const Rang& a, const Rang& b) { return a.buts > b.buts; });
  return r;
}

QVector<Ligne> liste(const QVector<ButCoupesRec>& lignes, const QVector<CoupesRec>& matchs, const QString& lettre) {
  QVector<Ligne> r;
  for (const ButCoupesRec& l : lignes) {
    if (!retenue(l, lettre)) continue;
    Ligne x{enleverblancsdroite(l.buteur), l.type, {}, {}, {}, {}};
    const auto m = std::find_if(matchs.begin(), matchs.end(),
                                [&](const CoupesRec& c) { return c.numeromatch == l.numeromatch; });
    // The test on 0 matters because matches not yet numbered carry 0 too, and find_if would attach
    // a line to the first of them. A line without its match is still listed, with those columns
    // empty.
    if (l.numeromatch != 0 && m != matchs.end()) {
      x.date = m->date.trimmed();
      x.nature = m->nature.trimmed();
      x.resultat = m->resultat.trimmed();
      x.score = m->butspour.trimmed() + QStringLiteral(" - ") + m->butscontre.trimmed();
    }
    r.push_back(x);
  }
  return r;
}

// Builds the panel's summary: result G with 3 goals to 1 reads "Gagné 3 à 1" after the date.
// Results other than G, P and N add no word.
QString resume(const QString& date, const QString& resultat, int nbbuts, const QString& butscontre) {
  QString mot;
  if (resultat == QLatin1String("G")) mot = QStringLiteral("Gagné");
  else if (resultat == QLatin1String("P")) mot = QStringLiteral("Perdu");
  else if (resultat == QLatin1String("N")) mot = QStringLiteral("Nul");
  return QStringLiteral("  Match du ") + date + QStringLiteral(" - ") + mot + QLatin1Char(' ') +
         QString::number(nbbuts) + QStringLiteral(" à ") + butscontre;
}

int nombrebuts(const QString& cellule) { return numero(cellule); }

}  // namespace horschampionnat
