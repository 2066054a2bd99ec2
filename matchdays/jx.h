#pragma once
// The championship window: one match day at a time in the grid g1, the score
// buttons and the penalty-kick panel beside it, the day bar, scroll bar, day
// label, view buttons, totals and status line in the bottom frame fr, the icon
// bar at the right edge and the team panel at the left. The window remembers
// the folder and the day it shows; every save goes there, whatever the shared
// context says by then. While the half-time view is shown (vuemitemps) the
// grid takes no typing and no save writes it.
#include <QPointer>
#include <array>
#include <cstdint>
#include <functional>

#include "core/modifieailleurs.h"
#include "core/statut.h"
#include "gridservices/fenetregrille.h"
#include "platform/ui/barrenavigation.h"

class BoutonImage;
class Grille;
class QFrame;
class QLabel;
class QMenuBar;
class QMenu;
class QAction;
class QListWidget;

class jx : public FenetreGrille<FenetreWidget>, public AvecLigneEtat {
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
  // The labels' places into records 3 and 1 of the parameters; false once refused (said).
  bool puterlb();
  void surbri();
  void valider();
  // mf trimmed and upper-cased in place; codeappel 6 or 7 on a hit, unchanged otherwise. The
  // cell (c, r) that mf goes into is no twin of itself.
  void verifnoninscrit(QString& mf, int c, int r);
  void inscr();
  // inscr for the windows outside, after the displayed day's save question.
  void reinscrire();
  // Lays out the icon bar, the keypad and the view buttons.
  void lesbarre();
  // The half-time scores of the displayed day; the grid is then read-only.
  void mitp();
  // Renames a team in every file; anc is made trimmed and upper-cased.
  void modinom(QString& anc, const QString& nv);
  // The return match of the selected match.
  void mret();
  // The date picker's hand-over: the date label shows `date` (the design
  // caption when empty) and the displayed day counts as changed.
  Q_INVOKABLE void inscriredate(const QString& date);
  // The day's save question alone, the window and the others kept open.
  bool questionsansfermer() override;

  QLabel* ligneetat() override { return mul_[1]; }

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
  // The menus, by the indices of the menu bar.
  void m1_Click(int index);
  void m11_Click(int index);
  void m2_Click(int index);
  void m22_Click(int index);
  void m6_Click(int index);
  void m_Click(int index);
  void md_Click(int index);
  void mc_Click(int index);
  void m3_Click(int index);
  void m4_Click(int index);
  void m5_Click(int index);
  void m7_Click(int index);
  void a_Click(int index);
  void bt_MouseUp(int index);
  void bt1_MouseUp(int index);
  void tota_MouseUp(int index);
  // The list of the team panel: the right button enters its team into the grid.
  void lc_MouseUp(Qt::MouseButton bouton, Qt::KeyboardModifiers touches);
  void lc_KeyPress(int caractere);
  void listeequipes();
  // The day the grid shows (set by each refill).
  int16_t journeeaffichee() const { return journeeaffichee_; }

  // --- controls, for the tests and the windows that drive this one
  QMenuBar* barremenus() const { return barremenus_; }
  QMenu* menufichier() const { return menufichier_; }
  QAction* menuimprimer() const { return menuimprimer_; }
  QAction* menugestion() const { return menugestion_; }
  QMenu* a(int i) const { return a_[size_t(i)]; }
  QAction* m1(int i) const { return m1_[size_t(i)]; }
  QAction* m22(int i) const { return m22_[size_t(i)]; }
  QAction* m11(int i) const { return m11_[size_t(i)]; }
  QAction* m2(int i) const { return m2_[size_t(i)]; }
  QAction* m6(int i) const { return m6_[size_t(i)]; }
  QAction* m(int i) const { return m_[size_t(i)]; }
  QAction* md(int i) const { return md_[size_t(i)]; }
  QAction* mc(int i) const { return mc_[size_t(i)]; }
  QAction* m3(int i) const { return m3_[size_t(i)]; }  // no index 13
  QAction* m4(int i) const { return m4_[size_t(i)]; }
  QAction* m5(int i) const { return m5_[size_t(i)]; }
  QAction* m7(int i) const { return m7_[size_t(i)]; }
  QFrame* cad1() const { return cad1_; }   // the team panel
  QListWidget* lc() const { return lc_; }
  QFrame* cadbt() const { return cadbt_; }  // the icon bar
  QLabel* mlog() const { return mlog_; }
  QLabel* lbd() const { return lbd_; }
  QLabel* exemp() const { return exemp_; }
  Grille* g1() const { return g1_; }
  QFrame* cads() const { return cads_; }   // the score buttons
  BoutonImage* scor(int i) const { return scor_[size_t(i)]; }
  BoutonImage* valid() const { return valid_; }
  QFrame* cadt() const { return cadt_; }   // the penalty-kick panel
  BoutonImage* lbt(int i) const { return lbt_[size_t(i)]; }
  QFrame* fr() const { return fr_; }     // the bottom frame
  BarreNavigation* lcb() const { return lcb_; }
  QLabel* mul(int i) const { return mul_[size_t(i)]; }
  QLabel* nbu(int i) const { return nbu_[size_t(i)]; }
  QLabel* eti(int i) const { return eti_[size_t(i)]; }  // the totals' captions
  Grille* kjo() const { return kjo_; }

