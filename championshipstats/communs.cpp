/*
 * Cuts standings cells into their fields, reads numbers out of texts, orders names and writes
 * figures for the statistics windows. trouverdanshistorique takes its cells from a reader
 * function, so the same search can run on another table than the shared one, and hands the cell it
 * finds to champscellule. Names go through nomcompare on both sides before they are tested for
 * equality. The teams and goals are read through lecturesprivees.
 */
#include "championshipstats/communs.h"

#include <algorithm>
#include <QRegularExpression>
#include <cmath>

#include "core/buteurs.h"
#include "core/fichieraleatoire.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/lecturesprivees.h"
#include "core/textes.h"
#include "socle/ansi.h"

namespace statscommuns {

// "012-003LENS" gives rank 12, points -3 and the name LENS. On a short text left and mid return
// what is there, possibly nothing, which valeurnumerique turns into 0.
CelluleHistorique champscellule(const QString& cellule) {
  CelluleHistorique c;
  c.rang = valeurnumerique(cellule.left(3));
  c.points = valeurnumerique(cellule.mid(3, 4));
  c.nom = enleverblancs(cellule.mid(7));
  return c;
}

std::optional<QString> cellulehistorique(int rang, int jour) {
  const Tableau2D<QString>& h = G().histoclassement;
  if (!h.existe(rang, jour)) return std::nullopt;
  return h(rang, jour);
}

std::optional<CelluleHistorique> trouverdanshistorique(const QString& nom, int jour, int nbequipes,
                                                       const LecteurCellule& lire) {
  const QString cherche = nomcompare(nom);
  if (cherche.isEmpty()) return std::nullopt;
  for (int k = 1; k <= nbequipes; ++k) {
    const auto cellule = lire(k, jour);
    // A missing cell is passed over, not taken as the end of the ranks.
    if (!cellule) continue;
    // Already cut, trimmed and in capitals: its name needs only its own blanks trimmed.
    const QString t = nomcompare(*cellule);
    if (t.size() > 7 && enleverblancs(t.mid(7)) == cherche) return champscellule(enleverblancs(*cellule));
  }
  return std::nullopt;
}

int valeurnumerique(const QString& texte) {
  qsizetype i = 0;
  while (i < texte.size() && texte.at(i) == QLatin1Char(' ')) ++i;
  bool negatif = false;
  if (i < texte.size() && (texte.at(i) == QLatin1Char('-') || texte.at(i) == QLatin1Char('+'))) {
    negatif = texte.at(i) == QLatin1Char('-');
    ++i;
  }
  long v = 0;
  for (; i < texte.size() && texte.at(i) >= QLatin1Char('0') && texte.at(i) <= QLatin1Char('9'); ++i)
    v = std::min(v * 10 + (texte.at(i).unicode() - '0'), 32768L);  // bounded before it can overflow
  // The cap in the loop is 32768, one above the largest positive result, so that "-32768" comes
  // out whole; "40000" stops at the cap and is returned as 32767.
  return int(std::clamp(negatif ? -v : v, -32768L, 32767L));
}

bool sansscore(const QString& butsdom, const QString& butsext) {
  return enleverblancs(butsdom).isEmpty() && enleverblancs(butsext).isEmpty();
}

bool deuxscores(const QString& butsdom, const QString& butsext) {
  return !enleverblancs(butsdom).isEmpty() && !enleverblancs(butsext).isEmpty();
}

bool matchjoue(const QString& butsdom, const QString& butsext) {
  const QString fg = QStringLiteral("FG");
  // nomcompare puts both texts in capitals, so "fg" is refused like "FG". "F" against "P" passes.
  return deuxscores(butsdom, butsext) && nomcompare(butsdom) != fg && nomcompare(butsext) != fg;
}

// "ETOILE" comes before "ÉTOILE", because E has code 69 and É has code 201.
int comparercodes(const QString& a, const QString& b) {
  const qsizetype n = std::min(a.size(), b.size());
  for (qsizetype i = 0; i < n; ++i) {
    // A character outside the code page sorts after every one inside it.
    const int ca = ansi::code(a.at(i)) < 0 ? 256 + a.at(i).unicode() : ansi::code(a.at(i));
    const int cb = ansi::code(b.at(i)) < 0 ? 256 + b.at(i).unicode() : ansi::code(b.at(i));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

void trierparcodes(QStringList& noms) {
  std::stable_sort(noms.begin(), noms.end(),
                   [](const QString& a, const QString& b) { return comparercodes(a, b) < 0; });
}

namespace {

// The digits of |v| rounded half away from zero to `decimales`, split at the point.
QString absarrondi(double v, int decimales) {
  const double p = std::pow(10.0, decimales);
  return QString::number(std::round(std::abs(v) * p) / p, 'f', decimales);
}

std::pair<QString, QString> partiescommuns(double v, int decimales) {
  const QString t = absarrondi(v, decimales);
  const qsizetype point = t.indexOf(QLatin1Char('.'));
  if (point < 0) return {t, QString()};
  return {t.left(point), t.mid(point + 1)};
}

bool negatifcommuns(double v, int decimales) {
  // The sign is decided on the rounded text: -0.004 with two decimals is "0.00", which holds no
  // digit from 1 to 9, and gets no minus.
  return v < 0 && absarrondi(v, decimales).contains(QRegularExpression(QStringLiteral("[1-9]")));
}

}  // namespace

QString formatmilliers(double v, int decimales, const QLocale& l) {
  if (!std::isfinite(v)) v = 0;
  auto [entier, fraction] = partiescommuns(v, decimales);
  QString groupe;
  for (qsizetype i = 0; i < entier.size(); ++i) {
    // A blank goes in wherever the digits left are a multiple of three: 1234567 is cut with 6 and
    // then 3 digits left, giving "1 234 567".
    if (i > 0 && (entier.size() - i) % 3 == 0) groupe += QLatin1Char(' ');
    groupe += entier.at(i);
  }
  if (decimales > 0) groupe += l.decimalPoint() + fraction;
  return negatifcommuns(v, decimales) ? QStringLiteral("-") + groupe : groupe;
}

QString format00000(double v, const QLocale& l) {
  if (!std::isfinite(v)) v = 0;
  auto [entier, fraction] = partiescommuns(v, 2);
  // The padding comes before the sign, so with a point as separator -7.5 becomes "-007.50".
  const QString t = entier.rightJustified(3, QLatin1Char('0')) + l.decimalPoint() + fraction;
  return negatifcommuns(v, 2) ? QStringLiteral("-") + t : t;
}

QString equipesuivie() {
  for (const ClassemRec& e : lecturesprivees::equipes())
    if (e.equipesuivie == 1) return nomcompare(e.nomequipe);
  return {};
}

QVariant butsmitemps(const QString& equipe, int jour, int dureemitemps) {
  const QString cherche = nomcompare(equipe);
  const QVector<ClassemRec> equipes = lecturesprivees::equipes();
  // A team placed beyond nbequipes counts as not found, even if the file holds its record; a
  // negative count is taken as 0.
  const int n = std::min<int>(int(equipes.size()), std::max<int>(G().nbequipes, 0));
  for (int i = 0; i < n; ++i) {
    if (nomcompare(equipes[i].nomequipe) != cherche) continue;
    // The goals are looked up by the team's place in the teams file, counted from 1.
    const auto b = lecturesprivees::buts(i + 1, jour);
    if (!b) return QStringLiteral("?");
    return butsavantmitemps(b->minutes, dureemitemps);
  }
  return QStringLiteral("?");
}

}  // namespace statscommuns
