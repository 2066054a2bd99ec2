#pragma once
// The about window: the program's name, version and revision, a description
// whose colour cycles, the ball, the author and thanks pages from the
// application folder's rich texts, and the links to help and the home page.
#include <array>

#include "core/fenetrebase.h"

class QLabel;
class QTextEdit;
class QTimer;
class QMovie;

class Apropos : public FenetreDialogue {
 public:
  Apropos();

  // One step of the description's colour cycle (the timer's, every 100 ms).
  void tic();
  // Page i: 0 the author, 1 the thanks, 2 the conditions (help), 3 back home.
  void page(int i);

  QLabel* lbb = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* lbv = nullptr;
  QLabel* lbl = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* AniGIF1 = nullptr;
  std::array<QLabel*, 4> lbo{};
  std::array<QLabel*, 3> ime{};
  std::array<QLabel*, 2> lb{};
  QTextEdit* auteur = nullptr;
  QTextEdit* thank = nullptr;
  QLabel* ima = nullptr;
  QLabel* nouv = nullptr;
  QLabel* Label3 = nullptr;
  QWidget* mh3 = nullptr;
  QTimer* Timer1 = nullptr;

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void couleurliens(int survole);
  int rouge_ = 0;
  int vert_ = 0;
  QMovie* balle_ = nullptr;
};
