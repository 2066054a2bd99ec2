#pragma once
// "butj": the goals of one team on one match day (scorer, minute, kind,
// origin, passer) in g1, its missed chances and duels in g2, a list of players
// to drag names from, and the own-goal entry through the opponent. Modal.
//
// The window works on the current team (nomequipe) and day (journee) and
// moves them with its day, team and side changes. What the grids show is
// remembered when they are read (team, day, goals and missed-chances files):
// the saves write there and nowhere else, whatever the context says by then.
// Closing gives back the team, the side and the day it found, and leaves
// number 3 on that day's file.
#include <QPoint>
#include <QString>
#include <array>
#include <cstdint>

#include "gridservices/fenetregrille.h"
#include "platform/ui/barrenavigation.h"
#include "scorers/buts.h"

class BoutonImage;
class Grille;
class GardeListe;
class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QToolBar;

class butj : public FenetreGrille<FenetreDialogue> {
  Q_OBJECT
 public:
  explicit butj(QWidget* parent = nullptr);
  ~butj() override;

  // The misses of nomequipe on journee into g2, and g2 saved into their record.
  void ecril();
  // False when nothing was written (creation refused, write failed).
  bool puterl();
  // The save question, when something is pending.
  // False when a text is refused: it stays in its editor and nothing is asked.
  bool verif();

  // Toolbar button n (1 to 17), as a click runs it.
  void commande(int n);
  bool modifie() const;

  // --- the controls, for the tests and the handlers
  Grille* g1() const { return g1_; }
  Grille* g2() const { return g2_; }
  QListWidget* l() const { return l_; }
  QComboBox* cb() const { return cb_; }
  BoutonImage* cmdj() const { return cmdj_; }
  QLabel* lbn() const { return lbn_; }
  QComboBox* lcl() const { return lcl_; }
  BarreNavigation* lcb() const { return lcb_; }
  QLabel* lbj() const { return lbj_; }
  QLabel* lb() const { return lb_; }
  BoutonImage* lbb() const { return lbb_; }
  BoutonImage* lbo() const { return lbo_; }
  BoutonImage* rates() const { return rates_; }
  BoutonImage* lbretour() const { return lbretour_; }
  BoutonImage* retour() const { return retour_; }
  BoutonImage* Label3() const { return Label3_; }
  QLineEdit* txt() const { return txt_; }
  QAction* bar(int n) const { return bar_[size_t(n)]; }
  int16_t modecsc() const { return modecsc_; }

 protected:
  void activation() override;
  // A text refused in a cell's editor keeps the window open with it.
  bool fermetureacceptee() override;
  // The save question, then the side it found; the team and the day are the base's context.
  void fermeture() override;
  void keyPressEvent(QKeyEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  // What the grids show: where their saves go.
  struct Montre {
    int16_t numequipe = 0;
    QString nomequipe;
    int16_t journee = 0;
    QString cheminbuts;    // "BUTnn.BRL" of that team
    QString cheminloupes;  // "LOUPESnn.BRL"
  };

  // butj.cpp
  void construire();
  void construirebas();
  void charger();
  void titrejour();
  // The window marked; `loupes` for a change of the misses grid.
  void modifier(bool loupes = false);
  // One grid saved or read again: the window stays marked while the other has changes.
  void marquerlu(bool loupes);
  // The row of the team list naming `nom` (case and edge blanks aside); -1 when none.
  int indexequipe(const QString& nom) const;
  // butj_buts.cpp
  void construiregrilles();
  void lirebuts();
  // False when the user refused to create the file (nothing written).
  bool enregistrerbuts();
  void enregistrerdisposition();
  // The grids' texts as typed, the open cell editor first.
  bool valider();
  void lcb_Change(int valeur);
  void lcl_Click(int index);
  void inverserequipe();
  void imprimer();
  void g1_Change(int col, int row);
  void g1_LeaveCell(int col, int row, int newcol, int newrow);
  void g_KeyDown(Grille& g, int& code, int etat);
  void g_RightClick(Grille& g, int col, int row);
  // Puts the context back to what the grids show (after a save, before re-reading).
  void revenirmontre();
  // butj_joueurs.cpp
  void listerjoueurs();
  void cb_Click();
  void cmdj_Click();
  bool l_Souris(QEvent* e);
  void l_Click();
  // The drags over the grids, by the tag and text of the drag service.
  bool g1_DragOver(double x, double y, const QString& etiquette);
  void g1_DragDrop(const QString& etiquette, const QString& texte);
  bool g2_DragOver(double x, double y, const QString& etiquette);
  void g2_DragDrop(double x, double y, const QString& etiquette, const QString& texte);
  void icone(const QString& nom);
  void lbo_Click();
  void finircsc();
  // The own-goal panel shows during the entry only (the misses grid is narrower than g1).
  void panneaucsc();
  // butj_loupes.cpp
  void lbb_Click();
  void retour_Click();
  void rates_Click();
  void g2_Change(int col, int row);
  // A minute or name that the file cannot hold, come by another way than the editor: said, and the cell given back.
  // Why the file cannot keep `t` in that cell of the goals or the misses, or empty.
  static QString motifrefus(Grille& g, int col, int row, const QString& t);

  Grille* g1_ = nullptr;
  Grille* g2_ = nullptr;
  QListWidget* l_ = nullptr;
  QFrame* cadr_ = nullptr;
  QComboBox* cb_ = nullptr;
  BoutonImage* cmdj_ = nullptr;
  QLabel* lbn_ = nullptr;
  QComboBox* lcl_ = nullptr;
  GardeListe* gardelcl_ = nullptr;  // the team shown, put back when it cannot be left
  BarreNavigation* lcb_ = nullptr;
  QLabel* lbj_ = nullptr;
  QLabel* lb_ = nullptr;
  BoutonImage* lbb_ = nullptr;
  BoutonImage* imlbb_ = nullptr;
  BoutonImage* lbo_ = nullptr;
  BoutonImage* ime_ = nullptr;
  QLabel* Label2_ = nullptr;
  QLineEdit* txt_ = nullptr;
  QLabel* Label1_ = nullptr;
  BoutonImage* Label3_ = nullptr;
  QLabel* Image1_ = nullptr;
  QFrame* Shape1_ = nullptr;
  BoutonImage* rates_ = nullptr;
  BoutonImage* retour_ = nullptr;
  BoutonImage* lbretour_ = nullptr;
  QToolBar* barre_ = nullptr;
  std::array<QAction*, 18> bar_{};
  QFrame* bas_ = nullptr;

  int16_t exterieurinitial_ = 0;
  int16_t modecsc_ = 0;
  QPoint depart_;         // where the left button went down on the list
  int lignepressee_ = -1;  // the name it went down on, until the drag starts or the button comes up
  Montre montre_;
  QString longueurdite_;  // the scorers file whose wrong length was last told
  bool affichage_ = false;  // the grids are being filled: no change marks the window
  bool butsmodifies_ = false, loupesmodifies_ = false;
  // The accepted texts of the cells, given back when a typed value is refused.
  QVector<buts::LigneBut> acceptesbuts_;
  QVector<buts::LigneLoupe> accepteesloupes_;
};
