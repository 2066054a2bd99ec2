#pragma once
// The signals that end a desktop session (SIGTERM at a logout or a shutdown,
// SIGHUP when the terminal or the session goes, SIGINT from Ctrl+C) turned
// into one call from the event loop. Their handler writes one byte to a pipe
// and does nothing else; a notifier on the pipe calls `fin` once no modal box,
// modal window or open menu is up (tried again every `intervalle` until then,
// so that what the user is answering is answered first). A signal that comes
// while `fin` runs, or while it waits, is drained and dropped.
#include <chrono>
#include <functional>

class QTimer;

namespace signauxfin {

inline constexpr std::chrono::milliseconds intervalle{100};

// Installs the handlers (sigaction, SA_RESTART), keeping the ones found; a
// second call only replaces `fin`. False when the pipe or a handler cannot be
// set up (the signals then keep their former handling).
bool installer(std::function<void()> fin);
// Puts back the handlers found by installer() and closes the pipe.
void desinstaller();
// The timer that waits for a modal box to close, or null when none waits (tests).
QTimer* attente();

// A write past the process's file-size limit (ulimit -f) fails with EFBIG, as
// a full disk does, where SIGXFSZ would end the program: the signal is caught
// by a handler that does nothing. Caught, not ignored: an ignored signal stays
// ignored in every program started from here. Installed by installer(), for
// the program's run: desinstaller() leaves it.
void installertaille();

}  // namespace signauxfin
