/*
 * Lays out, caches and draws the texts and fills of printed cells, either at once or held back
 * until the row ends. A text goes through the layout cache, then straight to the painter or into
 * the waiting runs, while a fill may join a queue of its own. Whatever is drawn at once flushes
 * that queue first, so a waiting fill cannot cover it. A row must end with finirLigne on the same
 * painter, under the transform its texts were queued with, since they keep logical coordinates
 * while fills are already in device units.
 */
#include "platform/grille/dessinimpression.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "platform/grille/alignementtexte.h"

namespace {

constexpr int drapeauxreproduits = Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter | Qt::AlignTop | Qt::AlignBottom |
                                   Qt::AlignVCenter | Qt::TextWordWrap;
constexpr qsizetype misesmax = 50000;  // a bound on what a very large print keeps

bool reproductible(const QPainter& p, int drapeaux) {
  const QFont& f = p.font();
  return (drapeaux & ~drapeauxreproduits) == 0 && p.layoutDirection() != Qt::RightToLeft && !f.underline() &&
         !f.strikeOut() && !f.overline();
}

// Right-to-left letters (their runs are ordered by the bidi algorithm) and length variants.
bool textereproductible(const QString& t) {
  for (const QChar c : t) {
    if (c == QChar(0x9c)) return false;
    switch (c.direction()) {
      case QChar::DirR:
      case QChar::DirAL:
      case QChar::DirRLE:
      case QChar::DirRLO:
      case QChar::DirRLI:
      case QChar::DirAN: return false;
      default: break;
    }
  }
  return true;
}

}  // namespace

// The steps of drawText for a box: line breaks and blanks as it reads them, lines set on
// whole units from the top, the block placed by the alignment, clipped when it overflows.
DessinImpression::Mise DessinImpression::mettre(const QPainter& p, const QRect& r, int drapeaux,
                                                const QString& t) const {
  Mise m;
  if (!textereproductible(t)) {
    m.repli = true;
    return m;
  }
  QString texte = t;
  // One character replaces one, so the length holds; QTextLayout breaks a line at a LineSeparator,
  // not at a line feed.
  for (QChar& c : texte) {
    if (c == u'\r' || c == u'\t') c = u' ';
    else if (c == u'\n') c = QChar::LineSeparator;
  }
  const QRectF boite(r);
  const bool coupure = drapeaux & Qt::TextWordWrap;
  QTextLayout mise(texte, p.font());
  QTextOption o;
  o.setTextDirection(p.layoutDirection());
  o.setAlignment(Qt::AlignLeft);
  mise.setTextOption(o);
  mise.setCacheEnabled(true);
  // Without word wrap the width is practically endless, so only the separators end a line.
  const qreal largeurligne = coupure ? std::max<qreal>(0, boite.width()) : 0x01000000;
  const qreal interligne = QFontMetricsF(p.font()).leading();
  qreal hauteur = -interligne, largeur = 0;
  mise.beginLayout();
  for (;;) {
    QTextLine l = mise.createLine();
    if (!l.isValid()) break;
    l.setLineWidth(largeurligne);
    hauteur = std::ceil(hauteur + interligne);
    l.setPosition(QPointF(0, hauteur));
    hauteur += l.ascent() + l.descent();
    largeur = std::max(largeur, l.naturalTextWidth());
    // The line that reaches the bottom of the box is kept and later ones are never laid out: in a
    // box 30 high, the two lines above are enough.
    if (hauteur >= boite.height()) break;
  }
  mise.endLayout();
  const qreal dy = alignementtexte::bloc(drapeaux, boite, largeur, hauteur).y();
  m.coupee = alignementtexte::deborde(drapeaux, boite, largeur, hauteur);
  for (int k = 0; k < mise.lineCount(); ++k) {
    const QTextLine l = mise.lineAt(k);
    // Each line gets its own x but the block's dy, because the glyph positions already include the
    // line's y.
    const qreal x = alignementtexte::ligne(drapeaux, boite, l.horizontalAdvance());
    for (const QGlyphRun& g : l.glyphRuns()) m.morceaux.push_back({QPointF(x, dy), g});
  }
  return m;
}

void DessinImpression::ajouter(std::vector<Lot>& lots, const QPen& stylo, QPointF coin,
                               const std::vector<Morceau>& morceaux) {
  for (const Morceau& m : morceaux) {
    const QRawFont f = m.glyphes.rawFont();
    // Font and pen must both match, as a run is drawn with one of each. Glyphs and positions are
    // appended in step and must stay the same length.
    auto lot = std::find_if(lots.begin(), lots.end(), [&](const Lot& l) { return l.police == f && l.stylo == stylo; });
    if (lot == lots.end()) lot = lots.insert(lots.end(), Lot{f, stylo, {}, {}});
    const QPointF origine = coin + m.origine;
    lot->glyphes.append(m.glyphes.glyphIndexes());
    for (const QPointF& g : m.glyphes.positions()) lot->positions.append(origine + g);
  }
}

