#pragma once
// "absent": the long absences of the current team, one row per absence, kept
// whole (data and layout) in the grid file "Abs" + team + ".EBR" of the
// championship folder. The dates of the days typed are read from the day
// files without moving journee or number 3. A save writes exactly the grid
// shown, through a temporary file, and says when it failed; the grid-changed
// flag is the mark of its screen.
#include <QString>
#include <array>
#include <cstdint>

#include "core/modifieailleurs.h"
#include "gridservices/fenetregrille.h"

class BoutonImage;
class Grille;
class QAction;
class QFrame;
class QLabel;
class QToolBar;

class absent : public FenetreGrille<FenetreDialogue> {
  Q_OBJECT
 public:
  absent();

  // Column 10 of the rows shown and the total line.
  void total();
  // The toolbar buttons, 1 to 17.
  void commande(int bouton);
  // The searches of the panel imr: 0 " Date de Fin", 1 " Journée de reprise  (JR)".
  void rechercher(int index);
  // Toolbar button 1; false when nothing was written (declined or failed).
  bool enregistrer();

  Grille* g1() const { return g1_; }
  QLabel* t1() const { return t1_; }
  QLabel* leg() const { return leg_; }
  QFrame* imr() const { return imr_; }
  BoutonImage* lbo(int i) const { return lbo_[size_t(i)]; }
  BoutonImage* cmd() const { return cmd_; }
  QAction* bouton(int i) const { return bar_[size_t(i)]; }
  int16_t grilletriee() const { return grilletriee_; }
  const QString& fichierabs() const { return fichierabs_; }

 protected:
  bool fermetureacceptee() override;
  void fermeture() override;
  void keyPressEvent(QKeyEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void construire();
  void construiregrille();
  void construirepanneau();
  void grilleinitiale();
  void charger();
  void cellulemodifiee(int c, int r);
  // Past the last cell: a row more when the last row holds something (true then).
  bool apresdernierecellule();
  void deposer(const QString& nom);
  void echap();
  void survollbo(int index);

  QToolBar* barre_ = nullptr;
  std::array<QAction*, 18> bar_{};
  Grille* g1_ = nullptr;
  QLabel* t1_ = nullptr;
  QLabel* leg_ = nullptr;
  BoutonImage* cmd_ = nullptr;
  QFrame* imr_ = nullptr;
  QLabel* label1_ = nullptr;
  QLabel* lbr_ = nullptr;
  std::array<BoutonImage*, 2> lbo_{};
  BoutonImage* bt_ = nullptr;

  QString fichierabs_;
  modifieailleurs::Lu abslu_;  // that file as it was read
  int16_t grilletriee_ = 0;  // -1 once the rows shown differ from the file
  bool echec_ = false;       // the last save failed to write
};
