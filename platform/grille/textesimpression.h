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
//
// While deferring, a text the caller marks deferrable is kept and drawn at
// vider(): the texts of one font and colour as one run, each clipped one under
// its own clip. Only for texts whose box nothing drawn meanwhile overlaps:
// the caller marks them so and calls vider() before it draws over them.
// A PDF then writes one text object where it wrote one per cell, and changes
// pen and brush once per row where it changed them per cell.
#include <QGlyphRun>
#include <QHash>
#include <QPen>
#include <QPointF>
#include <QRawFont>
#include <QRectF>
#include <QString>
#include <vector>

class QPainter;
class QRect;

class TextesImpression {
 public:
  // As p.drawText(r, drapeaux, t) with the painter's font, which the caller
  // names by police: one number for one font on one device.
  void dessiner(QPainter& p, const QRect& r, int drapeaux, const QString& t, quint32 police, bool differable = false);
  void setDiffere(bool d) { differe_ = d; }
  // Draws the texts kept, in the painter's present transform (the one they were given in).
  void vider(QPainter& p);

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

  // Kept texts of one font and pen, as one run.
  struct Lot {
    QRawFont police;
    QPen stylo;
    QList<quint32> glyphes;
    QList<QPointF> positions;
  };
  struct Coupe {
    QRectF boite;
    QPointF coin;
    QPen stylo;
    std::vector<Morceau> morceaux;
  };

  QHash<Cle, Mise> mises_;
  int dpi_ = 0;  // of the device the texts were laid out for
  bool differe_ = false;
  std::vector<Lot> lots_;
  std::vector<Coupe> coupes_;
};
