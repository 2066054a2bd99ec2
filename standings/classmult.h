#pragma once
// "Classements simultanés": the standings of one range of match days over all
// matches, home matches only and away matches only, side by side in three
// cascading grids. The range comes from the general standings window; the
// three tables are computed once at loading, with the home/away option and
// the championship window's match day given back afterwards.
#include <array>
#include <cstdint>

#include "core/fenetrebase.h"

class Grille;
class QAction;
class QCheckBox;
class QToolBar;

class classmult : public FenetreDialogue {
  Q_OBJECT

 public:
  classmult();

  // The chart of the selected team's results at home and away.
  void grapht();
  // The three tables on one page of the default printer.
  void imprimer();
  // The three grids back in their cascade.
  void recentr();

  Grille* g1(int i) const { return g1_[size_t(i)]; }
  QAction* bouton(int i) const { return bar_[size_t(i)]; }
  QCheckBox* chkp() const { return chkp_; }
  int grilleactive() const { return active_; }
  // The team whose name cells are highlighted.
  QString selection() const { return selection_; }
  void commande(int i);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void charger();
  void remplirtableau(int j);
  void activer(int k);
  void surligner(int k, const QString& nom);
  void trieeparutilisateur(int k, int col);
  void penalites();
  void largeur();
  void taille(Grille* gr);

  std::array<Grille*, 3> g1_{};
  QToolBar* barre_ = nullptr;
  std::array<QAction*, 13> bar_{};
  QCheckBox* chkp_ = nullptr;
  std::array<uint32_t, 3> fonds_{};
  std::array<double, 3> gauches_{};
  int premier_ = 1, dernier_ = 1;
  QString selection_;
  int active_ = 2;
};
