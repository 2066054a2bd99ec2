#pragma once
// "Impressions d'éléments divers ": one printable page about one match day
// of the open championship (its results, a second day, the standings, the
// scorers, their ranking and the cards of a team), composed on the grid g1
// in the colours and fonts chosen in the options panel, then printed or
// previewed through the print set-up. The page keeps its own day and team:
// journee, nomequipe, numequipe and the fixed files are never moved, so
// closing leaves the context as it was when the window opened. The settings
// are the parameters file's (agenc_reglages.h); closing saves the styles,
// and a title that cannot be stored keeps the window open holding it.
#include "gridservices/fenetregrille.h"
#include <array>
#include <cstdint>
#include <vector>

#include "gridservices/agenc_page.h"
#include "gridservices/agenc_reglages.h"
#include "platform/ui/barrenavigation.h"

class Grille;
class GardeListe;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class BoutonImage;
class QTimer;
class QToolBar;

class agenc : public FenetreGrille<FenetreDialogue> {
  Q_OBJECT

 public:
  agenc();

  void agencer();
  void inid();
  void initx();
  void initparam();
  bool puterparam();  // false: not saved, the user told
  // Cell (col, row) in the text colour and font of sample fl.
  void couleur(int fl, int col, int row);

  // The toolbar's buttons (1 print, 2 preview, 4 grid configuration, 6 help).
  void commande(int n);
  void imgr_Click(int i);
  void retour_Click();
  void plm_Click();
  // A click on sample i: the colour or font dialog, then the page again.
  void lbco_Click(int i);
  void chk_Click(int k);
  // A click on "CJ" or "CR" sorts the cards, ascending first, then the other way.
  void g1_Click(int col, int row);

  Grille* g1() const { return g1_; }
  BarreNavigation* scr() const { return scr_; }
  QComboBox* cb() const { return cb_; }
  QLineEdit* tx() const { return tx_; }
  QCheckBox* chk(int k) const { return chk_[size_t(k)]; }
  QLabel* lbco(int i) const { return lbco_[size_t(i)]; }
  QLineEdit* lti(int k) const { return lti_[size_t(k)]; }
  QFrame* cado(int k) const { return cado_[size_t(k)]; }
  BoutonImage* imgr(int i) const { return imgr_[size_t(i)]; }
  BoutonImage* img(int i) const { return img_[size_t(i)]; }
  BoutonImage* plm() const { return plm_; }
  BoutonImage* lbplm() const { return lbplm_; }
  BoutonImage* retour() const { return retour_; }
  BoutonImage* bti() const { return bti_; }
  QAction* bouton(int n) const { return bar_[size_t(n)]; }
  const agencpage::Page& page() const { return page_; }
  int journeepage() const { return journeepage_; }
  QString equipepage() const { return equipepage_; }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  bool fermetureacceptee() override;
  void fermeture() override;
  void resizeEvent(QResizeEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  // agenc.cpp
  void construire();
  void construirepanneau();
  void construirestyles();
  void montrerechantillons();
  void interverrouillages();
  bool titresvalides();  // false, after the refusal, when a title cannot be stored
  // agenc_grille.cpp
  void ecrirepage();
  void g1_RightClick(int x, int y);
  void g1_KeyDown(int& code, int etat);
  void g1_TextTipFetch(int col, int row, QString& texte, bool& montrer);
  void imprimerpage(int bouton);

  Grille* g1_ = nullptr;
  QToolBar* barre_ = nullptr;
  std::array<QAction*, 7> bar_{};
  QLabel* lbj_ = nullptr;
  BarreNavigation* scr_ = nullptr;
  QComboBox* cb_ = nullptr;
  GardeListe* gardecb_ = nullptr;  // the team of the page shown, put back when the page cannot be left
  BoutonImage* plm_ = nullptr;
  BoutonImage* lbplm_ = nullptr;          // the picture under plm's caption
  std::array<BoutonImage*, 3> imgr_{};
  std::array<BoutonImage*, 3> img_{};     // the pictures beside imgr(0) and imgr(2)
  std::array<QFrame*, 2> cado_{};
  QLabel* bougo_ = nullptr;
  QLabel* label1_ = nullptr;
  std::array<QCheckBox*, agencreglages::nboptions> chk_{};
  QLineEdit* tx_ = nullptr;
  BoutonImage* retour_ = nullptr;
  BoutonImage* bti_ = nullptr;
  std::array<QLabel*, agencreglages::nbechantillons> lbco_{};
  std::array<QLineEdit*, 2> lti_{};
  QTimer* timer1_ = nullptr;

  agencreglages::Reglages reglages_;
  agencpage::Page page_;
  int journeepage_ = 1;
  QString equipepage_;
  int senstri_ = 0;
  bool chargement_ = true;
};
