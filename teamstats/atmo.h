#pragma once
// "atmo": how the active team fared under each weather condition (study 0)
// or pitch state (study 1) written on its match sheets. The day-by-day view
// lists the played matches with their condition and shows a day's line-up;
// the statistics view counts won, drawn and lost matches at home and away per
// condition and explains a chosen cell in sentences. Modal over the match
// sheet, which hands the study over in dblclic.
//
// The days and sheets are read privately: journee, number 3, numequipe and
// enrequip never move, so the match sheet finds its own day as it left it.
#include <QString>
#include <array>
#include <cstdint>

#include "gridservices/fenetregrille.h"

class Grille;
class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QRadioButton;
class QToolBar;

class atmo : public FenetreGrille<FenetreDialogue> {
  Q_OBJECT

 public:
  explicit atmo(QWidget* parent = nullptr);

  // The statistics view built and shown.
  void condit();
  // The sentences of cell (colonne, ligne) of g1(0).
  void pourcent(int colonne, int ligne);
  // The day-by-day view built and shown.
  void totalj();
  // A release on op(i): that study, in the view shown.
  void op_Click(int i);
  // A release on chk: the view it asks for.
  void chk_Click();
  // Toolbar button n.
  void commande(int n);

  int typeetude() const { return typeetude_; }
  const QString& titreetude() const { return titreetude_; }
  Grille* g1(int i) const { return g1_[size_t(i)]; }
  Grille* l() const { return l_; }
  QCheckBox* chk() const { return chk_; }
  QRadioButton* op(int i) const { return op_[size_t(i)]; }
  QFrame* cad(int i) const { return cad_[size_t(i)]; }
  QLabel* lbl(int i) const { return lbl_[size_t(i)]; }
  QLabel* lb() const { return lb_; }
  QLabel* lbv() const { return lbv_; }
  QLabel* leg() const { return leg_; }
  QAction* bouton(int n) const { return bar_[size_t(n)]; }

 protected:
  bool fermetureacceptee() override;
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void construire();
  void construirestatistiques();
  void construirejours();
  void etude(int i);
  void boutons(bool actifs);
  void composition(int ligne);
  void mention(int colonne, int ligne);
  void survol(double x, double y);
  void imprimer();

  QToolBar* barre_ = nullptr;
  std::array<QAction*, 13> bar_{};
  QCheckBox* chk_ = nullptr;
  std::array<QRadioButton*, 2> op_{};
  std::array<QFrame*, 2> cad_{};
  std::array<Grille*, 2> g1_{};
  QLabel* Label3_ = nullptr;
  std::array<QLabel*, 5> lbl_{};
  QLabel* Label1_ = nullptr;
  QLabel* lb_ = nullptr;
  Grille* l_ = nullptr;
  QLabel* lbv_ = nullptr;
  QLabel* leg_ = nullptr;

  int16_t typeetude_ = 0;
  QString titreetude_;
  int16_t journeeouverture_ = 0;
};
