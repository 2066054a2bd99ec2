/*
 * Builds a window with a tool strip above a chart, and handles the keys that open the chart's
 * settings or hide its picture.
 */
#include "gridservices/fenetregraphique.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "core/globales.h"
#include "gridservices/configraph.h"
#include "platform/graphique/graphique.h"
#include "platform/ui/dialogues.h"

// bande_ is built on cad_, so cad_ must stay declared before it in the class.
FenetreGraphique::FenetreGraphique(const QString& nom, QWidget* parent, int16_t zonecad)
    : FenetreDialogue(nom, parent), cad_(new QFrame), bande_(new QHBoxLayout(cad_)), graph1_(new Graphique(this)) {
  setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(0);
  cad_->setObjectName(QStringLiteral("cad"));
  cad_->setFrameShape(QFrame::StyledPanel);
  bande_->setContentsMargins(6, 3, 6, 3);
  v->addWidget(cad_);
  zonetexture(cad_, zonecad);
  graph1_->setObjectName(QStringLiteral("graph1"));
  v->addWidget(graph1_, 1);
}

void FenetreGraphique::configurer() {
  // The dialog finds its chart through graphactif, so this must be set before the dialog is built.
  G().graphactif = graph1_;
  configraph fenetre(this);
  ui::executerModal(&fenetre);
}

void FenetreGraphique::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_F2) {
    configurer();
    return;
  }
  // Both modifiers must be down; one alone goes on to the base class. F2 is tested first, so it
  // opens the settings even with them held.
  if ((e->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier)) == (Qt::ControlModifier | Qt::ShiftModifier)) {
    graph1_->modele().fixerAfficherImage(false);
    graph1_->dessiner();
    return;
  }
  FenetreDialogue::keyPressEvent(e);
}
