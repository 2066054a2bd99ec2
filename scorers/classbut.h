#pragma once
// "classbut": the scorer standings of one team or of the whole championship
// over a range of match days and halves, with the other-match goals, the
// own-goal rows, the averages and a scorer's shares, the best scorer of each
// team and the charts. Without blocking.
//
// It only reads: the team chosen in cb is the window's own (caption, count,
// print heading); nomequipe, journee, the fixed numbers and their buffers never
// move. The two own-goal options are values 16 and 15 of parameters record 1.
#include <QString>
#include <array>
#include <cstdint>

#include "gridservices/fenetregrille.h"
#include "platform/ui/barrenavigation.h"

class BoutonImage;
class Grille;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolBar;

class classbut : public FenetreGrille<FenetreDialogue> {
  Q_OBJECT
 public:
  classbut();
  ~classbut() override;

  // classbut_comptage.cpp
  // The count of the chosen days, or the day message on a reversed range.
  void inscri();
  void tri2();
  void total();
  // classbut_vues.cpp
  void meilleurB();
  // bouton: 1 left (the first five), 2 right (every row).
  void graph2(int bouton);
  // classbut.cpp
  void centrageg();

  // Toolbar button n (1 to 16), as a click runs it.
  void commande(int n);
  // The scorer statistics of a row, as a right click on it.
  void statsjoueur(int row);
  // Panel action of info(i).
  void info_Click(int i);
  // Column a dropped on column b (the Alt-drag).
  void echangercolonnes(int a, int b);

  // --- the controls, for the tests and the handlers
  Grille* g1() const { return g1_; }
  QAction* bar(int n) const { return bar_[size_t(n)]; }
  QComboBox* cb() const { return cb_; }
  QFrame* pict() const { return pict_; }
  BoutonImage* info(int i) const { return info_[size_t(i)]; }
  QFrame* cad() const { return cad_; }
  QCheckBox* lb2() const { return lb2_; }
  QCheckBox* chk() const { return chk_; }
  QRadioButton* chobi(int i) const { return chobi_[size_t(i)]; }
  QCheckBox* chkcsc() const { return chkcsc_; }
  BarreNavigation* lcb(int i) const { return lcb_[size_t(i)]; }
  QLabel* lbj(int i) const { return lbj_[size_t(i)]; }
  BoutonImage* imgraph() const { return imgraph_; }
  QFrame* cacho() const { return cacho_; }
  QCheckBox* chk2() const { return chk2_; }
  QRadioButton* op(int i) const { return op_[size_t(i)]; }
  QLabel* bougc() const { return bougc_; }
  QFrame* mh() const { return mh_; }
  QLabel* pourc() const { return pourc_; }
  QPushButton* btf() const { return btf_; }
  int modeclassement() const { return modeclassement_; }
  int nbcsc() const { return nbcsc_; }
  // The team counted in team scope.
  QString equipe() const { return equipe_; }

 protected:
  void fermeture() override;
  void keyPressEvent(QKeyEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  // classbut.cpp
  void construire();
  void construirebas();
  void construireflottants();
  void charger();
  // False when the layout could not be written (said to the user).
  bool enregistrer();
  void recharger();
  void imprimer();
  void g1_MouseDown(int bouton, int etat, double x, double y);
  void g1_MouseUp(int bouton, int etat, double x, double y);
  // classbut_comptage.cpp
  void compterbuteurs(const QString& genre);
  void affichermode();
  void libellecsc();
  void lb2_Click();
  void chkcsc_Click();
  void chk_Click();
  void cb_Click();
  void lireoptionscsc();
  // False when not stored (said): record 1 and memory as they were.
  bool ecrireoptioncsc(int valeur, bool etat);
  // classbut_vues.cpp
  void g1_RightClick(int col, int row);
  void montrerpanneau(const QString& texte);
  void basculerportee();

  bool championnat() const;
  bool meilleurs() const;

  Grille* g1_ = nullptr;
  QToolBar* barre_ = nullptr;
  std::array<QAction*, 17> bar_{};
  QComboBox* cb_ = nullptr;
  QFrame* pict_ = nullptr;
  QAction* pictaction_ = nullptr;  // pict as the toolbar holds it
  std::array<BoutonImage*, 2> info_{};
  QFrame* cad_ = nullptr;
  QCheckBox* lb2_ = nullptr;
  QCheckBox* chk_ = nullptr;
  std::array<QRadioButton*, 3> chobi_{};
  QCheckBox* chkcsc_ = nullptr;
  std::array<BarreNavigation*, 2> lcb_{};
  std::array<QLabel*, 2> lbj_{};
  BoutonImage* imgraph_ = nullptr;
  QFrame* cacho_ = nullptr;
  QCheckBox* chk2_ = nullptr;
  std::array<QRadioButton*, 5> op_{};
  QLabel* bougc_ = nullptr;
  QFrame* mh_ = nullptr;
  QLabel* pourc_ = nullptr;
  QPushButton* btf_ = nullptr;

  int modeclassement_ = 4;
  int nbcsc_ = 0;
  QString equipe_;
  int colonnedeplacee_ = 0;
  bool chargement_ = true;  // the selectors are being set: no recount yet
};
