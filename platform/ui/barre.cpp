#include "platform/ui/barre.h"

#include <QAction>
#include <QChildEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QIcon>
#include <QImageReader>
#include <QMenuBar>
#include <QPointer>
#include <QToolBar>

namespace {

// The Fusion style's pictures for the icons it draws at 16, 32 and 128 pixels,
// named as the style names them (the second, when given, for the On state).
struct ImagesStandard {
  QStyle::StandardPixmap icone;
  const char* nom;
  const char* allume = nullptr;
};
constexpr ImagesStandard imagesstandard[] = {
    {QStyle::SP_TrashIcon, "trash"},
    {QStyle::SP_DriveCDIcon, "cdr"},
    {QStyle::SP_DriveDVDIcon, "dvd"},
    {QStyle::SP_FileIcon, "file"},
    {QStyle::SP_FileLinkIcon, "filelink"},
    {QStyle::SP_FileDialogToParent, "up"},
    {QStyle::SP_FileDialogNewFolder, "newdirectory"},
    {QStyle::SP_FileDialogDetailedView, "viewdetailed"},
    {QStyle::SP_FileDialogInfoView, "fileinfo"},
    {QStyle::SP_FileDialogContentsView, "filecontents"},
    {QStyle::SP_FileDialogListView, "viewlist"},
    {QStyle::SP_FileDialogBack, "left"},
    {QStyle::SP_DirIcon, "dirclosed", "diropen"},
    {QStyle::SP_DirHomeIcon, "dirclosed", "diropen"},
    {QStyle::SP_DialogOkButton, "standardbutton-ok"},
    {QStyle::SP_DialogCancelButton, "standardbutton-cancel"},
    {QStyle::SP_DialogHelpButton, "standardbutton-help"},
    {QStyle::SP_DialogOpenButton, "standardbutton-open"},
    {QStyle::SP_DialogSaveButton, "standardbutton-save"},
    {QStyle::SP_DialogCloseButton, "standardbutton-close"},
    {QStyle::SP_DialogApplyButton, "standardbutton-apply"},
    {QStyle::SP_DialogResetButton, "standardbutton-clear"},
    {QStyle::SP_DialogDiscardButton, "standardbutton-delete"},
    {QStyle::SP_DialogYesButton, "standardbutton-yes"},
    {QStyle::SP_DialogNoButton, "standardbutton-no"},
    {QStyle::SP_ArrowUp, "up"},
    {QStyle::SP_ArrowDown, "down"},
    {QStyle::SP_ArrowLeft, "left"},
    {QStyle::SP_ArrowRight, "right"},
    {QStyle::SP_ArrowBack, "left"},
    {QStyle::SP_ArrowForward, "right"},
};

// The style's icon decodes all its pictures when it is made, the 128-pixel one
// most of the cost of a window's first opening: a bar draws its icons at 16
// pixels (32 on a double-density screen), so only those two are read, where the
// style reads its own pictures (Fusion, no icon theme, left to right). Anywhere
// else, or a picture missing or of another size, the style's icon.
QIcon iconebarre(const QStyle* style, QStyle::StandardPixmap p) {
  if (qstrcmp(style->metaObject()->className(), "QFusionStyle") != 0 || !QIcon::themeName().isEmpty() ||
      QGuiApplication::layoutDirection() != Qt::LeftToRight)
    return style->standardIcon(p);
  for (const ImagesStandard& i : imagesstandard) {
    if (i.icone != p) continue;
    QIcon icone;
    for (const char* nom : {i.nom, i.allume}) {
      if (!nom) continue;
      for (int taille : {16, 32}) {
        const QString f = QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-%2.png")
                              .arg(QLatin1String(nom))
                              .arg(taille);
        // A picture not square at its size (yes, no, apply at 32) would be drawn
        // there from the 128-pixel one by the style: its icon then.
        if (QImageReader(f).size() != QSize(taille, taille)) return style->standardIcon(p);
        icone.addFile(f, QSize(taille, taille), QIcon::Normal, nom == i.nom ? QIcon::Off : QIcon::On);
      }
    }
    return icone;
  }
  return style->standardIcon(p);
}

}  // namespace

// Made once per process: every window's toolbar would pay for it again. The
// style's single small picture is not used instead: for several icons (yes, no,
// pause, home, folder) it is not the picture the icon shows.
QIcon iconestandard(QStyle* style, QStyle::StandardPixmap p) {
  static QPointer<QStyle> pour;
  static QHash<int, QIcon> icones;
  if (pour != style) {
    icones.clear();
    pour = style;
  }
  auto it = icones.constFind(int(p));
  if (it == icones.constEnd()) it = icones.insert(int(p), iconebarre(style, p));
  return *it;
}

namespace {

// Watches the window (its size, its new children) and every child (raised
// over the bar): the bar then goes back on top and across the top.
class BarreMenus : public QMenuBar {
 public:
  explicit BarreMenus(QWidget* fenetre) : QMenuBar(fenetre) {
    setNativeMenuBar(false);
    fenetre->installEventFilter(this);
    for (QObject* o : fenetre->children())
      if (o != this && o->isWidgetType()) o->installEventFilter(this);
    placer();
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    QWidget* fenetre = parentWidget();
    if (o == fenetre) {
      switch (e->type()) {
        case QEvent::ChildAdded:
        case QEvent::ChildPolished: {
          QObject* enfant = static_cast<QChildEvent*>(e)->child();
          if (enfant != this && enfant->isWidgetType()) {
            if (e->type() == QEvent::ChildAdded) enfant->installEventFilter(this);
            raise();
          }
          break;
        }
        case QEvent::Resize:
        case QEvent::Show: placer(); break;
        default: break;
      }
    } else if (e->type() == QEvent::ZOrderChange && o->parent() == fenetre) {
      raise();
    }
    return false;
  }
  void actionEvent(QActionEvent* e) override {
    QMenuBar::actionEvent(e);
    placer();  // its height follows its menus
  }

 private:
  void placer() {
    if (QWidget* fenetre = parentWidget()) setGeometry(0, 0, fenetre->width(), sizeHint().height());
    raise();
  }
};

}  // namespace

QMenuBar* barremenus(QWidget* fenetre) { return new BarreMenus(fenetre); }

void remplirbarre(QToolBar* barre, std::span<const BoutonBarre> boutons, std::span<QAction*> actions,
                  const std::function<void(int)>& commande) {
  barre->setIconSize(QSize(16, 16));
  size_t suivant = 1;
  for (const BoutonBarre& b : boutons) {
    const size_t n = size_t(b.numero);
    for (; suivant < n && suivant < actions.size(); ++suivant) actions[suivant] = barre->addSeparator();
    QAction* a = barre->addAction(iconestandard(barre->style(), b.icone), QString());
    a->setToolTip(QString::fromUtf8(b.bulle));
    a->setObjectName(QStringLiteral("bar%1").arg(b.numero));
    a->setCheckable(b.bascule);
    QObject::connect(a, &QAction::triggered, barre, [commande, n] { commande(int(n)); });
    if (n < actions.size()) actions[n] = a;
    suivant = n + 1;
  }
}
