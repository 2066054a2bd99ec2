#pragma once
// "Comparaison de 2 équipes": the current team against another over a range
// of days, line by line (victories, goals, cards ...) with the advantage of
// each line and two proportional bars, their rank or points curves, and the
// panel of their paths day by day with the won, drawn and lost results
// coloured. Modal. It reads the days and match sheets privately; a change of
// the day range recomputes the teams' counters over that range through the
// standings engine (home and away, full time, the options put back after).
// Its options live in parameters record 3, slots 50 to 57. Closing puts back
// nomequipe, numequipe, journee and the day file; the first close while the
// panel shows only hides the panel.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "championshipstats/comparaison.h"
#include "core/valeurtypee.h"
#include "gridservices/fenetregrille.h"
#include "platform/ui/barrenavigation.h"

class BoutonImage;
class Graphique;
class Grille;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QProgressBar;
class QRadioButton;

class compar : public FenetreGrille<FenetreDialogue> {
  Q_OBJECT

 public:
  compar();

  // verif's verdict, its message in gaff, the view following it.
  bool verif();
  void lancer();
  void rech3();
  void couleur();
  void config();
  void courbe(const QString& equipe, int serie);
  void courbe2(const QString& equipe, int serie);
  void centra();

  // The user's actions, as the handlers call them.
  void equipechoisie(int i);
  void journeechangee(int i);
  void barres();
  void boutonrelache(int i);  // bt(0..10)
  void panneau(bool montrer);  // btz(0) / btz(1)
  void option(int i);          // chk(i) clicked
  void choisircouleur(int i);  // cl(i) released
  void portee(int item);       // ll, item from 1
  void typecourbes(int i);     // op(i)
  void relief();               // btl

  QComboBox* cb(int i) const { return cb_[size_t(i)]; }
  Grille* g1() const { return g1_; }
  Grille* g2() const { return g2_; }
  QLabel* gaff() const { return gaff_; }
  QLabel* nb(int i) const { return nb_[size_t(i)]; }
  QLabel* lbeq(int i) const { return lbeq_[size_t(i)]; }
  QLabel* eti(int i) const { return eti_[size_t(i)]; }
  QFrame* pc(int i) const { return pc_[size_t(i)]; }
  QLabel* im() const { return im_; }
  BarreNavigation* lcb(int i) const { return lcb_[size_t(i)]; }
  QListWidget* l() const { return l_; }
  QListWidget* ll() const { return ll_; }
  QCheckBox* chk(int i) const { return chk_[size_t(i)]; }
  BoutonImage* cl(int i) const { return cl_[size_t(i)]; }
  QFrame* vresu() const { return vresu_; }
  QFrame* cadbt() const { return cadbt_; }
  Graphique* graph1() const { return graph1_; }
  QRadioButton* op(int i) const { return op_[size_t(i)]; }
  double largeurbarre() const { return largeurbarre_; }
  const std::array<QString, 2>& equipescomparees() const { return equipescomparees_; }

 protected:
  void activation() override;
  bool fermetureacceptee() override;
  void fermeture() override;
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void construire();
  void construirepanneau();
  void construiregraphique();
  void charger();
  void disposer();
  int theme() const;
  bool ecrireoption(int slot, const Valeur& v);  // false: not saved, the user told
  void montrerportee(int ligne);                 // ll's row and its bold item
  void remplirg1(const comparaison::Resultat& r);
  void presserensemble(BoutonImage* bouton, QWidget* autre);

  std::array<QComboBox*, 2> cb_{};
  std::array<QLabel*, 2> lbeq_{};
  Grille* g1_ = nullptr;
  std::array<QLabel*, 3> nb_{};
  QLabel* gaff_ = nullptr;
  QProgressBar* pgbar_ = nullptr;
  QLabel* im_ = nullptr;
  std::array<QFrame*, 2> line1_{};
  std::array<QFrame*, 2> pc_{};
  QLabel* label1_ = nullptr;
  QFrame* cadbt_ = nullptr;
  std::array<BarreNavigation*, 2> lcb_{};
  std::array<QLabel*, 2> eti_{};
  QListWidget* l_ = nullptr;
  std::array<BoutonImage*, 11> bt_{};
  std::array<BoutonImage*, 2> btz_{};
  std::array<BoutonImage*, 2> ime_{};
  Graphique* graph1_ = nullptr;
  QFrame* cachg_ = nullptr;
  std::array<QRadioButton*, 2> op_{};
  BoutonImage* btl_ = nullptr;
  QFrame* vresu_ = nullptr;
  QLabel* lblg_ = nullptr;
  Grille* g2_ = nullptr;
  QFrame* cadr_ = nullptr;
  QFrame* pic1_ = nullptr;
  std::array<QCheckBox*, 6> chk_{};
  std::array<BoutonImage*, 6> lbchk_{};
  std::array<BoutonImage*, 3> cl_{};
  QListWidget* ll_ = nullptr;

  std::array<QString, 2> equipescomparees_;
  QStringList libellescompar_;
  int journeedebut_ = 1, journeefin_ = 1;
  std::array<int, 3> compteurscompar_{};
  double largeurbarre_ = 0;  // twips
  int maximumpoints_ = 0;
  bool plagechangee_ = false;  // codeappel 6: the counters are recomputed over the range first
  bool reglage_ = true;        // codeappel 15: the selectors set at opening compute nothing
  std::vector<comparaison::Jour> parcours_;
};
