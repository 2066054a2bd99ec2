#pragma once
// "listdiv": one player followed through teams of several championships of
// the parent folder. Three panels, one in front at a time: the player (typed,
// or dragged from the active team's players or a combined list), the teams
// (championships, their teams, up to 15 pairs dropped into list 3) and the
// results (one row a pair, the grid's own percentages and totals). Not modal.
//
// The other championships are read through the private readers and reached
// only by a listed folder name: the current folder, journee, derjournee,
// nomequipe, numequipe, the fixed numbers and their buffers never move, so
// no event and no closing has anything to put back.
#include <QString>
#include <QVector>
#include <array>
#include <cstdint>

#include "gridservices/fenetregrille.h"

class BoutonImage;
class Grille;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMimeData;

class listdiv : public FenetreGrille<FenetreDialogue> {
  Q_OBJECT

 public:
  explicit listdiv(QWidget* parent = nullptr);

  // Takes the player from the name box.
  void confi();
  // The active team's players into the player list.
  void inscrl();
  // The results of the pairs of list 3.
  void divstats();

  // The panel in front: 0 player, 1 results, 2 teams.
  int panneau() const { return panneau_; }
  void montrerpanneau(int i);
  const QString& joueurrecherche() const { return joueurrecherche_; }

  // Player panel.
  void cb_Click();
  void cmdj_Click();
  // bti(i): 0 back to the player, 1 back to the teams, 2 next screen, 3 help.
  void bti_Click(int i);
  // A drop on the name box.
  void tx_DragDrop(const QMimeData* m);
  // Results toolbar: 0 configuration, 1 block sort, 2 merging, 3 print, 4 help.
  void bt_Click(int i);
  void g1_MouseMove(double x, double y);
  void g1_TeteClic(int col, bool& annuler);
  // Teams panel (listdiv_equipes.cpp).
  void l2_Click();
  bool g2_DragOver(double x, double y, const QMimeData* m);
  void g2_DragDrop(double x, double y, const QMimeData* m);
  void g2_Supprimer();

  QListWidget* l1() const { return l1_; }
  QLineEdit* tx() const { return tx_; }
  QComboBox* cb() const { return cb_; }
  QLabel* lbl3() const { return lbl3_; }
  BoutonImage* cmdj() const { return cmdj_; }
  BoutonImage* bti(int i) const { return bti_[size_t(i)]; }
  BoutonImage* bt(int i) const { return bt_[size_t(i)]; }
  Grille* g1() const { return g1_; }
  QLabel* lbjo() const { return lbjo_; }
  QLabel* leg() const { return leg_; }
  QListWidget* l2() const { return l2_; }
  QListWidget* l3() const { return l3_; }
  Grille* g2() const { return g2_; }
  BoutonImage* cmd() const { return cmd_; }
  QLabel* lb(int i) const { return lb_[size_t(i)]; }
  QFrame* cach(int i) const { return cach_[size_t(i)]; }

 protected:
  void activation() override;
  void resizeEvent(QResizeEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  BoutonImage* bouton(QWidget* parent, const QString& texte, const QString& nom, const QString& bulle);
  void construirejoueur();
  // The panels centred, the results grid centred in its panel, the sentence of the teams panel laid out.
  void placer();
  // listdiv_resultats.cpp
  void construireresultats();
  void viderresultats();
  void imprimer();
  // listdiv_equipes.cpp
  void construireequipes();
  void remplirequipes();
  void trierliste3();
  QVector<int> lignesliste3() const;
  QString dossierpaire(int row) const;  // the folder a pair of the grid was listed from

  std::array<QFrame*, 3> cach_{};
  // player panel
  QListWidget* l1_ = nullptr;
  std::array<QLabel*, 3> lbcach_{};
  QLineEdit* tx_ = nullptr;
  QComboBox* cb_ = nullptr;
  QLabel* Label1_ = nullptr;
  QLabel* lbl3_ = nullptr;
  BoutonImage* cmdj_ = nullptr;
  std::array<BoutonImage*, 4> bti_{};
  // results panel
  Grille* g1_ = nullptr;
  std::array<BoutonImage*, 5> bt_{};
  QLabel* lbjo_ = nullptr;
  QLabel* leg_ = nullptr;
  // teams panel
  QListWidget* l2_ = nullptr;
  QListWidget* l3_ = nullptr;
  Grille* g2_ = nullptr;
  BoutonImage* cmd_ = nullptr;
  std::array<QLabel*, 10> lb_{};
  QLabel* im_ = nullptr;

  QString joueurrecherche_;
  int16_t nbchoix_ = 0;
  int16_t senstriresultats_ = 0;
  int panneau_ = 0;
  bool remplissage_ = false;
};
