#pragma once
// The textures window: edits the background of the zone that changertexture
// handed over (numzone; typezone 1 the window feuilleactive, 2 the control
// controleactif). Every choice shows on the zone and is written at once.
#include <array>

#include "core/fenetrebase.h"

class BoutonImage;
class QCheckBox;
class QFrame;
class QListWidget;
class QScrollBar;

class texture : public FenetreDialogue {
 public:
  texture();

  // Paints the current gradient on the zone and stores its code.
  void inscrgr();

  // Controls, for the tests.
  QListWidget* l() const { return l_; }
  QFrame* cad() const { return cad_; }
  BoutonImage* Label1() const { return Label1_; }
  BoutonImage* lblCol(int i) const { return lblCol_[size_t(i)]; }
  QScrollBar* sch(int i) const { return sch_[size_t(i)]; }
  QCheckBox* chkh() const { return chkh_; }
  QCheckBox* chk() const { return chk_; }
  BoutonImage* cf(int i) const { return cf_[size_t(i)]; }
  BoutonImage* im() const { return im_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void fermeture() override;

 private:
  QWidget* cible() const;
  void activer();
  void choisirimage();
  void choisirmode(int k);
  void changerdefilement();
  void couleurunie();
  void couleursysteme();
  void infozone();
  void relacheCf(int k);

  QListWidget* l_;
  QFrame* cad_;
  BoutonImage* Label1_;
  std::array<BoutonImage*, 6> lblCol_{};
  std::array<QScrollBar*, 2> sch_{};
  QCheckBox* chkh_;
  QCheckBox* chk_;
  std::array<BoutonImage*, 4> cf_{};
  BoutonImage* im_;
  int mode_ = 0;
  bool active_ = false;
};
