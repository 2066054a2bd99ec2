#pragma once
// Single-line cell texts laid out once per font, device resolution and text,
// then drawn from that layout: a grid shows the same numbers and names on
// every repaint and page, and laying a text out costs more than drawing it.
// Draws exactly what QPainter::drawText(rect, flags, text) draws.
#include <QFont>
#include <QHash>
#include <QString>
#include <memory>

class QPainter;
class QRect;
class QTextLayout;

class TextesCellules {
 public:
  TextesCellules();
  ~TextesCellules();
  TextesCellules(const TextesCellules&) = delete;
  TextesCellules& operator=(const TextesCellules&) = delete;

  // The text in the rectangle, aligned by the flags; texts the cache does not
  // take (several lines, wrapping, tabs, mnemonics) go to QPainter as they are.
  void dessiner(QPainter& p, const QRect& zone, int drapeaux, const QString& texte);
  void oublier() { textes_.clear(); }
  qsizetype taille() const { return textes_.size(); }

  struct Cle {
    QFont police;
    int appareil;  // resolution and layout direction of the paint device
    QString texte;
    bool operator==(const Cle& o) const { return appareil == o.appareil && texte == o.texte && police == o.police; }
  };

 private:
  QHash<Cle, std::shared_ptr<QTextLayout>> textes_;
};

size_t qHash(const TextesCellules::Cle& c, size_t graine = 0);
