// What the binary workbook's reader sends back, both ways (see lectureclasseur.h).
#include <QDataStream>
#include <QDate>
#include <QIODevice>
#include <QStringDecoder>
#include <algorithm>
#include <cmath>

#include "platform/grille/lectureclasseur.h"

namespace lectureclasseur {

namespace {
// The length 4 is spelt out wherever this is used, because the array also holds a closing zero
// that is not part of the stream.
constexpr char magie[] = "BRXL";
}  // namespace

// Scans the format once, ignoring case, and notes the date and time letters that stand outside
// literals. An unclosed quote or bracket ends the scan, and the letters met so far decide.
// "dd/mm/yyyy hh:mm" gives dateheure, "0.00" gives nombre.
Genre genreCode(QStringView code) {
  bool jour = false, mois = false, heure = false;
  for (qsizetype k = 0; k < code.size(); ++k) {
    const QChar c = code[k].toLower();
    // Quoted text is literal: in 0" days" the d, y and s must not turn a number into a date.
    if (c == u'"') {
      k = code.indexOf(u'"', k + 1);
      if (k < 0) break;
    } else if (c == u'\\' || c == u'_' || c == u'*') {
      ++k;
    } else if (c == u'[') {
      const qsizetype fin = code.indexOf(u']', k + 1);
      if (fin < 0) break;
      const QStringView dedans = code.sliced(k + 1, fin - k - 1);
      // A bracket of only h, m and s, as in [h]:mm, counts elapsed time, which can pass 24 hours,
      // so the cell stays a number. Others, such as [Red], are skipped whole, or their d would
      // pass for a day.
      if (!dedans.isEmpty() && std::all_of(dedans.begin(), dedans.end(), [](QChar e) {
            return QStringView(u"hHmMsS").contains(e);
          }))
        return Genre::nombre;
      k = fin;
    } else if (c == u'd' || c == u'y') {
      jour = true;
    } else if (c == u'm') {
      mois = true;
    } else if (c == u'h' || c == u's') {
      heure = true;
    }
  }
  // The letter m stands for months or minutes. Beside h or s alone it is taken as minutes, so
  // "mm:ss" is a time, while "mm" by itself makes a date.
  jour = jour || (mois && !heure);
  return jour ? (heure ? Genre::dateheure : Genre::date) : heure ? Genre::heure : Genre::nombre;
}

QString texteDate(double v, Genre g, bool mil904) {
  // Written as !(v >= 0) so that NaN is refused along with negative numbers. In the 1900 calendar
  // day 2958465 is 31/12/9999, the last with a four-digit year. An empty text means that no date
  // could be made.
  if (!(v >= 0) || v >= 2958466) return QString();
  qint64 jours = qint64(std::floor(v));
  qint64 secondes = std::llround((v - double(jours)) * 86400);
  // Rounding can reach a full day: 1.999999 leaves 86399.91 seconds, rounded to 86400, which has
  // to become day 2 at 00:00:00.
  if (secondes == 86400) {
    ++jours;
    secondes = 0;
  }
  // Excel's 1900 calendar has a 29 February 1900: the days after it are one off.
  const QDate d = mil904 ? QDate(1904, 1, 1).addDays(jours)
                         : QDate(1899, 12, jours < 60 ? 31 : 30).addDays(jours);
  const QString heure = QStringLiteral("%1:%2:%3")
                            .arg(secondes / 3600, 2, 10, QLatin1Char('0'))
                            .arg(secondes / 60 % 60, 2, 10, QLatin1Char('0'))
                            .arg(secondes % 60, 2, 10, QLatin1Char('0'));
  const QString jour = d.toString(QStringLiteral("dd/MM/yyyy"));
  return g == Genre::heure ? heure : g == Genre::date ? jour : jour + QLatin1Char(' ') + heure;
}


Resultat ajouterCellule(FeuilleLue& f, CelluleLue c) {
  if (c.ligne > maxLignes || c.colonne > maxColonnes || f.cellules.size() >= size_t(maxCellules))
    return Resultat::tropGrande;
  // The extent grows before the surface test, so a caller that gets tropGrande has to discard the
  // sheet, as lireFeuilleAncienne does.
  f.nblignes = std::max(f.nblignes, c.ligne);
  f.nbcolonnes = std::max(f.nbcolonnes, c.colonne);
  // The grid gives every row up to its last cell: the sheet's rectangle is what it costs.
  if (qint64(f.nblignes) * f.nbcolonnes > maxSurface) return Resultat::tropGrande;
  f.cellules.push_back(std::move(c));
  return Resultat::lue;
}

QByteArray ecrireFeuilleLue(Resultat r, const FeuilleLue& f) {
  QByteArray octets(magie, 4);
  // Append makes the stream continue after the four magic bytes instead of writing over them.
  QDataStream d(&octets, QIODevice::WriteOnly | QIODevice::Append);
  d.setVersion(QDataStream::Qt_6_0);
  d << qint32(r) << qint32(f.nblignes) << qint32(f.nbcolonnes) << quint32(f.cellules.size());
  for (const CelluleLue& c : f.cellules) {
    d << qint32(c.ligne) << qint32(c.colonne) << quint8(c.nombre ? 1 : 0);
    if (c.nombre) {
      d << c.valeur;
    } else {
      const QByteArray t = c.texte.toUtf8();
      d << quint32(t.size());
      d.writeRawData(t.constData(), int(t.size()));
    }
  }
  return octets;
}

Resultat lireFeuilleLue(const QByteArray& octets, FeuilleLue& f) {
  f = FeuilleLue{};
  if (!octets.startsWith(QByteArrayView(magie, 4))) return Resultat::endommage;
  QDataStream d(octets.sliced(4));
  d.setVersion(QDataStream::Qt_6_0);
  qint32 r = 0, nblignes = 0, nbcolonnes = 0;
  quint32 nombre = 0;
  d >> r >> nblignes >> nbcolonnes >> nombre;
  if (d.status() != QDataStream::Ok || r < int(Resultat::lue) || r > int(Resultat::tropGrande))
    return Resultat::endommage;
  // A failure is accepted only with no cells and nothing after the header, so the writer must be
  // given an empty sheet with it.
  if (Resultat(r) != Resultat::lue) return nombre == 0 && d.atEnd() ? Resultat(r) : Resultat::endommage;
  // The count is bounded before reserve allocates for it: 10 rows by 3 columns admit at most 30
  // cells.
  if (nblignes < 0 || nblignes > maxLignes || nbcolonnes < 0 || nbcolonnes > maxColonnes ||
      qint64(nblignes) * nbcolonnes > maxSurface || nombre > quint32(std::min<qint64>(maxCellules, qint64(nblignes) * nbcolonnes)))
    return Resultat::endommage;
  FeuilleLue lue;
  lue.nblignes = nblignes;
  lue.nbcolonnes = nbcolonnes;
  lue.cellules.reserve(nombre);
  qint64 textes = 0;
  for (quint32 k = 0; k < nombre; ++k) {
    CelluleLue c;
    qint32 ligne = 0, colonne = 0;
    quint8 estnombre = 0;
    d >> ligne >> colonne >> estnombre;
    if (d.status() != QDataStream::Ok || ligne < 1 || ligne > nblignes || colonne < 1 || colonne > nbcolonnes ||
        estnombre > 1)
      return Resultat::endommage;
    c.ligne = ligne;
    c.colonne = colonne;
    c.nombre = estnombre == 1;
    if (c.nombre) {
      d >> c.valeur;
      if (d.status() != QDataStream::Ok || !std::isfinite(c.valeur)) return Resultat::endommage;
    } else {
      quint32 longueur = 0;
      d >> longueur;
      // A character of a cell takes at most 3 bytes of UTF-8 (4 for a pair of UTF-16 units).
      if (d.status() != QDataStream::Ok || longueur > quint32(3 * maxTexte) || (textes += longueur) > maxSortie)
        return Resultat::endommage;
      QByteArray t(qsizetype(longueur), Qt::Uninitialized);
      if (d.readRawData(t.data(), int(longueur)) != int(longueur)) return Resultat::endommage;
      QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
      c.texte = utf8(t);
      // The byte limit above lets through 3 * maxTexte plain ASCII characters, hence this second
      // check on the decoded length.
      if (utf8.hasError() || c.texte.size() > maxTexte) return Resultat::endommage;
    }
    lue.cellules.push_back(std::move(c));
  }
  if (!d.atEnd()) return Resultat::endommage;
  // The caller's sheet is filled only here, so a failure at any cell leaves it empty.
  f = std::move(lue);
  return Resultat::lue;
}

}  // namespace lectureclasseur
