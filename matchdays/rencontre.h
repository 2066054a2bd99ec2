#pragma once
// "Recherche de matchs ou de joueurs": on which day a home team meets an away
// team, and the players and officials whose surname begins with a text, in
// the open championship or in every championship of the current folder. It
// changes no data; the found day can be shown in the championship window.
#include <array>
#include <cstdint>

#include "gridservices/fenetregrille.h"

class BoutonImage;
class Grille;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;

class rencontre : public FenetreGrille<FenetreDialogue> {
  Q_OBJECT
 public:
  explicit rencontre(QWidget* parent = nullptr);

  void agenc();
  void rech();
  // The tab shown: 0 the player search, 1 the match search.
  void onglet(int index);
  void cmd_Click(int index);
  void bt_Click(int index);

  // Controls, for the tests.
  QListWidget* l(int i) const { return l_[size_t(i)]; }
  QLabel* im() const { return im_; }
  BoutonImage* cmd(int i) const { return cmd_[size_t(i)]; }
  BoutonImage* lbop(int i) const { return lbop_[size_t(i)]; }
  BoutonImage* chlk(int i) const { return chlk_[size_t(i)]; }
  QLabel* lb() const { return lb_; }
  QLineEdit* tx() const { return tx_; }
  QCheckBox* chk(int i) const { return chk_[size_t(i)]; }
  QFrame* cach() const { return cach_; }
  Grille* g1() const { return g1_; }
  QLabel* lbt() const { return lbt_; }
  BoutonImage* bt(int i) const { return bt_[size_t(i)]; }

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;
  // The results on show close first; the window stays on its search panels.
  bool fermetureacceptee() override;
  void fermeture() override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void construire();
  void chercherjoueurs();
  void montrerjournee();

  QFrame* cadt_ = nullptr;
  std::array<BoutonImage*, 2> lbop_{};
  QLabel* im_ = nullptr;
  std::array<QListWidget*, 2> l_{};
  QLabel* lb_ = nullptr;
  std::array<BoutonImage*, 4> cmd_{};
  QFrame* cad_ = nullptr;
  QLineEdit* tx_ = nullptr;
  QLabel* lbl_ = nullptr;
  std::array<QCheckBox*, 3> chk_{};
  std::array<BoutonImage*, 3> chlk_{};
  QFrame* cach_ = nullptr;
  Grille* g1_ = nullptr;
  QLabel* lbt_ = nullptr;
  std::array<BoutonImage*, 3> bt_{};
  int journeetrouvee_ = 0;
  int16_t journeechargee_ = 0;  // the day when the window loaded
};
