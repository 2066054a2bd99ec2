/*
 * Draws single-line cell texts from layouts kept between paints, so that a text shown again in the
 * same font and resolution is not laid out anew. What prisencharge refuses, and right-to-left
 * painting, goes to QPainter::drawText. A layout is built at the origin and only placed, and
 * clipped if need be, at each draw, so one serves every cell showing that text.
 */
#include "platform/grille/textescellules.h"

#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>

#include "platform/grille/alignementtexte.h"

namespace {

// A grid of unique names would otherwise keep every name it ever showed.
constexpr qsizetype plafond = 4096;

bool prisencharge(int drapeaux, const QString& t) {
  if (drapeaux & (Qt::TextWordWrap | Qt::TextWrapAnywhere | Qt::TextShowMnemonic | Qt::TextHideMnemonic |
                  Qt::TextExpandTabs | Qt::TextJustificationForced | Qt::TextIncludeTrailingSpaces | Qt::TextDontClip |
                  Qt::TextSingleLine | Qt::TextDontPrint | Qt::TextForceLeftToRight |
                  Qt::TextForceRightToLeft | Qt::AlignJustify))
    return false;
  for (QChar c : t) {
    const char16_t u = c.unicode();
    if (u == u'\n' || u == u'\r' || u == u'\t' || u == u'&' || u == 0x2028 || u == 0x2029 || u == 0x9C) return false;
  }
  return !t.isEmpty();
}

}  // namespace

size_t qHash(const TextesCellules::Cle& c, size_t graine) {
  return qHashMulti(graine, c.texte, c.appareil, c.police);
}

TextesCellules::TextesCellules() = default;
TextesCellules::~TextesCellules() = default;

void TextesCellules::dessiner(QPainter& p, const QRect& zone, int drapeaux, const QString& texte) {
  if (!prisencharge(drapeaux, texte) || !p.device() || p.layoutDirection() == Qt::RightToLeft) {
    p.drawText(zone, drapeaux, texte);
    return;
  }
  // Times 4 leaves room for the direction (0 to 2): 96 dpi left to right gives 384, and no two
  // pairs share a number.
  Cle cle{p.font(), p.device()->logicalDpiY() * 4 + int(p.layoutDirection()), texte};
  std::shared_ptr<QTextLayout>& l = textes_[cle];
  if (!l) {
    // The size already counts the empty entry just added, so the 4097th text empties the table.
    // That leaves l dangling, hence the fresh call, which finds one entry and goes on.
    if (textes_.size() > plafond) {
      textes_.clear();
      return dessiner(p, zone, drapeaux, texte);
    }
    l = std::make_shared<QTextLayout>(texte, cle.police, p.device());
    QTextOption o;
    o.setTextDirection(p.layoutDirection());
    l->setTextOption(o);
    l->setCacheEnabled(true);
    l->beginLayout();
    QTextLine ligne = l->createLine();
    // Unbounded, as QPainter lays out a text that does not wrap.
    ligne.setLineWidth(0x01000000);
    ligne.setPosition(QPointF(0, 0));
    l->endLayout();
  }
  const QTextLine ligne = l->lineAt(0);
  const QRectF r(zone);
  const qreal hauteur = ligne.ascent() + ligne.descent(), largeur = ligne.naturalTextWidth();
  const qreal dy = alignementtexte::bloc(drapeaux, r, largeur, hauteur).y();
  const bool rogner = alignementtexte::deborde(drapeaux, r, largeur, hauteur);
  if (rogner) {
    p.save();
    // Intersecting keeps the clip the caller has set.
    p.setClipRect(r, Qt::IntersectClip);
  }
  ligne.draw(&p, QPointF(r.x() + alignementtexte::ligne(drapeaux, r, ligne.horizontalAdvance()), r.y() + dy));
  if (rogner) p.restore();
}
