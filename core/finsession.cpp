#include "core/finsession.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QPointer>
#include <QSessionManager>
#include <utility>

#include "core/fenetrebase.h"
#include "core/fenetres.h"
#include "core/globales.h"
#include "core/verrouchampionnat.h"
#include "platform/graphique/editeurgraphique.h"
#include "platform/session/signauxfin.h"
#include "platform/ui/dialogues.h"

namespace finsession {
namespace {

QMetaObject::Connection g_enregistrement, g_etat;

// The session manager's Die comes as a Quit to the application: the logout goes on, and the
// typing its save agreed to drop is dropped before the windows close.
class GuetteurDie : public QObject {
 public:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o == QCoreApplication::instance() && e->type() == QEvent::Quit) cyclefenetre::abandonsfin();
    return false;
  }
};
GuetteurDie* g_die = nullptr;

// Its question asked as its closing asks it, the window kept and the active
// sheet for the time it asks; true for a window of no base (a placeholder),
// which holds nothing.
template <class Forme>
bool questionde(FenetreBase<Forme>* f) {
  Globales& g = G();
  const QPointer<QWidget> feuille = g.feuilleactive;
  g.feuilleactive = f;
  const bool garde = f->demandersansfermer();
  g.feuilleactive = feuille;
  return garde;
}

bool questionde(QWidget* w) {
  if (auto* d = dynamic_cast<FenetreBase<QDialog>*>(w)) return questionde(d);
  if (auto* f = dynamic_cast<FenetreBase<QWidget>*>(w)) return questionde(f);
  return true;
}

// The modal window in front, when it is one of the program's: closed as the
// end closes each window, with its question. One the registry does not hold
// (a set-up made on its caller's stack) is rejected, its closing asking as
// its own Annuler would: its loop ends and its caller's scope destroys it.
// The chart editor is rejected too, its changes dropped as its « Annuler »
// drops them. Any other (a message box, a file box) is waited for.
signauxfin::Modale fermermodale(QWidget* w) {
  if (auto* editeur = qobject_cast<EditeurGraphique*>(w)) {
    editeur->reject();
    return signauxfin::Modale::fermee;
  }
  const QString nom = w->objectName();
  auto* dialogue = dynamic_cast<FenetreDialogue*>(w);
  if (!dialogue && !dynamic_cast<FenetreBase<QWidget>*>(w)) return signauxfin::Modale::autre;
  if (!nom.isEmpty() && fenetres::trouver(nom) == w)
    return fenetres::dechargercommefin(nom) ? signauxfin::Modale::fermee : signauxfin::Modale::restee;
  if (!dialogue) return signauxfin::Modale::autre;
  // Its question once, in reject's own closing, as the active sheet while it asks.
  Globales& g = G();
  const QPointer<QWidget> feuille = g.feuilleactive;
  g.feuilleactive = w;
  const QPointer<QDialog> d = dialogue;
  d->reject();
  if (feuille != w) g.feuilleactive = feuille;
  if (!d || !d->isVisible()) return signauxfin::Modale::fermee;
  fenetres::mettredevant(d);
  return signauxfin::Modale::restee;
}

}  // namespace

bool quitter() {
  if (!fenetres::dechargertout()) return false;
  verrouchampionnat::lacher();
  QCoreApplication::quit();
  return true;
}

bool enregistrersansfermer() {
  // Asked again: what an earlier, cancelled logout was told is forgotten.
  cyclefenetre::oublierabandons();
  for (const QString& nom : fenetres::ordrefin()) {
    QPointer<QWidget> w = fenetres::trouver(nom);
    if (!w) continue;
    const int messages = ui::nombremessages();
    if (questionde(w) || ui::nombremessages() == messages) continue;
    if (w) fenetres::mettredevant(w);
    return false;
  }
  return true;
}

void demandeenregistrement(QSessionManager& m) {
  m.setRestartHint(QSessionManager::RestartNever);
  if (!m.allowsInteraction()) return;
  // Cancelled, the interaction ends with the logout refused; released, it goes on.
  if (enregistrersansfermer())
    m.release();
  else
    m.cancel();
}

void installer() {
  signauxfin::installer([] { quitter(); }, fermermodale);
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (!app || g_enregistrement) return;
  // Direct: the manager waits for the answer within the call.
  g_enregistrement = QObject::connect(app, &QGuiApplication::commitDataRequest, app, &demandeenregistrement,
                                      Qt::DirectConnection);
  g_etat = QObject::connect(
      app, &QGuiApplication::saveStateRequest, app,
      [](QSessionManager& m) { m.setRestartHint(QSessionManager::RestartNever); }, Qt::DirectConnection);
  g_die = new GuetteurDie;
  app->installEventFilter(g_die);
}

void desinstaller() {
  signauxfin::desinstaller();
  QObject::disconnect(g_enregistrement);
  QObject::disconnect(g_etat);
  delete std::exchange(g_die, nullptr);
  cyclefenetre::oublierabandons();
}

}  // namespace finsession
