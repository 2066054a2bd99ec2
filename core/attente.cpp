#include "core/attente.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QRegion>
#include <QTimer>
#include <functional>
#include <utility>

#include "socle/chemins.h"
#include "core/fenetres.h"
#include "core/fonds.h"
#include "core/globales.h"
#include "socle/horloge.h"
#include "core/images.h"
#include "core/pointeur.h"
#include "core/twips.h"
#include "platform/shell/aide.h"

namespace {
// Loading goes on whatever fails in one step.
template <class F>
void etape(F&& f) {
  try {
    f();
  } catch (const std::exception&) {
  }
}

// While it lives, the user's input goes nowhere but Esc and the wait window's
// close box, which give the wait up: they run `fermee`, as the wait window's
// closing by the session's end does.
class SansSaisie : public QObject {
 public:
  explicit SansSaisie(std::function<void()> fermee) : fermee_(std::move(fermee)) {
    QCoreApplication::instance()->installEventFilter(this);
  }
  ~SansSaisie() override { QCoreApplication::instance()->removeEventFilter(this); }
  SansSaisie(const SansSaisie&) = delete;
  SansSaisie& operator=(const SansSaisie&) = delete;
  QPointer<QWidget> fenetre;

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override {
    switch (e->type()) {
      case QEvent::KeyPress:
        if (e->spontaneous() && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) fermee_();
        return e->spontaneous();
      case QEvent::Close:
        if (e->spontaneous() && fenetre && objet == fenetre) fermee_();
        return e->spontaneous();
      case QEvent::KeyRelease:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::Wheel:
      case QEvent::ContextMenu:
      case QEvent::TouchBegin:
        return e->spontaneous();
      // A menu's or a window's shortcut would start a command under the wait.
      case QEvent::Shortcut:
      case QEvent::ShortcutOverride:
        return true;
      case QEvent::Hide:
        if (fenetre && objet == fenetre) fermee_();
        return false;
      default:
        return false;
    }
  }

 private:
  std::function<void()> fermee_;
};

}  // namespace

attente::attente() : FenetreDialogue(QStringLiteral("attente")) {
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
  garderafermeture();
  // It stands over the work of the active window, which stays the active one.
  fenetreoutil();
  setWindowTitle(QStringLiteral("BRALO-II"));
  setFixedSize(270, 222);
  // The designed places stand centred and inside the ellipse that slot 45 cuts (10, 0 to
  // 260, 220): its width is 180 at the label's top and 190 at the pictures' foot. The fixed
  // text wraps into two lines there, so that a font wider than the one it was drawn for
  // (« MS Sans Serif » is substituted) still shows it whole.
  lab = new QLabel(QStringLiteral(" Veuillez patienter svp.   traitement en cours..."), this);
  QFont f(QStringLiteral("MS Sans Serif"));
  f.setPointSizeF(8.25);
  lab->setFont(f);
  lab->setWordWrap(true);
  lab->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  lab->setGeometry(55, 34, 160, 30);
  lb = new QLabel(QStringLiteral("Bralo-II"), this);
  QFont fb(QStringLiteral("Times New Roman"), 12);
  fb.setBold(true);
  lb->setFont(fb);
  lb->setAlignment(Qt::AlignCenter);
  lb->setGeometry(20, 66, 230, 44);
  Image1 = new QLabel(this);
  Image2 = new QLabel(this);
  for (QLabel* im : {Image1, Image2}) {
    im->setGeometry(103, 118, 64, 64);
    im->setAlignment(Qt::AlignCenter);
  }
  Image2->move(116, 118);
  // The two pictures belong to the window: a missing one is simply not shown.
  const QString images = chemins::sansSeparateurFinal(G().dossierimages);
  etape([&] { Image1->setPixmap(chargerimage(chemins::resoudre(images, QStringLiteral("attente1.png")))); });
  etape([&] { Image2->setPixmap(chargerimage(chemins::resoudre(images, QStringLiteral("attente2.png")))); });

  etape([this] { raise(); });
  etape([this] { appliquertexture(this, 16); });
  const int r = hasard::tirer(2) + 1;
  Image1->setVisible(r == 1);
  Image2->setVisible(r == 2);
  bool ellipse = false;
  etape([&ellipse] { ellipse = G().enrpara[45].versentier() == 1; });
  if (ellipse) {
    setMask(QRegion(10, 0, 250, 220, QRegion::Ellipse));
    return;
  }
  placer();
}

void attente::placer() {
  const auto centrer = [this](QWidget* c) { c->move((width() - c->width()) / 2, c->y()); };
  centrer(lab);
  centrer(lb);
  centrer(Image1);
  Image2->move((width() - Image2->width()) / 2 + int(enpixels(200)), Image2->y());
}

void attente::ecrire(const QString& texte, int taille) {
  if (taille > 0) {
    QFont f = lb->font();
    f.setPointSize(taille);
    lb->setFont(f);
  }
  lb->setText(texte);
  lb->repaint();
}

attente* afficherattente() {
  auto* a = static_cast<attente*>(fenetres::afficher(QStringLiteral("attente")));
  QCoreApplication::processEvents();
  return a;
}

void fermerattente() {
  fenetres::decharger(QStringLiteral("attente"));
  curseurnormal();
}

bool attendreprocessus(QProcess& p) {
  if (p.state() == QProcess::NotRunning) return true;
  bool abandonnee = false, montree = false;
  QEventLoop boucle;
  QObject::connect(&p, &QProcess::finished, &boucle, &QEventLoop::quit);
  {
    SansSaisie sanssaisie([&] {
      abandonnee = true;
      p.kill();
    });
    QTimer delai;
    delai.setSingleShot(true);
    QObject::connect(&delai, &QTimer::timeout, &boucle, [&] {
      QWidget* w = fenetres::charger(QStringLiteral("attente"));
      if (!w) return;
      // Modal: the session's end closes it as it closes the modal window in front. Above the
      // windows kept on top (the grid configuration that asked for the import).
      w->setWindowModality(Qt::ApplicationModal);
      w->setWindowFlag(Qt::WindowStaysOnTopHint);
      montree = true;
      sanssaisie.fenetre = afficherattente();
      curseurattente();
    });
    delai.start(500);
    boucle.exec();
  }
  if (montree) fermerattente();
  return !abandonnee;
}

void afficheraide(int16_t contexte) {
  fenetres::charger(QStringLiteral("attente"));
  shell::afficherRubrique(G().fichieraide, contexte);
}
