#pragma once
// "Classement Général": the league table of the open championship for a
// range of match days, in rank order, with its toolbar and views, the
// statistics panel (supplementary statistics, or a team's percentages with
// their chart) and the promotion and relegation lines. It reads the teams
// file through the standings engine; the context it moves (journee,
// nomequipe) is put back when it closes, and every computation gives the
// championship window back its match day at once.
#include <array>
#include <cstdint>
#include <optional>

#include "core/globales.h"
#include "gridservices/fenetregrille.h"
#include "platform/grille/stockcellules.h"

class BoutonImage;
class Grille;
class Graphique;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QPainter;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QToolBar;

class FCLASS : public FenetreGrille<FenetreDialogue> {
  Q_OBJECT

 public:
  FCLASS();
  ~FCLASS() override;

  // The rules window on its page 0; this window refreshes when it comes back.
  void affichtri();
  // The normal or the extended view, as button 28 says.
  void ajuster();
  // 0 data, borders and name colours cleared; 1 data and colours; 2 borders and colours; 3 colours.
  void blanchir(int mode);
  // The explanation of a column under the mouse (x in pixels across the grid).
  void bouger(int32_t colonne, double x);
  // All matches again, recomputed and refilled.
  void actu();
  // Lays out and shows the statistics panel.
  void conf(const QString& titre);
  // The chart of a column for the team of the percentages panel.
  void grap(int colonne);
  // The separation lines are not defined: the message and the offer of the rules window.
  void messac();
  // The percentages panel of a cell.
  void pourcent(int row, int col);
  // Draws (or with style 0 removes) the separation lines.
  void trait();
  // Shows the separation-line settings while the lines are on.
  void voir();
  // 0 recompute only when stale, 1 always, 3 never and name colours reset first.
  void remplirclassement(int mode);

  // Controls, for the tests and the window's own handlers.
  Grille* g1() const { return g1_; }
  QComboBox* cb(int i) const { return cb_[size_t(i)]; }
  QRadioButton* opc(int i) const { return opc_[size_t(i)]; }
  QCheckBox* chkp() const { return chkp_; }
  // Toolbar button 1 to 30 (separators included).
  QAction* bouton(int i) const { return bar_[size_t(i)]; }
  QFrame* mh() const { return mh_; }
  QLabel* resul() const { return resul_; }
  QLabel* lb2() const { return lb2_; }
  QLabel* lb3() const { return lb3_; }
  QLabel* lbsta() const { return lbsta_; }
  QLabel* leg() const { return leg_; }
  Graphique* graph1() const { return graph1_; }
  BoutonImage* btis() const { return btis_; }
  QPushButton* cmd() const { return cmd_; }
  BoutonImage* actual() const { return actual_; }
  QFrame* cadt() const { return cadt_; }
  QCheckBox* chktr() const { return chktr_; }
  QLabel* lbt(int i) const { return lbt_[size_t(i)]; }
  QLabel* coult() const { return coult_; }
  BoutonImage* styt(int i) const { return styt_[size_t(i)]; }
  QProgressBar* pgbar() const { return pgbar_; }
  int modestats() const { return modestats_; }
  int typegraphe() const { return typegraphe_; }

  // What the toolbar buttons, the scale buttons and the line settings do.
  void commande(int bouton);
  void choisirbareme(int i);
  void basculertraits();
  void choisircouleurtraits();
  void choisirstyletraits(int i);
  // Entering a cell (percentages, column total) and typing in one (penalties).
  void entreecellule(int col, int row);
  void cellulemodifiee(int col, int row);
  // The chart clicked: pie and bars in turn.
  void basculergraphe();
  // The statistics panel's printed page on a printable area of `page` (device
  // pixels at `resolution`), in either orientation: every item inside it, the
  // subtitle in its bottom band, the chart reduced to the room left above it.
  void pagepanneau(QPainter& p, const QSizeF& page, int resolution);

 protected:
  void activation() override;
  void fermeture() override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void construire();
  void construirebarre();
  void construirepanneau();
  void construirepanneautraits();
  void charger();
  int premier() const;
  int dernier() const;
  // The computation of the chosen range, the championship window's day kept.
  void calculer();
  void choixjournee();
  void journeechoisie();
  void domext(int bouton);
  void mitemps();
  void colonnepenalites();
  void statistiquessupplementaires();
  void imprimer();
  void imprimerpanneau();
  void centrer();
  void ajusterlignesfenetre();
  void clicdroit(int col, int row);
  void survolgrille(double x, double y);
  void styleduchart(int colonne);
  QString chemin(const QString& nom) const;

  Grille* g1_ = nullptr;
  QFrame* cad_ = nullptr;
  QToolBar* barre_ = nullptr;
  std::array<QAction*, 31> bar_{};
  std::array<QComboBox*, 2> cb_{};
  std::array<QRadioButton*, 2> opc_{};
  QCheckBox* chkp_ = nullptr;
  BoutonImage* actual_ = nullptr;
  QProgressBar* pgbar_ = nullptr;
  QLabel* lbsta_ = nullptr;
  QLabel* leg_ = nullptr;
  QFrame* mh_ = nullptr;
  QLabel* lb2_ = nullptr;
  QLabel* lb3_ = nullptr;
  QLabel* resul_ = nullptr;
  Graphique* graph1_ = nullptr;
  BoutonImage* btis_ = nullptr;
  QPushButton* cmd_ = nullptr;
  QFrame* cadt_ = nullptr;
  QLabel* boug_ = nullptr;
  QPushButton* qt_ = nullptr;
  QCheckBox* chktr_ = nullptr;
  std::array<QLabel*, 3> lbt_{};
  QLabel* coult_ = nullptr;
  std::array<BoutonImage*, 2> styt_{};

  // The normal view's grid while the extended view is shown, to come back to.
  std::optional<StockCellules> vuenormale_;
  int typegraphe_ = 2;
  int modestats_ = 0;
  int colonnegraphe_ = 0;  // the column of the last chart
  bool charge_ = false;    // the load has run: the list choices fill the table
};
