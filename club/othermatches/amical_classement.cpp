// The scorer ranking and the scorer list of the other matches, panel
// cach(1): its mode is its width (ranking narrow, list wide), recomputed from
// both files at each request; nothing here writes a file.
#include <QComboBox>
#include <QFrame>
#include <QLabel>

#include "club/othermatches/amical.h"
#include "core/boutonimage.h"
#include "core/globales.h"
#include "core/piege.h"
#include "gridservices/grilles.h"
#include "platform/grille/formatcellule.h"
#include "platform/grille/grille.h"
#include "platform/ui/gardeliste.h"

namespace hc = horschampionnat;

namespace {

const QString libelleclassementamical = QStringLiteral("\"g3\" de AMICAL.");
// fermerpanneau repeats 3675 and enclassement separates the two widths at 7000, so a new width has
// to agree with both.
constexpr int largeurclassement = 3675, largeurliste = 9100;  // twips

}  // namespace

// Builds the panel once, hidden. The title, the close button and the size of the grid are left to
// arranger, which has to run before the panel is of use.
void amical::construirepanneau1() {
  auto* p = new QFrame(this);
  cach_[1] = p;
  p->setObjectName(QStringLiteral("cach1"));
  p->setFrameShape(QFrame::Box);
  p->setAutoFillBackground(true);
  p->setGeometry(200, 110, largeurclassement / 15, 440);
  p->installEventFilter(this);
  boug_[1] = new QLabel(QStringLiteral("Classement des Buteurs"), p);
  boug_[1]->setObjectName(QStringLiteral("boug1"));
  boug_[1]->setStyleSheet(QStringLiteral("background: #000080; color: white; font-weight: bold;"));
  boug_[1]->installEventFilter(this);
  bts_[1] = new BoutonImage(QStringLiteral("X"), p);
  bts_[1]->setObjectName(QStringLiteral("bts1"));
  bts_[1]->setToolTip(QStringLiteral("Masquer les stats "));
  bts_[1]->setAlignment(Qt::AlignCenter);
  bts_[1]->setStyleSheet(QStringLiteral("font-weight: bold; color: red;"));
  connect(bts_[1], &BoutonImage::clic, this,
          [this] { souspiege(libelleclassementamical, [this] { fermerpanneau(1); }); });
  shape1_ = new QFrame(p);
  shape1_->setObjectName(QStringLiteral("Shape1"));
  shape1_->setFrameShape(QFrame::NoFrame);
  // Its height, 34, is subtracted from the panel's when rows are adjusted. It is wider than either
  // mode, so the band fills the panel at both widths, and it is lowered to stay behind the
  // controls.
  shape1_->setGeometry(0, 22, 2000, 34);
  shape1_->lower();
  cb_ = new QComboBox(p);
  cb_->setObjectName(QStringLiteral("cb"));
  // The position of an entry is what reaches hc::lettre, so the order of genres must follow the
  // letters I, C, A, T, D there.
  for (const char* e : hc::genres) cb_->addItem(QString::fromUtf8(e));
  cb_->setGeometry(6, 27, 150, 24);
  connect(new GardeListe(cb_), &GardeListe::choix, this,
          [this](int i) { souspiege(libelleclassementamical, [=, this] { choixgenre(i); }); });
  chlt_ = new BoutonImage(QStringLiteral("<>"), p);
  chlt_->setObjectName(QStringLiteral("chlt"));
  chlt_->setToolTip(QStringLiteral("Bascule Classement des buteurs / liste des buteurs "));
  chlt_->setFrameShape(QFrame::Panel);
  chlt_->setFrameShadow(QFrame::Raised);
  chlt_->setAlignment(Qt::AlignCenter);
  chlt_->setGeometry(162, 27, 40, 24);
  connect(chlt_, &BoutonImage::relache, this, [this] { souspiege(libelleclassementamical, [this] { basculer(); }); });
  g3_ = new Grille(p);
  g3_->setObjectName(QStringLiteral("g3"));
  Grille& g = *g3_;
  g.setLeft(6 * 15.0);
  g.setTop(60 * 15.0);
  g.setMaxCols(6);
  g.setMaxRows(0);
  const std::array<const char*, 6> entetes{"Buteurs", "Nb", "Dates", "Nature", "R", "Scores"};
  // Twips. The two columns of the ranking take 2450 of the 3400 arranger gives the grid; all six
  // take 7550 of 8800 in the list.
  const std::array<int, 6> largeurs{1900, 550, 1200, 2600, 400, 900};
  for (int c = 1; c <= 6; ++c) {
    g.SetText(c, 0, QString::fromUtf8(entetes[size_t(c - 1)]));
    g.setColWidth(c, largeurs[size_t(c - 1)]);
  }
  activersautsdepage(g);
  connect(g3_, &Grille::MouseDown, this, [this](int, int, double, double) {
    souspiege(libelleclassementamical, [this] { choisirgrille(3); });
  });
  connect(g3_, &Grille::GotFocus, this, [this] { souspiege(libelleclassementamical, [this] { choisirgrille(3); }); });
  connect(g3_, &Grille::KeyDown, this, [this](int& k, int) {
    souspiege(libelleclassementamical, [&, this] {
      if (touche(k, Qt::KeyboardModifiers(), g3_)) k = 0;
    });
  });
  p->hide();
}

