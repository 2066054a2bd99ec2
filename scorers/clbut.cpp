/*
 * Builds and fills a pop-up grid of a team's scorers. The constructor sets up the label, the check
 * box and a locked grid of four columns; remplirbuteurs then takes a finished table, writes a row
 * per scorer and the totals, and fits the window to the grid. Ticking the box filters nothing
 * here: it runs buteursequipe, and avecbuteurscsc reports the box's state. The remaining handlers
 * close the window, open the texture choice and manage its place above other windows.
 */
#include "scorers/clbut.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>

#include "core/fenetrage.h"
#include "core/fonds.h"
#include "core/globales.h"
#include "core/piege.h"
#include "core/textures.h"
#include "gridservices/grilles.h"
#include "platform/grille/couleurs.h"
#include "platform/grille/grille.h"
#include "platform/ui/clavier.h"

namespace {

const QString libelleclbut = QStringLiteral("\"chk_MouseUp\" de clbut");
constexpr int zoneclbut = 35;
constexpr double largeurclbut = 3800, hauteurligneclbut = 300;
constexpr int lignesvisiblesclbut = 18;
// The labels above the grid; the window is the grid's height + 850 twips.
constexpr double hautgrilleclbut = 700, margesclbut = 850;
constexpr int32_t enteteclbut = 15656661, texteclbut = 16711680;

// 15 twips make a pixel and the fraction is dropped: 3800 twips give 253 pixels.
int pxclbut(double twips) { return int(twips / 15.0); }

bool majctrlclbut(const QMouseEvent* e) {
  return (e->modifiers() & Qt::ShiftModifier) && (e->modifiers() & Qt::ControlModifier);
}

}  // namespace

clbut::clbut() : FenetreDialogue(QStringLiteral("clbut")) {
  setWindowFlag(Qt::WindowStaysOnTopHint);  // kept above the other windows from the start
  eti_ = new QLabel(this);
  eti_->setObjectName(QStringLiteral("eti"));
  eti_->setGeometry(8, 4, pxclbut(largeurclbut) - 16, 18);
  // The label's mouse releases are watched through eventFilter, which answers the same Shift+Ctrl
  // gesture as the window itself.
  eti_->installEventFilter(this);
  chk_ = new QCheckBox(QStringLiteral("Contre son camp"), this);
  chk_->setObjectName(QStringLiteral("chk"));
  chk_->setToolTip(QStringLiteral("Si coché, affiche également les buteurs contre leur camp "));
  chk_->move(8, 22);
  chk_->adjustSize();
  connect(chk_, &QCheckBox::clicked, this, [] { souspiege(libelleclbut, [] { buteursequipe(); }); });

  g1_ = new Grille(this);
  g1_->setObjectName(QStringLiteral("g1"));
  g1_->setMaxCols(4);
  g1_->setMaxRows(0);
  g1_->setColHeaderRows(2);
  g1_->setRowHeadersShow(false);
  const char* entetes[] = {"Noms", "D", "E", "Tot"};
  const double largeurs[] = {1575, 400, 420, 400};
  for (int c = 1; c <= 4; ++c) {
    g1_->SetText(c, 0, QString::fromLatin1(entetes[c - 1]));
    g1_->setColWidth(c, largeurs[c - 1]);
  }
  // Column -1 and row -1 address the whole grid, so the lock covers all its cells.
  g1_->setCol(-1);
  g1_->setRow(-1);
  g1_->setLock(true);
  g1_->setTop(hautgrilleclbut);

  // A provisional height; remplirbuteurs sets the final one.
  if (const QScreen* s = QGuiApplication::primaryScreen()) resize(pxclbut(largeurclbut), s->availableGeometry().height());
  appliquertexture(this, zoneclbut);
  trigrille(*g1_, 2);
}

bool clbut::avecbuteurscsc() const { return chk_->isChecked(); }

void clbut::masquercsc() { chk_->hide(); }

// May be called repeatedly on the same window: the row count is set anew and the cells and totals
// are rewritten. An empty list leaves no scorer row, only the headings and totals.
void clbut::remplirbuteurs(const TableauButeurs& t) {
  setWindowTitle(t.titre);
  eti_->setText(t.etiquette);
  Grille& g = *g1_;
  lignetotaux(g, 2, g.MaxCols(), 1, 2, 2, 0, enteteclbut, couleurs::rgb(255, 255, 232), texteclbut);
  g.setReDraw(false);
  const int n = int(t.buteurs.size());
  g.setMaxRows(n);
  g.setRow(-1);
  g.setRowHeight(-1, hauteurligneclbut);
  for (int k = 1; k <= n; ++k) {
    // Grid rows start at 1, the list at 0.
    const Buteur& b = t.buteurs[k - 1];
    g.SetText(1, k, b.libelle());
    g.SetText(2, k, QString::number(b.domicile));
    g.SetText(3, k, QString::number(b.exterieur));
    g.SetText(4, k, QString::number(b.total()));
  }
  // Row -999 is the second of the two header rows, so the totals stay in view while the scorers
  // scroll.
  const int ligne2 = -1000 + 1;
  g.SetText(2, ligne2, QString::number(t.totaldomicile));
  g.SetText(3, ligne2, QString::number(t.totalexterieur));
  g.SetText(4, ligne2, QString::number(t.totaldomicile + t.totalexterieur));
  g.setVisibleRows(lignesvisiblesclbut);
  g.setReDraw(true);
  // Two header rows, 18 rows and the frame; the grid scrolls beyond.
  double largeurgrille = 60;
  // With the constructor's widths, 1575 + 400 + 420 + 400 + 60 gives 2855 twips, which leaves
  // 472.5 on each side. The height is 20 * 300 + 60 = 6060 however many scorers there are, and the
  // window gets 6910 twips, 460 pixels.
  for (int c = 1; c <= g.MaxCols(); ++c) largeurgrille += g.ColWidth(c);
  const double hauteurgrille = (2 + lignesvisiblesclbut) * hauteurligneclbut + 60;
  g.setWidth(largeurgrille);
  g.setHeight(hauteurgrille);
  g.setLeft((largeurclbut - largeurgrille) / 2);
  resize(pxclbut(largeurclbut), pxclbut(hauteurgrille + margesclbut));
}

void clbut::activation() {
  // Changing the flag re-shows the window: only when it is not on top already,
  // and never while it is shown modally (a hidden modal window would end).
  if (!isModal() && !(windowFlags() & Qt::WindowStaysOnTopHint)) premierplan(this, -1);
}

bool clbut::eventFilter(QObject* o, QEvent* e) {
  if (o == eti_ && e->type() == QEvent::MouseButtonRelease && majctrlclbut(static_cast<QMouseEvent*>(e)))
    changertexture(zoneclbut, 1, this);
  // The release is passed on even after the gesture, so the label still gets its normal handling.
  return FenetreDialogue::eventFilter(o, e);
}

void clbut::keyPressEvent(QKeyEvent* e) {
  const int code = clavier::codeTouche(e);
  if (code == 27 || (code == 115 && (e->modifiers() & Qt::AltModifier))) {
    close();
    // Once the window is closing, the key must not reach the base class as well.
    return;
  }
  FenetreDialogue::keyPressEvent(e);
}

// Not a zone of the base's: the window leaves the top first, so that the texture window shows above it.
void clbut::mouseReleaseEvent(QMouseEvent* e) {
  if (majctrlclbut(e)) {
    // The window gives up its place on top before the texture window opens; activation() can
    // restore it later.
    premierplan(this, -2);
    deveniractive();
    changertexture(zoneclbut, 1, this);
  }
  FenetreDialogue::mouseReleaseEvent(e);
}