  // The displayed day changed since it was loaded or saved (-1), or not (0).
  int16_t journeemodifiee() const { return journeemodifiee_; }
  void marquerjournee(int16_t modifiee) { journeemodifiee_ = modifiee; }
  // The half-time view is shown (-1).
  int16_t vuemitemps() const { return vuemitemps_; }


 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;
  void activation() override;
  void changeEvent(QEvent* e) override;
  // The day's save question; a value refused in the cell's editor, or a save that
  // fails, keeps the window open, its day unsaved.
  bool fermetureacceptee() override;
  void fermeture() override;
  void resizeEvent(QResizeEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  // jx.cpp: building, loading, closing, keys
  void construire();
  void construiremenu();
  void charger();
  void fermer();
  // Every window but the textures, the chooser and this one closed, for an
  // operation that needs them gone; false when one stayed (see fermerfenetres).
  // The team and the day stay this window's, whatever a closing puts back.
  [[nodiscard]] bool fermerautresfenetres();
  bool touche(int code, int etat);
  // jx_grille.cpp
  void construiregrille();
  void totalbuts(int16_t curseur);
  void g1_MouseMove(int bouton, int etat, double x, double y);
  // jx_saisie.cpp
  void brancherSaisie();
  void g1_KeyPress(int& caractere);
  void g1_KeyDown(int& code, int etat);
  // Ctrl pressed alone in the grid with the teams panel shown, released with
  // no key or click between: the list's team goes in then.
  void suivrectrl(QObject* objet, QEvent* e);
  void g1_Change(int col, int row);
  void avancerapresbut(int col, int row);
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
  // False when the day was changed on disk since it was shown and the user kept it (nothing saved).
  bool enregjournee();
  // The save question, after the open edit is ended; false when its value was refused, or the
  // day changed on disk kept (nothing saved). A day whose write failed stays modified.
  bool demandersauver();
  // The grid's layout into "Journees.V07"; a failure is said, in French.
  void enregistrerdisposition();
  // The displayed day's file open on number 3 (journee set to it, as the openers want).
  void ouvrirjourneeaffichee(bool ecriture);
  // jx_navigation.cpp
  void construirenavigation();
  void lcb_Change(int valeur);
  // The day bar, the scroll bar and the day's label on that day, nothing reloaded.
  void montrerjourbarre(int jour);
  void lcb_Scroll(int valeur);
  void kjo_LeaveCell(int col, int newcol);
  void libellejour(int jour);
  void datejournee();
  // jx_menus.cpp
  void menucontextuel(const QPoint& ou);
  void msgequipe(bool bip);
  // jx_menusactions.cpp
  // The current team that an item needs; false after the refusal (normal pointer, beep, message).
  bool equiperequise();
  // The current team looked up again; false when the teams file does not hold it.
  bool equipetrouvee();
  // A file of the current team (stem and extension around its number) in the championship folder.
  bool fichierequipe(const char* souche, const char* extension = ".BRL") const;
  void actualisereffectif();
  void statistiques(int index);
  // jx_equipes.cpp
  void construirepanneau();
  // The mouse and keys of the list, the panel titles and the panels' backgrounds.
  bool filtreequipes(QObject* objet, QEvent* e);
  void placerpanneau();
  // The team of the list entered into cell (c, r) after the duplicate check; false on No.
  bool entrerequipe(int c, int r);
  void selectionsuivante();
  void nouvelleequipe();
  void forfaitgeneral();
  // The save question, then the renaming everywhere, after the two questions of a changed team cell.
  // Given up at a question, the cell gets its team back; refused, the name is held by another team.
  enum class Renommage { fait, abandonne, refuse };
  Renommage renommercellule(int c, int r, const QString& tape);
  // jx_gestionjournees.cpp
  void nouvellejournee();
  void insererjournee();
  void supprimerjournees(bool plusieurs);
  void matchsretours();
  void majclassements();
  // The standings of days 1..derjournee, the wait window counting down beyond 12 days.
  void calculer(int16_t mode);
  // The day d shown after a change of the days, the bar rebuilt.
  void montrerjournee(int16_t d);
  // jx_commandes.cpp
  void permuter(int index);
  // f changes cells with the checks of typed cells off; codeappel is put back after.
  void sanscontrole(const std::function<void()>& f);
  void effacerzone();
  void collerzone();
  // jx_icones.cpp
  void construireicones();
  // The pressed look of a button the program presses itself, down and back up, before its action.
  static void presser(QWidget* bouton);
  // The grid and titles centred; `parlutilisateur` false for the program's own centrings (an
  // opening, an activation), which leave the layout's changed mark as it was.
  void centrer(bool parlutilisateur = true);
  void annulermodifications();
  void basculerpanneau();
  void fichierjoueurs(int index);
  // jx_options.cpp
  void policeoption(int index);
  void sauvermodele();
  void chargermodele();
  void numeromenu();
  // jx_dates.cpp: the date picker's drop on lbd
  bool lbd_Glisser(QEvent* e);
  // jx_titre.cpp
  void disposer();
  // The room below `yg` for the grid, above the bottom frame.
  int hauteurlibre(int yg) const;
  // The grid's whole width with its top at `yg`: every column, and the vertical
  // scroll bar when its rows do not fit in that room.
  int largeurentiere(int yg) const;
  // The digit pad's and the icon bar's width, the shown ones.
  int barresdroite() const;
  // Where the grid must end: short of those bars.
  int bordgrille() const;
  // Stored positions count from the top of the client area, under the menus.
  int hautmenus() const;
  void scorersdujour();

  // Controls.
  QMenuBar* barremenus_ = nullptr;
  QMenu* menufichier_ = nullptr;
  QAction* menuenregistrer_ = nullptr;
  QAction* menuimprimer_ = nullptr;
  QAction* menugestion_ = nullptr;
  QAction* menuquitter_ = nullptr;
  std::array<QMenu*, 10> a_{};
  std::array<QAction*, 14> m1_{};
  std::array<QAction*, 5> m22_{};
  std::array<QAction*, 3> m11_{};
  std::array<QAction*, 14> m2_{};
  std::array<QAction*, 16> m6_{};
  std::array<QAction*, 12> m_{};
  std::array<QAction*, 19> md_{};
  std::array<QAction*, 11> mc_{};
  std::array<QAction*, 23> m3_{};
  std::array<QAction*, 16> m4_{};
  std::array<QAction*, 10> m5_{};
  std::array<QAction*, 9> m7_{};
  QFrame* cad1_ = nullptr;
  std::array<QLabel*, 2> cad1l_{};
  QListWidget* lc_ = nullptr;
  std::array<BoutonImage*, 2> tota_{};
  BoutonImage* cdm0_ = nullptr;
  QFrame* cadbt_ = nullptr;
  std::array<BoutonImage*, 8> bt_{};
  std::array<BoutonImage*, 10> bt1_{};
  QLabel* mlog_ = nullptr;
  QLabel* lbd_ = nullptr;
  QLabel* exemp_ = nullptr;
  Grille* g1_ = nullptr;
  QFrame* cads_ = nullptr;
  std::array<BoutonImage*, 14> scor_{};
  BoutonImage* valid_ = nullptr;
  QFrame* cadt_ = nullptr;
  std::array<BoutonImage*, 6> lbt_{};
  BoutonImage* cdm1_ = nullptr;
  QFrame* fr_ = nullptr;
  Grille* kjo_ = nullptr;
  BarreNavigation* lcb_ = nullptr;
  std::array<QLabel*, 2> mul_{};
  std::array<QLabel*, 3> nbu_{};
  std::array<QLabel*, 2> eti_{};
  // Window state.
  int16_t journeemodifiee_ = 0;
  int16_t vuemitemps_ = 0;
  QString msgchoixequipe_;
  int dernieretouche_ = 0;
  bool ctrlseul_ = false;  // Ctrl down in the grid with the teams panel, nothing else since
  bool changevu_ = false;  // a goal cell's change seen while Enter commits it
  struct {
    QString texte;
    int row = 0, col = 0;
  } celluledroite_;
  QString chiffresdroits_;
  struct {
    int top = 0, left = 0;
  } posgrille_;

  // The championship folder the window was loaded on (absolute), and the day shown.
  QString dossier_;
  int16_t journeeaffichee_ = 0;
  modifieailleurs::Lu journeelue_;  // the file of the day shown, as it was read
  bool journeeillisible_ = false;    // that file was there but out of reach: the grid is not its day
  // A championship was open when the window loaded: closing has something to save.
  bool ouvert_ = false;
  bool changementjour_ = false;
  // Back and text colours of each column of the layout, which couldom gives back to its cells.
  std::array<std::array<uint32_t, 2>, 5> couleursnormales_{};
  // The row whose penalty-kick mark the panel shows.
  int lignetirs_ = 0;
};
