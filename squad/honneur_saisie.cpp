// The board filled by hand: names dropped from the player picker (tag "ljo"
// of the drag service) on the edit panel's places and on the podium, the
// legend saved when its box is left, and the chart count kept within the
// players named on the boards.
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>

#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/entreetexture.h"
#include "platform/glisser/glisser.h"
#include "platform/glisser/surlignage.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"
#include "squad/honneur.h"
#include "squad/tableauhonneur.h"

namespace {
const QString etiquettepicker = QStringLiteral("ljo");
}

bool honneur::glisserlaureat(QObject* o, QEvent* e) {
  int i = 0;
  bool panneau = false;
  for (int k = 0; k < 3; ++k) {
    if (o == lb_[size_t(k)]) i = k, panneau = true;
    if (o == lbs_[size_t(k)]) i = k;
  }
  switch (e->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* d = static_cast<QDragMoveEvent*>(e);
      if (glisser::lire(d->mimeData()).etiquette != etiquettepicker) return false;
      sourceglissee_ = qobject_cast<QWidget*>(d->source());
      curseurglisser(0, sourceglissee_);
      glisser::allumercible(static_cast<QWidget*>(o), true);
      d->acceptProposedAction();
      return true;
    }
    case QEvent::DragLeave:
      glisser::allumercible(static_cast<QWidget*>(o), false);
      if (sourceglissee_) curseurglisser(1, sourceglissee_);
      return false;
    case QEvent::Drop: {
      auto* d = static_cast<QDropEvent*>(e);
      const glisser::Contenu c = glisser::lire(d->mimeData());
      if (c.etiquette != etiquettepicker) return false;
      glisser::allumercible(static_cast<QWidget*>(o), false);
      d->acceptProposedAction();
      deposer(i, panneau, c.texte);
      return true;
    }
    default: return false;
  }
}

void honneur::deposer(int i, bool panneau, const QString& texte) {
  const QString nom = texte.trimmed();
  if (nom.isEmpty()) return;  // the picker had no name selected
  const QString cle = nom.toUpper();
  if (panneau)
    for (int j = 0; j < 3; ++j)
      if (j != i && lb_[size_t(j)]->text().trimmed().toUpper() == cle) {
        ui::msgbox(tableauhonneur::messagedoublon(cle), ui::style::Critique, QStringLiteral("Tableau d'honneur"));
        return;
      }
  if (lbs_[size_t(i)]->text().trimmed().toUpper() != cle) tabmodifie_ = -1;
  lbs_[size_t(i)]->setText(nom);
  lb_[size_t(i)]->setText(nom);
}

void honneur::txt_LostFocus() { puter(); }

void honneur::txg_LostFocus() {
  const int n = g1_[1]->MaxRows();
  if (valeurentete(txg_->text()) > n) {
    ui::refuser(nullptr, -1, tableauhonneur::messagegraphique(n), ui::style::Critique, QStringLiteral("Graphique"));
    txg_->setText(QString::number(n));
  }
}
