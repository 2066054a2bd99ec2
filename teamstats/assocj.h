#pragma once
// "assocj": the matches of the active team in which a group of up to six
// players, dropped from the player picker onto six slots, all took part,
// one line a match (day, date, score, result, opponent, ground), with the
// won, drawn and lost counts at home and away. Not modal.
//
// The sheets and the days are read privately: journee, number 3 and the
// buffers never move, so there is nothing to put back on closing.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

#include "gridservices/fenetregrille.h"

class BoutonImage;
class Grille;
class QCheckBox;
class QLabel;

class assocj : public FenetreGrille<FenetreDialogue> {
  Q_OBJECT

 public:
  explicit assocj(QWidget* parent = nullptr);

  // Searches with the names shown and fills g1, then the totals.
  void rech();
  // The totals of the lines of g1 into g2, g1 placed.
  void bilan();
  // A name dropped on slot i.
  void deposer(int i, const QString& nom);
  // A click on slot i switches its player out or back in and searches again.
  void lb_Click(int i);
  // The search button: at least two names shown.
  void bt_Click();
  // Toolbar button i (0 picker, 1 configuration, 2 head sorts, 3 merging, 4 print, 5 help).
  void cmd_Click(int i);

  const QStringList& nomsjoueurs() const { return nomsjoueurs_; }
  BoutonImage* lb(int i) const { return lb_[size_t(i)]; }
  Grille* g1() const { return g1_; }
  Grille* g2() const { return g2_; }
  QCheckBox* chk() const { return chk_; }
  BoutonImage* excl() const { return excl_; }
  BoutonImage* bt() const { return bt_; }
  BoutonImage* cmd(int i) const { return cmd_[size_t(i)]; }
  QLabel* lbv() const { return lbv_; }
  QLabel* leg() const { return leg_; }

 protected:
  void activation() override;
  void resizeEvent(QResizeEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void construire();
  void construiregrilles();
  QStringList legendes() const;
  void survolemplacement(int i);
  void survolgrille(double x, double y);
  void celluleactive(int col, int row);
  void imprimer();
  void placergrille();

  QLabel* Label1_ = nullptr;
  std::array<BoutonImage*, 6> lb_{};
  Grille* g1_ = nullptr;
  Grille* g2_ = nullptr;
  QCheckBox* chk_ = nullptr;
  BoutonImage* excl_ = nullptr;
  BoutonImage* bt_ = nullptr;
  std::array<BoutonImage*, 6> cmd_{};
  QLabel* lbv_ = nullptr;
  QLabel* leg_ = nullptr;

  QStringList nomsjoueurs_ = QStringList(7);
  int16_t emplacementsurvole_ = 0;
};
