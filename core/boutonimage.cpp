/*
 * Turns mouse and key events on a label into three signals: appuye on the press, relache on the
 * release, then clic when the left button came up over the label. The sinking and rising are left
 * to effetbouton, which shares the flag dblclic of the globals with the handlers here. An optional
 * timer changes the picture in turn while the label is visible.
 */
#include "core/boutonimage.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include "core/boutons.h"
#include "core/globales.h"
#include "core/images.h"
#include "socle/chemins.h"

BoutonImage::BoutonImage(QWidget* parent) : QLabel(parent) {}
BoutonImage::BoutonImage(const QString& texte, QWidget* parent) : QLabel(texte, parent) {}

void BoutonImage::image(const QString& nom, const QString& repli) {
  const QString chemin = chemins::resoudre(chemins::sansSeparateurFinal(G().dossierimages), nom);
  if (G().dossierimages.isEmpty() || !QFileInfo(chemin).isFile()) {
    setText(repli);
    return;
  }
  chargericone(0, this, nom);
}

// The pictures gather in a local list first, so an early return leaves the present picture and a
// running animation untouched.
void BoutonImage::animer(const QStringList& noms, int intervalle) {
  QList<QPixmap> images;
  const QString dossier = chemins::sansSeparateurFinal(G().dossierimages);
  for (const QString& nom : noms) {
    const QString chemin = chemins::resoudre(dossier, nom);
    if (dossier.isEmpty() || !QFileInfo(chemin).isFile()) return;
    try {
      images << chargerimage(chemin);
    } catch (const std::exception&) {
      return;  // not a picture: the still one stays
    }
  }
  if (images.isEmpty()) return;
  images_ = images;
  image_ = 0;
  setPixmap(images_.front());
  // Made once and kept: a later call changes the pictures and the interval, whereas a second
  // connection would advance two pictures a tick.
  if (!animation_) {
    animation_ = new QTimer(this);
    animation_->setObjectName(QStringLiteral("animation"));
    connect(animation_, &QTimer::timeout, this, [this] {
      image_ = (image_ + 1) % int(images_.size());
      setPixmap(images_[image_]);
    });
  }
  animation_->setInterval(intervalle);
  // A button still hidden is started by showEvent.
  if (isVisible()) animation_->start();
}

void BoutonImage::showEvent(QShowEvent* e) {
  QLabel::showEvent(e);
  if (animation_) animation_->start();
}

void BoutonImage::hideEvent(QHideEvent* e) {
  QLabel::hideEvent(e);
  if (animation_) animation_->stop();
}

void BoutonImage::mousePressEvent(QMouseEvent* e) {
  if (effet_) effetbouton(this, 1);
  if (effet_ && compagnon_) effetbouton(compagnon_, 1);
  Q_EMIT appuye(e->button(), e->modifiers());
  e->accept();
}

void BoutonImage::mouseReleaseEvent(QMouseEvent* e) {
  // Must run before dblclic is cleared: after a double click the flag is still -1, so a button
  // that did not sink the second time does not rise either.
  if (effet_) effetbouton(this, -1);
  if (effet_ && compagnon_) effetbouton(compagnon_, -1);
  G().dblclic = 0;
  const bool dessus = e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
  Q_EMIT relache(e->button(), e->modifiers());
  if (dessus) Q_EMIT clic();
  e->accept();
}

// Qt sends the second press here, not to mousePressEvent, so it emits no appuye; its release still
// emits relache and clic.
void BoutonImage::mouseDoubleClickEvent(QMouseEvent* e) {
  // The second press of a double click: the release that follows must not move the button again.
  G().dblclic = -1;
  e->accept();
}

void BoutonImage::keyPressEvent(QKeyEvent* e) {
  const int k = e->key();
  if (focusPolicy() == Qt::NoFocus || (k != Qt::Key_Space && k != Qt::Key_Return && k != Qt::Key_Enter)) {
    QLabel::keyPressEvent(e);
    return;
  }
  Q_EMIT appuye(Qt::LeftButton, e->modifiers());
  Q_EMIT relache(Qt::LeftButton, e->modifiers());
  Q_EMIT clic();
  e->accept();
}
