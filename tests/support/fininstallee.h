#pragma once
// The end of the session installed for a test as the program installs it: the
// signals' handlers in, the tests' own loop standing for the main loop (unless
// told otherwise, as during the start); on its end the former handling is put
// back, and checked.
#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <cstddef>

#include "core/finsession.h"
#include "platform/session/signauxfin.h"

class FinInstallee {
 public:
  explicit FinInstallee(bool principale = true) {
    for (std::size_t i = 0; i < signaux.size(); ++i) sigaction(signaux[i], nullptr, &avant_[i]);
    finsession::installer();
    if (principale) signauxfin::boucleprincipale();
  }
  ~FinInstallee() {
    finsession::desinstaller();
    for (std::size_t i = 0; i < signaux.size(); ++i) {
      struct sigaction apres {};
      sigaction(signaux[i], nullptr, &apres);
      EXPECT_EQ(apres.sa_handler, avant_[i].sa_handler) << "signal " << signaux[i] << " not put back";
    }
  }
  FinInstallee(const FinInstallee&) = delete;
  FinInstallee& operator=(const FinInstallee&) = delete;

  static constexpr std::array<int, 3> signaux{SIGTERM, SIGHUP, SIGINT};

 private:
  std::array<struct sigaction, signaux.size()> avant_{};
};
