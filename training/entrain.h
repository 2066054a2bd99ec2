#pragma once
// "entrain": the training sessions of the clubs, kept in the common folder's
// "tests" tree, outside any championship. The file view lists clubs,
// categories and sessions and runs the file commands; the session view shows
// one session in the grid g1 (players, presence, a performance and a mark per
// test, total and mean); the tests panel holds the tests list g2 ("Test.V07")
// and the chooser of the tests of a session; the options panel the column
// and colour options.
//
// The window remembers the session file it loaded (fichierseance) and saves
// there only, through the safe writer, whatever another window did with
// number 24 meanwhile. Its options and remembered choices live in record 4 of
// the open championship's parameters; after each use of record 4 record 1 is
// read back.
#include <QString>
#include <array>
#include <cstdint>

#include "core/modifieailleurs.h"
#include "gridservices/fenetregrille.h"
#include "platform/ui/dialogues.h"
#include "training/parcoursseances.h"
#include "training/seance.h"

class BoutonImage;
class Grille;
class GardeListe;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QToolBar;

class entrain : public FenetreGrille<FenetreWidget> {
  Q_OBJECT

 public:
  explicit entrain(QWidget* parent = nullptr);

  // --- entrain_fichiers.cpp (the file view and the session files)
  void remplclub();
  void remplcat();
  void rempl();
  QString tra(const QString& nom) const;
  void inscr();
  // False when the session could not be written (the user has been told).
  bool puter();
  bool aver();
  void copi(bool drapeau);
  void l_Click(int index);
  // The choice of a row of list `index`, by the user: l_Click, then the rename a twin is offered.
  void choisirliste(int index);
  void m_Click(int index);
  // The session of cb at that position opened (the save question first).
  void cb_Click(int position);
  // A session dragged onto category `cible` (its position in l(0)).
  void deposerseance(int cible);

  // --- entrain.cpp (views, commands, closing)
  void choixrep();
  void confi(bool drapeau);
  void masquer(int k);
  void centra();
  void ouvrtest();
  void btg0_Click();
  void m1_Click(int index);
  void bar_ButtonClick(int bouton);
  void Command1_Click();
  // The picker closed: its button goes.
  void cacherCommand1();
  void chko_Click(int i);

  // --- entrain_grille.cpp (the session grid)
  void calcul();
  void verinota();
  void insertest();
  void m2_Click(int index);
  void couleurspresence();
  void surbil(int colonne);
  void enteteclic(int col);

  // --- entrain_tests.cpp (the tests list)
  void initg2();
  void choisirtests();
  void btst_Click();
  void cmd_Click();
  void bar3_ButtonClick(int bouton);

  // --- entrain_stats.cpp (the statistics panel and its charts)
  void m4_Click(int index);
  void stat();
  void listeparj(int ch);
  void listsyn();
  void partest();
  void synth();
  void graph2();
  void graph3();
  void graph4();
  void bar2_ButtonClick(int bouton);
  // The panel left for the session view.
  void quitterstats();

  // --- reached by the tests and the handlers
  QFrame* cad() const { return cad_; }
  QLabel* boug() const { return boug_; }
  Grille* g3(int i) const { return g3_[size_t(i)]; }
  QComboBox* cbj() const { return cbj_; }
  QComboBox* cbnum() const { return cbnum_; }
  QRadioButton* opchks(int i) const { return opchks_[size_t(i)]; }
  QCheckBox* chk() const { return chk_; }
  QCheckBox* Chkch() const { return chkch_; }
  QCheckBox* chksyn() const { return chksyn_; }
  QAction* bouton2(int n) const { return boutons2_[size_t(n)]; }
  int vuestats() const { return vuestats_; }
  Grille* g1() const { return g1_; }
  Grille* g2() const { return g2_; }
  QListWidget* l(int i) const { return l_[size_t(i)]; }
  QLabel* lbl(int i) const { return lbl_[size_t(i)]; }
  QComboBox* cb() const { return cb_; }
  QToolBar* bar() const { return bar_; }
  QAction* bouton(int n) const { return boutons_[size_t(n)]; }
  QAction* bouton3(int n) const { return boutons3_[size_t(n)]; }
  QMenuBar* menus() const { return menus_; }
  QMenu* a(int i) const { return a_[size_t(i)]; }
  QFrame* cadg() const { return cadg_; }
  QFrame* cadt() const { return cadt_; }
  QFrame* cado() const { return cado_; }
  QLabel* Label3() const { return label3_; }
  QLabel* lbt() const { return lbt_; }
  QLabel* leg() const { return leg_; }
  QLabel* leg2() const { return leg2_; }
  QPushButton* Command1() const { return command1_; }
  BoutonImage* btg(int i) const { return btg_[size_t(i)]; }
  BoutonImage* btst() const { return btst_; }
  BoutonImage* lbtt() const { return lbtt_; }
  QCheckBox* chko(int i) const { return chko_[size_t(i)]; }
  QLineEdit* tx() const { return tx_; }
  const QString& dossiertests() const { return dossiertests_; }
  const QString& fichierseance() const { return fichierseance_; }
  int listecourante() const { return listecourante_; }
  bool vueseance() const { return vueseance_; }
  const QString& joueurcourant() const { return joueurcourant_; }

