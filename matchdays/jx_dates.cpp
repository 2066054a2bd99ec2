// The date picker's hand-over to the date label (its choice, its drop, its
// "Annuler"), and the menu entries that open the picker, the match dates and
// the fixture list.
#include <QAction>
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>

#include "core/boutons.h"
#include "core/fenetres.h"
#include "core/globales.h"
#include "core/images.h"
#include "core/piege.h"
#include "core/pointeur.h"
#include "core/twips.h"
#include "matchdays/jx.h"
#include "matchdays/jx_journee.h"
#include "platform/glisser/glisser.h"
#include "platform/ui/dialogues.h"

namespace {

// p is declared outside the trapped lambda, so it is still a null pixmap when the loading ends
// before the assignment, and the caller then receives that.
QPixmap iconejxdates(const QString& nom) {
  QPixmap p;
  souspiege(QStringLiteral("\"lbd_DragOver\" de JX"), [&] { p = chargerimage(G().dossierimages + nom); });
  return p;
}

}  // namespace

// The label is the only holder of the date here: enregjournee reads lbd_'s text when it writes the
// day. An empty date puts the invitation text back, and -1 marks the day as modified, so that
// demandersauver has something to offer.
void jx::inscriredate(const QString& date) {
  lbd_->setText(date.isEmpty() ? jxjournee::invitationdate : date);
  lbd_->adjustSize();
  journeemodifiee_ = -1;
}

bool jx::lbd_Glisser(QEvent* e) {
  switch (e->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both cases.
      auto* d = static_cast<QDragMoveEvent*>(e);
      if (!glisser::estdenous(d->mimeData())) return false;
      if (glisser::lire(d->mimeData()).etiquette == QLatin1String("g1"))
        glisser::changericone(iconejxdates(QStringLiteral("dragcale.Ico")), QStringLiteral("dragcale.Ico"));
      d->acceptProposedAction();
      return true;
    }
    case QEvent::DragLeave:
      if (!glisser::iconecourante().isEmpty())
        glisser::changericone(iconejxdates(QStringLiteral("Drag.ico")), QStringLiteral("Drag.ico"));
      return false;
    case QEvent::Drop: {
      auto* d = static_cast<QDropEvent*>(e);
      const glisser::Contenu c = glisser::lire(d->mimeData());
      if (c.etiquette != QLatin1String("g1")) return false;  // "lc" and the others: not a date
      d->acceptProposedAction();
      souspiege(QStringLiteral("\"lbd_DragDrop\" de JX"), [&] {
        inscriredate(c.texte);
        QWidget* cale = fenetres::trouver(QStringLiteral("Cale"));
        const auto* chk = cale ? cale->findChild<QCheckBox*>(QStringLiteral("chk")) : nullptr;
        // The picker is unloaded after a drop unless its box "chk" is ticked; a picker without
        // that box counts as unticked, and no picker at all is left alone.
        if (cale && !(chk && chk->isChecked())) fenetres::decharger(QStringLiteral("Cale"));
      });
      return true;
    }
    default:
      return false;
  }
}

