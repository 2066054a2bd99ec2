#pragma once
// How a print draws its cells cheaply. A page of a large sheet holds
// thousands of cells, and on a PDF every text laid out, every change of pen
// or brush and every clip costs time and bytes.
//
// Texts: each distinct (font, flags, box size, text) is laid out once, as
// QPainter::drawText lays it out, and its glyph runs are drawn where drawText
// draws them, under the same clip when the text does not fit its box. The PDF
// carries the same glyphs at the same places, searchable as before. Texts
// that drawText treats in ways not reproduced here (underlined, struck out or
// overlined fonts, right-to-left painters or letters, flags other than
// alignment and word wrap, length variants) are handed to drawText.
//
// Grouping (a printer's pages only): the caller marks what it may draw out of
// order, a text or a fill of a box that nothing drawn meanwhile overlaps:
// texts wait for finirLigne(), then the row's texts of one font and pen are
// one run, and each clipped one follows under its own clip.
// Fills keep one brush while the colour stays, so that a PDF writes the
// colour once, not for every cell. A fill of a cell that draws nothing else
// over its box waits, with the fills that follow it, for whatever is drawn
// next (peindreFonds); they are then drawn in the device's own units, so that
// a PDF writes no transform for each, and each stays a rectangle of its own
// (a viewer snaps a rectangle's edges to its pixels, not a path's).
#include <QBrush>
#include <QColor>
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

class DessinImpression {
 public:
  void setGroupe(bool g) { groupe_ = g; }
  bool groupe() const { return groupe_; }

  // As p.drawText(r, drapeaux, t) with the painter's font and pen; police names that font
  // (one number for one font on one device).
  void texte(QPainter& p, const QRect& r, int drapeaux, const QString& t, quint32 police, bool differable);
  // A fill of colour c over r; the painter's brush stays c. seul: the cell draws nothing else
  // over its box but a deferrable text, so the fill may wait.
  void fond(QPainter& p, const QRect& r, const QColor& c, bool seul);
  // Draws the waiting fills: before anything else is drawn.
  void peindreFonds(QPainter& p);
  // The end of a row of cells: its fills, then its texts.
  void finirLigne(QPainter& p);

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

  // Waiting texts of one font and pen, as one run.
  struct Lot {
    QRawFont police;
    QPen stylo;
    QList<quint32> glyphes;
    QList<QPointF> positions;
  };
  static void ajouter(std::vector<Lot>& lots, const QPen& stylo, QPointF coin, const std::vector<Morceau>& m);
  static void peindre(QPainter& p, const std::vector<Lot>& lots);
  struct Coupe {
    QRectF boite;
    std::vector<Lot> lots;
  };

  QHash<Cle, Mise> mises_;
  int dpi_ = 0;  // of the device the texts were laid out for
  bool groupe_ = false;
  std::vector<Lot> lots_;      // the row's texts
  std::vector<Coupe> coupes_;  // the row's clipped texts, one clip each
  QBrush fond_;
  struct Fond {
    QRectF rect;  // device units
    QColor couleur;
  };
  std::vector<Fond> fonds_;
};
