#pragma once
// The standings rules of the open championship, in four pages chosen by the
// tabs op(0..3): the sort criteria and season settings (g3), the two points
// scales with the draws rule (g2), the teams' marks and adjustments (g1), the
// program options and the column heads (g4, g5). Modal. The page shown, the
// draws rule, the scale in force and the options are stored at once; the
// rest when the window closes, which always saves, and only when every cell
// stored as a number holds one (otherwise nothing is written). The match day
// that was current at opening is put back when it closes.
#include <array>
#include <cstdint>

#include "core/fenetrebase.h"
#include "core/pararec.h"

// The trap label of the window's handlers.
inline const QString libelletriclassg = QStringLiteral("\"Paramètres\" de triclassg.");

class BoutonImage;
class Grille;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

class triclassg : public FenetreDialogue {
  Q_OBJECT
  // Set by a caller that could not store the page to open on (a full disk,
  // already said): the next activation shows it without storing it again.
  Q_PROPERTY(int pageouverture MEMBER pageouverture_)

 public:
  triclassg();

  // --- public methods, in their order
  void equsuiv(int& row);
  // False, with the French message, when a cell stopped the saving: nothing was written.
  bool puter();
  void voir();
  void afficha();
  void affich();

  // --- actions of the controls
  void op_Click(int i);
  // The draws rule stored at once (inverse: the label or a light, which flips the box first).
  void chk_MouseUp(bool inverse = false);
  void opc_MouseUp(int i);
  void cadr_MouseUp(int i);
  // Criterion row r dropped on row r2 (page 0).
  void deposercritere(int r, int r2);
  void inversercritere(int r);
  // The heads of g5: column c dropped on column c2; the defaults back ("Annuler").
  void deposerentete(int c, int c2);
  void entetesdefaut();
  // The team of the active row of g1 deleted after its question; the championship then closes.
  void supprimerequipe();

  Grille* g1() const { return g1_; }
  Grille* g2() const { return g2_; }
  Grille* g3() const { return g3_; }
  Grille* g4() const { return g4_; }
  Grille* g5() const { return g5_; }
  QRadioButton* op(int i) const { return op_[size_t(i)]; }
  QFrame* mh3(int i) const { return mh3_[size_t(i)]; }
  QRadioButton* opc(int i) const { return opc_[size_t(i)]; }
  QCheckBox* chk() const { return chk_; }
  BoutonImage* lbchk() const { return lbchk_; }
  BoutonImage* imgi(int i) const { return imgi_[size_t(i)]; }
  BoutonImage* cadr(int i) const { return cadr_[size_t(i)]; }
  QLabel* leg() const { return leg_; }
  QPushButton* df() const { return df_; }
  // The page in front.
  int page() const { return page_; }

 protected:
  void showEvent(QShowEvent* e) override;
  // Closed by the user (its close box or its own button), it stays while a cell holds no number.
  bool fermetureacceptee() override;
  // Always saves: when the program closes the window, a refused cell is said and nothing is written.
  void fermeture() override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void construire();
  void construirepages();
  void activer();
  // Caption colours, tab, page in front and cancel button of page i; nothing stored.
  void montrerpage(int i);
  // opc(i) selected and bold, the other not bold.
  void baremeenvigueur(int i);
  // The page of a refused cell comes to the front, with its message.
  bool refuser(int page, int ligne, const QString& colonne);
  bool cellulesvalides();
  // triclassg_tris.cpp
  void construireg3();
  void chargerg3(const ParaRec& r7);
  void chargerdates();
  void enregistrerg3(ParaRec& r7) const;
  void signecritere(int r, const QString& signe);
  void g3_MouseDown(double x, double y);
  void g3_MouseUp(double x, double y);
  // triclassg_bareme.cpp
  void construireg2();
  void chargerg2(const ParaRec& r7);
  void enregistrerg2(ParaRec& r7) const;
  // triclassg_equipes.cpp
  void construireg1();
  void chargerg1();
  void enregistrerg1();
  void colorerajustement(int c, int r);
  void clubs();
  void g1_MouseDown(int bouton, double x, double y);
  void g1_KeyPress(int& caractere);
  void g1_KeyDown(int& touche);
  void g1_MouseMove(double x, double y);
  // triclassg_suppression.cpp
  void renommer(int r);
  // What a team's new name typed, pasted or imported is refused for: a name already listed, or
  // one that could not name the team's files. Empty when it may be used.
  QString refusnom(const QString& t) const;
  // triclassg_options.cpp
  void construireg4();
  void construireg5();
  void chargerg5(const ParaRec& r4);
  void enregistrerg5(ParaRec& r4) const;
  void g4_Click(int c, int r);
  // The match sheet closed for a change of the backgrounds; one that stays open
  // (which cannot be reached under this window) is named: false.
  bool fermerfeuille();
  // The backgrounds option: the match sheet closed, the backgrounds drawn again;
  // false, nothing stored, when the sheet stayed open.
  bool texturesaffichees(int v);
  // Check box row r of g4 (5 to 11) set to v and stored at once; a write that
  // fails leaves the file and memory as they were (error thrown); false when
  // nothing was stored for another reason.
  bool optioncochee(int r, int v);
  // The stored values of those check boxes, rows 5 to 11.
  std::array<int, 7> valeursoptions() const;
  // couleurs(n) of the followed team (12 text, 11 background) from the colour dialog.
  void couleursuivie(int n);

  std::array<QRadioButton*, 4> op_{};
  std::array<QFrame*, 4> mh3_{};
  std::array<QRadioButton*, 2> opc_{};
  std::array<BoutonImage*, 2> imgi_{};
  std::array<BoutonImage*, 3> cadr_{};
  Grille* g1_ = nullptr;
  Grille* g2_ = nullptr;
  Grille* g3_ = nullptr;
  Grille* g4_ = nullptr;
  Grille* g5_ = nullptr;
  QCheckBox* chk_ = nullptr;
  BoutonImage* lbchk_ = nullptr;
  QLabel* leg_ = nullptr;
  QPushButton* df_ = nullptr;

  int page_ = 0;
  int pageouverture_ = -1;
  bool suivinouveau_ = false;  // the last change of the followed team marked one
  int lignetiree_ = 0;         // criterion row being dragged (page 0)
  int colonnetiree_ = 0;       // head being dragged (page 3)
  QString datesaison_;         // slot 68 of record 7, as loaded
  bool fermeutilisateur_ = false;
};
