#pragma once
// The rights of an ordinary user while this lives, for the cases where the
// system must refuse an access: run as root (here and in CI), the process
// takes the effective ids of "nobody" (65534) and no supplementary group, and
// takes its own back after. The effective ids only, and in this process:
// glibc changes them on every thread at once, so Qt's threads never see a
// process half changed, while a child forked from this threaded process could
// inherit a lock another thread held and never end. Not root: nothing to
// drop, the user's own rights already lack what the cases take away.
#include <algorithm>
#include <cstdlib>
#include <grp.h>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

class SansDroits {
 public:
  static constexpr uid_t personne = 65534;

  SansDroits() {
    if (::geteuid() != 0) {
      actif_ = true;
      return;
    }
    groupes_.resize(size_t(std::max(0, ::getgroups(0, nullptr))));
    if (!groupes_.empty()) groupes_.resize(size_t(std::max(0, ::getgroups(int(groupes_.size()), groupes_.data()))));
    if (::setgroups(0, nullptr) != 0) return;
    if (::setegid(personne) != 0) {
      ::setgroups(groupes_.size(), groupes_.data());
      return;
    }
    if (::seteuid(personne) != 0) {
      ::setegid(0);
      ::setgroups(groupes_.size(), groupes_.data());
      return;
    }
    rendre_ = actif_ = true;
  }
  ~SansDroits() {
    if (!rendre_) return;
    // The user first: the group and the groups are root's to give back.
    if (::seteuid(0) != 0 || ::setegid(0) != 0 || ::setgroups(groupes_.size(), groupes_.data()) != 0) std::abort();
  }
  SansDroits(const SansDroits&) = delete;
  SansDroits& operator=(const SansDroits&) = delete;

  // False when the rights could not be dropped: the case is to be skipped.
  bool actif() const { return actif_; }
  // The owner an ordinary user's own file takes: "nobody" under root, the user else.
  static uid_t utilisateur() { return ::geteuid() == 0 ? personne : ::geteuid(); }
  static gid_t groupe() { return ::geteuid() == 0 ? gid_t(personne) : ::getegid(); }

 private:
  std::vector<gid_t> groupes_;
  bool actif_ = false, rendre_ = false;
};
