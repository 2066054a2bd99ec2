#include "core/fenetrage.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QEventLoop>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "core/boutons.h"
#include "core/fenetres.h"
#include "core/globales.h"
#include "core/twips.h"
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

// The frame's top left at `haut`. Once the window system has made the window, Qt's move() and
// resize() place its inside until the frame is known: the title bar would go above `haut`.
void deplacercadre(QWidget* fenetre, const QPoint& haut) {
  QWindow* w = fenetre->windowHandle();
  if (w && cadrefenetre(fenetre).isNull()) {
    fenetre->setAttribute(Qt::WA_Moved);
    w->setFramePosition(haut);
  } else {
    fenetre->move(haut);  // a window's pos() is its frame's
  }
}

void appliquercadre(QWidget* fenetre, const QRect& exterieur, const QMargins& cadre) {
  fenetre->resize(interieurcadre(exterieur, cadre, fenetre->minimumSize()).size());
  deplacercadre(fenetre, exterieur.topLeft());
}

// Places the window again when the window system first tells its frame, then goes:
// later moves are the user's.
class PlacementCadre : public QObject {
 public:
  PlacementCadre(QWidget* fenetre, const QRect& exterieur) : QObject(fenetre), fenetre_(fenetre), exterieur_(exterieur) {
    setObjectName(nomplacementcadre);
    fenetre->installEventFilter(this);
  }
  bool eventFilter(QObject* objet, QEvent* e) override {
    const QEvent::Type t = e->type();
    if (objet != fenetre_ || (t != QEvent::Show && t != QEvent::Move && t != QEvent::Resize)) return false;
    const bool etatutilisateur =
        fenetre_->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen);
    const QMargins cadre = cadrefenetre(fenetre_);
    if (!etatutilisateur && cadre.isNull()) return false;
    fenetre_->removeEventFilter(this);
    if (!etatutilisateur) appliquercadre(fenetre_, exterieur_, cadre);
    deleteLater();
    return false;
  }

 private:
  QWidget* fenetre_;
  QRect exterieur_;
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
  if (!fenetre || !fenetre->isWindow() || fenetre->isMaximized() || fenetre->isFullScreen()) return;
  const QRect zone = ecrande(fenetre);
  // The frame of the window manager once known; before the first show, a usual title bar and border.
  QMargins cadre = cadrefenetre(fenetre);
  const bool inconnu = cadre.isNull();
  if (inconnu) cadre = QMargins(4, 30, 4, 4);
  const QSize libre = zone.size().shrunkBy(cadre);
  const bool reduite = fenetre->width() > libre.width() || fenetre->height() > libre.height();
  if (reduite) {
    fenetre->setMinimumSize(fenetre->minimumSize().boundedTo(libre));
    fenetre->resize(fenetre->size().boundedTo(libre));
  }
  // pos() is the frame's place.
  const QSize hors = fenetre->size().grownBy(cadre);
  const int x = std::clamp(fenetre->x(), zone.left(), std::max(zone.left(), zone.right() - hors.width() + 1));
  const int y = std::clamp(fenetre->y(), zone.top(), std::max(zone.top(), zone.bottom() - hors.height() + 1));
  // A place given before the frame is known, by the program or by a dialog's centring, is the frame's too.
  const bool place = fenetre->testAttribute(Qt::WA_Moved) || qobject_cast<const QDialog*>(fenetre);
  if (reduite || x != fenetre->x() || y != fenetre->y() || (inconnu && place))
    deplacercadre(fenetre, QPoint(x, y));
}

int largeurtitre(const QWidget* fenetre) {
  QFont police = QApplication::font();
  police.setBold(true);
  const int barre = fenetre->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, fenetre);
  return QFontMetrics(police).horizontalAdvance(fenetre->windowTitle()) + 5 * barre;
}

QMargins cadrefenetre(const QWidget* fenetre) {
  const QRect dedans = fenetre->geometry(), cadre = fenetre->frameGeometry();
  return QMargins(dedans.left() - cadre.left(), dedans.top() - cadre.top(), cadre.right() - dedans.right(),
                  cadre.bottom() - dedans.bottom());
}

QRect interieurcadre(const QRect& exterieur, const QMargins& cadre, const QSize& minimum) {
  const QRect dedans = exterieur.marginsRemoved(cadre);
  return QRect(dedans.topLeft(), dedans.size().expandedTo(minimum).expandedTo(QSize(1, 1)));
}

void placercadre(QWidget* fenetre, const QRect& exterieur) {
  if (!fenetre) return;
  delete fenetre->findChild<QObject*>(nomplacementcadre, Qt::FindDirectChildrenOnly);
  const QMargins cadre = cadrefenetre(fenetre);
  appliquercadre(fenetre, exterieur, cadre);
  if (cadre.isNull()) new PlacementCadre(fenetre, exterieur);
}

QWidget* afficherselecteur(const QWidget* cible, bool agauche) {
  QWidget* l = fenetres::afficher(QStringLiteral("listj"));
  if (!l || !cible) return l;
  const QRect ecran = ecrande(cible);
  const QRect r(cible->mapToGlobal(QPoint(0, 0)), cible->size());
  // What the frame adds to the window's own size, kept when it is resized.
  const QSize cadre = l->frameGeometry().size() - l->size();
  const int largeur = std::min(l->width(), ecran.width() - cadre.width());
  l->resize(largeur, std::min(l->height(), ecran.height() - cadre.height()));
  const int fl = largeur + cadre.width(), fh = l->height() + cadre.height();
  constexpr int ecart = 8;
  const int droite = r.right() + 1 + ecart, gauche = r.left() - ecart - fl;
  const bool placedroite = droite + fl <= ecran.right() + 1, placegauche = gauche >= ecran.left();
  int x = ecran.right() + 1 - fl;
  if (agauche ? placegauche : placedroite) x = agauche ? gauche : droite;
  else if (agauche ? placedroite : placegauche) x = agauche ? droite : gauche;
  const int y = std::clamp(r.top(), ecran.top(), ecran.bottom() + 1 - fh);
  l->move(std::max(ecran.left(), x), y);
  return l;
}
