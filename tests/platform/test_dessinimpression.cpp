// A print's drawing: texts from their layout kept once, a row's texts drawn
// together, must leave exactly the pixels that drawText and the cells drawn
// one by one leave.
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "platform/grille/dessinimpression.h"
#include "platform/grille/grille.h"
#include "platform/grille/impressiongrille.h"

namespace {

QImage feuille(QSize taille) {
  QImage i(taille, QImage::Format_ARGB32_Premultiplied);
  i.setDotsPerMeterX(3780);  // 96 dpi, as the preview's pages
  i.setDotsPerMeterY(3780);
  i.fill(Qt::white);
  return i;
}

struct CasTexte {
  const char* quoi;
  QString texte;
  int drapeaux;
  QSize boite;
  bool souligne = false;
  double echelle = 1;
  bool vertical = false;  // read from bottom to top, as a cell's vertical text
};

TEST(DessinImpression, UnTexteTombeOuDrawTextLePose) {
  const int gauche = Qt::AlignLeft | Qt::AlignVCenter, droite = Qt::AlignRight | Qt::AlignVCenter;
  const std::vector<CasTexte> cas = {
      {"tient dans sa boite", QStringLiteral("Joueur 12"), gauche, {90, 18}},
      {"nombre a droite", QStringLiteral("1234,50"), droite, {60, 18}},
      {"centre en haut", QStringLiteral("Équipe"), Qt::AlignHCenter | Qt::AlignTop, {70, 30}},
      {"en bas", QStringLiteral("bas"), Qt::AlignLeft | Qt::AlignBottom, {70, 30}},
      {"trop long : coupe", QStringLiteral("Un nom bien trop long pour sa case"), gauche, {50, 18}},
      {"trop long a droite", QStringLiteral("123456789012345"), droite, {40, 18}},
      {"lignes et blancs", QStringLiteral("un\ndeux\ttrois\rquatre"), gauche, {120, 50}},
      {"coupure de mots, boite basse", QStringLiteral("des mots qui passent a la ligne suivante"),
       gauche | Qt::TextWordWrap, {70, 30}},
      {"rien que des blancs", QStringLiteral("   "), gauche, {40, 18}},
      {"souligne : drawText", QStringLiteral("souligné"), gauche, {90, 18}, true},
      {"de droite a gauche : drawText", QStringLiteral("שלום עולם"), gauche, {90, 18}},
      {"apercu reduit", QStringLiteral("Joueur 1234 trop long"), gauche, {60, 18}, false, 0.6},
      {"apercu agrandi", QStringLiteral("Équipe 7"), droite, {60, 18}, false, 2.5},
      {"vertical", QStringLiteral("V12 trop long"), gauche, {40, 18}, false, 1, true},
  };
  for (const CasTexte& c : cas) {
    SCOPED_TRACE(c.quoi);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(9);
    f.setUnderline(c.souligne);
    // Twice each, the second from what the first laid out; then grouped, drawn at the row's end.
    auto dessiner = [&](int facon) {
      QImage i = feuille(QSize(260, 140) * c.echelle);
      QPainter p(&i);
      p.setRenderHint(QPainter::Antialiasing);
      p.scale(c.echelle, c.echelle);
      if (c.vertical) {
        p.translate(0, 140);
        p.rotate(-90);
      }
      p.setFont(f);
      p.setPen(QColor(20, 40, 160));
      DessinImpression d;
      d.setGroupe(facon == 2);
      for (const QPoint coin : {QPoint(3, 4), QPoint(101, 67)}) {
        const QRect r(coin, c.boite);
        if (facon == 0) p.drawText(r, c.drapeaux, c.texte);
        else d.texte(p, r, c.drapeaux, c.texte, 0, true);
      }
      d.finirLigne(p);
      return i;
    };
    const QImage attendu = dessiner(0);
    EXPECT_TRUE(dessiner(1) == attendu);
    EXPECT_TRUE(dessiner(2) == attendu);
  }
}

// A sheet with what a cell can draw over its box: colours, a border, a note, a box, a vertical
// text, a list, merged cells, texts cut at their edge; every row drawn grouped.
TEST(DessinImpression, UnePageGroupeeEstLaPageDesCellulesUneAUne) {
  for (const bool debord : {false, true}) {
    SCOPED_TRACE(debord ? "textes qui debordent" : "textes coupes");
    Grille g;
    g.setMaxCols(7);
    g.setMaxRows(24);
    g.setAllowCellOverflow(debord);
    g.setColWidth(-1, 700);  // 46.7 pixels: the cells overlap by one
    g.setRowHeight(-1, 290);
    for (int r = 1; r <= 24; ++r) {
      g.SetText(1, r, r % 3 ? QStringLiteral("Joueur %1 au nom long").arg(r) : QString());
      g.SetText(2, r, QStringLiteral("Équipe %1").arg(r % 5));
      g.SetText(3, r, double(r * 37 % 101 - 50));
      g.SetText(4, r, r % 2 ? QStringLiteral("1") : QStringLiteral("0"));
      g.SetText(5, r, QStringLiteral("V%1").arg(r));
      g.SetText(6, r, QStringLiteral("Vert"));
      g.SetText(7, r, QStringLiteral("jqpÉ %1").arg(r));
    }
    g.setCol(3);
    g.setRow(-1);
    g.setCellType(typecellule::nombre);
    g.setTypeNegRed(true);
    g.setCol(4);
    g.setCellType(typecellule::caseacocher);
    g.setCol(5);
    g.setTypeTextOrient(1);
    g.setCol(6);
    g.setCellType(typecellule::liste);
    for (int r = 2; r <= 24; r += 4) {
      g.setCol(2);
      g.setRow(r);
      g.setBackColor(0x0000C0FF);
      g.setFontBold(true);
      g.setCol(7);
      g.setFontItalic(true);
      g.setFontSize(12);
    }
    g.SetCellBorder(2, 6, 3, 8, 16, 0x000000FF, 11);
    g.setCol(7);
    g.setRow(9);
    g.setCellNote(QStringLiteral("note"));
    g.AddCellSpan(1, 12, 2, 2);
    ReglagesImpression r;
    r.entete = QStringLiteral("/cTitre");
    const QSizeF a4(11906, 16838);
    MiseEnPage m(g.stock(), r, a4);
    for (const double echelle : {1.0, 0.6}) {
      SCOPED_TRACE(echelle);
      auto page = [&](bool groupe) {
        QImage i = feuille((a4 / 15 * echelle).toSize());
        QPainter p(&i);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(echelle, echelle);
        m.peindre(p, 0, 96, groupe);
        return i;
      };
      EXPECT_TRUE(page(true) == page(false));
    }
  }
}

}  // namespace
