#pragma once
// "Options des listes déroulantes": the editor of the eight predefined lists
// of "Optlist.BRL" (number 20, buffer G().enroptlist). Every change is written
// at once, closing writes the current list once more; a list nobody changed
// stays as it was read, byte for byte (its amounts as stored, even those it
// shows as none, its items unpadded). For the categories list
// it shows the licence amounts and the birth-date limits of the active row
// (records 10 and 11, tied to the categories by row number: that list is not
// offered for sorting by a header click, so that the limits stay with their
// categories).
#include <array>
#include <cstdint>

#include "core/fenetrebase.h"

class BoutonImage;
class Grille;
class QFrame;
class QLabel;
class QListWidget;
class QListWidgetItem;

class optld : public FenetreDialogue {
  Q_OBJECT

 public:
  explicit optld(QWidget* parent = nullptr);
  ~optld() override;

  // Shows the current list in g1.
  void inscr();
  // Shows the category and the two limits of g1's active row.
  void inscrd();
  // Writes g1 back into the current list's record.
  void puter();
  // Makes the list view's selected item the current list and shows it.
  void l_ItemClick(QListWidgetItem* item);

  int16_t listecourante() const { return listecourante_; }
  QListWidget* l() const { return l_; }
  Grille* g1() const { return g1_; }
  Grille* g2() const { return g2_; }
  QFrame* cad() const { return cad_; }
  QLabel* lb(int i) const { return lb_[size_t(i)]; }
  BoutonImage* bt() const { return bt_; }

 protected:
  // A text refused in a cell's editor keeps the window open with it.
  void fermeture() override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void g1_Change(int col, int row);
  void g1_KeyDown(int& touche);
  void g2_ranger();
  // A category amount taken: shown as it is stored.
  void montant(int row);

  QListWidget* l_ = nullptr;
  Grille* g1_ = nullptr;
  Grille* g2_ = nullptr;
  QFrame* cad_ = nullptr;
  std::array<QLabel*, 3> lb_{};
  BoutonImage* bt_ = nullptr;
  int16_t listecourante_ = 1;
  bool modifiee_ = false;  // the current list was changed since it was shown
};

// Loads the editor, opens it on list n (1 to 8) and shows it modally, as the
// match sheet does for the referees; the caller then rebuilds its drop-downs.
int afficheroptld(int liste);
