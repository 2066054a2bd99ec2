#pragma once
// "equi": the match sheet of one followed team for one match day, in five
// grids: the starters, the change lines, the yellow cards, the substitutes
// and the data of the match. The window remembers which sheet its grids show
// (team, day, file): a save writes that record and no other, whatever the
// shared context says by then.
#include <QString>
#include <array>
#include <cstdint>

#include "core/modifieailleurs.h"
#include "core/statut.h"
#include "gridservices/fenetregrille.h"
#include "matchsheets/contenufeuille.h"
#include "matchsheets/lignesrecherche.h"
#include "platform/ui/barrenavigation.h"

class Grille;
class GardeListe;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QMenu;
class QMenuBar;
class QMimeData;
class QPushButton;
class QRadioButton;
class QTimer;
class QToolBar;

class equi : public FenetreGrille<FenetreWidget>, public AvecLigneEtat {
  Q_OBJECT
 public:
  explicit equi(QWidget* parent = nullptr);
  ~equi() override;

  // Brings the window to the current team and day (the caller then shows it).
  Q_INVOKABLE void activer();
  // The minute 1 on the change lines that have a player and no minute.
  void verifeq();

  QLabel* ligneetat() override { return stbar_; }

  // --- the controls, as the tests and the later panels reach them
  QComboBox* lcl() const { return lcl_; }
  BarreNavigation* lcb() const { return lcb_; }
  QLabel* lblj() const { return lblj_; }
  Grille* ge(int i) const { return ge_[size_t(i)]; }
  QAction* m(int i) const { return m_[size_t(i)]; }
  bool feuillemodifiee() const { return feuillemodifiee_; }

  // --- the Edition menu, by item index (0 save ... 10 quit)
  void m_Click(int index);
  // The toolbar button that moves to the opponent's sheet of the day.
  void voiradversaire();

 protected:
  void activation() override;
  bool fermetureacceptee() override;
  void fermeture() override;

 private:
  // The sheet the grids show: what a save writes.
  struct FeuilleMontree {
    bool valide = false;
    int16_t numequipe = 0;
    QString nomequipe;
    int16_t journee = 0;
    QString chemin;  // the match-sheet file
  };

  void construiregrilles();
  void construiremenu();
  void charger();
  void retenirequipe();
  // The selection of team `index` of lcl; the save question unless sansquestion;
  // pending events are let run first unless it comes from the window's activation.
  void lcl_Click(int index, bool sansquestion, bool activation = false);
  void lcb_Change(int valeur);
  // The starters' first column at least as wide as its bold heading
  // (« Titulaires » or the match's date and time).
  void largeurtitulaires();
  void inscrfeuille();
  void montrercontenu(const contenufeuille::ContenuGrilles& c);
  contenufeuille::ContenuGrilles lirecontenu() const;
  // Number 6 on the shown sheet's file; false (reported) when it is gone.
  bool rouvrirfeuilleMontree();
  // Writes the sheet shown; false when its record could not be written.
  bool Enregistrer();
  // False when a text is refused: it stays in its editor and nothing is asked.
  bool proposersauver();
  void effacerjournee();
  void reinitialiser();
  int dureematch();


 public:
  // --- the absences panel of the day (menu "&Absences de la journée", F4)
  void ouvrirabsences();

  // ==== The search panel and the five menus (equi_recherche*.cpp, equi_menus*.cpp)
 public:
  // A player's route over the season; jrech comes back normalised. Called by
  // the magnifier, it also sets the panel up for a route.
  void rechj2(QString& jrech);
  // The referees ("ARBITRE:" lists them all); mode 1 forces every club and,
  // as the magnifier calls it, sets the panel up for one referee's matches.
  void recharb(QString& nom, int16_t mode);
  // A search by category, code 0 to 4 (the entries of l2 less one).
  void rechd(int& code);
  // Runs the search in force again (moderecherche).
  void lancer();
  // The route filtered on the word of mention `flag` of g3 (1 to 10); -1 the whole route.
  void affin(int& flag);
  // Toolbar button 13: the search panel opened on its fourth topic.
  void ouvrirrecherches();
  // Closes the search panel when it shows; false when it did not.
  bool fermerrecherches();
  // The place of the panel's widgets for the window's size.
  void disposerrecherches(bool petitecran);
  void insrow(int Row, int ht, int centr, const QString& txt, int coul, bool gras);
  void avert(int flag);
  void voir(bool flag);
  void menu(bool flag);
  void vidg2();
  void legen();
  // The average age of the stored sheet's players at the date ladt.
  QString moy(QString& ladt, int inutilise = 0);
  // The items of the five menus, by index.
  void m1_Click(int index);
  void m2_Click(int index);
  void m3_Click(int index);
  void m4_Click(int index);
  void m5_Click(int index);
  // The pop-up menu a(4) "&Divers".
  QMenu* menudivers() const { return a4_; }

