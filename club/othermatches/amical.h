#pragma once
// "amical": the matches of the current team outside the championship, one row
// a match in g1, kept in "Coupes" + team + ".BRL" with the layout "Amic" +
// team + ".V07"; the scorers of the selected match in the panel cach(0), kept
// in "ButCoupes" + team + ".BRL"; the scorer ranking or list in cach(1).
// The window remembers at load the team and the files it edits and writes
// only there: the matches file and the layout are replaced together or not
// at all; the scorers file is replaced whole at each change. numequipe and
// nomequipe are put back when it closes.
#include <QString>
#include <QVector>
#include <array>
#include <cstdint>

#include "club/othermatches/horschampionnat.h"
#include "core/modifieailleurs.h"
#include "gridservices/fenetregrille.h"

class BoutonImage;
class Grille;
class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QTimer;
class QToolBar;

class amical : public FenetreGrille<FenetreDialogue> {
  Q_OBJECT
 public:
  amical();

  // Choices of column 2 from predefined list 7.
  void listea();
  // Panel 1 laid out for the ranking (0) or the list (any other mode).
  void arranger(int mode);
  // nbbuts, matchchoisi and typechoisi from row `row` of g1; drapeau <= 0 also sizes g2.
  void definir_index(int row, int drapeau);
  // g2 with the scorers of the selected match.
  void inscrbutam();
  // g1 from the matches file.
  void inscrma();
  // The rows shown of the active grid, in nbl.
  void nombre();
  // Number 13 on the team's scorers file, created empty when missing.
  void ouvrba();
  // The scorers of the selected match replaced by the rows of g2; false when nothing was written.
  bool puterbam();
  // The matches file from the rows of g1 (hidden ones included) and the layout file,
  // together; false when nothing was written (the cause told).
  bool puterma();
  // The scorer lines of match n removed (nothing for 0); false when the file could not be written.
  bool supbut(int16_t n);
  void totalite(int index);
  void tricl(int index);
  // The question before changed scorers are left.
  void verifba();
  // The buttons enabled for the active grid, then nombre().
  void voir();
  // The toolbar buttons, 1 to 29.
  void commande(int bouton);

  Grille* g1() const { return g1_; }
  Grille* g2() const { return g2_; }
  Grille* g3() const { return g3_; }
  QFrame* cach(int i) const { return cach_[size_t(i)]; }
  QLabel* boug(int i) const { return boug_[size_t(i)]; }
  BoutonImage* bts(int i) const { return bts_[size_t(i)]; }
  BoutonImage* bt(int i) const { return bt_[size_t(i)]; }
  BoutonImage* bte() const { return bte_; }
  BoutonImage* chlt() const { return chlt_; }
  QComboBox* cb() const { return cb_; }
  QLabel* lbb() const { return lbb_; }
  QLabel* lbs() const { return lbs_; }
  QLabel* nbl() const { return nbl_; }
  QLabel* leg() const { return leg_; }
  QAction* bouton(int i) const { return bar_[size_t(i)]; }
  QTimer* minu() const { return minu_; }
  int16_t grilletriee() const { return grilletriee_; }
  int16_t grillechoisie() const { return grillechoisie_; }
  int16_t matchchoisi() const { return matchchoisi_; }
  int16_t nbbuts() const { return nbbuts_; }
  int16_t buteursmodifies() const { return buteursmodifies_; }
  const QString& fichiercoupes() const { return fichiercoupes_; }
  const QString& fichierbuteurs() const { return fichierbuteurs_; }

 protected:
  bool fermetureacceptee() override;
  void fermeture() override;
  void activation() override;
  void keyPressEvent(QKeyEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  // amical.cpp
  void construire();
  void construiregrille();
  void charger();
  void g1_Change(int c, int r);
  void g1_LeaveCell(int newcol, int newrow);
  // A key of any grid or of the window; true when it was taken.
  bool touche(int key, Qt::KeyboardModifiers m, Grille* g);
  void echap();
  void choisirgrille(int n);
  void ajouter();
  bool ajouterapresfin();
  void ajuster(int drapeau);
  // amical_barre.cpp
  void construirebarre();
  bool enregistrer();
  void supprimermatch();
  void recopier();
  Grille* grilleactive() const;
  // amical_buteurs.cpp
  void construirepanneau0();
  void ouvrirbuteurs();
  void suivre(int row);
  void g2_Change(int r);
  // amical.cpp
  // The nature and opponent cells take no more than their field, after every layout read.
  void limitesnoms();
  // A name of a 25-character cell (nature, opponent, scorer) that the file
  // cannot keep: the rule's message, with the refusal's sound; empty when it can.
  static QString refusnom(const QString& nom);
  void modifierbuteurs();
  void sauverbuteurs();
  void finmodification();
  void fermerpanneau(int i);
  QVector<ButCoupesRec> lignes() const;
  // With `commelus`, the scorers shown are saved: a file changed elsewhere since asks first.
  bool ecrirebuteurs(const QVector<ButCoupesRec>& l, bool commelus = false);
  // amical_classement.cpp
  void construirepanneau1();
  void ouvrirclassement();
  void choixgenre(int index);
  void basculer();
  bool enclassement() const;

  QToolBar* barre_ = nullptr;
  std::array<QAction*, 30> bar_{};
  Grille* g1_ = nullptr;
  Grille* g2_ = nullptr;
  Grille* g3_ = nullptr;
  std::array<QFrame*, 2> cach_{};
  std::array<QLabel*, 2> boug_{};
  std::array<BoutonImage*, 2> bts_{};
  std::array<BoutonImage*, 3> bt_{};
  BoutonImage* bte_ = nullptr;
  BoutonImage* chlt_ = nullptr;
  QComboBox* cb_ = nullptr;
  QFrame* shape1_ = nullptr;
  QLabel* lbb_ = nullptr;
  QLabel* lbs_ = nullptr;
  QLabel* nbl_ = nullptr;
  QLabel* leg_ = nullptr;
  QTimer* timer_ = nullptr;
  QTimer* minu_ = nullptr;

  int16_t equipeinitiale_ = 0;
  QString fichiercoupes_, fichierbuteurs_, fichiergrille_;
  // The matches file as g1 was filled from it, the scorers file as g2 was.
  modifieailleurs::Lu coupeslues_, buteurslus_;
  modifieailleurs::Lu grillelue_;  // the matches' grid file, saved with the matches file
  int nbmatchs_ = 0, nbbuteurs_ = 0;
  int16_t grilletriee_ = 0;
  int16_t butsavant_ = 0;
  int16_t grillechoisie_ = 1;
  int16_t matchchoisi_ = 0, nbbuts_ = 0;
  int rangchoisi_ = 0;  // the row of g1 whose scorers g2 shows
  QString typechoisi_;
  int16_t buteursmodifies_ = 0;
  QString consigne_;
  int positionconsigne_ = 0;
  bool parprogramme_ = false;  // cells filled by a command, not typed: no editing rules
};
