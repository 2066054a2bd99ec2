#pragma once
// "Totalité du championnat": every fixture of every match day in one grid,
// narrowed to a team and to a kind of result (or freed of it), the rows of
// the chosen or followed team highlighted, with the filter and hide tools.
// Without blocking. It reads the day files privately, so journee and number
// 3 never move; it writes only its layout file "Chtotal.V07", on the user's
// save (no question on closing).
#include <array>

#include "gridservices/fenetregrille.h"

class Grille;
class QAction;
class QCheckBox;
class QComboBox;
class QToolBar;

class chapmtotal : public FenetreGrille<FenetreWidget> {
  Q_OBJECT

 public:
  chapmtotal();

  // Fills the grid with the current choices of cbe, cbc and chk.
  void inscr();
  // The toolbar buttons, 1 to 17.
  void commande(int bouton);

  Grille* g1() const { return g1_; }
  QComboBox* cbe() const { return cbe_; }
  QComboBox* cbc() const { return cbc_; }
  QCheckBox* chk() const { return chk_; }
  QAction* bouton(int i) const { return bar_[size_t(i)]; }

 protected:
  void activation() override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void construire();
  void construiregrille();
  void charger();
  void filtrer();
  void masquerlignesvides();
  void placer();

  Grille* g1_ = nullptr;
  QComboBox* cbe_ = nullptr;
  QComboBox* cbc_ = nullptr;
  QCheckBox* chk_ = nullptr;
  QToolBar* barre_ = nullptr;
  std::array<QAction*, 18> bar_{};
  bool charge_ = false;
};
