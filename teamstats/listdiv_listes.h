#pragma once
// The two lists of listdiv that names are dragged from: the players and the
// teams. A drag of the selected item begins as soon as the pointer moves with
// the left button alone held, so that a click still only selects; the team
// list shows the drag pointer from the press. The player list also deselects
// on a release or when its own name is dropped back on it, and takes that
// drop only.
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QListWidget>
#include <QMouseEvent>

#include "core/boutons.h"
#include "core/images.h"
#include "platform/glisser/glisser.h"

class Listelistdiv : public QListWidget {
 public:
  Listelistdiv(bool joueurs, QWidget* parent) : QListWidget(parent), joueurs_(joueurs) {}

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    if (joueurs_) {
      chargericone(2, this, QStringLiteral("move.ico"));
    } else {
      chargericone(1, this, QStringLiteral("drag.ico"));
      chargericone(2, this, QStringLiteral("drag.ico"));
    }
    QListWidget::mousePressEvent(e);
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    if (e->buttons() != Qt::LeftButton) {
      if (joueurs_) chargericone(2, this, QStringLiteral("Main.ico"));
      return QListWidget::mouseMoveEvent(e);
    }
    QListWidgetItem* choisi = currentItem() && currentItem()->isSelected() ? currentItem() : nullptr;
    if (!choisi) return;
    chargericone(1, this, QStringLiteral("drag.ico"));
    glisser::demarrer(this, choisi->text(), iconeglisser(this));
    if (!joueurs_) unsetCursor();
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    QListWidget::mouseReleaseEvent(e);
    if (!joueurs_) return unsetCursor();
    clearSelection();
    chargericone(2, this, QStringLiteral("main.ico"));
  }
  void dragEnterEvent(QDragEnterEvent* e) override { prendre(e); }
  void dragMoveEvent(QDragMoveEvent* e) override { prendre(e); }
  void dropEvent(QDropEvent* e) override {
    e->acceptProposedAction();
    clearSelection();
  }

 private:
  void prendre(QDragMoveEvent* e) {
    if (joueurs_ && glisser::lire(e->mimeData()).etiquette == objectName()) e->acceptProposedAction();
    else e->ignore();
  }
  bool joueurs_;
};
