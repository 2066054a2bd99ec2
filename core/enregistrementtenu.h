#pragma once
// A record kept in memory for the whole program (the parameters' record 1,
// the settings, the welcome screen's record, the zone backgrounds) that
// controls change and write at once. It is read through const access only. It
// changes in two ways:
// - modifier: the new record is built on a copy of memory (modifierdepuis: of
//   the record as its file holds it), written, and stored only once written; a
//   write that fails (error thrown) leaves memory as it was, so that no later
//   write of the record stores a value the user was told was not saved;
// - memoireseule: memory alone, for a record just read from its file or a
//   value of this run. Nothing is written then; the next modifier, which
//   starts from memory, writes it along with its own change (the settings and
//   the welcome screen's record: "written with the next write"), where
//   modifierdepuis, which starts from the file, leaves it out (the
//   parameters' record 1: modifierparametres).
//
// What the type proves: code outside this holder cannot assign the record,
// one of its slots or fields through the reading access, nor replace it from
// another holder, nor read a file into it but through memoireseule, nor hand
// the holder to a record writer: ecrireenr deduces its record type, so takes
// no holder, and ecrireenregistrementparametres refuses one by a deleted
// overload. Each kept record's writer is its file's own (reglages.cpp,
// logo.cpp), reached only through its modifier; none writes memory as it
// stands.
// What it does not prove: the reading access converts to `const Rec&`, so a
// new writer taking a plain `const Rec&` would take the holder unless it too
// refuses it; memoireseule hands out a plain reference, which may be kept and
// changed later, and a const_cast removes the const of the reading access; a
// copy of the record (lu()) can still be given to the writer of its file's
// other records (ecrireenregistrementparametres, ecrireenr), which those
// records need. Such code is refused by review, not by the compiler.
#include <type_traits>
#include <utility>

// A changer's answer: its own when it gives one (false: a value refused, said
// already), true when it answers nothing.
template <class Rec, class Changer>
bool changerenregistrement(Changer& changer, Rec& r) {
  if constexpr (std::is_same_v<std::invoke_result_t<Changer&, Rec&>, bool>) {
    return changer(r);
  } else {
    changer(r);
    return true;
  }
}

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
    if (!changerenregistrement(changer, base)) return false;
    std::forward<Ecrire>(ecrire)(std::as_const(base));
    rec_ = std::move(base);
    return true;
  }

  // Memory only: nothing is written now (see above for what a later write takes).
  Rec& memoireseule() { return rec_; }

 private:
  Rec rec_;
};
