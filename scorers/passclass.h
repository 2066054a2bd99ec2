#pragma once
// "Classement des passeurs ": the current team's passers, or its scorers with
// the goals they were given a pass for, counted from its goals file over the
// whole championship. Modal; it reads the goals file privately (number 4,
// its buffer and the context do not move) and writes only its layout file
// "classpass.V07" in the championship folder.
#include <array>
#include <cstdint>

#include "gridservices/fenetregrille.h"

class BoutonImage;
class Grille;
class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QToolBar;

class passclass : public FenetreGrille<FenetreDialogue> {
  Q_OBJECT

 public:
  passclass();

  // Rebuilds g1 for mode 0 (passers) or 1 (scorers); nothing without a current team or goals file.
  void classpass(int mode);
  void centrergrille();
  // The toolbar buttons, 1 to 14.
  void commande(int bouton);

  Grille* g1() const { return g1_; }
  QCheckBox* chk() const { return chk_; }
  BoutonImage* lb() const { return lb_; }
  QLabel* leg() const { return leg_; }
  QFrame* Picture1() const { return picture1_; }
  QToolBar* bar() const { return barre_; }
  QAction* bouton(int i) const { return bar_[size_t(i)]; }

 protected:
  void fermeture() override;
  void resizeEvent(QResizeEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  void construire();
  void charger();
  int mode() const;
  void g1_MouseMove(double x, double y);
  void imprimer();
  void enregistrerdisposition();
  void ajusterlignesfenetre();

  Grille* g1_ = nullptr;
  QFrame* picture1_ = nullptr;
  QCheckBox* chk_ = nullptr;
  BoutonImage* lb_ = nullptr;
  QLabel* leg_ = nullptr;
  QToolBar* barre_ = nullptr;
  std::array<QAction*, 15> bar_{};
  bool chkenfonce_ = false;  // the pressed look given to chk with lb's
};
