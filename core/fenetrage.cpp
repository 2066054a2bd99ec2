#include "core/fenetrage.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "core/boutons.h"
#include "core/defilement.h"
#include "core/fenetres.h"
#include "core/globales.h"
#include "core/twips.h"
#include "platform/session/signauxfin.h"
#include "platform/ui/ecran.h"

namespace {

// Follows the mouse until its button is released, moving the object with it.
class Glissement : public QObject {
 public:
  Glissement(QWidget* objet) : objet_(objet), depart_(QCursor::pos()), origine_(objet->pos()) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::MouseMove) {
      const QPoint d = static_cast<QMouseEvent*>(e)->globalPosition().toPoint() - depart_;
      objet_->move(origine_ + d);
      return true;
    }
    if (e->type() == QEvent::MouseButtonRelease) {
      boucle.quit();
      return true;
    }
    return false;
  }
  QEventLoop boucle;

 private:
  QWidget* objet_;
  QPoint depart_, origine_;
};

QRect ecrande(const QWidget* w) { return ui::zoneecran(w); }

const QString nomplacementcadre = QStringLiteral("placementcadre");

// Until the frame is known, the frame's top left at `haut`: Qt's move() would place the inside
// there once the window system has made the window, the title bar above `haut`. Once it is known,
// the inside by the frame's own margins, which Qt's own idea of the frame may not have yet: the
// window manager may frame a window without moving it.
void appliquercadre(QWidget* fenetre, const QRect& exterieur, const QMargins& cadre, bool connu) {
  const QRect dedans = interieurcadre(exterieur, cadre, fenetre->minimumSize());
  QWindow* w = fenetre->windowHandle();
  if (connu) {
    fenetre->setGeometry(dedans);
    return;
  }
  fenetre->resize(dedans.size());
  if (w) {
    fenetre->setAttribute(Qt::WA_Moved);
    w->setFramePosition(exterieur.topLeft());
  } else {
    fenetre->move(exterieur.topLeft());  // before the window exists, Qt takes it as the frame's place
  }
}

// Places the window again when the window system first tells its frame, then goes:
// later moves are the user's.
class PlacementCadre : public QObject {
 public:
  PlacementCadre(QWidget* fenetre, Reglecadre regle) : QObject(fenetre), fenetre_(fenetre), regle_(std::move(regle)) {
    setObjectName(nomplacementcadre);
    fenetre->installEventFilter(this);
  }
  bool eventFilter(QObject* objet, QEvent* e) override {
    const QEvent::Type t = e->type();
    // The window manager frames the window before it shows it: the first paint knows the
    // frame, though the window may not have moved.
    if (objet != fenetre_ || (t != QEvent::Show && t != QEvent::Move && t != QEvent::Resize && t != QEvent::Paint &&
                              t != QEvent::WindowActivate))
      return false;
    const bool etatutilisateur =
        fenetre_->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen);
    const QMargins cadre = cadrefenetre(fenetre_);
    const QWindow* w = fenetre_->windowHandle();
    if (!etatutilisateur && (cadre.isNull() || !w || !w->isExposed())) return false;
    fenetre_->removeEventFilter(this);
    setObjectName(QString());  // no longer waiting, though not deleted yet
    if (!etatutilisateur) appliquercadre(fenetre_, regle_(cadre), cadre, true);
    deleteLater();
    return false;
  }

 private:
  QWidget* fenetre_;
  Reglecadre regle_;
};

}  // namespace

void deplacerfenetre(QWidget* objet, QWidget* poignee) {
  if (!objet || !poignee) return;
  const bool grille = qobject_cast<QAbstractItemView*>(objet) != nullptr || objet->inherits("Grille");
  if (!grille) chargericone(2, poignee, QStringLiteral("move.ico"));
  if (poignee->mouseGrabber() == poignee) poignee->releaseMouse();
  const bool systeme = objet->isWindow() && objet->windowHandle() && objet->windowHandle()->startSystemMove();
  if (!systeme && QApplication::mouseButtons() != Qt::NoButton) {
    Glissement g(objet);
    const signauxfin::Retenue retenue;  // the window let go before the end of the session
    qApp->installEventFilter(&g);
    g.boucle.exec();
    qApp->removeEventFilter(&g);
  }
  if (!grille) chargericone(2, poignee, QStringLiteral("main.ico"));
}

