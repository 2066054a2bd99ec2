#pragma once
// "journtotal", the match-day overview: every match of one day with both
// clubs' match sheets and scorers side by side, the day and match choosers,
// the options panel (groups shown, ratings) and the title rows' look, kept in
// parameters record 4; a press on a club name opens its comments of the day.
// Without blocking.
//
// It only reads, privately: journee, nomequipe, numequipe, the fixed numbers
// and their buffers never move, so a match sheet or the championship window
// open beside it keeps its day, its club and its files. The day shown is the
// window's own.
#include <QString>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "championshipstats/vuejournee.h"
#include "gridservices/fenetregrille.h"

class BoutonImage;
class Grille;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QToolBar;

class journtotal : public FenetreGrille<FenetreDialogue> {
  Q_OBJECT
 public:
  journtotal();
  ~journtotal() override;

  // Rebuilds the grid for the day shown, the match chosen and the options.
  void inscr();
  // The match chooser from the day shown.
  void inscrm();
  void agencer();

  // The user's actions, as the handlers run them.
  void cb_Click();
  void chk_MouseUp();
  void lbc_MouseUp(int k);
  void cl_MouseUp(int k);
  void bar_ButtonClick(int bouton);
  // A press at (x, y) twips of the grid: a club name of a title row opens its comments.
  void g1_MouseDown(int etat, double x, double y);

  int jour() const { return jour_; }
  const vuejournee::Vue& vue() const { return vue_; }
  bool groupeaffiche(int k) const { return groupesaffiches_[size_t(k)]; }
  Grille* g1() const { return g1_; }
  QComboBox* cb() const { return cb_; }
  QComboBox* cbl() const { return cbl_; }
  QCheckBox* chk() const { return chk_; }
  QCheckBox* chkj() const { return chkj_; }
  QCheckBox* chka() const { return chka_; }
  QPushButton* chko() const { return chko_; }
  QPushButton* cmd() const { return cmd_; }
  QFrame* cad() const { return cad_; }
  QFrame* cachi() const { return cachi_; }
  BoutonImage* lbc(int k) const { return lbc_[size_t(k)]; }
  BoutonImage* im(int k) const { return im_[size_t(k)]; }
  BoutonImage* cl(int k) const { return cl_[size_t(k)]; }
  QAction* bar(int n) const { return bar_[size_t(n)]; }

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void construire();
  void construirepanneaux();
  void charger();
  void montrergroupe(int k);
  void ouvrircommentaire(const QString& equipe);
  void g1_KeyDown(int& code, int etat);

  Grille* g1_ = nullptr;
  QToolBar* barre_ = nullptr;
  std::array<QAction*, 8> bar_{};
  QComboBox* cb_ = nullptr;
  QComboBox* cbl_ = nullptr;
  QCheckBox* chk_ = nullptr;
  BoutonImage* Label1_ = nullptr;
  QPushButton* chko_ = nullptr;
  QPushButton* cmd_ = nullptr;
  QFrame* cad_ = nullptr;
  QLabel* boug_ = nullptr;
  std::array<BoutonImage*, vuejournee::nbgroupes> lbc_{};
  std::array<BoutonImage*, vuejournee::nbgroupes> im_{};
  QCheckBox* chkj_ = nullptr;
  QCheckBox* chka_ = nullptr;
  QFrame* cachi_ = nullptr;
  QLabel* boug2_ = nullptr;
  std::array<BoutonImage*, 3> cl_{};

  QString equipeappel_;
  int16_t journeeappel_ = 0;
  int16_t jour_ = 0;
  std::array<bool, vuejournee::nbgroupes> groupesaffiches_{};
  vuejournee::Vue vue_;
  std::vector<std::pair<int, int>> fusionsposees_;  // (col, row) of the spans the last build set
};
