#pragma once
// "Courbes de résultats": the rank or the points of the teams the user picks,
// after every played match day, from the standings history. The caller sets
// nomequipe and makes sure the history is computed before showing it.
#include <array>

#include "gridservices/courbes.h"
#include "gridservices/fenetregraphique.h"

class Graphique;
class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class BoutonImage;

class graphi : public FenetreGraphique {
  Q_OBJECT

 public:
  explicit graphi(QWidget* parent = nullptr);

  // Prepares the chart for ranking curves.
  void config();
  // The team's ranking curve, or its points curve, into set c.
  void courbe(const QString& nom);
  void courbe2(const QString& nom);

  int c() const { return c_; }
  int epaisseur() const { return w_; }

  // Controls, for the tests and the window's own handlers.
  QRadioButton* op(int i) const { return op_[size_t(i)]; }
  QCheckBox* chkb(int i) const { return chkb_[size_t(i)]; }
  QLabel* lbl(int i) const { return lbl_[size_t(i)]; }
  QComboBox* cb() const { return cb_; }
  BoutonImage* bt(int i) const { return bt_[size_t(i)]; }
  BoutonImage* lstat(int i) const { return lstat_[size_t(i)]; }


 protected:
  // graphactif is cleared; parameters record 1 back in the buffer.
  void fermeture() override;

 private:
  ContexteCourbe contexte() const;
  void tracerselection();
  void optionvue();
  void selection();
  void casecochee(int i);
  void commande(int i);
  void changerepaisseur(int pas);
  void lignesstats(int pas);
  void courbecliquee(int ensemble);
  void montrerboutons();

  std::array<QRadioButton*, 2> op_{};
  std::array<QCheckBox*, 2> chkb_{};
  std::array<QLabel*, 2> lbl_{};
  QComboBox* cb_;
  std::array<BoutonImage*, 5> bt_{};
  std::array<BoutonImage*, 2> lstat_{};
  int c_ = 0;
  int w_ = 3;
};
