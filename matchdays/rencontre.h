#pragma once
// "Recherche de matchs ou de joueurs": on which day a home team meets an away
// team, and the players and officials whose surname begins with a text, in
// the open championship or in every championship of the current folder. It
// changes no data; the found day can be shown in the championship window.
#include <QDialog>
#include <array>
#include <cstdint>

class BoutonImage;
class Grille;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;

class rencontre : public QDialog {
  Q_OBJECT
 public:
  explicit rencontre(QWidget* parent = nullptr);

  void agenc();
  void rech();
  // The tab shown: 0 the player search, 1 the match search.
  void onglet(int index);
  void cmd_Click(int index);
  void bt_Click(int index);

  QFrame* cadt = nullptr;
  std::array<BoutonImage*, 2> lbop{};
  QLabel* im = nullptr;
  std::array<QListWidget*, 2> l{};
  QLabel* lb = nullptr;
  std::array<BoutonImage*, 4> cmd{};
  QFrame* cad = nullptr;
  QLineEdit* tx = nullptr;
  QLabel* lbl = nullptr;
  std::array<QCheckBox*, 3> chk{};
  std::array<BoutonImage*, 3> chlk{};
  QFrame* cach = nullptr;
  Grille* g1 = nullptr;
  QLabel* lbt = nullptr;
  std::array<BoutonImage*, 3> bt{};

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  void construire();
  void chercherjoueurs();
  void montrerjournee();

  QString equipegardee_;
  int16_t journeegardee_ = 0;
  int journeetrouvee_ = 0;
};
