#pragma once
// While it lives, the windows are laid out for a screen of the size it names,
// all of it free; the screen simulated before comes back after.
#include <QSize>

#include "platform/ui/ecran.h"

struct EcranSimule {
  explicit EcranSimule(const QSize& s) : avant(ui::simulerecran(s)) {}
  ~EcranSimule() { ui::simulerecran(avant); }
  EcranSimule(const EcranSimule&) = delete;
  EcranSimule& operator=(const EcranSimule&) = delete;
  QSize avant;
};
