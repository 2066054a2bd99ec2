#pragma once
// "cjaune": one kind of event (cards, exits, entries, starts, bench,
// absences: 12 kinds) per player and match day of the active team, an "X" a
// day, with the totals of each row and column and the grand total; series
// of marks coloured, empty rows and columns hidden, a red line before the
// last days. Its options live in parameters record 2 (elements 42 to 46 and
// 49), each stored the moment it changes. Not modal.
//
// Players, sheets and the days named by the hover caption are read
// privately: journee, the fixed numbers and their buffers, nomequipe and
// numequipe never move, so there is nothing to put back on closing.
#include <QString>
#include <array>
#include <cstdint>

#include "gridservices/fenetregrille.h"

class BoutonImage;
class Grille;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QToolButton;
class Valeur;

class cjaune : public FenetreGrille<FenetreDialogue> {
  Q_OBJECT

 public:
  explicit cjaune(QWidget* parent = nullptr);

  // cjaune_options.cpp
  // 0 every player row shown again, 1 every day column.
  void affich(int quoi);
  // White background for the day block.
  void blanc();
  // The series of marks coloured; sens 0 first to last day, 1 last to first.
  void couleur(int sens);
  void effacol(int drapeau);
  void effaligne(int drapeau);
  // 1 draws the red left edge of the column of day derjournee - txl, 0 erases it.
  void ligne(int drapeau);

  // cjaune.cpp
  // Every cell emptied, formats kept, the heads "Joueurs" and "Tot." written.
  void effac();
  // The grid filled for event kind 0 to 11.
  void presence(int genre);
  // A kind chosen in cb (also at load and on Escape).
  void cb_Click();
  // Tool bar button i released (0 print, 1 row sort, 2 column sort, 3 help, 4 options panel).
  void bt_Click(int i);
  // The hover caption for a point of the grid, in twips.
  void survol(double x, double y);

  // cjaune_options.cpp: the option controls.
  void chk_Click();
  void chksens_Click();
  void chkl_Click();
  void tx_Valider();
  void txl_Valider();
  void img_Click(int i);

  Grille* g1() const { return g1_; }
  QComboBox* cb() const { return cb_; }
  BoutonImage* bt(int i) const { return bt_[size_t(i)]; }
  QFrame* cad() const { return cad_; }
  QCheckBox* chk() const { return chk_; }
  QCheckBox* chksens() const { return chksens_; }
  QCheckBox* chkcol() const { return chkcol_; }
  QCheckBox* chknj() const { return chknj_; }
  QCheckBox* chkl() const { return chkl_; }
  QLineEdit* tx() const { return tx_; }
  QLineEdit* txl() const { return txl_; }
  QLabel* Label1(int i) const { return Label1_[size_t(i)]; }
  BoutonImage* img(int i) const { return img_[size_t(i)]; }
  QLabel* stb(int i) const { return stb_[size_t(i)]; }
  QLabel* leg() const { return leg_; }

 protected:
  void activation() override;
  void keyPressEvent(QKeyEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  // cjaune.cpp
  void construire();
  void charger();
  void defilement(int masquees = 0);
  void imprimer();
  void trierjours();
  void echap();
  // cjaune_options.cpp
  void construireoptions();
  // Element n of parameters record 2 replaced, record 1 read again.
  bool stocker(int element, const Valeur& v);  // false: not saved, the user told
  void visibilites();
  void textesens();

  Grille* g1_ = nullptr;
  QComboBox* cb_ = nullptr;
  std::array<BoutonImage*, 5> bt_{};
  QFrame* cad_ = nullptr;
  QLabel* boug_ = nullptr;
  QToolButton* bti_ = nullptr;
  QCheckBox* chk_ = nullptr;
  QCheckBox* chksens_ = nullptr;
  QCheckBox* chkcol_ = nullptr;
  QCheckBox* chknj_ = nullptr;
  QCheckBox* chkl_ = nullptr;
  QLineEdit* tx_ = nullptr;
  QLineEdit* txl_ = nullptr;
  std::array<QLabel*, 3> Label1_{};
  std::array<BoutonImage*, 4> img_{};
  std::array<QLabel*, 2> stb_{};
  QLabel* leg_ = nullptr;

  int16_t journeedepart_ = 0;
  int jours_ = 0;  // day columns, fixed at load
};
