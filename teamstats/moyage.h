#pragma once
// "moyage": how old the active team's players are. The ages table of one
// match day g1(0) (birth date, age at the match date and at a reference
// date, the two averages), or the per-day table g1(1) over a range of days
// (the averages at the match dates and at the reference date, result, score,
// ground, general averages); beside them the average of the players chosen
// in a list at a date, the time between two dates, and a chart panel that
// charts one age column. Modal, opened from the team statistics window.
//
// The days, sheets and players are read privately: journee, number 3 and the
// shared buffers never move, so there is nothing to put back on closing.
#include <QString>
#include <QVector>
#include <array>
#include <cstdint>

#include "core/joueursrec.h"
#include "gridservices/fenetregrille.h"
#include "platform/ui/barrenavigation.h"
#include "teamstats/equipelue.h"

class BoutonImage;
class Grille;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QToolBar;

class moyage : public FenetreGrille<FenetreDialogue> {
  Q_OBJECT

 public:
  explicit moyage(QWidget* parent = nullptr);

  // Mode 0 the ages table of the day chosen, 1 the per-day table over the range of lcb.
  void moyenage(int mode);
  // The average of the players selected in l at dateselection, into lb.
  void parjou();
  // The chart of column 3 or 4 of grid g.
  void graphi(int grille, int colonne);
  // Option i of the chart panel drawn in blue.
  void ferm(int option);

  // What the user does.
  void cbjx_Click();
  void moyg_Click();
  void chk_Click();
  void lcb_Change(int i);
  void appl_Click();
  void Label2_Click();
  // Leaving date box i: the check, then the average or the difference.
  void tx_LostFocus(int i);
  // The reference date of the tables asked in an input box.
  void modifierreference();
  // Toolbar button n.
  void commande(int n);
  // Button 5: the chart panel shown or hidden.
  void basculerpanneau();
  // A release on option i of the chart panel.
  void chog_Click(int i);

  int grillecourante() const { return grillecourante_; }
  int journeechoisie() const { return journeechoisie_; }
  const QString& datereference() const { return datereference_; }
  const QString& dateselection() const { return dateselection_; }
  Grille* g1(int i) const { return g1_[size_t(i)]; }
  QComboBox* cbjx() const { return cbjx_; }
  QCheckBox* moyg() const { return moyg_; }
  QCheckBox* chk() const { return chk_; }
  BoutonImage* excl() const { return excl_; }
  QFrame* plage() const { return plage_; }
  BarreNavigation* lcb(int i) const { return lcb_[size_t(i)]; }
  QLabel* lbj(int i) const { return lbj_[size_t(i)]; }
  BoutonImage* appl() const { return appl_; }
  QLabel* lberr() const { return lberr_; }
  QLabel* lbr() const { return lbr_; }
  QListWidget* l() const { return l_; }
  QLabel* lb() const { return lb_; }
  BoutonImage* Label2() const { return Label2_; }
  QLineEdit* tx(int i) const { return tx_[size_t(i)]; }
  QLabel* lbag() const { return lbag_; }
  QFrame* mh(int i) const { return mh_[size_t(i)]; }
  QFrame* cachg() const { return cachg_; }
  BoutonImage* chog(int i) const { return chog_[size_t(i)]; }
  BoutonImage* bt() const { return bt_; }
  QAction* bouton(int n) const { return bar_[size_t(n)]; }

 protected:
  void activation() override;
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  // moyage.cpp
  void construire();
  void construiregrille(int i);
  void construirepanneau();
  void charger();
  void placer();
  void montrertableau(int i);
  void imprimer();
  // moyage_calculs.cpp
  QString datejour(int jour) const;
  void formatersommaire(Grille* g, bool joindre);
  void agesjour();
  void agesplage();
  bool plageinvalide();
  // moyage_graphique.cpp
  void textesoptions();
  void survoloption(int i);

  QToolBar* barre_ = nullptr;
  std::array<QAction*, 11> bar_{};
  QFrame* cach_ = nullptr;
  QComboBox* cbjx_ = nullptr;
  QCheckBox* moyg_ = nullptr;
  QCheckBox* chk_ = nullptr;
  BoutonImage* excl_ = nullptr;
  QFrame* plage_ = nullptr;
  std::array<QLabel*, 2> Label1_{};
  std::array<BarreNavigation*, 2> lcb_{};
  std::array<QLabel*, 2> lbj_{};
  BoutonImage* appl_ = nullptr;
  QLabel* lberr_ = nullptr;
  QLabel* lbr_ = nullptr;
  QProgressBar* pgbar_ = nullptr;
  std::array<QFrame*, 2> mh_{};
  std::array<Grille*, 2> g1_{};
  std::array<QLabel*, 3> lab_{};
  QListWidget* l_ = nullptr;
  QLabel* lb_ = nullptr;
  BoutonImage* Label2_ = nullptr;
  std::array<QLineEdit*, 2> tx_{};
  QLabel* lbag_ = nullptr;
  QFrame* cachg_ = nullptr;
  QLabel* boug_ = nullptr;
  BoutonImage* bt_ = nullptr;
  QLabel* Label3_ = nullptr;
  QLabel* Label4_ = nullptr;
  std::array<BoutonImage*, 2> chog_{};

  equipelue::Equipe equipe_;
  int16_t grillecourante_ = 0;
  int16_t journeechoisie_ = 0;  // the day of the ages table, from cbjx
  QString datereference_;
  QString dateselection_;
};
