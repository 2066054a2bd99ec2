#pragma once
// The wheel goes to the control that has the keyboard, as on the system the
// program comes from: over a drop-down list, a spin box, a slider or a tab bar
// that does not have it, and over a list view in a scrolled page that does not
// have it, the wheel passes the control by and goes to what holds it (a
// window's scroll area scrolls the page; elsewhere nothing takes it); the
// control stays as it is and gets no focus from it. Once the user has given
// it the keyboard (a click, Tab, a shortcut; not the focus a window gives as
// it opens or after a refusal), the control takes the wheel as its own. A list view outside
// a scrolled page, grids, text boxes and scroll bars always take it: it
// scrolls them and chooses nothing.
class QEvent;
class QObject;

namespace molette {

// For the application's delivery, before any other, of every event: true when
// `e`, a wheel, was taken away from `destinataire` and given to what holds the
// control. The focus events tell it who gave the keyboard.
bool detourner(QObject* destinataire, QEvent* e);

}  // namespace molette
