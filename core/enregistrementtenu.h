#pragma once
// A record kept in memory for the whole program (the parameters, the
// settings, the welcome screen's record, the zone backgrounds) that controls
// change and write at once. It is read through const access only. It changes
// in two ways:
// - modifier: the new record is built on a copy, written, and stored only once
//   written; a write that fails (error thrown) leaves memory as it was, so
//   that no later write of the record stores a value the user was told was not
//   saved;
// - memoireseule: memory alone, for a record just read from its file or a
//   change the file must not get; nothing is written.
// So a change then a write of the record cannot be spelt outside modifier:
// an assignment through the reading access does not compile.
#include <type_traits>
#include <utility>

template <class Rec>
class EnregistrementTenu {
 public:
  EnregistrementTenu() = default;
  // One per record of the program: never replaced whole from another holder.
  EnregistrementTenu(const EnregistrementTenu&) = delete;
  EnregistrementTenu& operator=(const EnregistrementTenu&) = delete;

  const Rec& lu() const { return rec_; }
  operator const Rec&() const { return rec_; }
  const Rec* operator->() const { return &rec_; }
  decltype(auto) operator[](int i) const
    requires requires(const Rec& r, int k) { r[k]; }
  {
    return rec_[i];
  }

  // `changer(Rec&)` on a copy of the record, `ecrire(const Rec&)` writes the
  // copy; then it is stored. A changer that answers false (a value refused,
  // said already) has nothing written nor stored. An error of either goes on
  // to the caller with memory unchanged. True once stored.
  template <class Changer, class Ecrire>
  bool modifier(Changer&& changer, Ecrire&& ecrire) {
    return modifierdepuis(rec_, std::forward<Changer>(changer), std::forward<Ecrire>(ecrire));
  }
  // The same from `base` (the record as its file holds it) instead of memory.
  template <class Changer, class Ecrire>
  bool modifierdepuis(Rec base, Changer&& changer, Ecrire&& ecrire) {
    if constexpr (std::is_same_v<std::invoke_result_t<Changer&, Rec&>, bool>) {
      if (!changer(base)) return false;
    } else {
      changer(base);
    }
    std::forward<Ecrire>(ecrire)(std::as_const(base));
    rec_ = std::move(base);
    return true;
  }

  // Memory only: what is changed here is not written.
  Rec& memoireseule() { return rec_; }

 private:
  Rec rec_;
};
