// The title, the status line, the goal totals and where every zone of the
// window stands.
#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QScrollBar>

#include "core/boutonimage.h"
#include "core/buteurs.h"
#include "core/dates.h"
#include "core/enregistrements.h"
#include "core/fenetres.h"
#include "core/fichiersdonnees.h"
#include "core/globales.h"
#include "core/textes.h"
#include "matchdays/jx.h"
#include "matchdays/jx_journee.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"

namespace {

int pxtitre(double twips) { return int(twips / 15.0 + 0.5); }

// A label the user (or the stored positions) placed keeps its place.
bool place(const QWidget* w) { return w->property("place").toBool(); }

// Every row of the grid and its headings.
int hauteurvoulue(const Grille& g) { return pxtitre(g.RowHeight(1)) * std::max(1, g.MaxRows()) + pxtitre(270) + 4; }

}  // namespace

int jx::hautmenus() const { return barremenus_ ? barremenus_->sizeHint().height() : 0; }

void jx::disposer() {
  if (!g1_) return;
  const int l = width(), h = height();
  const int haut = hautmenus();
  // The bottom frame: day bar, scroll bar and day label on the left, totals on the right.
  const int hfr = 78;
  fr_->setGeometry(0, h - hfr, l, hfr);
  int x = l - 8;
  for (int i = 2; i >= 0; --i) {
    nbu_[size_t(i)]->setGeometry(x - 44, 8, 44, 24);
    x -= 48;
    if (i < 2) {
      eti_[size_t(i)]->adjustSize();
      eti_[size_t(i)]->move(x - eti_[size_t(i)]->width(), 12);
      x -= eti_[size_t(i)]->width() + 10;
    }
  }
  // The day bar left of the totals: every day at once, its cells narrowed down to their two
  // digits; beyond, it scrolls.
  const int jours = std::max(1, kjo_->MaxCols());
  const int largeurlibre = std::max(40, x - 2);
  kjo_->setCol(1);
  kjo_->setRow(1);
  QFont police(kjo_->FontName(), 8);
  if (kjo_->FontSize() > 0) police.setPointSizeF(kjo_->FontSize());
  const int chiffres = QFontMetrics(police).horizontalAdvance(QStringLiteral("88")) + 6;
  const int cellule = std::max(chiffres, std::min(pxtitre(420), (largeurlibre - 2) / jours));
  kjo_->setColWidth(-1, cellule * 15.0);
  const int largeurkjo = std::min(largeurlibre, cellule * jours + 2);
  kjo_->setGeometry(2, 3, largeurkjo, pxtitre(300) + 2);
  lcb_->setGeometry(2, kjo_->y() + kjo_->height() + 3, std::min(320, std::max(120, largeurkjo)), 17);
  mul_[0]->adjustSize();
  mul_[0]->move(4, lcb_->y() + lcb_->height() + 4);
  mul_[1]->setGeometry(mul_[0]->x() + std::max(mul_[0]->width(), 150) + 12, mul_[0]->y(), std::max(100, l - 480), 20);
  // The title and the date above the grid, the grid centred at its design height.
  mlog_->adjustSize();
  if (!place(mlog_)) mlog_->move((l - mlog_->width()) / 2, haut + pxtitre(100));
  const int hautgrille = haut + pxtitre(1700) + 4;
  lbd_->adjustSize();
  // Placed by the centring, the team panel, the user or its saved layout: the grid keeps its
  // place while that place is in the window (a smaller screen may leave it out).
  const bool gardee = place(g1_) && g1_->x() < l - 80 && g1_->y() >= haut && g1_->y() < fr_->y() - 80;
  const int yg = gardee ? g1_->y() : hautgrille;
  const int disponible = hauteurlibre(yg);
  const int hg = std::min(disponible, hauteurvoulue(*g1_));
  const int entiere = largeurentiere(yg);
  // The bars at the right edge take their width from the room left to the grid.
  const int barres = barresdroite();
  const int bord = bordgrille();
  int xg = gardee ? g1_->x() : std::max(4, (l - entiere - barres - 16) / 2);
  // A place kept from another screen stands only where the whole grid fits; else the grid
  // comes left until it does, whole.
  if (xg + entiere > bord) xg = std::max(4, bord - entiere);
  // Only a window too narrow for the whole grid beside the bars narrows it: it ends short of
  // them and scrolls, rather than running under them.
  const int lg = barres > 0 ? std::min(entiere, std::max(80, bord - xg)) : entiere;
  // Narrowed, it scrolls sideways too: its rows keep their room above that scroll bar.
  g1_->setGeometry(xg, yg, lg, lg < entiere ? std::min(disponible, hg + 18) : hg);
  // A stored place of the title or the date that is not above the grid (kept from a centring whose
  // grid place was not kept), or off the window, is not applied: the design place stands.
  for (QLabel* z : {mlog_, lbd_})
    if (place(z) && (z->geometry().bottom() >= g1_->y() || !rect().contains(z->geometry()))) z->setProperty("place", false);
  if (!place(mlog_)) mlog_->move((l - mlog_->width()) / 2, haut + pxtitre(100));
  if (!place(lbd_)) lbd_->move(xg, yg - lbd_->height() - 6);
  for (QWidget* w : {static_cast<QWidget*>(mlog_), static_cast<QWidget*>(lbd_), static_cast<QWidget*>(exemp_)}) w->raise();
  lesbarre();
  exemp_->adjustSize();
  if (!place(exemp_)) exemp_->move(xg, yg + hg + 8);
  if (cadt_->isVisible()) cadt_->move(xg + (lg - cadt_->width()) / 2, yg + 20);
}

int jx::hauteurlibre(int yg) const { return std::max(80, fr_->y() - yg - 50); }

int jx::largeurentiere(int yg) const {
  double largeur = 540;
  for (int c = 1; c <= g1_->MaxCols(); ++c) largeur += g1_->ColWidth(c);
  return pxtitre(largeur) + 4 + (hauteurvoulue(*g1_) > hauteurlibre(yg) ? 18 : 0);
}

int jx::barresdroite() const {
  return (cadbt_ && cadbt_->isVisibleTo(this) ? cadbt_->width() : 0) + (cads_->isVisibleTo(this) ? cads_->width() : 0);
}

int jx::bordgrille() const {
  const int barres = barresdroite();
  return barres > 0 ? width() - barres - pxtitre(100) - 4 : width() - 4;
}

void jx::nbu_MouseUp(int, Qt::MouseButton bouton) {
  if (bouton == Qt::LeftButton) {
    // The scorers of the current team up to the day shown, in their own window.
    buteursequipe();
    return;
  }
  scorersdujour();
}

void jx::scorersdujour() {
  Globales& g = G();
  if (!ouvrirbut(0)) return;
  ButRec buts;
  lireenr(numero::buts, journeeaffichee_, buts);
  ui::msgbox(jxjournee::textebuteurs(buts), ui::style::Information,
             QStringLiteral("Buteurs de ") + formatnompropre(g.nomequipe) + QStringLiteral("  (") +
                 texteordinal(journeeaffichee_, 0, QStringLiteral("journée")) + QLatin1Char(')'));
}
