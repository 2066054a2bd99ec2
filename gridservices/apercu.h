#pragma once
// "Apercu avant impression": the pages of the grid handed to the print set-up
// (G().grilleactive) as its print produces them with the settings applied,
// zoom included. The zoom entry chosen is kept per championship in the
// parameters (record 3, slot 48).
#include "core/fenetrebase.h"
#include <array>
#include <cstdint>

class ApercuGrille;
class BoutonImage;
class QComboBox;
class QFrame;
class QLabel;
class QPrinter;

// Shows a new preview of G().grilleactive, modally, and unloads it after: each
// asking shows the pages as they would print at that moment.
int apercevoir();

class apercu : public FenetreDialogue {
  Q_OBJECT

 public:
  explicit apercu(QWidget* parent = nullptr);
  ~apercu() override;

  // Applies zoom entry i (0..13) to the preview; any other index does nothing.
  void GetZoom(int16_t& index);

  QFrame* bar() const { return bar_; }
  QLabel* Label1() const { return label1_; }
  QComboBox* Combo1() const { return combo1_; }
  BoutonImage* bt(int i) const { return bt_[size_t(i)]; }
  QLabel* lb() const { return lb_; }
  ApercuGrille* vimpr() const { return vimpr_; }

  // The printer of "Imprimer" (the program's printer unless one is given).
  void fixerImprimante(QPrinter* p) { imprimante_ = p; }
  void imprimer();
  void configurerimprimante();

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void choix();
  void legende();
  void placer();

  QFrame* bar_;
  QLabel* label1_;
  QComboBox* combo1_;
  std::array<BoutonImage*, 4> bt_{};
  QLabel* lb_;
  ApercuGrille* vimpr_;
  QPrinter* imprimante_ = nullptr;
};
