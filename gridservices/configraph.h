#pragma once
// "Configuration des graphiques": the settings dialog of the chart that its
// caller put in G().graphactif. Every action changes the chart at once; the
// chart keeps the changes when the window closes.
#include "core/fenetrebase.h"
#include <array>

class Graphique;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPrinter;
class QRadioButton;
class QSlider;
class QToolButton;

class configraph : public FenetreDialogue {
  Q_OBJECT

 public:
  explicit configraph(QWidget* parent = nullptr);
  ~configraph() override;

  // Adapts the controls to the chart.
  void configt();

  // Controls, for the tests and the window's own handlers.
  QLineEdit* tx(int i) const { return tx_[size_t(i)]; }
  QRadioButton* sens(int i) const { return sens_[size_t(i)]; }
  QCheckBox* chkl() const { return chkl_; }
  QCheckBox* chkg() const { return chkg_; }
  QToolButton* hlp(int i) const { return hlp_[size_t(i)]; }
  QLabel* Label1() const { return epaisseur_; }
  QListWidget* l() const { return l_; }
  QGroupBox* cadrecouleurs() const { return couleurs_; }
  QLabel* coul(int i) const { return coul_[size_t(i)]; }
  QToolButton* btt(int i) const { return btt_[size_t(i)]; }
  QSlider* rotate() const { return rotate_; }
  QSlider* elevatio() const { return elevatio_; }
  QSlider* pers(int i) const { return pers_[size_t(i)]; }
  QGroupBox* fr() const { return fr_; }
  QCheckBox* chki(int i) const { return chki_[size_t(i)]; }
  QLabel* lbp() const { return lbp_; }
  QLabel* img(int i) const { return img_[size_t(i)]; }
  QRadioButton* op2(int i) const { return op2_[size_t(i)]; }
  QCheckBox* chkhlp() const { return chkhlp_; }
  int orientation() const { return orientation_; }
  // The printer that "Lancer l'impression" uses (the default printer when none is given).
  void fixerImprimante(QPrinter* p) { imprimante_ = p; }


 protected:
  void activation() override;
  void fermeture() override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  Graphique* graph() const;
  void redessiner();
  void activer();
  void quitter(int i);
  void orientationlegende();
  void epaisseur(int pas);
  void choixelement();
  void pastille(int i);
  void imagefond();
  void vue3d(QSlider* s);
  void defautsvue();
  void basculerorientation();
  void imprimer();
  void copier();
  void editeur();
  void aideautomatique();

  std::array<QLineEdit*, 3> tx_{};
  std::array<QRadioButton*, 2> sens_{};
  QCheckBox* chkl_;
  QCheckBox* chkg_;
  std::array<QToolButton*, 3> hlp_{};
  QLabel* epaisseur_;
  QListWidget* l_;
  QGroupBox* couleurs_;
  std::array<QLabel*, 16> coul_{};
  std::array<QToolButton*, 6> btt_{};
  QSlider* rotate_;
  QSlider* elevatio_;
  std::array<QSlider*, 4> pers_{};
  QGroupBox* fr_;
  std::array<QCheckBox*, 4> chki_{};
  QLabel* lbp_;
  std::array<QLabel*, 2> img_{};
  std::array<QRadioButton*, 2> op2_{};
  QCheckBox* chkhlp_;
  int orientation_ = 0;
  QPrinter* imprimante_ = nullptr;
  bool ouverture_ = true;
};
