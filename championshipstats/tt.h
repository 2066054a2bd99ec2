#pragma once
// "Classements": how the teams' positions moved over a range of played days,
// read from the standings history (filled by the caller), in three views:
// "Par équipes" (best, worst and gap of every team over the whole season, and
// the picked team's rank and points day by day over the range), "Par
// journées" (who held a position after each day) and "Par listes" (the whole
// ranking after each day, four days to a band). Modal. It reads the day
// files privately, so journee and number 3 stay; nomequipe, which the curve
// button changes, is put back when it closes. It writes nothing.
#include <array>

#include "gridservices/fenetregrille.h"

class Grille;
class QAction;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTimer;
class QToolBar;

class tt : public FenetreGrille<FenetreDialogue> {
  Q_OBJECT

 public:
  tt();

  // "Par listes" for the current range.
  void classto();
  // "Par équipes": the detail of the team picked in g3.
  void tabl();
  // Shows (true) or hides the elements of "Par équipes".
  void voir(bool montre);
  // The view switch (0, 1, 2).
  void op_MouseUp(int index);
  // "Par journées" for the position of item i of l (0 the first).
  void l_ItemClick(int i);
  // The toolbar buttons, 1 to 9.
  void commande(int bouton);

  int vue() const;
  int premier() const;
  int dernier() const;

  Grille* g1() const { return g1_; }
  // The lists grid; nullptr until "Par listes" is first shown.
  Grille* g2() const { return g2_; }
  Grille* g3() const { return g3_; }
  QRadioButton* op(int i) const { return op_[size_t(i)]; }
  QComboBox* cbb(int i) const { return cbb_[size_t(i)]; }
  QListWidget* l() const { return l_; }
  QLabel* lb() const { return lb_; }
  QLabel* lab() const { return lab_; }
  QLabel* lbb() const { return lbb_; }
  QPushButton* bt() const { return bt_; }
  QTimer* minu() const { return minu_; }
  QAction* bouton(int i) const { return bar_[size_t(i)]; }

 protected:
  void fermeture() override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void construire();
  Grille* nouvellegrille(const char* nom, int colonnes, const QStringList& entetes, const QVector<int>& largeurs);
  Grille* listes();
  void charger();
  void cbb_Click();
  void equipechoisie(int row);
  void colorernom(Grille* g, int col, int row, bool suivie);
  void placer();
  void imprimer();

  Grille* g1_ = nullptr;
  Grille* g2_ = nullptr;
  Grille* g3_ = nullptr;
  std::array<QRadioButton*, 3> op_{};
  std::array<QComboBox*, 2> cbb_{};
  QLabel* label1_ = nullptr;
  QListWidget* l_ = nullptr;
  QLabel* lb_ = nullptr;
  QLabel* lab_ = nullptr;
  QLabel* lbb_ = nullptr;
  QPushButton* bt_ = nullptr;
  QTimer* minu_ = nullptr;
  QToolBar* barre_ = nullptr;
  std::array<QAction*, 10> bar_{};

  int grilleutilisee_ = 0;  // 0 g1, 1 g3: 1 once the team list was used
  bool chargement_ = false;
  QString suivie_;  // the followed team, upper-cased
};