  QWidget* cad() const { return cad_; }
  Grille* g2() const { return g2_; }
  Grille* g3() const { return g3_; }
  QWidget* c2() const { return c2_; }
  QListWidget* l2() const { return l2_; }
  QLabel* opt(int i) const { return opt_[size_t(i)]; }
  QCheckBox* chkr() const { return chkr_; }
  QLabel* lbcr() const { return lbcr_; }
  QLabel* imgraph() const { return imgraph_; }
  QLabel* lbt() const { return lbt_; }
  QWidget* fr() const { return fr_; }
  QWidget* fr2() const { return fr2_; }
  QComboBox* cb(int i) const { return cb_[size_t(i)]; }
  QRadioButton* chobi(int i) const { return chobi_[size_t(i)]; }
  QRadioButton* chobil(int i) const { return chobil_[size_t(i)]; }
  QLabel* btt1(int i) const { return btt1_[size_t(i)]; }
  QWidget* cachg() const { return cachg_; }
  QRadioButton* opg(int i) const { return opg_[size_t(i)]; }
  QMenu* a(int i) const { return a_[size_t(i)]; }
  QAction* m1(int i) const { return m1_[size_t(i)]; }
  QAction* m2(int i) const { return m2_[size_t(i)]; }
  QAction* m3(int i) const { return m3_[size_t(i)]; }
  QAction* m4(int i) const { return m4_[size_t(i)]; }
  QAction* m5(int i) const { return m5_[size_t(i)]; }
  const QAction* aideetat() const override { return m4_[18]; }
  int16_t moderecherche() const { return moderecherche_; }
  const QString& texterecherche() const { return texterecherche_; }
  int16_t tousclubs() const { return tousclubs_; }
  const QString& messagemoy() const { return messagemoy_; }
  int nbremplacantsmoy() const { return nbremplacantsmoy_; }

 private:
  // equi_recherche.cpp
  void construirerecherches();
  void placerc2();
  void l2_ItemClick(int index);
  void g3_MouseUp();
  void g3_TextTipFetch(int col, int row, QString& texte, bool& montrer);
  void g2_KeyDown(int& touche, int etat);
  void Timer1_Timer();
  void opt_MouseUp(int n);
  void opt_MouseDown(int n);
  void lbcr_MouseUp();
  void imgraph_MouseUp();
  void btt1_MouseUp(int n);
  void opg_Click(int n);
  void ecrirelignes(const QVector<lignesrecherche::Ligne>& lignes);
  int premierjour() const;
  int dernierjour() const;
  int lieu() const;
  int hauteurinterieure() const;
  // equi_menus.cpp
  void construiremenus();
  void moyennedage();
  void basenotation();
  void copierjourneeprecedente();
  void composition();
  void listespredefinies();
  void aidebarredetat();

  std::array<QMenu*, 6> a_{};
  QMenu* a4_ = nullptr;
  std::array<QAction*, 8> m1_{};
  std::array<QAction*, 5> m2_{};
  std::array<QAction*, 10> m3_{};
  std::array<QAction*, 19> m4_{};
  std::array<QAction*, 5> m5_{};
  QWidget* cad_ = nullptr;
  Grille* g2_ = nullptr;
  Grille* g3_ = nullptr;
  QWidget* c2_ = nullptr;
  QListWidget* l2_ = nullptr;
  QLabel* iml_ = nullptr;
  QFrame* ligne_ = nullptr;
  std::array<QLabel*, 2> opt_{};
  QCheckBox* chkr_ = nullptr;
  QLabel* lbcr_ = nullptr;
  QLabel* imgraph_ = nullptr;
  QLabel* lbt_ = nullptr;
  QWidget* fr_ = nullptr;
  std::array<QLabel*, 2> lbcb_{};
  std::array<QComboBox*, 2> cb_{};
  QWidget* fr2_ = nullptr;
  std::array<QRadioButton*, 3> chobi_{};
  std::array<QRadioButton*, 3> chobil_{};
  std::array<QLabel*, 2> btt1_{};
  QWidget* cachg_ = nullptr;
  std::array<QRadioButton*, 2> opg_{};
  QTimer* Timer1_ = nullptr;
  int16_t moderecherche_ = 0;
  QString texterecherche_;
  int16_t tousclubs_ = 0;
  int16_t boutonstat_ = 0;
  QString messagemoy_;
  int nbremplacantsmoy_ = 0;
  QString titreavantrecherche_;  // the caption given back when the panel closes
  // ==== end of the search panel and the menus

