#include "platform/ui/gardeliste.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QTreeWidget>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTimer>
#include <QWindow>
#include <utility>

#include "platform/ui/dialogues.h"

GardeListe::GardeListe(QComboBox* liste) : QObject(liste), combo_(liste), cible_(liste) {
  // The open list's choice is made in its own view.
  for (QObject* o : {static_cast<QObject*>(liste), static_cast<QObject*>(liste->view()),
                     static_cast<QObject*>(liste->view()->viewport())})
    suivre(o);
  connect(liste, &QComboBox::currentIndexChanged, this, &GardeListe::changement);
  connect(liste, &QComboBox::activated, this, &GardeListe::relayer);
  suivrefenetre();
  retenir();
}

GardeListe::GardeListe(QAbstractItemView* liste) : QObject(liste), vue_(liste), cible_(liste->viewport()) {
  // The keys reach the list, the mouse its viewport.
  suivre(liste);
  suivre(liste->viewport());
  // The selection's signals, unlike the list's, are not blocked with it: a blocked change is not heard.
  connect(liste->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
    if (!vue_->signalsBlocked()) changement();
  });
  // A double click or Enter chooses nothing more than the click or the key did.
  // Through the list's own click, which is the view's.
  if (auto* l = qobject_cast<QListWidget*>(liste))
    connect(l, &QListWidget::itemClicked, this, [this, l](QListWidgetItem* it) { relayer(l->row(it)); });
  else if (auto* t = qobject_cast<QTreeWidget*>(liste))
    connect(t, &QTreeWidget::itemClicked, this, [this, t](QTreeWidgetItem* it) { relayer(t->indexOfTopLevelItem(it)); });
  else
    connect(liste, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) { relayer(i.row()); });
  suivrefenetre();
  retenir();
}

void GardeListe::suivre(QObject* o) { o->installEventFilter(this); }

// The closed drop-down list itself, or the list view's viewport.
QWidget* GardeListe::cible() const { return cible_; }

void GardeListe::suivrefenetre() {
  QWindow* f = cible()->window()->windowHandle();
  if (!f || f == fenetre_) return;
  if (fenetre_) fenetre_->removeEventFilter(this);
  fenetre_ = f;
  suivre(f);
}

// The window gets a press before the focus moves: what the widget that had the
// keyboard says as it loses it comes after this count.
void GardeListe::noterappui(const QEvent* e) {
  if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonDblClick) return;
  const QPoint ou = static_cast<const QMouseEvent*>(e)->globalPosition().toPoint();
  QWidget* haut = cible()->window();
  const QWidget* sous = haut->childAt(haut->mapFromGlobal(ou));
  messages_ = sous && (sous == cible() || cible()->isAncestorOf(sous)) ? ui::nombremessages() : -1;
}

// True when the list is not to see the mouse event.
bool GardeListe::appuisouris(QEvent* e) {
  const QEvent::Type t = e->type();
  if (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick) {
    retenu_ = messages_ >= 0 && ui::nombremessages() != messages_;
    messages_ = -1;
    if (retenu_) return true;
    if (vue_ && t == QEvent::MouseButtonPress)
      enfonce_ = vue_->indexAt(static_cast<QMouseEvent*>(e)->position().toPoint()).row();
    return false;
  }
  if (t != QEvent::MouseMove && t != QEvent::MouseButtonRelease) return false;
  const auto* m = static_cast<QMouseEvent*>(e);
  if (retenu_) {
    // Up to its release, or to a move with no button held: the box had the release.
    retenu_ = t == QEvent::MouseMove && m->buttons() != Qt::NoButton;
    if (retenu_ || t == QEvent::MouseButtonRelease) return true;
  }
  if (vue_ && t == QEvent::MouseButtonRelease) {
    // No click follows a press whose row the release is not on, nor one of another
    // button: the row it left chosen is told once the list has handled the release.
    const bool clic = m->button() == Qt::LeftButton && vue_->indexAt(m->position().toPoint()).row() == enfonce_ &&
                      enfonce_ >= 0;
    if (!clic) direapres();
  }
  return false;
}

// Seen before the list handles the event, while the choice is still the
// window's. A list view chooses at the press and tells the click at the
// release: each is the user's gesture until its choice is handled or the
// event loop runs again.
bool GardeListe::eventFilter(QObject* o, QEvent* e) {
  if (o == fenetre_) {
    noterappui(e);
    return false;
  }
  const QEvent::Type t = e->type();
  if (t == QEvent::Show && o == cible()) suivrefenetre();
  if (vue_ && o == vue_ && t == QEvent::FocusIn && rangcourant() < 0) {
    // The keyboard's coming puts the list's cursor on its first row, unchosen: with
    // nothing chosen the first key chooses from the top, the first row included.
    QTimer::singleShot(0, this, [this] {
      const QItemSelectionModel* selection = vue_->selectionModel();
      const QModelIndex curseur = vue_->currentIndex();
      if (!curseur.isValid() || selection->isSelected(curseur) || montre_.rang >= 0 || selection->hasSelection())
        return;
      const QSignalBlocker bloque(vue_);
      vue_->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
      retenir();
    });
  }
  const bool souris = t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick ||
                      t == QEvent::MouseButtonRelease ||
                      (t == QEvent::MouseMove && static_cast<QMouseEvent*>(e)->buttons() != Qt::NoButton);
  if (o == cible() && appuisouris(e)) return true;
  switch (t) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Wheel:
      if (!geste_ && !enCours_) retenir();
      [[fallthrough]];
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
      if (t == QEvent::MouseMove && !souris) break;
      souris_ = souris;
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
  if (enCours_) return;
  if (geste_) {
    // A key moves a list view's row as it chooses it; the mouse's choice is told by its click.
    if (vue_ && !souris_) direapres();
    return;
  }
  precedent_ = dernier_;
  dernier_ = actuel();
  if (enAttente_) return;
  enAttente_ = true;
  QTimer::singleShot(0, this, [this] {
    if (enAttente_ && !enCours_) retenir();
  });
}

// Once the list has handled the event: it selects the row after telling it
// chosen, and a refused choice is put back after that.
void GardeListe::direapres() {
  if (std::exchange(aDire_, true)) return;
  QTimer::singleShot(0, this, [this] {
    if (!std::exchange(aDire_, false) || enCours_) return;
    const Choix c = actuel();
    if (c.rang >= 0 && (c.rang != montre_.rang || c.texte != montre_.texte)) relayer(c.rang);
  });
}

void GardeListe::relayer(int rang) {
  aDire_ = false;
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
  const int rang = combo_ ? combo_->currentIndex() : rangcourant();
  return {rang, rang < 0 ? QString() : combo_ ? combo_->itemText(rang) : texte(rang)};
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
    if (rang >= 0 && rang < vue_->model()->rowCount() && this->texte(rang) == texte) {
      i = rang;
    } else if (rang >= 0) {
      for (int r = 0; r < vue_->model()->rowCount() && i < 0; ++r)
        if (this->texte(r) == texte) i = r;
    }
    const QSignalBlocker bloque(vue_);
    placer(i);
  }
  retenir();
}

int GardeListe::rangcourant() const {
  const QModelIndex i = vue_->currentIndex();
  return i.isValid() && !i.parent().isValid() ? i.row() : -1;
}

QString GardeListe::texte(int rang) const { return vue_->model()->index(rang, 0).data().toString(); }

void GardeListe::placer(int rang) {
  QItemSelectionModel* selection = vue_->selectionModel();
  if (rang < 0) {
    selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::Clear);
    return;
  }
  selection->setCurrentIndex(vue_->model()->index(rang, 0),
                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}
