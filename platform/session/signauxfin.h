#pragma once
// The signals that end a desktop session (SIGTERM at a logout or a shutdown,
// SIGHUP when the terminal or the session goes, SIGINT from Ctrl+C) turned
// into one call from the main event loop. Their handler writes one byte to a
// pipe and does nothing else; a notifier on the pipe calls `fin` once the main
// loop turns, no command is running (no event is being delivered under the one
// that calls it: a count, a print, a question's own loop end first), no box,
// menu or gesture (a drag, a window being moved) is up; until then it is tried
// again every `intervalle`, so that what the user is answering is answered
// first. A window shown modally in front is the one thing closed before: when
// its own modal loop is the innermost one running, `fermermodale` asks it to
// close, and the walk waits for its loop to end; one that stays ends this
// signal's walk until the next signal. A signal that comes while `fin` runs,
// or while it waits, is drained and dropped.
#include <chrono>
#include <functional>

class QTimer;
class QWidget;

namespace signauxfin {

inline constexpr std::chrono::milliseconds intervalle{100};

// What `fermermodale` did with the modal window in front.
enum class Modale {
  autre,   // not one of the program's windows: waited for, as a box is
  fermee,  // its closing ran: its loop ends
  restee,  // its closing refused: the walk stops until the next signal
};

// Installs the handlers (sigaction, SA_RESTART), keeping the ones found; a
// second call only replaces the two calls. False when the pipe or a handler
// cannot be set up (the signals then keep their former handling).
bool installer(std::function<void()> fin, std::function<Modale(QWidget*)> fermermodale = {});
// Puts back the handlers found by installer() and closes the pipe.
void desinstaller();
// Posted just before the main loop starts: `fin` runs only once that loop
// turns (the loops of the start's own windows do not end the program).
void boucleprincipale();
// True from a signal until its walk has run (while it runs too, so that a
// closing knows the session's end asked it) or a window stayed.
bool demandee();
// The timer that waits, or null when none waits (tests).
QTimer* attente();

// A write past the process's file-size limit (ulimit -f) fails with EFBIG, as
// a full disk does, where SIGXFSZ would end the program: the signal is caught
// by a handler that does nothing. Caught, not ignored: an ignored signal stays
// ignored in every program started from here. Installed by installer(), for
// the program's run: desinstaller() leaves it.
void installertaille();

// Held around the delivery of each event (the application's notify): how
// deep the program is in the events it is handling, and whether the innermost
// one came straight from an event loop's own turn.
class Livraison {
 public:
  Livraison();
  ~Livraison();
  Livraison(const Livraison&) = delete;
  Livraison& operator=(const Livraison&) = delete;

 private:
  int niveau_, parent_;  // the enclosing delivery's, put back at its end
};

// While one lives, nothing of the end runs: a gesture's own loop (a drag, a
// window being moved) is let go first.
class Retenue {
 public:
  Retenue();
  ~Retenue();
  Retenue(const Retenue&) = delete;
  Retenue& operator=(const Retenue&) = delete;
};

}  // namespace signauxfin
