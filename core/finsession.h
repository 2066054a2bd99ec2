#pragma once
// The end of the desktop session is the program's « Quitter ». The signals a
// desktop sends at a logout or a shutdown (SIGTERM; SIGHUP and SIGINT as well)
// start, from the main loop once no command runs and no box is open, the walk
// of the chooser's « Quitter »: every window closes in the program's order,
// each asking its own save question and storing what the user answers; a
// window shown modally is closed first, the same way, top-most first. A window
// that must stay (Annuler, a refused text, a save that failed) keeps the
// program running, as « Quitter » does. An X11 session manager's request to
// save asks each window's question without closing any, and cancels the
// logout when one must stay; the program is never restarted by the session.
class QSessionManager;

namespace finsession {

// « Quitter »: every window unloaded (fenetres::dechargertout), the
// championship's lock dropped, the program's event loop ended. False when a
// window stayed: it is in front, and the program goes on.
bool quitter();

// Every loaded window's save question, in the order of the program's end,
// each window kept open: the edits open in its grids ended first, then its
// question (FenetreBase::questionsansfermer). False at the first window that
// must stay, brought to the front; the windows after it are not asked. A
// window that refused in silence only put a view of its own away: it holds
// nothing to keep, and the walk goes on.
bool enregistrersansfermer();

// The session manager's request to save: no restart; the questions asked when
// the manager lets the program talk to the user (nothing asked or written
// otherwise), the logout cancelled when a window must stay. A typing the user
// agreed to drop stays in its box until the manager's Die (a Quit to the
// application) says the logout goes on; a cancelled logout leaves it there.
void demandeenregistrement(QSessionManager& m);

// Both ends installed for the program's run, before its start (a signal
// then closes the start's modal windows; the walk waits for the main loop,
// which signauxfin::boucleprincipale marks); desinstaller puts back the
// signals' former handling (tests).
void installer();
void desinstaller();

}  // namespace finsession