 private:
  QMenuBar* barre_ = nullptr;
  QMenu* a0_ = nullptr;
  std::array<QAction*, 11> m_{};
  QComboBox* lcl_ = nullptr;
  GardeListe* gardelcl_ = nullptr;  // the team shown, put back when its sheet cannot be left
  BarreNavigation* lcb_ = nullptr;
  QLabel* lblj_ = nullptr;
  QLabel* stbar_ = nullptr;
  std::array<Grille*, 5> ge_{};

  FeuilleMontree montree_;
  modifieailleurs::Lu feuillelue_;  // its file as it was read
  bool feuillemodifiee_ = false;
  bool affichage_ = false;  // the grids are being written: no change event marks the sheet

  // The frame, the editing of the grids and the absences of the day
  // (equi_cadre.cpp, equi_edition.cpp, equi_absences.cpp).
 public:
  // The absences of the shown team and day in g1, and back (no file: nothing).
  void inscrabs();
  void puterabs();
  // The warning when ng is away on a long absence on the current day.
  void veriabs(QString& ng);
  // Algorithm of the layout (window resized, chkreso unticked).
  void disposer();
  // The window lays itself out small: on the 640 x 480 screen, and on one lower than its
  // large layout needs.
  bool petit() const { return petitecran_ == 1; }
  // The inner height the large layout takes, in pixels.
  int hauteurgrandedisposition() const;
  QToolBar* bar() const { return bar_; }
  QAction* bouton(int n) const { return boutons_[size_t(n)]; }
  QFrame* cap() const { return cap_; }
  QFrame* cadabs() const { return cadabs_; }
  Grille* g1() const { return g1_; }
  QCheckBox* chkpt() const { return chkpt_; }
  QCheckBox* chkreso() const { return chkreso_; }
  QRadioButton* opcap(int n) const { return opcap_[size_t(n)]; }
  QPushButton* bt(int n) const { return bt_[size_t(n)]; }
  QLabel* loup() const { return loup_; }
  QLabel* imghlp() const { return imghlp_; }
  int grilleencours() const { return grilleencours_; }
  bool depotpermis() const { return depotpermis_; }
  void bar_ButtonClick(int n);
  void chkpt_MouseUp();
  void opcap_MouseUp(int n);
  void chkreso_MouseUp();
  void iconeinterdit(QWidget* source);
  void iconepermis(QWidget* source, bool loupe);

 protected:
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dragMoveEvent(QDragMoveEvent* e) override;

 private:
  // equi_cadre.cpp
  void construirecadre();
  void dispositiondorigine();
  void toucheF11();
  void toucheEchap();
  void imprimerfeuille();
  void montrerliste();
  // equi_edition.cpp
  void construireedition();
  void ge_Change(int i, int col, int row);
  void ge_KeyDown(int i, int& code, int etat);
  void ge_KeyUp(int i, int& code, int etat);
  void ge_KeyPress(int i, int& caractere);
  void ge_MouseDown(int i, int bouton, int etat, double x, double y);
  void ge_MouseMove(int i, int bouton, int etat, double x, double y);
  void ge_MouseUp(int i, int bouton, int etat, double x, double y);
  void ge_RightClick(int i, int col, int row);
  void ge_DragOver(int i, double x, double y, const QMimeData* m, bool& accepter);
  void ge_DragDrop(int i, double x, double y, const QMimeData* m);
  void loupe(int i, int col, int row, bool ctrlclic);
  void capitaine(int row);
  void entraineurprecedent();
  void totalnotes(bool& signale);
  // equi_absences.cpp
  void construireabsences();
  bool ouvrirabsencesmontrees(int mode);
  void g1_KeyPress(int& caractere);
  // How a name or a reason gets into the absences panel, told where the user tried to type.
  void aideabsences(int col);
  void g1_DragOver(double x, double y, const QMimeData* m, bool& accepter);
  void g1_DragDrop(double x, double y, const QMimeData* m);

  QToolBar* bar_ = nullptr;
  std::array<QAction*, 18> boutons_{};
  QFrame* cap_ = nullptr;
  QLabel* capl_ = nullptr;
  QLabel* label3_ = nullptr;
  QCheckBox* chkreso_ = nullptr;
  std::array<QRadioButton*, 4> opcap_{};
  std::array<QPushButton*, 2> bt_{};
  QLabel* imghlp_ = nullptr;
  QFrame* cadabs_ = nullptr;
  QLabel* boug_ = nullptr;
  Grille* g1_ = nullptr;
  QCheckBox* chkpt_ = nullptr;
  QLabel* loup_ = nullptr;
  int grilleencours_ = 0;
  bool depotpermis_ = false;
  bool clicctrl_ = false;
  // The sheet cell a drag started from (grid, column, row, text).
  struct DepartGlisser {
    int grille = -1, col = 0, row = 0;
    QString texte;
    bool attente = false;  // pressed, not moved far enough yet
    QPoint depart;
  } glisse_;
  int16_t petitecran_ = 0;
};
