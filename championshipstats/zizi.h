#pragma once
// "Tris divers": match events (cards, injuries, exits, entries, substitutes)
// counted from the match sheets over a range of days, per team or per day,
// and the goals of each day, split between home and away with their totals,
// shares and a totals row. Modal; every file is read privately (journee, the
// day file on number 3, nomequipe, numequipe and the buffers never move) and
// nothing is written.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "championshipstats/comptageevenements.h"
#include "gridservices/fenetregrille.h"

class BoutonImage;
class Grille;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QProgressBar;
class QToolBar;

class zizi : public FenetreGrille<FenetreDialogue> {
  Q_OBJECT

 public:
  zizi();

  void but();
  // Totals, shares, the sort by total and the colours of the rows written.
  void calcu();
  void centr();
  void coloriage();
  void confi(int max, int typecellule, int alignement, const QString& titre);
  void graphix();
  void nbl();
  void parjourn();
  void permis(int fl);

  // An option label released: group 0 grouping (lbop), 1 period (lbopc), 2 kind (lbopl).
  void choisir(int groupe, int index);
  // lbcr released: the red-card box toggles.
  void basculerrouges();
  // cmd released: the computation.
  void lancer();
  // A day chosen in cb(i).
  void journeechoisie(int i);
  void commande(int bouton);

  Grille* g1() const { return g1_; }
  QFrame* cach() const { return cach_; }
  QComboBox* cb(int i) const { return cb_[size_t(i)]; }
  BoutonImage* lbop(int i) const { return lbop_[size_t(i)]; }
  BoutonImage* lbopc(int i) const { return lbopc_[size_t(i)]; }
  BoutonImage* lbopl(int i) const { return lbopl_[size_t(i)]; }
  QCheckBox* chkr() const { return chkr_; }
  BoutonImage* lbcr() const { return lbcr_; }
  BoutonImage* cmd() const { return cmd_; }
  QLabel* leg() const { return leg_; }
  QToolBar* bar() const { return barre_; }
  QAction* bouton(int i) const { return bar_[size_t(i)]; }
  int32_t totalgeneral() const { return totalgeneral_; }

 protected:
  void activation() override;
  void fermeture() override;
  void resizeEvent(QResizeEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  void construire();
  void construireoptions();
  void charger();
  void parequipe();
  void remplir(const std::vector<comptageevenements::Ligne>& lignes, bool couleurs);
  comptageevenements::Options options() const;
  void dessinerchoix(int groupe);
  QString libellegenre(int choix) const;
  void g1_MouseMove(double x, double y);

  Grille* g1_ = nullptr;
  QFrame* cach_ = nullptr;
  std::array<QLabel*, 4> label1_{};
  std::array<QComboBox*, 2> cb_{};
  std::array<BoutonImage*, 2> lbop_{};
  std::array<QFrame*, 3> shape1_{};
  std::array<BoutonImage*, 3> lbopc_{};
  std::array<BoutonImage*, 7> lbopl_{};
  QCheckBox* chkr_ = nullptr;
  BoutonImage* lbcr_ = nullptr;
  BoutonImage* cmd_ = nullptr;
  QLabel* lbv_ = nullptr;
  QLabel* leg_ = nullptr;
  QProgressBar* pgbar_ = nullptr;
  QToolBar* barre_ = nullptr;
  std::array<QAction*, 13> bar_{};

  int choixstat_ = 0;
  int typestat_ = 0;  // the kind of the last computation, 0 before any
  int periode_ = 0;
  int regroupement_ = 0;
  int32_t totalgeneral_ = 0;
  // The range and kind of the grid shown, for its chart and print.
  int premiercalcule_ = 0, derniercalcule_ = 0, regroupementcalcule_ = 0;
};
