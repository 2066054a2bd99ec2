#pragma once
// "clbut": the scorers of the current team from the first match day to the
// current one, with their goals at home, away and in total. buteursequipe
// fills and shows it; the pop-up itself only answers its check box (own
// goals), the keyboard (closing) and the background gestures. It is not
// closed on hide: while it stays loaded, the check box keeps its state.
#include "core/buteurs.h"
#include "core/fenetrebase.h"

class Grille;
class QCheckBox;
class QLabel;

class clbut : public FenetreDialogue, public FenetreButeurs {
  Q_OBJECT

 public:
  clbut();

  bool avecbuteurscsc() const override;
  void remplirbuteurs(const TableauButeurs& t) override;
  void masquercsc() override;

  Grille* g1() const { return g1_; }
  QCheckBox* chk() const { return chk_; }
  QLabel* eti() const { return eti_; }

 protected:
  void activation() override;
  bool eventFilter(QObject* o, QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  Grille* g1_ = nullptr;
  QCheckBox* chk_ = nullptr;
  QLabel* eti_ = nullptr;
};
