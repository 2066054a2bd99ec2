#pragma once
// "sysjeu": the preferred game system of every team of the open championship,
// typed in a grid (one row per team, sorted by name; hidden column 8 holds
// the record number in "FichDivers.BRL") and drawn on a small pitch. Every
// accepted change writes every row back at once, each to the record whose
// number it loaded; the row last shown is kept in the parameters.
#include "gridservices/fenetregrille.h"
#include <array>
#include <cstdint>

#include "squad/systemes.h"

class BoutonImage;
class Grille;
class QFrame;
class QLabel;

class sysjeu : public FenetreGrille<FenetreDialogue> {
  Q_OBJECT

 public:
  explicit sysjeu(QWidget* parent = nullptr);

  void affich(int ligne);
  void inscr();
  void inscrire();
  bool verif(int ligne);
  // The line check of a text entering cell (col, row): the total message, or empty.
  QString refusligne(int col, int row, const QString& texte) const;

  Grille* g1() const { return g1_; }
  QLabel* leno() const { return leno_; }
  QFrame* terr() const { return terr_; }
  QLabel* lbj(int i) const { return lbj_[size_t(i)]; }
  BoutonImage* ima(int i) const { return ima_[size_t(i)]; }
  BoutonImage* lb() const { return lb_; }
  // The figures and the pitch as last drawn, in twips (the screen rounds them to pixels).
  const systemes::Dessin& dessine() const { return dessin_; }

 protected:
  void activation() override;

 private:
  void g1_KeyPress(int& caractere);
  void g1_KeyDown(int& touche, int etat);
  void g1_Change(int col, int row);
  void g1_LeaveCell(int newrow);
  void bouton(int index);
  std::array<int, 6> lignes(int row) const;
  // Where the row last shown is kept: parameters record 3, slot 46.
  int lignememorisee();
  void memoriserligne(int row);

  Grille* g1_ = nullptr;
  QLabel* leno_ = nullptr;
  QFrame* terr_ = nullptr;
  QFrame* shape2_ = nullptr;
  std::array<QLabel*, 11> lbj_{};
  std::array<BoutonImage*, 2> ima_{};
  BoutonImage* lb_ = nullptr;
  systemes::Dessin dessin_;
  bool verifok_ = true;  // the last line check passed
};
