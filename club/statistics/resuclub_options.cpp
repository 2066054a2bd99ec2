// The club statistics' view switch, the refresh sequence of the goal view and
// the options panel: columns shown, rankings, other matches and their kinds.
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>

#include "club/statistics/resuclub.h"
#include "core/boutonimage.h"
#include "platform/grille/grille.h"

namespace {

constexpr int panneauetroit = 3600, panneaularge = 5900;

}  // namespace

void resuclub::chkb_MouseUp() {
  indexgrille_ = chkb_->isChecked() ? 1 : 0;
  Grille& g = *g1_[size_t(indexgrille_)];
  RedessinSuspendu suspendu(g);
  if (chkb_->isChecked()) {
    g1_[0]->hide();
    if (butsrassembles_ == 0) {
      try {
        eqclub(QString(), 0);
      } catch (...) {
        // Back on the results, as before the tick; the next tick gathers again.
        chkb_->setChecked(false);
        indexgrille_ = 0;
        g1_[0]->show();
        throw;
      }
      butsrassembles_ = 1;
    }
  }
  g.setReDraw(true);
  g.show();
  const bool buts = chkb_->isChecked();
  lbl_->setVisible(buts);
  chko_->setVisible(buts);
  cad_->setVisible(buts);
  if (buts) cad_->raise();
  else g1_[1]->hide();
  placerpanneau();
}

void resuclub::choix() {
  const int classement = chkcl_[0]->isChecked() || chkcl_[1]->isChecked() ? 1 : 0;
  Grille& g = *g1_[size_t(indexgrille_)];
  RedessinSuspendu suspendu(g);
  const QString filtre = chkt_->isChecked() && !chkcl_[1]->isChecked()
                             ? lbop_[size_t(indexnature_)]->property("Tag").toString()
                             : QString();
  eqclub(filtre, classement);
  if (chkcl_[0]->isChecked()) {
    tric(1, 1);
    classer();
    tric(4, 2);
  }
  if (chkcl_[1]->isChecked()) classerp();
  g.setReDraw(true);
}

void resuclub::chk_Click(int i) {
  Grille& g = *g1_[1];
  g.setCol(i + 5);
  g.setRow(-1);
  g.setColHidden(!chk_[size_t(i)]->isChecked());
  centra(1);
}

void resuclub::chkcl_MouseUp(int i) {
  chkcl_[size_t(1 - i)]->setChecked(false);
  const bool passeurs = chkcl_[1]->isChecked();
  chkt_->setEnabled(!passeurs);
  chkcsc_->setEnabled(!passeurs);
  ck_->setEnabled(chkt_->isChecked() && !passeurs);
  chk_[2]->setEnabled(!chkcl_[0]->isChecked());
  if (passeurs) largeurpanneau(panneauetroit);
  else if (chkt_->isChecked()) largeurpanneau(panneaularge);
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  choix();
  centra(1);
}

void resuclub::chkt_MouseUp() {
  largeurpanneau(chkt_->isChecked() ? panneaularge : panneauetroit);
  if (!chkt_->isChecked()) ck_->setChecked(false);
  ck_->setEnabled(chkt_->isChecked());
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  choix();
}

// ck and the nature labels are reachable only while chkt is ticked and the
// passer ranking is not, so the refresh sequence takes the same filter.
void resuclub::ck_MouseUp() { choix(); }

void resuclub::chkcsc_Click() { choix(); }

void resuclub::lbop_MouseUp(int i) {
  const bool charge = i >= 0;
  if (!charge) i = 0;
  indexnature_ = i;
  im_->move(im_->x(), lbop_[size_t(i)]->y() - 2);
  for (int k = 0; k < 5; ++k) {
    QFont f = lbop_[size_t(k)]->font();
    f.setBold(k == i);
    lbop_[size_t(k)]->setFont(f);
    lbop_[size_t(k)]->setStyleSheet(k == i ? QStringLiteral("color: #FF0000;") : QStringLiteral("color: #808080;"));
  }
  if (charge) choix();
}

void resuclub::chko_MouseUp() {
  cad_->setVisible(!cad_->isVisible());
  cad_->raise();
  placerpanneau();
}