void premierplan(QWidget* fenetre, int placement) {
  if (!fenetre || (placement != -1 && placement != -2)) return;
  const bool dessus = placement == -1;
  if (fenetre->isVisible()) {
    // Qt applies a new flag by hiding the window: a modal loop running it would end, and the window
    // would come back without the focus. The window system's window takes the flag as it stands.
    const Qt::WindowFlags f = dessus ? fenetre->windowFlags() | Qt::WindowStaysOnTopHint
                                     : fenetre->windowFlags() & ~Qt::WindowStaysOnTopHint;
    if (f == fenetre->windowFlags()) return;
    fenetre->overrideWindowFlags(f);
    if (QWindow* w = fenetre->windowHandle()) w->setFlags(f);
    return;
  }
  const QRect g = fenetre->geometry();
  fenetre->setAttribute(Qt::WA_ShowWithoutActivating, true);
  fenetre->setWindowFlag(Qt::WindowStaysOnTopHint, dessus);
  fenetre->setGeometry(g);
  fenetre->show();
  fenetre->setAttribute(Qt::WA_ShowWithoutActivating, false);
}

void placercurseur(QWidget* controle, int64_t& x, int64_t& y) {
  if (controle) chargericone(2, controle, QStringLiteral("main.cur"));
  const QWidget* f = G().feuilleactive;
  if (f) {
    // The window's inside on the screen: its left, its top below the title and border.
    const QPoint dedans = f->mapToGlobal(QPoint(0, 0));
    x = x + entwips(dedans.x());
    y = y + entwips(dedans.y());
  }
  int64_t px = x, py = y;
  twipsenpixels(px, py);
  // Wayland lets no program move the pointer: the user goes on from where the mouse is.
  if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) QCursor::setPos(int(px), int(py));
  if (controle && controle->objectName() == QLatin1String("logot")) chargericone(2, controle, QStringLiteral("main.ico"));
}

void centrerfenetre(QWidget* fenetre, int16_t mode) {
  if (!fenetre) return;
  const QRect e = ecrande(fenetre);
  const int64_t levee = G().petitecran == 1 ? 350 : 200;
  int64_t gauche = entwips(fenetre->x()), haut = entwips(fenetre->y());
  if (mode == 0 || mode == 2) gauche = (entwips(e.width()) - entwips(fenetre->width())) / 2 - 50;
  if (mode == 1 || mode == 2) haut = (entwips(e.height()) - entwips(fenetre->height())) / 2 - levee;
  if (haut < 10) haut = 10;
  fenetre->move(e.x() + int(enpixels(gauche)), e.y() + int(enpixels(haut)));
}

void tenirdanslecran(QWidget* fenetre) {
  if (!fenetre) return;
  // The frame's place by the margins of now: Qt's pos() counts the frame of the last move.
  const QMargins cadre = cadrefenetre(fenetre);
  const QPoint haut = fenetre->geometry().topLeft() - QPoint(cadre.left(), cadre.top());
  placerfenetre(fenetre, cadre.isNull() ? fenetre->pos() : haut);
}

void cadredesladepart(QWidget* fenetre) {
  if (!fenetre || !fenetre->isWindow() || fenetre->testAttribute(Qt::WA_WState_Created)) return;
  // Qt takes a place given before the window exists as the frame's; a dialog not placed still
  // centres itself at its show.
  const bool deplacee = fenetre->testAttribute(Qt::WA_Moved);
  fenetre->move(fenetre->pos());
  fenetre->setAttribute(Qt::WA_Moved, deplacee);
}

void placerfenetre(QWidget* fenetre, const QPoint& haut) {
  if (!fenetre || !fenetre->isWindow() || fenetre->isMaximized() || fenetre->isFullScreen()) return;
  // The size asked for, unless the program resizes the window before the frame is known.
  QSize demandee = fenetre->size(), donnee = demandee;
  placercadre(fenetre, [fenetre, haut, demandee, donnee](const QMargins& cadre) mutable {
    if (fenetre->size() != donnee) demandee = fenetre->size();
    const QRect zone = ecrande(fenetre);
    const QSize libre = zone.size().shrunkBy(cadre);
    if (demandee.width() > libre.width() || demandee.height() > libre.height()) {
      defilerfenetre(fenetre);  // made smaller, it scrolls: no control is cut
      fenetre->setMinimumSize(fenetre->minimumSize().boundedTo(libre));
    }
    donnee = demandee.boundedTo(libre);
    return cadredanslecran(haut, demandee, cadre, zone);
  });
}

