#pragma once
// "resuclub", the club statistics: the results of every club team of every
// championship of the championships folder (g1(0), with its totals row), and
// the club's goals (g1(1)), which the options panel turns into the scorer or
// passer ranking and filters by kind of match outside the championship.
// Everything is read through the private readers (statsclub): no file is
// written or made, and the open championship's context and fixed numbers
// never move, so the window has nothing to put back; at load it only finds
// the current team's number again (numequipe for nomequipe). The club title is the
// one thing it writes (the welcome-screen record, at once).
#include <QString>
#include <array>
#include <cstdint>

#include "club/statistics/statsclub.h"
#include "gridservices/fenetregrille.h"

class BoutonImage;
class Grille;
class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QToolBar;

class resuclub : public FenetreGrille<FenetreWidget> {
  Q_OBJECT

 public:
  explicit resuclub(QWidget* parent = nullptr);

  void calcul();
  void centra(int index);
  void choix();
  void classer();
  void classerp();
  void confi(const QString& entete, int genre);
  void initf();
  void tric(int colonne, int ordre);
  void eqclub(const QString& filtre, int classement);

  // resuclub_options.cpp: the handlers of the view switch and the options panel.
  void chkb_MouseUp();
  void chk_Click(int i);
  void chkcl_MouseUp(int i);
  void chkt_MouseUp();
  void ck_MouseUp();
  void chkcsc_Click();
  void lbop_MouseUp(int i);
  void chko_MouseUp();
  void bar_ButtonClick(int bouton);
  void lab_MouseUp();

  Grille* g1(int i) const { return g1_[size_t(i)]; }
  QLabel* lab() const { return lab_; }
  QLabel* lbl() const { return lbl_; }
  QLabel* leg() const { return leg_; }
  QCheckBox* chkb() const { return chkb_; }
  QCheckBox* chk(int i) const { return chk_[size_t(i)]; }
  QCheckBox* chkcl(int i) const { return chkcl_[size_t(i)]; }
  QCheckBox* chkt() const { return chkt_; }
  QCheckBox* ck() const { return ck_; }
  QCheckBox* chkcsc() const { return chkcsc_; }
  QLabel* lbop(int i) const;
  QFrame* cad() const { return cad_; }
  BoutonImage* chko() const { return chko_; }
  QAction* bouton(int n) const { return boutons_[size_t(n)]; }
  int indexgrille() const { return indexgrille_; }
  int totalbuts() const { return totalbuts_; }
  int indexnature() const { return indexnature_; }

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void activation() override;
  bool eventFilter(QObject* o, QEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  void construire();
  void construiregrilles();
  void construirepanneau();
  void legende(int index, double x, double y);
  void largeurpanneau(int twips);
  void placerpanneau();
  void ajusterlignesfenetre(int index);
  void montrerlignes(Grille& g);

  QString dossierchampionnats_;
  int indexgrille_ = 0;
  int butsrassembles_ = 0;
  int totalbuts_ = 0;
  int indexnature_ = 0;
  bool panneaudeplace_ = false;  // the options panel moved by the user since it was shown
  statsclub::ListeButs buts_;  // the last goal list gathered, the rankings' input

  QLabel* lab_ = nullptr;
  std::array<Grille*, 2> g1_{};
  QCheckBox* chkb_ = nullptr;
  BoutonImage* chko_ = nullptr;
  QFrame* cad_ = nullptr;
  QLabel* boug_ = nullptr;
  BoutonImage* btcad_ = nullptr;
  std::array<QCheckBox*, 3> chk_{};
  std::array<QCheckBox*, 2> chkcl_{};
  QCheckBox* chkt_ = nullptr;
  QCheckBox* ck_ = nullptr;
  QCheckBox* chkcsc_ = nullptr;
  std::array<BoutonImage*, 5> lbop_{};
  QLabel* im_ = nullptr;
  QLabel* lbl_ = nullptr;
  QLabel* leg_ = nullptr;
  QToolBar* bar_ = nullptr;
  std::array<QAction*, 14> boutons_{};
};
