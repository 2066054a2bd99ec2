// The chart panel of moyage: which age column to chart, and the chart
// handed over to the generic chart window.
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>

#include "core/boutonimage.h"
#include "core/fenetrage.h"
#include "core/globales.h"
#include "core/piege.h"
#include "core/dates.h"
#include "gridservices/graphi2.h"
#include "gridservices/remisegraphique.h"
#include "platform/graphique/graphique.h"
#include "platform/graphique/modelegraphique.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"
#include "teamstats/ages.h"
#include "teamstats/moyage.h"

namespace {

const QString bleugraphiquemoyage = QStringLiteral("color: #0000FF;"), rougegraphiquemoyage = QStringLiteral("color: #FF0000;");

// Any pointer move over the panel or its hints turns both options blue.
class SurvolPanneauMoyage : public QObject {
 public:
  // The parent owns the filter, so it is deleted with the panel; w_ is only borrowed.
  SurvolPanneauMoyage(moyage* w, QObject* parent) : QObject(parent), w_(w) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::MouseMove || e->type() == QEvent::Enter) {
      w_->ferm(0);
      w_->ferm(1);
    }
    // False lets the event go on to its widget: the filter only watches.
    return false;
  }

 private:
  moyage* w_;
};

}  // namespace

// Builds the panel once and leaves it hidden; basculerpanneau sets its texts and colours at each
// opening.
void moyage::construirepanneau() {
  cachg_ = new QFrame(this);
  cachg_->setObjectName(QStringLiteral("cachg"));
  cachg_->setFrameShape(QFrame::Box);
  cachg_->setAutoFillBackground(true);
  cachg_->setMouseTracking(true);
  cachg_->setGeometry(200, 200, 420, 170);
  boug_ = new QLabel(QStringLiteral("Graphiques"), cachg_);
  boug_->setObjectName(QStringLiteral("boug"));
  boug_->setAutoFillBackground(true);
  boug_->setStyleSheet(QStringLiteral("background: #000080; color: white; font-weight: bold; padding-left: 4px;"));
  boug_->setGeometry(2, 2, 380, 22);
  deplacerfenetre(cachg_, boug_);
  bt_ = new BoutonImage(QStringLiteral("X"), cachg_);
  bt_->setObjectName(QStringLiteral("bt"));
  bt_->setAlignment(Qt::AlignCenter);
  bt_->setFrameShape(QFrame::Panel);
  bt_->setFrameShadow(QFrame::Raised);
  bt_->setGeometry(386, 2, 30, 22);
  connect(bt_, &BoutonImage::relache, this, [] { G().dblclic = 0; });
  connect(bt_, &BoutonImage::clic, this, [this] { cachg_->hide(); });
  Label3_ = new QLabel(QStringLiteral("Le graphique souhaité concerne..."), cachg_);
  Label3_->setObjectName(QStringLiteral("Label3"));
  Label3_->setGeometry(10, 30, 400, 20);
  Label4_ = new QLabel(QStringLiteral("Cliquez sur la mention désirée"), cachg_);
  Label4_->setObjectName(QStringLiteral("Label4"));
  Label4_->setGeometry(10, 140, 400, 20);
  auto* survol = new SurvolPanneauMoyage(this, cachg_);
  for (QWidget* w : std::initializer_list<QWidget*>{cachg_, Label3_, Label4_}) {
    // Without tracking, Qt sends move events only while a button is held, and the filter would
    // miss plain hovering.
    w->setMouseTracking(true);
    w->installEventFilter(survol);
  }
  for (int i = 0; i < 2; ++i) {
    auto* b = new BoutonImage(cachg_);
    b->setObjectName(QStringLiteral("chog%1").arg(i));
    // The options sit at heights 60 and 96, each 26 high, so the second ends at 122, above Label4_
    // at 140.
    b->setGeometry(20, 60 + i * 36, 390, 26);
    b->setMouseTracking(true);
    b->setStyleSheet(bleugraphiquemoyage);
    // The options report to the window's own eventFilter, not to survol, whose reaction is to turn
    // both of them blue.
    b->installEventFilter(this);
    // i is captured by value because the loop is long over when the click comes.
    connect(b, &BoutonImage::clic, this, [this, i] { souspiege(QStringLiteral("\"chog_MouseUp\" de moyage."), [this, i] { chog_Click(i); }); });
    chog_[size_t(i)] = b;
  }
  // A child not hidden explicitly would appear along with the window when that is first shown.
  cachg_->hide();
}