 protected:
  bool fermetureacceptee() override;
  void fermeture() override;
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  // entrain.cpp
  void construire();
  void construirefichiers();
  void construireseance();
  void construiremenus();
  void construiretests();
  void construireoptions();
  void lireoptions();
  bool ecrireoptions();  // false: not saved, the boxes read back
  void enregistrer();
  void chargerdisposition(const QString& fichier);
  bool enregistrerdisposition();
  void lbco_Click(int i);
  // entrain_fichiers.cpp
  void selectionner(int liste, int position);
  QString selection(int liste) const;
  void ajouter();
  void renommerselection();
  void supprimerselection();
  // The names' rule for list `liste` (0 categories, 1 sessions, 2 clubs); `ancien`
  // is the entry being renamed, no twin of itself.
  bool nomvalide(const QString& nom, int liste, const QString& ancien = {});
  // That rule's refusal, or empty; and as the check of the list's name box,
  // which lets an empty or blank answer through (it ends the command). Without
  // `jumeaux`, the box judges the name's own form only, not its twins.
  QString motifnomliste(const QString& nom, int liste, const QString& ancien = {}) const;
  ui::Verification verifnomliste(int liste, const QString& ancien, bool jumeaux = true) const;
  QStringList nomsliste(int liste) const;
  void signalerrenommage(const QString& ancien, const QString& raison);
  bool ouvrirfichier(const QString& chemin);
  void menufichiers(int liste, const QPoint& ou);
  bool glisserseance(QObject* o, QEvent* e);
  // entrain_grille.cpp
  void connectergrille();
  void g1_KeyPress(int& caractere);
  void g1_KeyDown(int& code, int etat);
  void g1_Change(int c, int r);
  void g1_Advance();
  void g1_DragDrop(double x, double y, const QString& nom);
  void g1_RightClick(int col, int row, int x, int y);
  void g1_MouseMove(double x, double y);
  void ligneviderfin();
  void appliquertableau(const seance::Tableau& t);
  void entetesentieres();
  void coller();
  void supprimertest();
  void surlignercolonne(Grille& g, int c, bool moins, uint32_t texte);
  // entrain_stats.cpp
  void construirestats();
  void disposerstats();
  QVector<parcoursseances::Seance> seancesportee();
  Grille* grillestats() const;
  void relancervue();
  void cbj_Click();
  void cbnum_Click();
  void opchks_MouseUp();
  void chk_Click();
  void centrag(Grille& g);
  void montrergrillestats();
  // entrain_tests.cpp
  void connectertests();
  void ajoutertest();
  bool enregistrertests();

  // What the window edits.
  QString dossiertests_;
  QString dossierclub_;       // with no trailing separator
  QString dossiercategorie_;  // category name + "~"
  QString fichierseance_;
  modifieailleurs::Lu seancelue_;  // that file as it was read
  modifieailleurs::Lu testslus_;   // the tests list as it was read
  int listecourante_ = 2;
  bool vueseance_ = false;
  bool choixtests_ = false;   // the tests panel chooses the tests of the session
  bool parprogramme_ = false;
  bool retourseance_ = false;  // the tests list was opened from the session view
  QString joueurcourant_;

  QMenuBar* menus_ = nullptr;
  std::array<QMenu*, 6> a_{};
  std::array<QAction*, 3> m_{};
  std::array<QAction*, 27> boutons_{};
  std::array<QAction*, 11> boutons3_{};
  QToolBar* bar_ = nullptr;
  QToolBar* bar3_ = nullptr;
  QFrame* cadg_ = nullptr;
  static constexpr int largeurcadg = 860, hauteurcadg = 500;  // the file panel as designed, pixels
  std::array<QListWidget*, 3> l_{};
  std::array<QLabel*, 3> lbl_{};
  std::array<BoutonImage*, 2> btg_{};
  std::array<QLabel*, 4> label2_{};
  Grille* g1_ = nullptr;
  QComboBox* cb_ = nullptr;
  GardeListe* gardecb_ = nullptr;  // the session shown, put back when it cannot be left
  QLabel* lbt_ = nullptr;
  QLabel* leg_ = nullptr;
  QLabel* leg2_ = nullptr;
  QLabel* label3_ = nullptr;
  QPushButton* command1_ = nullptr;
  QFrame* cadt_ = nullptr;
  QLabel* bougt_ = nullptr;
  Grille* g2_ = nullptr;
  BoutonImage* cmd_ = nullptr;
  BoutonImage* btst_ = nullptr;
  QLabel* lbtst_ = nullptr;
  BoutonImage* lbtt_ = nullptr;
  QFrame* cado_ = nullptr;
  QLabel* bougo_ = nullptr;
  std::array<QCheckBox*, 7> chko_{};
  std::array<BoutonImage*, 4> lbco_{};
  QLineEdit* tx_ = nullptr;
  BoutonImage* command2_ = nullptr;

  QFrame* cad_ = nullptr;
  QToolBar* bar2_ = nullptr;
  std::array<QAction*, 17> boutons2_{};
  QLabel* boug_ = nullptr;
  std::array<Grille*, 3> g3_{};
  QComboBox* cbj_ = nullptr;
  QComboBox* cbnum_ = nullptr;
  GardeListe* gardecbj_ = nullptr;  // the player and the test shown, put back when a text typed is refused
  GardeListe* gardecbnum_ = nullptr;
  std::array<QRadioButton*, 2> opchks_{};
  std::array<BoutonImage*, 2> lbop_{};
  QCheckBox* chk_ = nullptr;
  QCheckBox* chkch_ = nullptr;
  QCheckBox* chksyn_ = nullptr;
  int vuestats_ = 0;
};