QRect cadredanslecran(const QPoint& haut, const QSize& taille, const QMargins& cadre, const QRect& zone) {
  const QSize hors = taille.boundedTo(zone.size().shrunkBy(cadre)).grownBy(cadre);
  const int x = std::clamp(haut.x(), zone.left(), std::max(zone.left(), zone.right() - hors.width() + 1));
  const int y = std::clamp(haut.y(), zone.top(), std::max(zone.top(), zone.bottom() - hors.height() + 1));
  return QRect(QPoint(x, y), hors);
}

QMargins cadreprobable(const QWidget* fenetre) {
  // The window manager draws its windows' frames alike.
  for (const QWidget* w : QApplication::topLevelWidgets())
    if (w != fenetre && w->isVisible() && w->windowType() == fenetre->windowType() && !w->isFullScreen())
      if (const QMargins c = cadrefenetre(w); !c.isNull()) return c;
  return QMargins(4, 30, 4, 4);
}

QMargins cadrefenetre(const QWidget* fenetre) {
  // The window system's answer of now: the widget's frameGeometry() keeps the margins it had at
  // the window's last move or resize.
  const QWindow* w = fenetre->windowHandle();
  return w && fenetre->isWindow() ? w->frameMargins() : QMargins();
}

QRect interieurcadre(const QRect& exterieur, const QMargins& cadre, const QSize& minimum) {
  const QRect dedans = exterieur.marginsRemoved(cadre);
  return QRect(dedans.topLeft(), dedans.size().expandedTo(minimum).expandedTo(QSize(1, 1)));
}

void placercadre(QWidget* fenetre, Reglecadre regle) {
  if (!fenetre) return;
  delete fenetre->findChild<QObject*>(nomplacementcadre, Qt::FindDirectChildrenOnly);
  const QMargins cadre = cadrefenetre(fenetre);
  // A window drawn without a frame has none to wait for.
  const bool attendre = cadre.isNull() && !(fenetre->windowFlags() & Qt::FramelessWindowHint);
  const QMargins probable = attendre ? cadreprobable(fenetre) : cadre;
  appliquercadre(fenetre, regle(probable), probable, !attendre);
  if (attendre) new PlacementCadre(fenetre, std::move(regle));
}

void placercadre(QWidget* fenetre, const QRect& exterieur) {
  placercadre(fenetre, [exterieur](const QMargins&) { return exterieur; });
}

bool placementenattente(const QWidget* fenetre) {
  return fenetre && fenetre->findChild<QObject*>(nomplacementcadre, Qt::FindDirectChildrenOnly);
}

QWidget* afficherselecteur(const QWidget* cible, bool agauche) {
  QWidget* l = fenetres::afficher(QStringLiteral("listj"));
  if (!l || !cible) return l;
  const QRect ecran = ecrande(cible);
  const QRect r(cible->mapToGlobal(QPoint(0, 0)), cible->size());
  const QSize propre = l->size();
  placercadre(l, [ecran, r, propre, agauche](const QMargins& m) {
    // What the frame adds to the window's own size.
    const QSize cadre(m.left() + m.right(), m.top() + m.bottom());
    const int fl = std::min(propre.width(), ecran.width() - cadre.width()) + cadre.width();
    const int fh = std::min(propre.height(), ecran.height() - cadre.height()) + cadre.height();
    constexpr int ecart = 8;
    const int droite = r.right() + 1 + ecart, gauche = r.left() - ecart - fl;
    const bool placedroite = droite + fl <= ecran.right() + 1, placegauche = gauche >= ecran.left();
    int x = ecran.right() + 1 - fl;
    if (agauche ? placegauche : placedroite) x = agauche ? gauche : droite;
    else if (agauche ? placedroite : placegauche) x = agauche ? droite : gauche;
    const int y = std::clamp(r.top(), ecran.top(), ecran.bottom() + 1 - fh);
    return QRect(std::max(ecran.left(), x), y, fl, fh);
  });
  return l;
}
