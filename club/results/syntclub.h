#pragma once
// "Syntclub" ("Résultats du club"): the club teams of every championship
// folder in the list g2 (ticks, day to show, row order), and, after
// "Appliquer", their matches, ranks and scorers in the sheet g1, styled by
// parameters record 5 of the open championship. The other championships are
// read privately and their ranks computed in memory: nothing is written into
// them, and journee, nomequipe, numequipe and the fixed numbers never move,
// so the closing has nothing to put back. Its scratch files "temposynth.ss6"
// (the list as gathered) and "tousclub.V07" (the sheet before a size change)
// live in the application folder while it is open.
#include <QString>
#include <QVector>
#include <array>

#include "club/results/syntheseclub.h"
#include "gridservices/fenetregrille.h"

class BoutonImage;
class Grille;
class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QProgressBar;
class QSlider;
class QTimer;
class QToolBar;

class Syntclub : public FenetreGrille<FenetreDialogue> {
  Q_OBJECT
 public:
  Syntclub();

  // syntclub_liste.cpp
  // g2 from the club teams of the championships folder.
  void initf();
  // g2 fitted to the window and centred.
  void centra();
  void bar1_ButtonClick(int bouton);

  // syntclub_feuille.cpp
  // The results pass: 0 rebuilt without ranks, 1 with them, 2 restyled in place.
  void affich(int mode);
  void bar_ButtonClick(int bouton);
  // "Actualiser le classement" shown blinking, or hidden and still.
  void demanderclassement(bool montrer);

  // syntclub_options.cpp
  void initparam();
  bool puterparam();  // false: not saved, the user told
  void chk_Click(int i);
  void lbco_Click(int k);
  void reinitialiser();
  // The size of the sheet changed to `gauche` (thumb position, 30 = 0 %).
  void changertaille(int gauche);
  void pol(int pourcent);
  void affichagedorigine();

  // syntclub.cpp
  void appliquer();
  void modifierintitule();

  Grille* g1() const { return g1_; }
  Grille* g2() const { return g2_; }
  QFrame* cad() const { return cad_; }
  QFrame* cado() const { return cado_; }
  QLabel* lab() const { return lab_; }
  QLabel* Label1() const { return Label1_; }
  BoutonImage* img() const { return img_; }
  BoutonImage* plm(int i) const { return plm_[size_t(i)]; }
  BoutonImage* lbco(int k) const { return lbco_[size_t(k)]; }
  QCheckBox* chk(int i) const { return chk_[size_t(i)]; }
  QAction* bouton1(int i) const { return bar1act_[size_t(i)]; }
  QAction* bouton(int i) const { return baract_[size_t(i)]; }
  QSlider* fr() const { return fr_; }
  QTimer* minu() const { return minu_; }
  const syntheseclub::Reglages& reglages() const { return reglages_; }
  static QString fichierliste();
  static QString fichiertaille();

 protected:
  void activation() override;
  bool fermetureacceptee() override;
  void fermeture() override;
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  // syntclub.cpp
  void construire();
  void construireoptions();
  void placer();
  // syntclub_liste.cpp
  void construireliste();
  void g2_ButtonClicked(int col, int row, int enfonce);
  void g2_Change(int col, int row);
  void g2_MouseDown(int bouton, double x, double y);
  void g2_MouseUp(int bouton, double x, double y);
  QVector<syntheseclub::Demande> demandes() const;
  // syntclub_feuille.cpp
  void construirefeuille();
  void couleur(int genre, int col, int row);
  // Columns 7-8 and 9-10 shown as "Classements" and "Buteurs" are ticked.
  void masquerblocs();
  void entete();
  void bordureR();
  void clignoter();
  void rafraichirsauvegarde();

  QFrame* cad_ = nullptr;
  QToolBar* bar1_ = nullptr;
  std::array<QAction*, 11> bar1act_{};
  Grille* g2_ = nullptr;
  QLabel* lbs_ = nullptr;
  QLabel* Label1_ = nullptr;
  BoutonImage* img_ = nullptr;
  QLabel* lab_ = nullptr;

  QToolBar* bar_ = nullptr;
  std::array<QAction*, 8> baract_{};
  std::array<QCheckBox*, 4> chk_{};
  std::array<BoutonImage*, 2> lbchk_{};
  std::array<BoutonImage*, 3> plm_{};
  QProgressBar* pgbar_ = nullptr;
  QAction* pgbaraction_ = nullptr;  // pgbar on the toolbar
  QAction* actualiser_ = nullptr;  // plm(0) on the toolbar
  Grille* g1_ = nullptr;

  QFrame* cado_ = nullptr;
  QLabel* bougo_ = nullptr;
  std::array<BoutonImage*, syntheseclub::nbstyles> lbco_{};
  QSlider* fr_ = nullptr;
  BoutonImage* retour_ = nullptr;
  BoutonImage* imgr_ = nullptr;
  QTimer* minu_ = nullptr;

  syntheseclub::Reglages reglages_;
  QVector<syntheseclub::LigneEquipe> equipes_;  // as gathered: each championship's folder
  syntheseclub::Feuille feuille_;
  QVector<int> titres_;     // the rows of the merged titles
  int compteurtaille_ = 0;  // size changes since the opening or "Affichage d'origine"
  int lignedeplacee_ = 0;   // the row moved with the right button, 0 none
};
