#pragma once
// The system check: colours of the display, the two fonts, memory, the
// decimal separator and the resolution, each failure lighting a blinking
// lamp, and a verdict. Changes no stored data; remembers no context.
#include <array>

#include "core/fenetrebase.h"
#include "welcome/verifsysteme.h"

class QLabel;
class QPushButton;
class QTimer;

class infosys : public FenetreDialogue {
 public:
  infosys();

  // Every check on the machine as it is, or on given measures.
  void messag();
  void messag(const verifsysteme::Mesures& m);
  // One blink step (the timer's, every 400 ms).
  void clignoter();

  bool pasideal() const { return pasideal_; }
  QLabel* lbr(int i) const { return lbr_[size_t(i)]; }
  QLabel* im(int i) const { return im_[size_t(i)]; }
  QLabel* message() const { return message_; }
  QPushButton* bt(int i) const { return bt_[size_t(i)]; }
  QTimer* minu() const { return minu_; }
  // The lamp shows the failure colour.
  bool enpanne(int i) const { return panne_[size_t(i)]; }

 protected:
  void activation() override;

 private:
  void coul(int n);
  void couleur(const verifsysteme::Mesures& m);
  void decim(const verifsysteme::Mesures& m);
  void police(const verifsysteme::Mesures& m);
  void resol(const verifsysteme::Mesures& m);
  void memoire(const verifsysteme::Mesures& m);
  void peindrelampe(int i, bool noir);
  void bt_Click(int i);

  std::array<QLabel*, 6> lbr_{};
  std::array<QLabel*, 5> im_{};
  std::array<bool, 5> panne_{};
  std::array<QPushButton*, 4> bt_{};
  QLabel* message_ = nullptr;
  QTimer* minu_ = nullptr;
  bool pasideal_ = false;
  bool noir_ = false;
};
