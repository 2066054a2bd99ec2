#pragma once
// The championship window: one match day at a time in the grid g1, the score
// buttons and the penalty-kick panel beside it, the day bar, scroll bar, day
// label, totals and status line in the bottom frame fr. The window remembers
// the folder and the day it shows; every save goes there, whatever the shared
// context says by then.
#include <QPointer>
#include <QWidget>
#include <array>
#include <cstdint>

#include "core/statut.h"

class BoutonImage;
class Grille;
class QFrame;
class QLabel;
class QMenuBar;
class QMenu;
class QAction;
class QScrollBar;

class jx : public QWidget, public AvecLigneEtat {
  Q_OBJECT
  // Read by the date picker, which does not know this class.
  Q_PROPERTY(int journeeaffichee READ journeeaffichee)
 public:
  explicit jx(QWidget* parent = nullptr);
  ~jx() override;

  // --- public methods, as other windows call them
  void barjourn(int16_t journee);
  void couldom(int16_t fl);
  void inscrf();
  void puterlb();
  void surbri();
  void valider();
  // mf trimmed and upper-cased in place; codeappel 6 or 7 on a hit, unchanged otherwise.
  void verifnoninscrit(QString& mf);
  void inscr();
  // The date picker's hand-over: the date label shows `date` (the design
  // caption when empty) and the displayed day counts as changed.
  Q_INVOKABLE void inscriredate(const QString& date);

  QLabel* ligneetat() override { return mul[1]; }

  // --- commands and control actions (the menu bar joins them later)
  // "&Gestion des championnats": team, day and labels stored, the day's save
  // question, files closed, back to the chooser.
  void gestionchampionnats();
  void scor_MouseUp(int index, Qt::MouseButton bouton = Qt::LeftButton);
  void lbt_MouseUp(int index);
  void cdm_MouseUp();
  // The date label: right button with Ctrl types the date, otherwise the calendar.
  void lbd_MouseUp(Qt::MouseButton bouton, Qt::KeyboardModifiers touches);
  void nbu_MouseUp(int index, Qt::MouseButton bouton);
  void kjo_Click(int col);
  // The day the grid shows (set by each refill).
  int16_t journeeaffichee() const { return journeeaffichee_; }

  // --- controls
  QMenuBar* barremenus = nullptr;
  QMenu* menufichier = nullptr;
  QAction* menuenregistrer = nullptr;
  QAction* menugestion = nullptr;
  QAction* menuquitter = nullptr;
  QLabel* mlog = nullptr;
  QLabel* lbd = nullptr;
  QLabel* exemp = nullptr;
  Grille* g1 = nullptr;
  QFrame* cads = nullptr;   // the score buttons
  std::array<BoutonImage*, 14> scor{};
  BoutonImage* valid = nullptr;
  QFrame* cadt = nullptr;   // the penalty-kick panel
  std::array<BoutonImage*, 6> lbt{};
  BoutonImage* cdm1 = nullptr;
  QFrame* fr = nullptr;     // the bottom frame
  Grille* kjo = nullptr;
  QScrollBar* lcb = nullptr;
  std::array<QLabel*, 2> mul{};
  std::array<QLabel*, 3> nbu{};
  std::array<QLabel*, 2> eti{};

  // --- window state
  int16_t journeemodifiee = 0;
  int16_t vuemitemps = 0;
  QString msgchoixequipe;
  int dernieretouche = 0;
  struct {
    QString texte;
    int row = 0, col = 0;
  } celluledroite;
  QString chiffresdroits;

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;
  void changeEvent(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  // jx.cpp: building, loading, closing, keys
  void construire();
  void construiremenu();
  void charger();
  void fermer();
  void activer();
  bool touche(int code, int etat);
  // jx_grille.cpp
  void construiregrille();
  void totalbuts(int16_t curseur);
  void g1_MouseMove(int bouton, int etat, double x, double y);
  // jx_saisie.cpp
  void brancherSaisie();
  void g1_KeyPress(int& caractere);
  void g1_KeyDown(int& code, int etat);
  void g1_Change(int col, int row);
  void g1_LeaveCell(int col, int row, int newcol, int newrow, bool& annuler);
  void g1_MouseUp(int bouton, int etat, double x, double y);
  void g1_RightClick(int genre, int col, int row, int x, int y);
  // jx_boutons.cpp
  void construireboutons();
  void construirepaneautirs();
  // A colour swatch of the panel: its back colour, kept as stored in "couleur".
  static void fondtirs(QLabel* l, uint32_t couleur);
  void tirsaubut();
  void fermerpaneautirs();
  void tapisvert(int col, int row);
  void forfait(int col, int row);
  // jx_enregistrement.cpp
  void enregjournee();
  void demandersauver();
  // The displayed day's file open on number 3 (journee set to it, as the openers want).
  void ouvrirjourneeaffichee(bool ecriture);
  // jx_navigation.cpp
  void construirenavigation();
  void lcb_Change(int valeur);
  void lcb_Scroll(int valeur);
  void kjo_LeaveCell(int col, int newcol);
  void libellejour(int jour);
  void datejournee();
  // jx_dates.cpp: the date picker's drop on lbd and the entries of the date and fixture windows
  void construiremenusdates();
  bool lbd_Glisser(QEvent* e);
  // jx_titre.cpp
  void disposer();
  // Stored positions count from the top of the client area, under the menus.
  int hautmenus() const;
  void scorersdujour();

  // The championship folder the window was loaded on (absolute), and the day shown.
  QString dossier_;
  int16_t journeeaffichee_ = 0;
  // A championship was open when the window loaded: closing has something to save.
  bool ouvert_ = false;
  bool fermeture_ = false;
  bool changementjour_ = false;
  // Back and text colours of each column of the layout, which couldom gives back to its cells.
  std::array<std::array<uint32_t, 2>, 5> couleursnormales_{};
  // The row whose penalty-kick mark the panel shows.
  int lignetirs_ = 0;
};
