#pragma once
// "Graphiques divers": the generic chart window. A statistics window fills the
// hand-over tables (remisegraphique.h), reaches graphi2::fenetre() — the first
// reach creates the window and draws the tables — may set more on graph1(),
// then shows it. One instance; closing destroys it and empties the tables.
#include <array>

#include "gridservices/fenetregraphique.h"

class Graphique;
class QCheckBox;
class QFrame;
class QLabel;
class BoutonImage;

class graphi2 : public FenetreGraphique {
  Q_OBJECT

 public:
  // The window, created at the first reach.
  static graphi2* fenetre();
  // The window when it exists, without creating it.
  static graphi2* existante();

  int typecourant() const { return typecourant_; }

  // Controls, for the tests and the window's own handlers.
  BoutonImage* bt(int i) const { return bt_[size_t(i)]; }
  QCheckBox* chklg() const { return chklg_; }
  QLabel* lb(int i) const { return lb_[size_t(i)]; }
  QFrame* cad() const { return cad_; }


 protected:
  // graphactif is cleared; the tables are emptied, codeactivation := 0.
  void fermeture() override;

 private:
  graphi2();
  void commande(int i);
  void enregistrer();
  void ouvrir();
  void changertype(int pas);
  void changerstyle();
  void lignesstats(int pas);
  void legendes();
  void elementclique(int ensemble, int point);
  void sourisgraphique(Qt::MouseButton bouton, Qt::KeyboardModifiers mods);
  void montrerlignesstats();

  std::array<BoutonImage*, 10> bt_{};
  std::array<QLabel*, 2> lb_{};
  QCheckBox* chklg_;
  int typecourant_ = 2;
};
