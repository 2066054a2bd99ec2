#pragma once
// "equi": the match sheet of one followed team for one match day, in five
// grids: the starters, the change lines, the yellow cards, the substitutes
// and the data of the match. The window remembers which sheet its grids show
// (team, day, file): a save writes that record and no other, whatever the
// shared context says by then.
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>

#include "core/statut.h"
#include "matchsheets/contenufeuille.h"

class Grille;
class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QMenuBar;
class QScrollBar;
class QCheckBox;
class QFrame;
class QMimeData;
class QPushButton;
class QRadioButton;
class QToolBar;

class equi : public QWidget, public AvecLigneEtat {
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
  QScrollBar* lcb() const { return lcb_; }
  QLabel* lblj() const { return lblj_; }
  Grille* ge(int i) const { return ge_[size_t(i)]; }
  QAction* m(int i) const { return m_[size_t(i)]; }
  bool feuillemodifiee() const { return feuillemodifiee_; }

  // --- the Edition menu, by item index (0 save ... 10 quit)
  void m_Click(int index);
  // The toolbar button that moves to the opponent's sheet of the day.
  void voiradversaire();

 protected:
  void changeEvent(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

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
  // The selection of team `index` of lcl; the save question unless sansquestion.
  void lcl_Click(int index, bool sansquestion);
  void lcb_Change(int valeur);
  void inscrfeuille();
  void montrercontenu(const contenufeuille::ContenuGrilles& c);
  contenufeuille::ContenuGrilles lirecontenu() const;
  // Number 6 on the shown sheet's file; false (reported) when it is gone.
  bool rouvrirfeuilleMontree();
  // Writes the sheet shown; false when its record could not be written.
  bool Enregistrer();
  void proposersauver();
  void effacerjournee();
  void reinitialiser();
  int dureematch();

  // Hooks of the panels that come later: the season counters' legend.
  void legen() {}

 public:
  // --- the absences panel of the day (menu "&Absences de la journée", F4)
  void ouvrirabsences();
  // --- the search panel and the five menus
  // A player's route over the season; jrech comes back normalised.
  void rechj2(QString& jrech);
  // The referees ("ARBITRE:" lists them all); mode 1 forces every club.
  void recharb(QString& nom, int16_t mode);
  // Toolbar button 13: the search panel opened on its fourth topic.
  void ouvrirrecherches();
  // The items of the menu "&Divers" (m4), by index.
  void m4_Click(int index);
  // The pop-up menu a(4) "&Divers" (null until the menus are built).
  QMenu* menudivers() const { return a4_; }

 private:
  QMenu* a4_ = nullptr;

  QMenuBar* barre_ = nullptr;
  QMenu* a0_ = nullptr;
  std::array<QAction*, 11> m_{};
  QComboBox* lcl_ = nullptr;
  QScrollBar* lcb_ = nullptr;
  QLabel* lblj_ = nullptr;
  QLabel* stbar_ = nullptr;
  std::array<Grille*, 5> ge_{};

  FeuilleMontree montree_;
  bool feuillemodifiee_ = false;
  QString equipeorigine_;
  int16_t journeeorigine_ = 0;
  bool affichage_ = false;  // the grids are being written: no change event marks the sheet

  // ===== the frame, the editing of the grids, the absences of the day
 public:
  // The absences of the shown team and day in g1, and back (no file: nothing).
  void inscrabs();
  void puterabs();
  // The warning when ng is away on a long absence on the current day.
  void veriabs(QString& ng);
  // The search panel's part of the layout (cad, fr, g2, g3, c2 and the
  // backgrounds of zone 52), run at every layout; only the backgrounds while
  // the screen option keeps the design layout (enrreglages.feuillefixe() 1).
  void disposerrecherches(bool petitecran);
  // Algorithm of the layout (window resized, chkreso unticked).
  void disposer();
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
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dragMoveEvent(QDragMoveEvent* e) override;

 private:
  // equi_cadre.cpp
  void construirecadre();
  void dispositiondorigine();
  void toucheF11();
  void toucheEchap();
  void imprimergrille();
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
