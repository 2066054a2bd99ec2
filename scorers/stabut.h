#pragma once
// "stabut": every goal of chosen teams of the open championship, or of the
// club's teams across the championships of a folder, one row per goal, with
// the doubles and triples, the separation of groups, searches, filters and
// the goal kinds panel. Without blocking.
//
// It only reads: nomequipe, journee, the fixed numbers, their buffers and the
// current folder never move; the team that its print headings name is its own.
#include <QString>
#include <array>
#include <cstdint>

#include "gridservices/fenetregrille.h"
#include "gridservices/grilles.h"
#include "scorers/statsbuts.h"

class BoutonImage;
class Grille;
class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QToolBar;

class stabut : public FenetreGrille<FenetreDialogue>, public FenetreGenresButs {
  Q_OBJECT
 public:
  stabut();
  ~stabut() override;

  // stabut.cpp
  void centrageg();
  // stabut_affichages.cpp
  void couleur();
  void doubl();
  void eqclub();
  // etat 0: the buttons that change or save the grid off and bte hidden; else back.
  void permis(int etat);
  // Numeric search on the day or minute column; operateur 0 to 4.
  void rech(int operateur);
  void filtre(int colonne, const QString& texte);
  // stabut_panneaux.cpp
  void recherchetexte();

  // Toolbar button n (1 to 27), as a click runs it.
  void commande(int n);
  bool modedoubles() const { return modedoubles_; }
  // The team its print headings name.
  QString equipe() const { return equipe_; }

  // FenetreGenresButs
  Grille& g1() override { return *g1_; }
  Grille& ls() override { return *ls_; }
  QLabel& nbut() override { return *nbut_; }
  QWidget& cad(int) override;

  // --- the controls, for the tests and the handlers
  Grille* grille() const { return g1_; }
  Grille* grillegenres() const { return ls_; }
  QAction* bar(int n) const { return bar_[size_t(n)]; }
  BoutonImage* bte() const { return bte_; }
  QLabel* nb() const { return nb_; }
  QLabel* dbl() const { return dbl_; }
  QLabel* leg() const { return leg_; }
  QFrame* listeq() const { return listeq_; }
  QListWidget* leq() const { return leq_; }
  QRadioButton* opcl(int i) const { return opcl_[size_t(i)]; }
  QCheckBox* Check1() const { return Check1_; }
  BoutonImage* lbleg() const { return lbleg_; }
  QFrame* rechf() const { return rechf_; }
  QRadioButton* opr(int i) const { return opr_[size_t(i)]; }
  QRadioButton* op(int i) const { return op_[size_t(i)]; }
  QLineEdit* tx(int i) const { return tx_[size_t(i)]; }
  QRadioButton* opp(int i) const { return opp_[size_t(i)]; }
  QLineEdit* txr() const { return txr_; }
  BoutonImage* hlp(int i) const { return hlp_[size_t(i)]; }
  QFrame* kinds() const { return cad_; }
  BoutonImage* btt(int i) const { return btt_[size_t(i)]; }
  QLabel* boug(int i) const { return boug_[size_t(i)]; }

  // The selection panel's events, as the user's release runs them.
  void opcl_Click(int i);
  void Check1_Click();
  void lbleg_Click();
  void bte_Click();
  void hlp_Click(int i);
  void btt_Click(int i);

 protected:
  void activation() override;
  void fermeture() override;
  void keyPressEvent(QKeyEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  // stabut.cpp
  void construire();
  void charger();
  void imprimer();
  void ajustercolonnestexte();
  void g1_KeyDown(int& code, int etat);
  void g1_MouseMove(double x, double y);
  // stabut_panneaux.cpp
  void construirepanneaux();
  void construirerecherche();
  void construiregenres();
  void listerequipes();
  void opr_Click(int i);
  void op_Click(int i);
  void colonnerecherche();
  // stabut_affichages.cpp
  void eqchamp();
  // One side counted (club false): column 9 hidden; the caption names it.
  void remplir(const statsbuts::Construction& c, bool club);
  void reconstruire();
  void annuler();
  void doubles(bool presse);
  void separation(bool presse);
  void masquer();
  void lignesfiltrees(int masquees);

  Grille* g1_ = nullptr;
  Grille* ls_ = nullptr;
  QToolBar* barre_ = nullptr;
  std::array<QAction*, 28> bar_{};
  BoutonImage* bte_ = nullptr;
  QLabel* nb_ = nullptr;
  QLabel* dbl_ = nullptr;
  QLabel* leg_ = nullptr;
  QFrame* listeq_ = nullptr;
  QListWidget* leq_ = nullptr;
  std::array<QRadioButton*, 2> opcl_{};
  QCheckBox* Check1_ = nullptr;
  BoutonImage* lbleg_ = nullptr;
  QFrame* rechf_ = nullptr;
  std::array<QRadioButton*, 3> opr_{};
  QFrame* cadr_ = nullptr;
  std::array<QRadioButton*, 5> op_{};
  std::array<QLineEdit*, 2> tx_{};
  std::array<QRadioButton*, 2> opp_{};
  QLineEdit* txr_ = nullptr;
  QLabel* lab1_ = nullptr;
  std::array<BoutonImage*, 2> hlp_{};
  QFrame* cad_ = nullptr;
  QLabel* nbut_ = nullptr;
  std::array<BoutonImage*, 3> btt_{};
  std::array<QLabel*, 3> boug_{};
  std::array<BoutonImage*, 3> bt_{};

  QString equipeinitiale_;
  QString equipe_;
  QString dossierclub_;
  QString adversaire_;
  QString texterecherche_;
  int premiercoche_ = 0;
  bool modedoubles_ = false;
};