// Reads the mode back from the panel's width: 245 pixels give 3675, below 7000, so ranking; 606
// pixels give 9090, so list. No other variable holds the mode, and resizing the panel changes it.
bool amical::enclassement() const { return cach_[1]->width() * 15 < 7000; }

// Shows the panel in mode 0 (ranking) or 1 (list) and lays out what depends on it. The rows are
// not refilled: the caller runs tricl or totalite afterwards.
void amical::arranger(int mode) {
  QFrame* p = cach_[1];
  p->show();
  p->raise();
  const QString titre = mode == 0 ? QStringLiteral("Classement des Buteurs")
                                  : QStringLiteral("Liste des Buteurs pour les matchs hors Championnats");
  // Resized before the rest, because the title and button positions below are computed from the
  // new width.
  p->resize((mode == 0 ? largeurclassement : largeurliste) / 15, p->height());
  Grille& g = *g3_;
  g.SetText(2, 0, mode == 0 ? QStringLiteral("Nb") : QStringLiteral("N"));
  g.setCol(2);
  g.setRow(-1);
  // Column 2 changes meaning with the mode: a number of goals, right-aligned, in the ranking, and
  // the match type letter, centred, in the list.
  g.setCellType(mode == 0 ? typecellule::entier : typecellule::texte);
  g.setTypeHAlign(mode == 0 ? alignement::droite : alignement::centre);
  g.setTypeVAlign(alignement::milieu);
  for (int c = 3; c <= 6; ++c) {
    g.setCol(c);
    g.setColHidden(mode == 0);
  }
  g.setWidth(mode == 0 ? 3400 : 8800);
  g.setHeight((p->height() - 64) * 15.0);
  ajusterlignes(g, (p->height() - shape1_->height()) * 15, 400, 0);
  bts_[1]->setGeometry(p->width() - bts_[1]->width() - 80 / 15, 0, 22, 22);
  boug_[1]->setGeometry(0, 0, p->width() + 50 / 15, 22);
  boug_[1]->setText(titre);
}

// Fills the ranking for one type of match. lignes() reads the file, so names typed in the scorers
// panel count only once saved.
void amical::tricl(int index) {
  const QVector<hc::Rang> r = hc::classement(lignes(), hc::lettre(index));
  Grille& g = *g3_;
  g.setReDraw(false);
  g.setMaxRows(int(r.size()));
  // Skipped when there is no scorer, as the range would end at row 0, before its start.
  if (!r.isEmpty()) g.ClearRange(1, 1, 6, int(r.size()), true);
  for (int k = 0; k < r.size(); ++k) {
    g.SetText(1, k + 1, r[k].nom);
    g.SetText(2, k + 1, QString::number(r[k].buts));
    g.setRowHeight(k + 1, 280);
  }
  ajusterlignes(g, (cach_[1]->height() - shape1_->height()) * 15, 400, 0);
  g.setReDraw(true);
}

// Fills the list, one row a goal, by joining the scorer lines with the matches as both files hold
// them now. Matches edited but not yet written do not appear.
void amical::totalite(int index) {
  const QVector<hc::Ligne> l = hc::liste(lignes(), hc::lirematchs(fichiercoupes_), hc::lettre(index));
  Grille& g = *g3_;
  g.setReDraw(false);
  g.setMaxRows(int(l.size()));
  if (!l.isEmpty()) g.ClearRange(1, 1, 6, int(l.size()), true);
  for (int k = 0; k < l.size(); ++k) {
    const hc::Ligne& x = l[k];
    const int r = k + 1;
    g.setRow(r);
    g.setRowHidden(false);
    g.SetText(1, r, x.buteur);
    g.SetText(2, r, x.type);
    g.SetText(3, r, x.date);
    g.SetText(4, r, x.nature);
    g.SetText(5, r, x.resultat);
    g.SetText(6, r, x.score);
    g.setRowHeight(r, 280);
  }
  ajusterlignes(g, (cach_[1]->height() - shape1_->height()) * 15, 400, 0);
  g.setReDraw(true);
}

// arranger comes first: choixgenre picks ranking or list from the panel's width, which may still
// be that of the list.
void amical::ouvrirclassement() {
  arranger(0);
  cb_->setCurrentIndex(0);
  choixgenre(0);
  g3_->setFocus();
}

// Refills the grid for the chosen type in the current mode, then makes grid 3 the selected one.
void amical::choixgenre(int index) {
  if (enclassement())
    tricl(index);
  else
    totalite(index);
  grillechoisie_ = 3;
  cach_[1]->raise();
  voir();
}

void amical::basculer() {
  // The target mode is worked out before arranger changes the width; asked afterwards,
  // enclassement would already give the new mode. The type chosen in the combo box is kept across
  // the switch.
  const int mode = enclassement() ? 1 : 0;
  arranger(mode);
  if (mode == 0)
    tricl(cb_->currentIndex());
  else
    totalite(cb_->currentIndex());
  grillechoisie_ = 3;
  voir();
}