void moyage::ferm(int option) { chog_[size_t(option)]->setStyleSheet(bleugraphiquemoyage); }

void moyage::survoloption(int i) {
  chog_[size_t(i)]->setStyleSheet(rougegraphiquemoyage);
  // 1 - i is the other option, which holds only as long as there are exactly two.
  ferm(1 - i);
}

void moyage::textesoptions() {
  chog_[0]->setText(grillecourante_ == 0 ? QStringLiteral("Les âges à la date de la journée (") + datejour(journeechoisie_) + QLatin1Char(')')
                                         : QStringLiteral("Les âges à la date des journées"));
  chog_[1]->setText(QStringLiteral("Les âges à la date du ") + datereference_);
}

void moyage::basculerpanneau() {
  if (cachg_->isVisible()) {
    cachg_->hide();
    return;
  }
  // Redone at each opening, since the current table, the day and the reference date may have
  // changed since the last one.
  textesoptions();
  ferm(0);
  ferm(1);
  cachg_->show();
  cachg_->raise();
}

void moyage::chog_Click(int i) {
  G().dblclic = 0;
  cachg_->hide();
  // Paints at once, without waiting for the event loop, so the panel is gone from the screen
  // before graphi prepares its modal window.
  repaint();
  ferm(i);
  // Column 3 holds the match date ages and column 4 the reference date ones in both grids, so the
  // option alone gives the column.
  graphi(grillecourante_, i == 0 ? 3 : 4);
}

// Copies one column of the grid as it stands into the shared chart arrays of G(), then sets up the
// chart window and runs it modally. Nothing is recomputed, so the table must already be filled.
void moyage::graphi(int grille, int colonne) {
  Grille* g = g1_[size_t(grille)];
  const int n = g->MaxRows();
  if (n == 0) return;
  Globales& gl = G();
  const QString moyenne = g->GetText(colonne, -999);
  QString titre;
  if (colonne == 4)
    titre = QStringLiteral("Ages des joueurs au ") + datereference_;
  else if (grille == 0)
    titre = QStringLiteral("Ages pour la ") + texteordinal(journeechoisie_, 0, QStringLiteral("journée du ")) + datejour(journeechoisie_);
  else
    titre = QStringLiteral("Age moyen des équipes aux dates des journées");
  // Has to precede the loop, which writes rows 1 to n and series 0 and 1 of the shared arrays.
  dimensionnergraph(n, 2);
  // The start values are meant to be replaced by the first age read. With values 25, 31, 22, bas
  // goes 25 then 22 and haut 25 then 31. The comparisons are strict, so on equal ages the first
  // text is kept.
  double bas = 500000, haut = 0;
  QString textebas, textehaut;
  for (int i = 1; i <= n; ++i) {
    // Column 1 is the player's name in grid 0 and the day number in grid 1.
    gl.textesgraph2[i] = g->GetText(1, i);
    const QString t = g->GetText(colonne, i);
    const double v = ages::valeurage(t);
    if (v < bas) {
      bas = v;
      textebas = t;
    }
    if (v > haut) {
      haut = v;
      textehaut = t;
    }
    gl.valeursgraph[i][0] = v;
    gl.valeursgraph[i][1] = -1;
  }
  // Comes after the loop, which has just put -1 in this same cell. Row 1 exists because an empty
  // table returned earlier.
  gl.valeursgraph[1][1] = 12;
  gl.paramgraph = {6, 0, int16_t(n), 1, 0, 0};
  graphi2* f = graphi2::fenetre();
  ModeleGraphique& m = f->graph1()->modele();
  // The value axis runs from the youngest to the oldest, its two ends named by their ages.
  if (haut < bas) haut = bas;
  // Ten steps make eleven levels: from 20 to 30, level 1 is 20, level 11 is 30 and levels 2 to 10
  // are 21 to 29.
  m.fixerBornesY(bas, haut, 10);
  // The levels between read as no age: only the two ends are named.
  for (int k = 2; k <= 10; ++k) m.fixerNiveauY(k, QStringLiteral(" "));
  m.fixerNiveauY(1, textebas);
  m.fixerNiveauY(11, textehaut);
  m.fixerFond(15);
  m.fixerTitre(titre);
  m.fixerTaille(graphique::Texte::titre, 180);
  m.fixerTitreBas(QStringLiteral("Moyenne générale : ") + moyenne);
  m.fixerTaille(graphique::Texte::titrebas, 120);
  f->graph1()->dessiner();
  ui::executerModal(f);
}
