#pragma once
// "vracs": one of 14 counters for every player of a team over a range of
// days (time on the pitch, starts, bench, entries, exits, cards, ratings,
// extreme minutes, injuries, captaincies), computed on "Appliquer" into g1,
// with its status line, the summary of the days played, the minutes sentence
// of the selected row and a two-slice chart. Modal.
//
// The team chosen in cbb is the active team (nomequipe, numequipe) until the
// window closes; the sheets and players are read privately. Closing gives
// back the team found at opening, with its players and match-sheet files on
// numbers 5 and 6. journee and number 3 are as before after each computation.
#include <QString>
#include <array>
#include <cstdint>

#include "gridservices/fenetregrille.h"
#include "teamstats/compteursjoueurs.h"

class BoutonImage;
class Grille;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QProgressBar;
class QTimer;
class QToolBar;

class vracs : public FenetreGrille<FenetreDialogue> {
  Q_OBJECT

 public:
  explicit vracs(QWidget* parent = nullptr);

  // The summary of the played and unplayed days into lbm.
  void sinonjoue();
  // Counter 0 into the grid.
  void tempst();
  // "Appliquer": the day range checked, then the counter selected in l.
  void appliquer();
  // A team chosen in cbb becomes the active team.
  void cbb_Click();
  // A day list changed.
  void cb_Click(int index);
  // A release on l, or a click on chknj.
  void l_MouseUp();
  // The two-slice chart of the active row.
  void imgraph_Click();
  // Toolbar button n.
  void commande(int n);

  int compteurchoisi() const { return compteurchoisi_; }
  int totalequipe() const { return totalequipe_; }
  Grille* g1() const { return g1_; }
  QComboBox* cbb() const { return cbb_; }
  QComboBox* cb(int i) const { return cb_[size_t(i)]; }
  QListWidget* l() const { return l_; }
  QCheckBox* chkcr() const { return chkcr_; }
  QCheckBox* chknj() const { return chknj_; }
  BoutonImage* cmd() const { return cmd_; }
  BoutonImage* imgraph() const { return imgraph_; }
  BoutonImage* lbm() const { return lbm_; }
  QLabel* nbj() const { return nbj_; }
  QLabel* lb() const { return lb_; }
  QTimer* minu() const { return minu_; }
  QFrame* cach() const { return cach_; }
  QAction* bouton(int n) const { return bar_[size_t(n)]; }

 protected:
  void activation() override;
  void fermeture() override;
  void resizeEvent(QResizeEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void construire();
  void construiregrille();
  void charger();
  // Counters 1 to 13 into the grid.
  void calculcompteurs();
  // The sheets of the days taken into account, in order, and the players' keys;
  // false when the team keeps no sheet file.
  bool lirejours(QVector<compteursjoueurs::Feuille>& jours, QStringList& joueurs);
  void remplir(const compteursjoueurs::Resultat& r);
  void phrase(int row);
  void placergrille(int hauteursegales);
  void clignoter(bool marche);
  void imprimer();
  QString titre(const QString& equipe) const;

  Grille* g1_ = nullptr;
  QComboBox* cbb_ = nullptr;
  std::array<QLabel*, 2> Label1_{};
  std::array<QComboBox*, 2> cb_{};
  QLabel* Label2_ = nullptr;
  QFrame* cach_ = nullptr;
  QListWidget* l_ = nullptr;
  QCheckBox* chkcr_ = nullptr;
  QCheckBox* chknj_ = nullptr;
  BoutonImage* cmd_ = nullptr;
  QLabel* imcmd_ = nullptr;
  QTimer* minu_ = nullptr;
  QLabel* nbj_ = nullptr;
  BoutonImage* lbm_ = nullptr;
  QLabel* lb_ = nullptr;
  BoutonImage* imgraph_ = nullptr;
  QProgressBar* pgbar_ = nullptr;
  QToolBar* barre_ = nullptr;
  std::array<QAction*, 9> bar_{};

  int16_t compteurchoisi_ = 0;
  int totalequipe_ = 0;
  int16_t numequipedepart_ = 0;
  QString nomequipedepart_;
};
