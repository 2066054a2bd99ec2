#pragma once
// "statequipe": statistics of the active team's players over a range of
// days, in eleven themes: six computed into their own grid and panel
// (general statistics, backbone, shirt numbers, totals per day, attendance,
// minutes with entries and exits), five that open other windows. Without
// blocking; it computes only on "Appliquer".
//
// It only reads, through private readers: journee, the day file on number 3,
// the shared record buffers, nomequipe and numequipe are as before after
// every event and after closing. Theme 1 runs the standings engine over its
// range (the teams file then holds that range, and its stamp says so).
#include <QString>
#include <array>
#include <cstdint>

#include "core/classemrec.h"
#include "core/equiprec.h"
#include "core/journrec.h"
#include "gridservices/fenetregrille.h"
#include "platform/ui/barrenavigation.h"
#include "teamstats/equipelue.h"
#include "teamstats/themesequipe.h"

class BoutonImage;
class Grille;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QTimer;
class QToolBar;

class statequipe : public FenetreGrille<FenetreDialogue> {
  Q_OBJECT
 public:
  statequipe();
  ~statequipe() override;

  // The public operations, with the window's names.
  void divstats2(int exclureentres);
  void rechvict();
  void pardossard();
  void total();
  void presence();
  void tpj2();
  void tpj3(int colonne, int ligne);
  void graph2();
  void graph4();
  void legend(int colonne);
  void detailpresence(int colonne, int ligne);
  void effahide();
  void effazero(int gardersansdessin);
  void minut(bool actif);
  void vider(int mode);

  // What the user's gestures run.
  void cb2_choix();              // a theme chosen in the list (release or Enter)
  void cmd_Click();              // "Appliquer"
  void chkl_Click();             // the list switch
  void cb_ouverture();          // its list opened
  void cb_choix(int index);      // a player chosen
  void lcb_Change(int i);        // a day bar moved
  void commande(int n);          // toolbar button n
  void chkabs_Click(int k);
  void chkv_Click();
  void trig_Click(int k);
  void g1_MouseMove(int i, double x, double y);
  void g1_RightClick(int i, int col, int row);
  void g1_TeteClic(int i, int col, bool& annuler);
  void minu_Timer();

  // --- the controls, for the tests and the handlers
  int themecourant() const { return themecourant_; }
  int etatchoix() const { return etatchoix_; }
  bool themesajour(int i) const { return themesajour_[size_t(i)]; }
  Grille* g1(int i) const { return g1_[size_t(i)]; }
  QFrame* cad(int i) const { return cad_[size_t(i)]; }
  QLabel* leg(int i) const { return leg_[size_t(i)]; }
  QListWidget* cb2() const { return cb2_; }
  QFrame* impri() const { return impri_; }
  QFrame* cadbt() const { return cadbt_; }
  BarreNavigation* lcb(int i) const { return lcb_[size_t(i)]; }
  QLabel* lbl(int i) const { return lbl_[size_t(i)]; }
  QCheckBox* chkm() const { return chkm_; }
  QCheckBox* chknj() const { return chknj_; }
  QCheckBox* chkrien() const { return chkrien_; }
  QCheckBox* chk() const { return chk_; }
  QCheckBox* chkv() const { return chkv_; }
  QCheckBox* chkabs(int k) const { return chkabs_[size_t(k)]; }
  QCheckBox* chkl() const { return chkl_; }
  QComboBox* cb() const { return cb_; }
  BoutonImage* cmd() const { return cmd_; }
  QAction* bar(int n) const { return bar_[size_t(n)]; }
  QLabel* lbm() const { return lbm_; }
  QLabel* lbmj() const { return lbmj_; }
  QLabel* lbb() const { return lbb_; }
  QLabel* l7(int i) const { return l7_[size_t(i)]; }
  QTimer* minu() const { return minu_; }

 protected:
  void activation() override;
  void fermeture() override;
  void keyPressEvent(QKeyEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  // statequipe.cpp
  void construire();
  void construirebandeau();
  void construirepanneaux();
  void construiregrilles();
  void charger();
  void masquerliste();
  void afficherliste(bool visible);
  void imprimer();
  void filtrer();
  void trier();
  void placer();
  // The context of before opening back, after an event that moved it.
  void remettrecontexte();
  themesequipe::Plage plage() const;
  // statequipe_themes.cpp
  themesequipe::Resultats resultats() const;
  void centrer(int i, int decalage);
  // statequipe_outils.cpp
  void trierlignes(int i, int col);

  std::array<Grille*, 6> g1_{};
  std::array<QFrame*, 6> cad_{};
  std::array<QLabel*, 6> leg_{};
  std::array<QFrame*, 5> bas_{};
  QFrame* cadbt_ = nullptr;
  QFrame* impri_ = nullptr;
  QLabel* impriml_ = nullptr;
  QListWidget* cb2_ = nullptr;
  std::array<BarreNavigation*, 2> lcb_{};
  std::array<QLabel*, 2> Label1_{};
  std::array<QLabel*, 4> lbl_{};
  QCheckBox* chkm_ = nullptr;
  BoutonImage* cmd_ = nullptr;
  QToolBar* barre_ = nullptr;
  std::array<QAction*, 13> bar_{};
  QAction* Command1_ = nullptr;
  QCheckBox* chkl_ = nullptr;
  QCheckBox* chknj_ = nullptr;
  QComboBox* cb_ = nullptr;
  QAction* cbaction_ = nullptr;  // the toolbar's place of cb, which shows or hides it
  QCheckBox* chkrien_ = nullptr;
  QLabel* lbm_ = nullptr;
  std::array<BoutonImage*, 2> imgraph_{};
  QCheckBox* chkv_ = nullptr;
  BoutonImage* bt_ = nullptr;
  QLabel* lbmj_ = nullptr;
  QLabel* lbb_ = nullptr;
  std::array<QCheckBox*, 2> chkabs_{};
  std::array<BoutonImage*, 2> trig_{};
  std::array<QLabel*, 3> l7_{};
  QCheckBox* chk_ = nullptr;
  QTimer* minu_ = nullptr;

  int themecourant_ = 0;
  int16_t journeeouverture_ = 0;
  std::array<bool, 6> themesajour_{};
  std::array<QString, 2> joueurtheme_;
  int etatchoix_ = 0;
  bool clignote_ = false;
  // What the window found at opening and puts back after each event.
  QString cheminjournee_;  // number 3's file
  JournRec enrjourn_;
  EquipRec enrequip_;
  ClassemRec enrclassem_;
  equipelue::Equipe equipe_;
  std::array<int, 6> bilan_{};  // theme 1's team block, for the legends
};
