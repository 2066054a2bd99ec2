#include "platform/session/signauxfin.h"

#include <QApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace signauxfin {
namespace {

constexpr std::array<int, 3> signauxdefin{SIGTERM, SIGHUP, SIGINT};

// The pipe's writing end, the only thing the handler reads: set before the
// handlers go in, cleared once they are out.
volatile sig_atomic_t g_ecriture = -1;

// The deliveries under way on this thread: how many, the loop level of the
// innermost one and that of the one around it (-1: none). An event that a
// loop's own turn delivers runs at a higher level than the delivery around
// it; one delivered by a processEvents() of a command, at the same level.
thread_local int t_profondeur = 0;
thread_local int t_niveau = -1;
thread_local int t_parent = -1;

int g_retenues = 0;

struct Etat {
  int lecture = -1, ecriture = -1;
  std::array<struct sigaction, signauxdefin.size()> anciens{};
  QPointer<QSocketNotifier> notificateur;
  QPointer<QTimer> attente;
  std::function<void()> fin;
  std::function<Modale(QWidget*)> fermermodale;
  bool demande = false;     // a signal waits for its walk
  bool encours = false;     // the walk, or a modal window's closing, runs
  bool principale = false;  // the main loop turns
};

Etat& etat() {
  static Etat e;
  return e;
}

// Async-signal-safe: one write, errno kept for the code it interrupted.
void surfin(int) {
  const int sauve = errno;
  const char octet = 1;
  // The pipe does not block: a full one already holds a wake-up.
  [[maybe_unused]] const ssize_t n = ::write(g_ecriture, &octet, 1);
  errno = sauve;
}

void attendre(Etat& e) {
  if (e.attente && !e.attente->isActive()) e.attente->start();
}

void arreter(Etat& e) {
  e.demande = false;
  if (e.attente) e.attente->stop();
}

struct Encours {
  Encours() { etat().encours = true; }
  ~Encours() { etat().encours = false; }
};

void lancer() {
  Etat& e = etat();
  if (e.encours || !e.demande) return;
  // A processEvents() of a command, a drag, a window moved, an open menu: they end first.
  const bool bouclepropre = t_niveau > t_parent;
  if (!bouclepropre || g_retenues > 0 || QApplication::activePopupWidget()) return attendre(e);
  if (QWidget* m = QApplication::activeModalWidget()) {
    Modale r = Modale::autre;
    if (e.fermermodale) {
      const Encours encours;
      r = e.fermermodale(m);
    }
    if (r == Modale::restee) return arreter(e);
    return attendre(e);
  }
  if (t_profondeur != 1 || !e.principale) return attendre(e);
  if (e.attente) e.attente->stop();
  {
    // Asked until the walk is over: a window's closing tells the session's end from the user's.
    const Encours encours;
    // A copy: `fin` may install another while it runs.
    const std::function<void()> fin = e.fin;
    if (fin) fin();
  }
  e.demande = false;
}

void surpipe() {
  char tampon[64];
  while (::read(etat().lecture, tampon, sizeof tampon) > 0) {
  }
  if (etat().encours) return;
  etat().demande = true;
  lancer();
}

void fermerpipe(Etat& e) {
  g_ecriture = -1;
  if (e.lecture >= 0) ::close(e.lecture);
  if (e.ecriture >= 0) ::close(e.ecriture);
  e.lecture = e.ecriture = -1;
}

// A write past the process's file-size limit: nothing to do, the write fails.
void surtaille(int) {}

}  // namespace

void installertaille() {
  struct sigaction a {};
  a.sa_handler = surtaille;
  sigemptyset(&a.sa_mask);
  a.sa_flags = SA_RESTART;
  ::sigaction(SIGXFSZ, &a, nullptr);
}

bool installer(std::function<void()> fin, std::function<Modale(QWidget*)> fermermodale) {
  installertaille();
  Etat& e = etat();
  e.fin = std::move(fin);
  e.fermermodale = std::move(fermermodale);
  if (e.notificateur) return true;
  int bouts[2];
  if (::pipe2(bouts, O_CLOEXEC | O_NONBLOCK) != 0) return false;
  e.lecture = bouts[0];
  e.ecriture = bouts[1];
  g_ecriture = e.ecriture;
  struct sigaction a {};
  a.sa_handler = surfin;
  sigemptyset(&a.sa_mask);
  a.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < signauxdefin.size(); ++i) {
    if (::sigaction(signauxdefin[i], &a, &e.anciens[i]) == 0) continue;
    while (i-- > 0) ::sigaction(signauxdefin[i], &e.anciens[i], nullptr);
    fermerpipe(e);
    return false;
  }
  e.notificateur = new QSocketNotifier(e.lecture, QSocketNotifier::Read, qApp);
  QObject::connect(e.notificateur, &QSocketNotifier::activated, e.notificateur, [] { surpipe(); });
  e.attente = new QTimer(qApp);
  e.attente->setInterval(intervalle);
  QObject::connect(e.attente, &QTimer::timeout, e.attente, [] { lancer(); });
  return true;
}

void desinstaller() {
  Etat& e = etat();
  if (!e.notificateur) return;
  for (std::size_t i = 0; i < signauxdefin.size(); ++i) ::sigaction(signauxdefin[i], &e.anciens[i], nullptr);
  delete e.notificateur;
  delete e.attente;
  fermerpipe(e);
  e.fin = nullptr;
  e.fermermodale = nullptr;
  e.demande = e.principale = false;
}

void boucleprincipale() {
  // On the notifier: an uninstall drops it.
  if (QSocketNotifier* n = etat().notificateur) QTimer::singleShot(0, n, [] { etat().principale = true; });
}

bool demandee() { return etat().demande; }

QTimer* attente() {
  QTimer* t = etat().attente;
  return t && t->isActive() ? t : nullptr;
}

Livraison::Livraison() : niveau_(t_niveau), parent_(t_parent) {
  t_parent = t_niveau;
  const QThread* fil = QThread::currentThread();
  t_niveau = fil ? fil->loopLevel() : 0;
  ++t_profondeur;
}

Livraison::~Livraison() {
  --t_profondeur;
  t_niveau = niveau_;
  t_parent = parent_;
}

Retenue::Retenue() { ++g_retenues; }
Retenue::~Retenue() { --g_retenues; }

}  // namespace signauxfin
