// What the binary workbook's reader sends back, both ways (see lectureclasseur.h).
#include <QDataStream>
#include <QIODevice>
#include <QStringDecoder>
#include <algorithm>
#include <cmath>

#include "platform/grille/lectureclasseur.h"

namespace lectureclasseur {

namespace {
constexpr char magie[] = "BRXL";
}  // namespace

QByteArray ecrireFeuilleLue(Resultat r, const FeuilleLue& f) {
  QByteArray octets(magie, 4);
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
  if (Resultat(r) != Resultat::lue) return nombre == 0 && d.atEnd() ? Resultat(r) : Resultat::endommage;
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
      if (utf8.hasError() || c.texte.size() > maxTexte) return Resultat::endommage;
    }
    lue.cellules.push_back(std::move(c));
  }
  if (!d.atEnd()) return Resultat::endommage;
  f = std::move(lue);
  return Resultat::lue;
}

}  // namespace lectureclasseur
