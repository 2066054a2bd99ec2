#pragma once
// "Statistiques par Points": every team's points and rank after each played
// day, read from the standings history, in one grid (two header rows, the day
// spanning "Pts" and "Clas"), and the curves of the ticked teams in points or
// in ranks. Without blocking from the championship window, modal from the
// standings history. It only reads: the day files of the hover texts are read
// privately, and the day that rebuilding the history moved is given back, so
// journee, the day file and the rest of the context stay as they were.
#include <array>

#include "gridservices/fenetregrille.h"

class Graphique;
class Grille;
class QAction;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolBar;

class points : public FenetreGrille<FenetreDialogue> {
  Q_OBJECT

 public:
  points();

  // Loads the curve of row r as series nbcourbes (premiere 3: points, 4: ranks).
  void courbe(int r, int premiere);
  // Builds the table.
  void configr();
  // The toolbar buttons, 1 to 10.
  void commande(int bouton);
  // The chart of the ticked teams, for the selected option.
  void graphique();
  // "Retour au tableau".
  void retourtableau();
  // The hover text of cell (col, row), as shown over the grid.
  QString textesurvol(int col, int row) const;

  Grille* g1() const { return g1_; }
  Graphique* graph1() const { return graph1_; }
  QRadioButton* op(int i) const { return op_[size_t(i)]; }
  QCheckBox* basc() const { return basc_; }
  QPushButton* bt() const { return bt_; }
  QLabel* leg() const { return leg_; }
  QAction* bouton(int i) const { return bar_[size_t(i)]; }
  bool graphiqueaffiche() const;
  int valeurmaxi() const { return valeurmaxi_; }

 protected:
  bool fermetureacceptee() override;
  void resizeEvent(QResizeEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  void construire();
  void placer();
  void chargercourbes();
  void survol(double x, double y);
  void cliccourbe(int ensemble);
  void imprimer();

  Grille* g1_ = nullptr;
  Graphique* graph1_ = nullptr;
  std::array<QRadioButton*, 2> op_{};
  QCheckBox* basc_ = nullptr;
  QPushButton* bt_ = nullptr;
  QLabel* leg_ = nullptr;
  QToolBar* barre_ = nullptr;
  std::array<QAction*, 11> bar_{};

  int nbcourbes_ = 0;
  int valeurmaxi_ = 0;
};
