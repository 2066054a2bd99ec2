#pragma once
// "Bilan" and "Parcours" of the current team over a range of match days:
// page 1 its line of the standings of the range with the home and away split,
// its ranks and, in half-time mode, the share of its goals before half-time;
// page 2 one row per match. Modal. The context it moves (journee, nomequipe,
// numequipe, the day file on number 3) is put back when it closes, and
// codeappel and classmitemps are left at 0; it writes no file but the
// counters of the teams file, through the standings engine.
#include <array>
#include <cstdint>

#include "gridservices/fenetregrille.h"
#include "platform/ui/barrenavigation.h"

class Grille;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QToolBar;

class remis : public FenetreGrille<FenetreDialogue> {
  Q_OBJECT

 public:
  remis();

  // Lays the window out (resize, F2).
  void centr();
  // Shows the controls of the page in codeappel.
  void debut();
  // Fills page 2.
  void inscr();
  // Fills page 1 from the counters as they stand.
  void lebil();
  // A change of the range (index 0 first day, 1 last day).
  void lcj_Change(int index);
  // The balance charts: 1 columns 2-3, 2 goals, 3 results at home and away, 0 none.
  void graphebilan(int genre);
  // The toolbar buttons, 1 to 14.
  void commande(int bouton);

  Grille* g1() const { return g1_; }
  Grille* g2() const { return g2_; }
  QComboBox* cb() const { return cb_; }
  BarreNavigation* lcj(int i) const { return lcj_[size_t(i)]; }
  QLabel* lbj(int i) const { return lbj_[size_t(i)]; }
  QCheckBox* chk() const { return chk_; }
  QLabel* pcmit() const { return pcmit_; }
  QLabel* leg() const { return leg_; }
  QProgressBar* pgbar() const { return pgbar_; }
  QAction* bouton(int i) const { return bar_[size_t(i)]; }

 protected:
  void fermeture() override;
  void keyPressEvent(QKeyEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  void construire();
  void construireg2();
  void construireg1();
  void charger();
  int premier() const;
  int dernier() const;
  // The standings of the range, on the progress bar; the day of the opening given back.
  void calculer();
  void equipechoisie();
  void mitemps();
  void survolg2(double x, double y);
  void clicdroitg2(int col, int row);
  // remis_graphiques.cpp
  void grapheparcours();
  void imprimer();

  Grille* g1_ = nullptr;
  Grille* g2_ = nullptr;
  QComboBox* cb_ = nullptr;
  std::array<BarreNavigation*, 2> lcj_{};
  std::array<QLabel*, 2> lbj_{};
  QCheckBox* chk_ = nullptr;
  QLabel* pcmit_ = nullptr;
  QLabel* leg_ = nullptr;
  QProgressBar* pgbar_ = nullptr;
  QToolBar* barre_ = nullptr;
  std::array<QAction*, 15> bar_{};

  bool charge_ = false;
};
