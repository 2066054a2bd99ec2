#pragma once
// While it lives, the windows are laid out for a screen of the size it names,
// all of it free but for the desktop's panels it is given; the screen
// simulated before comes back after, all of it free.
#include <QMargins>
#include <QSize>

#include "platform/ui/ecran.h"

struct EcranSimule {
  explicit EcranSimule(const QSize& s, const QMargins& panneaux = QMargins()) : avant(ui::simulerecran(s, panneaux)) {}
  ~EcranSimule() { ui::simulerecran(avant); }
  EcranSimule(const EcranSimule&) = delete;
  EcranSimule& operator=(const EcranSimule&) = delete;
  QSize avant;
};
