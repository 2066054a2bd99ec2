// Cell texts drawn from their kept layout give the very pixels of
// QPainter::drawText, whatever the alignment, the font, the device's
// resolution and the overflow; the texts it does not take go to Qt.
#include <QImage>
#include <QPainter>
#include <functional>
#include <gtest/gtest.h>

#include "platform/grille/textescellules.h"

namespace {

// Paints on a fresh 160 x 60 image whose background, pen and resolution are fixed, so two images
// differ only by what the callback drew. Both tests rest on this: one image comes from
// QPainter::drawText, the other from TextesCellules, and they are compared whole.
QImage peint(int dpm, const std::function<void(QPainter&)>& dessiner) {
  QImage i(160, 60, QImage::Format_ARGB32_Premultiplied);
  i.setDotsPerMeterX(dpm);
  i.setDotsPerMeterY(dpm);
  i.fill(QColor(255, 255, 230));
  QPainter p(&i);
  p.setPen(QColor(20, 40, 160));
  dessiner(p);
  return i;
}

// The variant number drives each attribute separately: variant 3, for example, is Liberation Serif
// at 9 points, underlined, and variant 4 is DejaVu Sans at 12.5 points, bold.
QFont police(int variante) {
  QFont f(variante % 2 ? QStringLiteral("Liberation Serif") : QStringLiteral("DejaVu Sans"));
  f.setPointSizeF(variante % 3 == 0 ? 9 : 12.5);
  f.setBold(variante == 1 || variante == 4);
  f.setItalic(variante == 2);
  f.setUnderline(variante == 3);
  f.setStrikeOut(variante == 5);
  return f;
}

}  // namespace

TEST(TextesCellules, MemesPixelsQueDrawText) {
  // From roomy to far too small: the 6 x 6 zone makes the texts overflow.
  const QRect zones[] = {{3, 4, 150, 20}, {10, 10, 30, 14}, {0, 0, 160, 60}, {20, 30, 6, 6}};
  const QString textes[] = {QStringLiteral("12"), QStringLiteral("Équipe Numéro 17"), QStringLiteral(" Joueur 24-1 "),
                            QStringLiteral("W"), QStringLiteral("Très long texte qui déborde de sa cellule")};
  const int horizontales[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
  const int verticales[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
  // One cache serves every combination, so a layout kept for one font or resolution and wrongly
  // reused for another shows up as differing pixels.
  TextesCellules cache;
  int differences = 0, essais = 0;
  for (int dpm : {3780, 11811})  // 96 and 300 dots per inch
    for (int v = 0; v < 6; ++v)
      for (const QRect& z : zones)
        for (const QString& t : textes)
          for (int h : horizontales)
            for (int ve : verticales) {
              const int d = h | ve;
              const QImage qt = peint(dpm, [&](QPainter& p) {
                p.setFont(police(v));
                p.drawText(z, d, t);
              });
              // Twice: once laid out, once from the kept layout.
              for (int fois = 0; fois < 2; ++fois) {
                const QImage nous = peint(dpm, [&](QPainter& p) {
                  p.setFont(police(v));
                  cache.dessiner(p, z, d, t);
                });
                // 2 resolutions x 6 fonts x 4 zones x 5 texts x 9 alignments x 2 passes make 4320
                // comparisons.
                ++essais;
                if (nous != qt) {
                  ++differences;
                  ADD_FAILURE() << qPrintable(t) << " variante " << v << " zone " << z.x() << "," << z.y() << " "
                                << z.width() << "x" << z.height() << " drapeaux " << d << " dpm " << dpm;
                }
              }
            }
  EXPECT_EQ(differences, 0) << "sur " << essais;
  // Equal pixels alone would also pass if every text had gone to Qt; this proves that layouts were
  // kept.
  EXPECT_GT(cache.taille(), 0);
}

TEST(TextesCellules, LesTextesQuilNePrendPasVontAQt) {
  // A line break, an ampersand, a tab, the word wrap flag and the character U+009C, one per case.
  const struct {
    QString texte;
    int drapeaux;
  } cas[] = {{QStringLiteral("deux\nlignes"), Qt::AlignLeft}, {QStringLiteral("a&b"), Qt::AlignLeft},
             {QStringLiteral("tab\tici"), Qt::AlignLeft}, {QStringLiteral("mots qui passent a la ligne"), Qt::TextWordWrap},
             {QStringLiteral("variantes\x9c" "v"), Qt::AlignLeft}};
  TextesCellules cache;
  for (const auto& k : cas) {
    const QRect z(2, 2, 60, 50);
    const QImage qt = peint(3780, [&](QPainter& p) { p.drawText(z, k.drapeaux, k.texte); });
    const QImage nous = peint(3780, [&](QPainter& p) { cache.dessiner(p, z, k.drapeaux, k.texte); });
    EXPECT_EQ(nous, qt) << qPrintable(k.texte);
  }
  // Five texts drawn and nothing kept: the pixels alone could not show that the cache left them
  // out.
  EXPECT_EQ(cache.taille(), 0);
}
