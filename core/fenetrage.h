#pragma once
// Small windows and panels: dragged by a grip, kept on top, centred, kept on
// the screen, placed by their frame, and the mouse pointer placed inside the
// active window.
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <functional>

class QWidget;

// Lets the user drag objet (a window, or a panel, picture box or grid inside
// one) with the mouse held on poignee; returns when the button is released.
void deplacerfenetre(QWidget* objet, QWidget* poignee);
// -1 keeps the window above the others, -2 releases it; shown without activating it.
void premierplan(QWidget* fenetre, int placement);
// Moves the mouse pointer to (x, y), twips inside feuilleactive; x and y
// become the screen position in twips.
void placercurseur(QWidget* controle, int64_t& x, int64_t& y);
// Mode 0 horizontally, 1 vertically, 2 both.
void centrerfenetre(QWidget* fenetre, int16_t mode);
// The window placed by placerfenetre at its own place: the window base does it
// at every show of a window whose own placement is not waiting for its frame.
void tenirdanslecran(QWidget* fenetre);
// Before the window system makes the window: the window's place, given or not,
// is its frame's from the start, so that the window manager puts the frame
// there, not the inside, while the frame is not known to the program.
void cadredesladepart(QWidget* fenetre);
// The window's frame at `haut`, moved and the window made smaller as far as it
// takes for the frame to lie inside the free part of the screen, through
// placercadre; a window made smaller scrolls its controls (defilerfenetre). A
// window maximised or full screen is left as it is.
void placerfenetre(QWidget* fenetre, const QPoint& haut);
// The frame placerfenetre gives a window of inside `taille` whose frame it puts
// at `haut`, `cadre` the frame's margins, on `zone`, the free part of its screen.
QRect cadredanslecran(const QPoint& haut, const QSize& taille, const QMargins& cadre, const QRect& zone);

// What the window system's frame (title bar and borders) adds around the
// window's inside; none until the window system has framed the window.
QMargins cadrefenetre(const QWidget* fenetre);
// The margins a frame not given yet will have: those of a framed window of the same kind, else
// a usual title bar and border.
QMargins cadreprobable(const QWidget* fenetre);
// The inside of a window whose frame is `exterieur`, `cadre` being the frame's
// margins. Never smaller than `minimum`: a window that cannot be made so small
// keeps the top left that `exterieur` gives its frame, its title bar in view.
QRect interieurcadre(const QRect& exterieur, const QMargins& cadre, const QSize& minimum);
// The window's frame, title bar and borders included, where `regle` puts it for
// the frame's margins: the one way windows are placed. The frame is known once
// the window system has framed the window; until then the window is placed
// with the margins of another window's frame, or of a usual one, and placed
// again, once, by its own, when it is on the screen (at its first show, move,
// resize, paint or activation that knows them: a window manager may set aside
// what it is asked while it frames the window); a window maximised, minimised
// or put full screen by then keeps the state the user gave it. A window drawn
// without a frame is placed at once. A placement replaces the one still
// waiting for the frame.
using Reglecadre = std::function<QRect(const QMargins& cadre)>;
void placercadre(QWidget* fenetre, Reglecadre regle);
// The frame at `exterieur`, whatever its margins.
void placercadre(QWidget* fenetre, const QRect& exterieur);
// Whether the window's placement still waits for the window system's frame.
bool placementenattente(const QWidget* fenetre);

// Shows the player picker without blocking and places it beside cible (the
// grid or the zone its names are dropped on): its Top at cible's top, its
// Left on cible's right when the screen has room there, else on its left
// (agauche tries the left first), else at the screen's edge; its Width its
// own, never wider than the screen; always inside the screen. Null when the
// picker cannot be loaded.
QWidget* afficherselecteur(const QWidget* cible, bool agauche = false);
