#include "platform/ui/gardeliste.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QListWidget>
#include <QPointer>
#include <QSignalBlocker>
#include <QTimer>

GardeListe::GardeListe(QComboBox* liste) : QObject(liste), combo_(liste) {
  // The open list's choice is made in its own view.
  for (QObject* o : {static_cast<QObject*>(liste), static_cast<QObject*>(liste->view()),
                     static_cast<QObject*>(liste->view()->viewport())})
    suivre(o);
  connect(liste, &QComboBox::currentIndexChanged, this, &GardeListe::changement);
  connect(liste, &QComboBox::activated, this, &GardeListe::relayer);
  retenir();
}

GardeListe::GardeListe(QListWidget* liste) : QObject(liste), vue_(liste) {
  // The keys reach the list, the mouse its viewport.
  suivre(liste);
  suivre(liste->viewport());
  connect(liste, &QListWidget::currentRowChanged, this, &GardeListe::changement);
  for (auto signal : {&QListWidget::itemClicked, &QListWidget::itemActivated})
    connect(liste, signal, this, [this](QListWidgetItem* item) { relayer(vue_->row(item)); });
  retenir();
}

void GardeListe::suivre(QObject* o) { o->installEventFilter(this); }

// Seen before the list handles the event, while the choice is still the
// window's. A list view chooses at the press and tells the click at the
// release: each is the user's gesture until its choice is handled or the
// event loop runs again.
bool GardeListe::eventFilter(QObject* o, QEvent* e) {
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Wheel:
      if (!geste_ && !enCours_) retenir();
      [[fallthrough]];
    case QEvent::MouseButtonRelease:
      if (!geste_) QTimer::singleShot(0, this, [this] { geste_ = false; });
      geste_ = true;
      break;
    default: break;
  }
  return QObject::eventFilter(o, e);
}

// A change outside the user's gestures is the window's own: shown once the
// event loop runs, unless the list's signal follows it at once.
void GardeListe::changement() {
  if (geste_ || enCours_) return;
  precedent_ = dernier_;
  dernier_ = actuel();
  if (enAttente_) return;
  enAttente_ = true;
  QTimer::singleShot(0, this, [this] {
    if (enAttente_ && !enCours_) retenir();
  });
}

void GardeListe::relayer(int rang) {
  if (enAttente_) {
    montre_ = precedent_;
    enAttente_ = false;
  }
  const QPointer<GardeListe> vivante(this);  // the handler may close the window
  enCours_ = true;
  Q_EMIT choix(rang);
  if (!vivante) return;
  enCours_ = geste_ = false;  // the gesture has made its choice
  retenir();
}

GardeListe::Choix GardeListe::actuel() const {
  const int rang = combo_ ? combo_->currentIndex() : vue_->currentRow();
  return {rang, rang < 0 ? QString() : combo_ ? combo_->itemText(rang) : vue_->item(rang)->text()};
}

void GardeListe::retenir() {
  montre_ = dernier_ = actuel();
  enAttente_ = false;
}

void GardeListe::remettre() {
  const auto& [rang, texte] = montre_;
  int i = -1;
  if (combo_) {
    if (rang >= 0 && rang < combo_->count() && combo_->itemText(rang) == texte) i = rang;
    else if (rang >= 0) i = combo_->findText(texte);
    const QSignalBlocker bloque(combo_);
    combo_->setCurrentIndex(i);
  } else {
    if (rang >= 0 && rang < vue_->count() && vue_->item(rang)->text() == texte) {
      i = rang;
    } else if (rang >= 0) {
      const QList<QListWidgetItem*> trouves = vue_->findItems(texte, Qt::MatchExactly);
      if (!trouves.isEmpty()) i = vue_->row(trouves.first());
    }
    const QSignalBlocker bloque(vue_);
    vue_->setCurrentRow(i);
    if (i < 0) vue_->clearSelection();
  }
  retenir();
}
