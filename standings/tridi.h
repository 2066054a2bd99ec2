#pragma once
// "Tris divers": every team ranked by one figure chosen in a list, over a
// range of match days (the counters of the teams file) or at one day (the
// standings history), with its share of the total, the total, the current
// team's row active and the followed team in its colours. Modal. Its layout
// lives in "TRIDIV.V07"; the day it found is given back when it closes, and
// it writes no other file than that layout and, through the standings
// engine, the counters of the teams file.
#include <array>
#include <cstdint>

#include "gridservices/fenetregrille.h"

class Grille;
class QAction;
class QComboBox;
class QLabel;
class QListWidget;
class QToolBar;

class tridi : public FenetreGrille<FenetreDialogue> {
  Q_OBJECT

 public:
  tridi();

  // Fills the grid for the day sorts 23 and 24.
  void autre();
  // Finishes a filled grid: shares, totals row, sort (0 none, 1 up, 2 down), current team.
  void calcu(int total, int ordre);
  // The toolbar buttons, 1 to 14.
  void commande(int bouton);

  Grille* g1() const { return g1_; }
  QListWidget* lm() const { return lm_; }
  QComboBox* cb(int i) const { return cb_[size_t(i)]; }
  QLabel* Label1(int i) const { return label1_[size_t(i)]; }
  QToolBar* bar() const { return barre_; }
  QAction* bouton(int i) const { return bar_[size_t(i)]; }
  // The item chosen in lm, 1 to 24 (0 none).
  int tri() const;

 protected:
  void fermeture() override;
  void keyPressEvent(QKeyEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void construire();
  void charger();
  void journeechoisie();
  void trichoisi();
  void lancertri();
  // The first day of the range: day 1 while none is chosen.
  int16_t premierjour() const;
  void trierequipes();
  void blanchircolonne1();
  void couleursuivie(int row);
  void graphique();
  void imprimer();
  // Layout and contents into "TRIDIV.V07"; a failure is said.
  void enregistrerdisposition();
  void ajusterlignesfenetre();
  QString fichierdisposition() const;

  Grille* g1_ = nullptr;
  QListWidget* lm_ = nullptr;
  std::array<QComboBox*, 2> cb_{};
  std::array<QLabel*, 3> label1_{};
  QToolBar* barre_ = nullptr;
  std::array<QAction*, 15> bar_{};

  int16_t journeesauvee_ = 0;  // put back when the window closes
  bool charge_ = false;
};
