// The statistics panel of the general standings: the supplementary
// statistics, a team's percentages for a column, their chart, and the page
// printed from the panel.
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QStyle>

#include "core/boutonimage.h"
#include "core/dates.h"
#include "core/boutons.h"
#include "core/fenetrage.h"
#include "core/journees.h"
#include "core/piege.h"
#include "core/textes.h"
#include "platform/graphique/graphique.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"
#include "standings/fclass.h"
#include "standings/fclass_outils.h"
#include "platform/grille/imprimante.h"
#include "standings/statsclassement.h"
#include "platform/ui/barre.h"

using fclass::libelle;

namespace {

// Twips to the panel's pixels.
int pxpanneaux(double twips) { return int(twips / 15.0); }

// Each CR LF pair becomes one LF for the label; a lone CR or LF is kept. The text is taken by
// value, so the caller's string stays as it was.
QString affichable(QString t) { return t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

// These columns take the other chart style in styleduchart: 4 instead of 0 for a pie, 1 instead of
// 0 for the other families.
bool deuxvaleurs(int colonne) { return colonne == 2 || colonne == 7 || colonne == 8; }

}  // namespace

// Must run before conf, pourcent, grap or basculergraphe, which use these widgets without testing
// the pointers. All of them are children of mh_, so they move, hide and are destroyed with it.
void FCLASS::construirepanneau() {
  mh_ = new QFrame(this);
  mh_->setObjectName(QStringLiteral("mh"));
  mh_->setFrameShape(QFrame::Panel);
  mh_->setFrameShadow(QFrame::Raised);
  mh_->setAutoFillBackground(true);
  mh_->setGeometry(190, 150, 620, 262);
  lb2_ = new QLabel(mh_);
  lb2_->setObjectName(QStringLiteral("lb2"));
  lb2_->setGeometry(8, 4, 560, 20);
  QFont f = lb2_->font();
  f.setBold(true);
  f.setPointSize(11);
  lb2_->setFont(f);
  lb2_->setCursor(Qt::SizeAllCursor);
  lb2_->installEventFilter(this);
  lb3_ = new QLabel(mh_);
  lb3_->setObjectName(QStringLiteral("lb3"));
  lb3_->setGeometry(8, 24, 560, 16);
  graph1_ = new Graphique(mh_);
  graph1_->setObjectName(QStringLiteral("graph1"));
  graph1_->setGeometry(8, 42, 290, 212);
  graph1_->setToolTip(QStringLiteral("Cliquez pour modifier le style "));
  connect(graph1_, &Graphique::sourisRelachee, this, [this](Qt::MouseButton b, Qt::KeyboardModifiers) {
    if (b == Qt::LeftButton) souspiege(libelle, [this] { basculergraphe(); });
  });
  resul_ = new QLabel(mh_);
  resul_->setObjectName(QStringLiteral("resul"));
  resul_->setTextFormat(Qt::PlainText);
  resul_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  resul_->setWordWrap(false);
  resul_->setCursor(Qt::PointingHandCursor);
  // At 15 twips a pixel, 500 gives x = 33 and 550 gives 36, so the label is 620 - 36 = 584 wide
  // and ends at 617, just inside the panel.
  resul_->setGeometry(pxpanneaux(500), 44, 620 - pxpanneaux(550), 212);
  btis_ = new BoutonImage(mh_);
  btis_->setObjectName(QStringLiteral("btis"));
  btis_->setPixmap(iconestandard(style(), QStyle::SP_FileIcon).pixmap(20, 20));
  btis_->setToolTip(QStringLiteral("Imprimer "));
  btis_->setGeometry(560, 4, 24, 24);
  connect(btis_, &BoutonImage::relache, this, [this] {
    G().dblclic = 0;
    souspiege(libelle, [this] { imprimerpanneau(); });
  });
  cmd_ = new QPushButton(QStringLiteral("X"), mh_);
  cmd_->setObjectName(QStringLiteral("cmd"));
  cmd_->setGeometry(590, 4, 24, 22);
  connect(cmd_, &QPushButton::clicked, this, [this] {
    mh_->hide();
    // Back to the statistic layout: pourcent does not set modestats_ itself, so a 1 left here
    // would give its text the fixed-width font and no print button.
    modestats_ = 0;
  });
  mh_->hide();
}

// Lays the panel out from modestats_, which the caller must have set before. With 1 the text takes
// the whole width in a fixed-width font; otherwise it sits to the right of the chart. The chart is
// pushed away here but brought back only by grap.
void FCLASS::conf(const QString& titre) {
  mh_->show();
  mh_->raise();
  QFont police = resul_->font();
  if (modestats_ == 1) {
    police.setFamily(QStringLiteral("Courier New"));
    police.setStyleHint(QFont::Monospace);
    // 4000 twips give y = 266, below the 262 pixels of the panel, so the parent clips the chart
    // out of sight without changing its visible flag.
    graph1_->move(graph1_->x(), pxpanneaux(4000));
    resul_->setGeometry(pxpanneaux(500), resul_->y(), mh_->width() - pxpanneaux(550), resul_->height());
  } else {
    police.setFamily(QStringLiteral("Ms Sans Serif"));
    police.setStyleHint(QFont::SansSerif);
    // With the chart at x = 8 and 290 wide, the text starts at 8 + 290 + 13 = 311 and is 286 wide,
    // ending at 597.
    resul_->setGeometry(graph1_->x() + graph1_->width() + pxpanneaux(200), resul_->y(), pxpanneaux(4300), resul_->height());
  }
  lb2_->setText(titre);
  lb3_->setText(QStringLiteral(" (à la ") + texteordinal(G().journee, 0, QStringLiteral("Journée)")));
  btis_->setVisible(modestats_ == 0);
  resul_->setFont(police);
  // A statistic's sentences wrap at the label's edge; the columns of the
  // supplementary statistics keep their lines.
  resul_->setWordWrap(modestats_ == 0);
}

// The mode is set before conf, which reads it. The active cell is noted first and put back last,
// so the user's selection does not depend on what the refill does to it.
void FCLASS::statistiquessupplementaires() {
  const int c = g1_->ActiveCol(), r = g1_->ActiveRow();
  modestats_ = 1;
  conf(QStringLiteral("Statistiques supplémentaires"));
  remplirclassement(0);
  g1_->SetActiveCell(c, r);
}

// Three outcomes by column: a percentage text with its chart, a plain message for columns 1, 3, 9
// and 10, and for the rest a panel whose text and visibility stay as they were.
void FCLASS::pourcent(int row, int col) {
  Globales& g = G();
  // The name goes through the shared nomequipe to chercherequipe, and the text below and grap both
  // read enrclassem afterwards, so the two describe the same team.
  g.nomequipe = enleverblancs(g1_->GetText(1, row)).toUpper();
  chercherequipe();
  const ClassemRec& e = g.enrclassem;
  btis_->setEnabled(true);
  if (const auto p = pourcentagecolonne(e, col, g.baremepoints[0], g.libellestats)) {
    g.soustitreimpr = p->nom;
    resul_->setText(affichable(p->texte));
    conf(g.soustitreimpr);
    // After conf, because grap brings the chart back to y = 42 when an earlier display had pushed
    // it under the panel.
    grap(col);
  } else if (col == 1 || col == 3 || col == 9 || col == 10) {
    btis_->setEnabled(false);
    mh_->show();
    mh_->raise();
    // The chart leaves the visible area so that the message can use the full width.
    graph1_->move(graph1_->x(), pxpanneaux(4000));
    resul_->setText(affichable(textesansstatistique()));
    resul_->setGeometry(pxpanneaux(500), resul_->y(), mh_->width() - pxpanneaux(550), resul_->height());
    lb2_->setText(titresansstatistique);
  }
}

// The style number has a meaning only within the chart's family, so this must follow fixerType.
// Column 7 gets 4 on a pie and 1 on another type; column 4 gets 0 on both.
void FCLASS::styleduchart(int colonne) {
  ModeleGraphique& m = graph1_->modele();
  if (graphique::famille(m.type()) == graphique::Famille::camembert)
    m.fixerStyle(deuxvaleurs(colonne) ? 4 : 0);
  else
    m.fixerStyle(deuxvaleurs(colonne) ? 1 : 0);
}

void FCLASS::grap(int colonne) {
  graph1_->move(graph1_->x(), 42);
  resul_->setVisible(true);
  // The type forced here stays in typegraphe_ for the columns charted next, until basculergraphe
  // changes it.
  if (colonne == 2) typegraphe_ = 2;
  const auto serie = seriecolonne(G().enrclassem, colonne, G().baremepoints[0]);
  if (!serie) return;
  colonnegraphe_ = colonne;
  ModeleGraphique& m = graph1_->modele();
  // Clears the previous column's points and labels first; type, style and number of points are
  // then set before the values that depend on them.
  m.reinitialiser(graphique::Donnees::tout);
  m.fixerType(typegraphe_);
  styleduchart(colonne);
  m.fixerNombrePoints(int(serie->valeurs.size()));
  for (int i = 1; i <= serie->valeurs.size(); ++i) {
    // Points count from 1 and the series from 0: point 1 takes valeurs[0].
    m.fixerValeurPoint(i, float(serie->valeurs[i - 1]));
    if (!serie->libelles.isEmpty()) {
      // value gives an empty label, not an out-of-range access, when there are fewer labels than
      // values.
      m.fixerEtiquette(i, serie->libelles.value(i - 1));
      m.fixerLegende(i, QString::number(serie->valeurs[i - 1]));
    }
  }
  if (serie->marque > 0) m.basculerAttribut(1, serie->marque);
  graph1_->dessiner();
}

// Type 2 becomes 4 and any other becomes 2. The points stay in the model, so only the style is
// recomputed before redrawing. Column 2 keeps its fixed type.
void FCLASS::basculergraphe() {
  const int colonne = g1_->ActiveCol();
  if (colonne == 2) return;
  ModeleGraphique& m = graph1_->modele();
  typegraphe_ = m.type() == 2 ? 4 : 2;
  m.fixerType(typegraphe_);
  styleduchart(colonne);
  graph1_->dessiner();
}

void FCLASS::imprimerpanneau() {
  impression::imprimer(
      [this](QPainter& p, QPagedPaintDevice& feuille, int resolution) {
        pagepanneau(p, feuille.pageLayout().paintRectPixels(resolution).size(), resolution);
        return true;
      },
      {.fenetre = this});
}

// Title, text and chart follow each other down from the top through y, while the subtitle is
// placed from the bottom; the chart gets what is left between. Twips are 1440 to the inch: at 600
// dpi, 1200 twips are 500 pixels.
void FCLASS::pagepanneau(QPainter& p, const QSizeF& page, int resolution) {
  const double dpi = resolution;
  auto unites = [dpi](double twips) { return twips * dpi / 1440.0; };
  QFont normale(QStringLiteral("Arial"), 12);
  p.setFont(normale);
  const double hl = p.fontMetrics().height();
  double y = 3 * hl;
  QFont titre = normale;
  titre.setBold(true);
  titre.setPointSize(28);
  p.setFont(titre);
  // A title wider than the page takes a smaller type, down to the text's own size.
  while (titre.pointSize() > normale.pointSize() && p.fontMetrics().horizontalAdvance(lb2_->text()) > page.width()) {
    titre.setPointSize(titre.pointSize() - 1);
    p.setFont(titre);
  }
  p.setPen(QColor(255, 0, 0));
  const double ht = p.fontMetrics().height();
  // The title can still be too wide once its type is down to 12 points, hence the ellipsis.
  p.drawText(QRectF(0, y, page.width(), ht), Qt::AlignHCenter,
             p.fontMetrics().elidedText(lb2_->text(), Qt::ElideRight, int(page.width())));
  y += ht;
  p.setFont(normale);
  p.setPen(Qt::black);
  y += 3 * hl;
  const QRectF cadre(unites(500), y, page.width() - unites(500), page.height() - y);
  QRectF texte;
  // The rectangle really used comes back in texte; its bottom, not that of cadre, decides where
  // the chart starts.
  p.drawText(cadre, Qt::AlignLeft | Qt::TextWordWrap, resul_->text(), &texte);
  y = texte.bottom() + 2 * hl;
  // The subtitle 1200 twips and its own height above the bottom, whatever the orientation.
  const double pied = page.height() - unites(1200) - hl;
  p.drawText(QRectF(0, pied, page.width(), hl), Qt::AlignLeft | Qt::AlignTop,
             p.fontMetrics().elidedText(lb3_->text(), Qt::ElideRight, int(page.width())));
  // The chart at twice its size on screen, reduced to the room between the text and a
  // line above the subtitle where the page is too short for it (a page lying down),
  // and centred on the page in either orientation.
  const QSize taille(graph1_->width() * 2, graph1_->height() * 2);
  // Screen pixels count as 96 to the inch: a chart of 290 by 212 doubles to 580 by 424, which is
  // 3625 by 2650 at 600 dpi.
  QSizeF place = QSizeF(taille) * (dpi / 96.0);
  const QSizeF libre(page.width() - 2 * unites(1000), pied - hl - (y + unites(100)));
  // A long text can use up the height; the page then goes out without its chart.
  if (libre.width() <= 0 || libre.height() <= 0) return;
  if (place.width() > libre.width() || place.height() > libre.height()) place.scale(libre, Qt::KeepAspectRatio);
  p.drawImage(QRectF(QPointF((page.width() - place.width()) / 2, y + unites(100)), place), graph1_->rendu(taille));
}
