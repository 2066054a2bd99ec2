#pragma once
// "abst": the punctual absences of the current team, counted from its
// absences file (the one open on number 19 when the window loads) over days 1
// to derjournee: one row per player with his absences by reason and his
// total, a totals row, the days and reasons of the selected player in g2, and
// the shares of the selected count in the panel cache. It only reads, through
// a reader of its own: the counts are those of the last build.
#include <QString>
#include <array>
#include <cstdint>

#include "gridservices/fenetregrille.h"

class BoutonImage;
class Grille;
class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QToolBar;

class abst : public FenetreGrille<FenetreDialogue> {
  Q_OBJECT
 public:
  abst();

  // Builds g1 from the absences file.
  void ecrire2();
  // Fills g2 with the days and reasons of the player of row `ligne` of g1.
  void absjo(int ligne);
  // Empties the zero counts of the player rows.
  void couleur();
  // The toolbar buttons, 1 to 10.
  void commande(int bouton);
  // What selecting cell (col, row) of g1 shows.
  void selection(int col, int row);

  Grille* g1() const { return g1_; }
  Grille* g2() const { return g2_; }
  QCheckBox* chkpc() const { return chkpc_; }
  QFrame* cache() const { return cache_; }
  QLabel* pct(int i) const { return pct_[size_t(i)]; }
  QLabel* leg() const { return leg_; }
  QAction* bouton(int i) const { return bar_[size_t(i)]; }
  int grillechoisie() const { return grillechoisie_; }

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void construire();
  void construiregrilles();
  void construirepanneau();
  void charger();
  void fermerpanneau();
  Grille* grilleduchoix() const;
  int hauteurinterieure() const;

  QToolBar* barre_ = nullptr;
  std::array<QAction*, 11> bar_{};
  Grille* g1_ = nullptr;
  Grille* g2_ = nullptr;
  QCheckBox* chkpc_ = nullptr;
  QFrame* cache_ = nullptr;
  std::array<QLabel*, 4> pct_{};
  BoutonImage* bt_ = nullptr;
  QLabel* leg_ = nullptr;

  QString fichierabsences_;  // the absences file read at every build
  int grillechoisie_ = 0;
  bool charge_ = false;
};
