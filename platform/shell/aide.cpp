#include "platform/shell/aide.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <algorithm>
#include <array>

#include "platform/ui/dialogues.h"
#include "platform/ui/ecran.h"

namespace shell {
namespace {
QPointer<QTextBrowser> g_aide;
void (*g_avantrubrique)() = nullptr;

// A window in front of a modal one is blocked and goes behind it: the help
// window belongs to the modal window on screen, stacked above it and usable,
// and goes back to being a window of its own when that one hides.
void placerAide(QWidget* exclu = nullptr);

// Room kept above a window for its title bar, and around it for its frame.
constexpr int barretitre = 30;
constexpr int cadre = 8;
constexpr QSize tailleaide(640, 480);
constexpr QSize taillemin(320, 200);

// A first place beside the box: in the largest free strip of the screen around
// it, shrunk to that strip, so that the box's text and buttons stay in view;
// where no strip leaves room, in the screen's corner, as wholly on it as it fits.
QRect placeacote(const QWidget* boite) {
  const QRect zone = ui::zoneecran(boite);
  const QRect b = boite->frameGeometry();
  const QRect utile = zone.adjusted(cadre, barretitre, -cadre, -cadre);
  // Each strip in client coordinates: the frame of the box, then ours, kept off.
  const std::array<QRect, 4> bandes{
      QRect(QPoint(b.right() + 1 + cadre, utile.top()), utile.bottomRight()),
      QRect(utile.topLeft(), QPoint(b.left() - 1 - cadre, utile.bottom())),
      QRect(QPoint(utile.left(), b.bottom() + 1 + barretitre), utile.bottomRight()),
      QRect(utile.topLeft(), QPoint(utile.right(), b.top() - 1 - cadre))};
  QRect meilleure;
  for (const QRect& bande : bandes) {
    const QSize t = tailleaide.boundedTo(bande.size());
    if (t.width() < taillemin.width() || t.height() < taillemin.height()) continue;
    if (meilleure.isValid() && t.width() * t.height() <= meilleure.width() * meilleure.height()) continue;
    // Level with the box where the strip allows it.
    const int x = std::clamp(b.left(), bande.left(), bande.right() + 1 - t.width());
    const int y = std::clamp(b.top() + barretitre, bande.top(), bande.bottom() + 1 - t.height());
    meilleure = QRect(QPoint(x, y), t);
  }
  if (meilleure.isValid()) return meilleure;
  return QRect(utile.topLeft(), tailleaide.boundedTo(utile.size()));
}

// Where no modal window is shown: in the middle of the screen, as wholly on it as it fits.
QRect placeaucentre() {
  const QRect utile = ui::zoneecran(QApplication::activeWindow()).adjusted(cadre, barretitre, -cadre, -cadre);
  QRect r(QPoint(0, 0), tailleaide.boundedTo(utile.size()));
  r.moveCenter(utile.center());
  return r;
}

class SuiviModal : public QObject {
 public:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Hide && g_aide && g_aide->parentWidget() == o) placerAide(static_cast<QWidget*>(o));
    return false;
  }
};

void placerAide(QWidget* exclu) {
  static SuiviModal suivi;
  QWidget* m = QApplication::activeModalWidget();
  if (m == exclu || m == g_aide) m = nullptr;
  if (g_aide->parentWidget() == m) return;
  const bool visible = g_aide->isVisible();
  const QRect place = g_aide->geometry();
  if (QWidget* ancien = g_aide->parentWidget()) ancien->removeEventFilter(&suivi);
  g_aide->setParent(m, Qt::Window);
  ui::devantdetout(g_aide);  // its flags are a new window's
  // A window not yet shown has no place of its own to keep: beside the box it explains.
  if (visible) g_aide->setGeometry(place);
  else if (m) g_aide->setGeometry(placeacote(m));
  if (m) m->installEventFilter(&suivi);
  if (visible) g_aide->show();
}

QString dossierAide(const QString& fichierAide) {
  // The help "file" stands for the folder of pages next to it.
  const QFileInfo fi(fichierAide);
  return fi.absolutePath() + QStringLiteral("/help");
}
}  // namespace

void avantrubrique(void (*attente)()) { g_avantrubrique = attente; }

QString pageRubrique(const QString& fichierAide, int contexte) {
  if (g_avantrubrique) g_avantrubrique();
  const QDir d(dossierAide(fichierAide));
  const QString page = d.filePath(QString::number(contexte) + QStringLiteral(".html"));
  if (contexte > 0 && QFileInfo(page).isFile()) return page;
  return d.filePath(QStringLiteral("index.html"));
}

QString afficherRubrique(const QString& fichierAide, int contexte) {
  const QString page = pageRubrique(fichierAide, contexte);
  if (!g_aide) {
    g_aide = new QTextBrowser;
    g_aide->setAttribute(Qt::WA_DeleteOnClose);
    g_aide->setWindowTitle(QStringLiteral("Aide de BRALO-II"));
    g_aide->setOpenExternalLinks(true);
    g_aide->resize(640, 480);
    // Esc closes it, as it closes a dialog: with no window manager there is no close box.
    auto* echap = new QShortcut(QKeySequence(Qt::Key_Escape), g_aide);
    QObject::connect(echap, &QShortcut::activated, g_aide, &QWidget::close);
  }
  g_aide->setSearchPaths({dossierAide(fichierAide)});
  if (QFileInfo(page).isFile())
    g_aide->setSource(QUrl::fromLocalFile(page));
  else
    g_aide->setHtml(QStringLiteral("<h2>Aide de BRALO-II</h2><p>Cette rubrique n'est pas disponible.</p>"));
  placerAide();
  if (!g_aide->isVisible() && !g_aide->parentWidget()) g_aide->setGeometry(placeaucentre());
  ui::devantdetout(g_aide);
  g_aide->show();
  g_aide->raise();
  g_aide->activateWindow();
  return page;
}

QString afficherSommaire(const QString& fichierAide) { return afficherRubrique(fichierAide, 0); }

QTextBrowser* fenetreAide() { return g_aide; }

bool ouvrirLien(const QString& lien) { return QDesktopServices::openUrl(QUrl(lien)); }

}  // namespace shell
