#pragma once
// "listeq2", the per-team figures of the match sheets: a topic chosen in a
// list (spectators, receipts, ratings, coaches, stoppage time, stadiums ...),
// the current team over its played days or every team that keeps match
// sheets on one day, home matches only for spectators and receipts, the
// totals line, sorting, merging, print and the chart. Modal, opened by the
// match sheet on the topic it sets in typeliste.
//
// It only reads, privately: journee, nomequipe, numequipe, the fixed numbers
// and their buffers never move, so the match sheet finds its context as it
// left it. The day of the all-teams mode is the window's own.
#include <QString>
#include <array>
#include <cstdint>

#include "championshipstats/figuresequipes.h"
#include "gridservices/fenetregrille.h"
#include "platform/ui/barrenavigation.h"

class BoutonImage;
class Grille;
class QCheckBox;
class QLabel;
class QListWidget;

class listeq2 : public FenetreGrille<FenetreDialogue> {
  Q_OBJECT
 public:
  listeq2();
  ~listeq2() override;

  // The totals line from a list's sum and row count, then the grid finished.
  void inscr(double total, int nombre);
  // The caption: all teams (mode 1) or the current team's.
  void legen(int mode);
  // The current team over days 1..derjournee.
  void rechdiv();

  // The user's actions, as the handlers run them.
  void l1_Click(int position);
  void cho_Click();
  void chkdom_Click();
  void slid_Change(int valeur);
  void bti_Click(int i);

  int typeliste() const { return typeliste_; }
  int jour() const { return jour_; }
  Grille* g1() const { return g1_; }
  QListWidget* l1() const { return l1_; }
  QLabel* eti() const { return eti_; }
  QLabel* lbmoy() const { return lbmoy_; }
  QLabel* nj() const { return nj_; }
  QCheckBox* cho() const { return cho_; }
  QCheckBox* chkdom() const { return chkdom_; }
  BarreNavigation* slid() const { return slid_; }
  BoutonImage* bti(int i) const { return bti_[size_t(i)]; }

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void construire();
  void preparercolonnes();
  void rechjournee();
  // The rows of a list into the grid, numbers in their number columns.
  void remplir(const figuresequipes::Resultat& r);
  void graphique();
  void g1_KeyDown(int& code, int etat);

  Grille* g1_ = nullptr;
  QLabel* Label1_ = nullptr;
  QListWidget* l1_ = nullptr;
  QLabel* eti_ = nullptr;
  QLabel* lbmoy_ = nullptr;
  QCheckBox* cho_ = nullptr;
  BoutonImage* lbcho_ = nullptr;
  QCheckBox* chkdom_ = nullptr;
  BoutonImage* lbdom_ = nullptr;
  BarreNavigation* slid_ = nullptr;
  QLabel* nj_ = nullptr;
  std::array<BoutonImage*, 6> bti_{};

  QString equipe_;         // nomequipe at opening
  int numequipe_ = 0;      // its number in the teams file
  int16_t journeeinitiale_ = 0;
  int16_t jour_ = 0;       // the day of the all-teams mode
  int typeliste_ = 0;
  int nbcolonnes_ = 0;
  QVector<figuresequipes::Colonne> colonnes_;
};
