#pragma once
// "Calendrier": the fixtures and results of a range of match days, two days
// side by side (odd positions of the range on the left, even ones on the
// right), a title row per day and a row per match. A reason typed over a
// match without score goes into its record's statut, found by both team
// names; a match number goes into both teams' match sheets when they keep
// one. Everything is read and written by path (fichiersjour): this window
// stays open beside the championship window and the match sheet, and leaves
// their context, file numbers and buffers as they are.
#include <array>
#include <cstdint>

#include "gridservices/fenetregrille.h"

class Grille;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QProgressBar;
class QToolBar;

class cal : public FenetreGrille<FenetreWidget> {
  Q_OBJECT
 public:
  explicit cal(QWidget* parent = nullptr);

  // Fills the list from the selections.
  void classto();
  void commande(int bouton);

  Grille* g1() const { return g1_; }
  QComboBox* cb(int i) const { return cb_[size_t(i)]; }
  QComboBox* cbc() const { return cbc_; }
  QCheckBox* chk() const { return chk_; }
  QProgressBar* pgbar() const { return pgbar_; }

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void construire();
  // t: the cell's text as compared (trimmed, upper-cased).
  void marquer(int col, int row, int jour, const QString& suivie, const QString& t);
  void g1_Change(int col, int row);
  void g1_KeyPress(int& caractere);
  void motif(int col, int row);
  void numeromatch(int col, int row);
  void selection();
  bool estscore(const QString& texte) const;

  std::array<QLabel*, 2> label1_{};
  std::array<QComboBox*, 2> cb_{};
  QComboBox* cbc_ = nullptr;
  QCheckBox* chk_ = nullptr;
  Grille* g1_ = nullptr;
  QWidget* haut_ = nullptr;
  QToolBar* barre_ = nullptr;
  std::array<QAction*, 6> bar_{};
  QFrame* cad_ = nullptr;
  QProgressBar* pgbar_ = nullptr;

  QString equipechoisie_;
  int lignecourante_ = 0;
  bool remplissage_ = false;
};
