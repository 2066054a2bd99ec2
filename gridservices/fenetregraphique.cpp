#include "gridservices/fenetregraphique.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "core/fonds.h"
#include "core/globales.h"
#include "core/textures.h"
#include "gridservices/configraph.h"
#include "platform/graphique/graphique.h"
#include "platform/ui/dialogues.h"

FenetreGraphique::FenetreGraphique(QWidget* parent, int16_t zonecad)
    : QDialog(parent), cad_(new QFrame), bande_(new QHBoxLayout(cad_)), graph1_(new Graphique), zonecad_(zonecad) {
  setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  setAttribute(Qt::WA_DeleteOnClose);
  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(0);
  cad_->setObjectName(QStringLiteral("cad"));
  cad_->setFrameShape(QFrame::StyledPanel);
  bande_->setContentsMargins(6, 3, 6, 3);
  v->addWidget(cad_);
  cad_->installEventFilter(this);
  graph1_->setObjectName(QStringLiteral("graph1"));
  v->addWidget(graph1_, 1);
}

void FenetreGraphique::configurer() {
  G().graphactif = graph1_;
  configraph fenetre(this);
  ui::executerModal(&fenetre);
}

bool FenetreGraphique::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) {
    G().feuilleactive = this;
    appliquertexture(cad_, zonecad_);
  }
  return QDialog::event(e);
}

bool FenetreGraphique::eventFilter(QObject* objet, QEvent* e) {
  if (objet == cad_ && e->type() == QEvent::MouseButtonRelease) {
    const Qt::KeyboardModifiers t =
        static_cast<QMouseEvent*>(e)->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    if (t == (Qt::ControlModifier | Qt::ShiftModifier)) {
      changertexture(zonecad_, 2, cad_);
      return true;
    }
  }
  return QDialog::eventFilter(objet, e);
}

void FenetreGraphique::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_F2) {
    configurer();
    return;
  }
  if ((e->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier)) == (Qt::ControlModifier | Qt::ShiftModifier)) {
    graph1_->modele().fixerAfficherImage(false);
    graph1_->dessiner();
    return;
  }
  QDialog::keyPressEvent(e);
}

void FenetreGraphique::fermer() {
  if (ferme_) return;
  ferme_ = true;
  G().graphactif = nullptr;
  fermeture();
}

void FenetreGraphique::done(int r) {
  fermer();
  QDialog::done(r);
}

void FenetreGraphique::closeEvent(QCloseEvent* e) {
  fermer();
  QDialog::closeEvent(e);
}
