#pragma once
// "Vue d'ensemble des résultats": every result of the championship over a
// range of days as a team x team cross table (the home team's row, the away
// team's column), a note per cell, the half-time view, the results coloured
// and counted for the whole table or the current team in colours kept in the
// parameters file. Without blocking. The day files and goals files are read
// privately: journee, nomequipe, numequipe and the fixed numbers never move,
// so the championship window keeps its day while this window is open. It
// writes only its display options (records 1 and 2 of PARA.BRL).
#include <QVector>
#include <array>

#include "gridservices/fenetregrille.h"
#include "platform/ui/barrenavigation.h"

class Grille;
class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolBar;

class vutot : public FenetreGrille<FenetreWidget> {
  Q_OBJECT

 public:
  vutot();

  void blanc();
  void centrergrille();
  void configr();
  // The column heads laid out for the columns' width (configr).
  void entetescolonnes();
  // The whole name of a column's team (heads may be cut).
  QString nomcolonne(int col) const;
  void modicoul();
  void vuetot();
  // The toolbar buttons, 2 to 14.
  void commande(int bouton);
  // A click on swatch k: the colour dialog, then the colour kept.
  void cf_Click(int k);

  Grille* g1() const { return g1_; }
  BarreNavigation* lcb(int i) const { return lcb_[size_t(i)]; }
  QLabel* lbj(int i) const { return lbj_[size_t(i)]; }
  QPushButton* bt() const { return bt_; }
  QLabel* lb(int i) const { return lb_[size_t(i)]; }
  QLabel* lbcl() const { return lbcl_; }
  QLabel* lbr() const { return lbr_; }
  QLabel* lbg() const { return lbg_; }
  QFrame* frc() const { return frc_; }
  QCheckBox* chkc(int i) const { return chkc_[size_t(i)]; }
  QPushButton* cf(int i) const { return cf_[size_t(i)]; }
  QRadioButton* op(int i) const { return op_[size_t(i)]; }
  QAction* bouton(int i) const { return bar_[size_t(i)]; }
  // The note of cell (col, row); empty outside the table.
  QString note(int col, int row) const;

 protected:
  void activation() override;
  bool eventFilter(QObject* objet, QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  void construire();
  void construirepanneau();
  void charger();
  void lcb_Change(int index);
  void chkc_Click(int k);
  void op_Click();
  void survol(double x, double y);
  void ajustercolonnesfenetre(bool ajuster);
  void grilledeplacee();
  void placertable();
  void imprimer();
  void couleurpastille(int k, uint32_t couleur);

  Grille* g1_ = nullptr;
  QToolBar* barre_ = nullptr;
  std::array<QAction*, 15> bar_{};
  std::array<BarreNavigation*, 2> lcb_{};
  std::array<QLabel*, 2> lbj_{};
  QPushButton* bt_ = nullptr;
  QPushButton* hlp_ = nullptr;
  QPushButton* quitter_ = nullptr;
  std::array<QLabel*, 3> lb_{};
  QLabel* lbcl_ = nullptr;
  QLabel* lbr_ = nullptr;
  QLabel* lbg_ = nullptr;
  QFrame* frc_ = nullptr;
  std::array<QCheckBox*, 3> chkc_{};
  std::array<QPushButton*, 3> cf_{};
  std::array<QRadioButton*, 2> op_{};

  QVector<QVector<QString>> notescellules_;  // [column][row]
  int modemitemps_ = 0;
  int survolnoms_ = 0;
  QVector<double> largeurscolonnes_;
  QStringList nomscolonnes_;  // the column heads' names, whole
  bool charge_ = false;
};