// Positions already include the cell's corner, hence the null origin. The painter is left with the
// last pen used; finirLigne puts the caller's back.
void DessinImpression::peindre(QPainter& p, const std::vector<Lot>& lots) {
  for (const Lot& l : lots) {
    QGlyphRun g;
    g.setRawFont(l.police);
    g.setGlyphIndexes(l.glyphes);
    g.setPositions(l.positions);
    p.setPen(l.stylo);
    p.drawGlyphRun(QPointF(), g);
  }
}

void DessinImpression::texte(QPainter& p, const QRect& r, int drapeaux, const QString& t, quint32 police,
                             bool differable) {
  if (!p.isActive() || t.isEmpty() || p.pen().style() == Qt::NoPen) return;
  differable = differable && groupe_ && !p.hasClipping();  // a clip of the caller's would be gone by then
  if (!differable) peindreFonds(p);
  if (!reproductible(p, drapeaux)) {
    peindreFonds(p);
    p.drawText(r, drapeaux, t);
    return;
  }
  const int dpi = p.device()->logicalDpiY();
  // Layouts depend on the device's resolution, which the key does not carry, so a change empties
  // the cache. Texts already waiting hold their own glyphs and are unaffected.
  if (dpi != dpi_ || mises_.size() > misesmax) {
    mises_.clear();
    dpi_ = dpi;
  }
  // Neither position nor pen is in the key: the same text in two 80 by 20 boxes is laid out once,
  // whatever its colour.
  const Cle cle{police, drapeaux, r.width(), r.height(), t};
  auto it = mises_.constFind(cle);
  if (it == mises_.constEnd()) it = mises_.insert(cle, mettre(p, r, drapeaux, t));
  if (it->repli) {
    peindreFonds(p);
    p.drawText(r, drapeaux, t);
    return;
  }
  const QPointF coin(r.topLeft());
  const QRectF boite(r);
  if (differable && !it->coupee) {
    ajouter(lots_, p.pen(), coin, it->morceaux);
  } else if (differable) {
    coupes_.push_back({boite, {}});
    ajouter(coupes_.back().lots, p.pen(), coin, it->morceaux);
  } else {
    if (it->coupee) {
      p.save();
      p.setClipRect(boite, Qt::IntersectClip);
    }
    for (const Morceau& m : it->morceaux) p.drawGlyphRun(coin + m.origine, m.glyphes);
    if (it->coupee) p.restore();
  }
}

void DessinImpression::fond(QPainter& p, const QRect& r, const QColor& c, bool seul) {
  const QTransform t = p.combinedTransform();
  // Up to a scale, a rectangle maps exactly to a rectangle; under a rotation mapRect would give
  // only the bounding box. With scale 2 and offset 10, x 5 and width 20 become 20 and 40.
  if (groupe_ && t.type() <= QTransform::TxScale && !p.hasClipping()) {
    fonds_.push_back({t.mapRect(QRectF(r)), c});
    if (!seul) peindreFonds(p);
    return;
  }
  peindreFonds(p);
  if (fond_.color() != c || fond_.style() != Qt::SolidPattern) fond_ = QBrush(c);
  const QPen stylo = p.pen();
  p.setPen(Qt::NoPen);
  p.setBrush(fond_);  // kept set: the next fill of that colour changes nothing
  p.drawRect(r);
  p.setPen(stylo);
}

// In the device's own units, each a rectangle of its own: a PDF then writes no transform for each.
void DessinImpression::peindreFonds(QPainter& p) {
  if (fonds_.empty()) return;
  p.save();
  p.resetTransform();
  p.setPen(Qt::NoPen);
  for (const Fond& f : fonds_) {
    if (fond_.color() != f.couleur || fond_.style() != Qt::SolidPattern) fond_ = QBrush(f.couleur);
    p.setBrush(fond_);
    p.drawRect(f.rect);
  }
  p.restore();
  fonds_.clear();
}

void DessinImpression::finirLigne(QPainter& p) {
  peindreFonds(p);
  if (lots_.empty() && coupes_.empty()) return;
  const QPen avant = p.pen();
  peindre(p, lots_);
  for (const Coupe& c : coupes_) {
    p.save();
    p.setClipRect(c.boite, Qt::IntersectClip);
    peindre(p, c.lots);
    p.restore();
  }
  p.setPen(avant);
  lots_.clear();
  coupes_.clear();
}

