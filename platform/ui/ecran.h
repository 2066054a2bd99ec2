#pragma once
// The screen as the windows see it: its whole size, and the part a window may
// take (the desktop's own panels left out). A test lays the windows out for a
// screen of the size it names.
#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace ui {

// The primary screen's size in pixels; 0 x 0 without a screen.
QSize tailleecran();
// The free part of the screen that shows `fenetre` (the primary one when none is given).
QRect zoneecran(const QWidget* fenetre = nullptr);
// From now on a screen of `taille`, all of it free unless `panneaux` says
// what the desktop's panels keep at its edges; an empty size gives the real
// screen back. Answers the size simulated until then (empty: the real one).
QSize simulerecran(const QSize& taille, const QMargins& panneaux = QMargins());

// The least width at which the window's title bar shows all of its title: the
// title in bold type, as window managers draw it, beside an icon and three
// buttons a title bar high, with a margin.
int largeurtitre(const QWidget* fenetre);

}  // namespace ui
