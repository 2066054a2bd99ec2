#include "platform/session/signauxfin.h"

#include <QApplication>
#include <QPointer>
#include <QSocketNotifier>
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

struct Etat {
  int lecture = -1, ecriture = -1;
  std::array<struct sigaction, signauxdefin.size()> anciens{};
  QPointer<QSocketNotifier> notificateur;
  QPointer<QTimer> attente;
  std::function<void()> fin;
  bool encours = false;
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

bool boiteouverte() { return QApplication::activeModalWidget() || QApplication::activePopupWidget(); }

void lancer() {
  Etat& e = etat();
  if (e.encours) return;
  if (boiteouverte()) {
    if (e.attente && !e.attente->isActive()) e.attente->start();
    return;
  }
  if (e.attente) e.attente->stop();
  e.encours = true;
  struct Garde {
    ~Garde() { etat().encours = false; }
  } garde;
  // A copy: `fin` may install another while it runs.
  const std::function<void()> fin = e.fin;
  if (fin) fin();
}

void surpipe() {
  char tampon[64];
  while (::read(etat().lecture, tampon, sizeof tampon) > 0) {
  }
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

bool installer(std::function<void()> fin) {
  installertaille();
  Etat& e = etat();
  e.fin = std::move(fin);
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
}

QTimer* attente() {
  QTimer* t = etat().attente;
  return t && t->isActive() ? t : nullptr;
}

}  // namespace signauxfin
