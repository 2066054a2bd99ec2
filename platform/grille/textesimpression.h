#pragma once
// The cell texts of a print, laid out once. A page of a large sheet draws the
// same numbers and names thousands of times, and QPainter::drawText shapes and
// lays a text out again at every call: here each distinct (font, flags, box
// size, text) is laid out once, as drawText lays it out, and its glyph runs
// are drawn where drawText draws them, under the same clip when the text does
// not fit its box. The PDF then carries the same glyphs at the same places,
// searchable as before.
// Texts that drawText treats in ways not reproduced here (underlined, struck
// out or overlined fonts, right-to-left painters or letters, flags other than
// alignment and word wrap, length variants) are handed to drawText.
#include <QGlyphRun>
#include <QHash>
#include <QPointF>
#include <QString>
#include <vector>

class QPainter;
class QRect;

class TextesImpression {
 public:
  // As p.drawText(r, drapeaux, t) with the painter's font, which the caller
  // names by police: one number for one font on one device.
  void dessiner(QPainter& p, const QRect& r, int drapeaux, const QString& t, quint32 police);

 private:
  struct Cle {
    quint32 police;
    int drapeaux, largeur, hauteur;
    QString texte;
    bool operator==(const Cle& c) const = default;
  };
  friend size_t qHash(const Cle& c, size_t graine) {
    return qHashMulti(graine, c.police, c.drapeaux, c.largeur, c.hauteur, c.texte);
  }
  struct Morceau {
    QPointF origine;  // from the box's top-left corner
    QGlyphRun glyphes;
  };
  struct Mise {
    std::vector<Morceau> morceaux;
    bool coupee = false;  // clipped to its box, the text being larger
    bool repli = false;   // drawn by drawText
  };
  Mise mettre(const QPainter& p, const QRect& r, int drapeaux, const QString& t) const;

  QHash<Cle, Mise> mises_;
  int dpi_ = 0;  // of the device the texts were laid out for
};
