#pragma once
// "bcontr": the goals conceded by a team, typed one row per goal into g1 and
// kept as one grid file per team ("Butcon" + team + ".EBR"); the counts by
// nature with their chart and print (panel cad(0)), the searches (cad(1)) and
// the detail of one nature (cad(2)), which float over the grid. Modal.
//
// The window remembers, for the team shown, the championship folder, the
// team's name and number and its grid file: every save writes that file,
// whatever nomequipe, numequipe and journee say by then. The match cells read
// the day files privately. Closing gives back the team, the away flag and the
// day found at opening. A partial view (a filter, a search) is never saved.
#include <QString>
#include <array>
#include <cstdint>

#include "gridservices/fenetregrille.h"
#include "gridservices/grilles.h"

class BoutonImage;
class Grille;
class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QTimer;
class QToolBar;

class bcontr : public FenetreGrille<FenetreDialogue>, public FenetreGenresButs {
  Q_OBJECT
 public:
  explicit bcontr(QWidget* parent = nullptr);
  ~bcontr() override;

  // bcontr_stats.cpp
  void natur(QString& nature);
  // bcontr_grille.cpp
  void ouvrf(const QString& fichier);
  void vericompo(int row);
  // bcontr_stats.cpp
  void rech(int& operateur);

  // Toolbar button n (1 to 24), as a click runs it.
  void commande(int n);
  // The picture buttons of the panels: bt(0) chart, bt(1) detail, bt(2) and bt(5) print.
  void bt_Click(int i);
  void bts_Click(int i);
  void hlp_Click(int i);
  void op_Click(int k);
  void cb_Click();
  void l_Click();

  // FenetreGenresButs
  Grille& g1() override { return *g1_; }
  Grille& ls() override { return *ls_; }
  QLabel& nbut() override { return *nbut_; }
  QWidget& cad(int index) override;

  // --- the controls and the state, for the tests and the handlers
  Grille* grille() const { return g1_; }
  Grille* lsgrille() const { return ls_; }
  Grille* g2() const { return g2_; }
  QComboBox* cb() const { return cb_; }
  QAction* bar(int n) const { return bar_[size_t(n)]; }
  QFrame* panneau(int i) const { return cad_[size_t(i)]; }
  QLabel* boug(int i) const { return boug_[size_t(i)]; }
  BoutonImage* bt(int i) const { return bt_[size_t(i)]; }
  QListWidget* l() const { return l_; }
  QRadioButton* op(int i) const { return op_[size_t(i)]; }
  QRadioButton* opr(int i) const { return opr_[size_t(i)]; }
  QLineEdit* tx(int i) const { return tx_[size_t(i)]; }
  QFrame* Shape1() const { return Shape1_; }
  QLabel* leg() const { return leg_; }
  QTimer* minu() const { return minu_; }
  bool grillefiltree() const { return grillefiltree_; }
  QString fichiergrille() const { return fichiergrille_; }
  QString chemingrille() const { return chemin_; }

 protected:
  void activation() override;
  // The save question or the partial-view warning may keep the window open.
  bool fermetureacceptee() override;
  void fermeture() override;
  void keyPressEvent(QKeyEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  // bcontr.cpp
  void construire();
  void construirepanneaux();
  void construirerecherches();
  void charger();
  void imprimer();
  void configurer();
  void montrerpanneau(int i, bool visible);
  void clignoter(bool marche);
  void minu_Timer();
  // bcontr_grille.cpp
  void construiregrille();
  // The whole grid saved under the file of the team shown, its position inside it; false when refused or failed.
  bool enregistrer();
  // Writes the grid to the team's file; says why when it fails.
  bool ecrire();
  void afficherenregistre();
  void supprimer();
  void couper();
  void inserer();
  void filtre();
  // The save question before a partial view; false when the save asked for failed.
  bool avantvuepartielle();
  // Changes made in a partial view: the warning; false on Cancel.
  bool abandonnervue();
  void g1_Change(int col, int row);
  void g1_Advance();
  void composition();
  void modifier();
  // The team shown: its folder, name, number and file.
  void retenirequipe(const QString& nom, int16_t numero);
  // bcontr_stats.cpp
  void construiredetail();
  void statistiques();
  void graphique();
  void imprimerstats();
  void ouvrirdetail();
  void imprimerdetail();
  void lancer();

  Grille* g1_ = nullptr;
  QComboBox* cb_ = nullptr;
  QToolBar* barre_ = nullptr;
  std::array<QAction*, 25> bar_{};
  std::array<QFrame*, 3> cad_{};
  std::array<QLabel*, 3> boug_{};
  std::array<BoutonImage*, 3> bts_{};
  Grille* ls_ = nullptr;
  QLabel* nbut_ = nullptr;
  std::array<BoutonImage*, 6> bt_{};
  QListWidget* l_ = nullptr;
  Grille* g2_ = nullptr;
  QFrame* Picture1_ = nullptr;
  QFrame* Picture2_ = nullptr;
  std::array<QRadioButton*, 5> op_{};
  std::array<QRadioButton*, 2> opr_{};
  std::array<QLineEdit*, 2> tx_{};
  QFrame* Shape1_ = nullptr;
  std::array<BoutonImage*, 2> hlp_{};
  std::array<QLabel*, 2> im_{};
  QLabel* leg_ = nullptr;
  QTimer* minu_ = nullptr;

  // What the grid shows: where every save goes.
  QString fichiergrille_;
  QString dossier_;
  QString chemin_;
  modifieailleurs::Lu lu_;  // that file as it was read
  QString nomequipe_;
  int16_t numequipe_ = 0;
  bool grillefiltree_ = false;
  bool modifvue_ = false;  // rows changed while the view is partial
  bool clignote_ = false;
  bool affichage_ = false;  // the program fills the grid: no change mark
  bool suppression_ = false;  // toolbar 3 is closing the window
  int16_t exterieurinitial_ = 0;  // the side found at opening, given back on closing
};
