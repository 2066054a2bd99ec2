#pragma once
// "honneur": the roll of honour of a team. One numbered board at a time, its
// podium with notes and legend, beside the overall podium over all boards and
// a picture (the overall leader's photo or another picture); four floating
// panels: the edit panel, the list of boards, the overall ranking, the picture
// options.
// The window remembers, when it loads, the championship folder, the team
// (name and number), its boards file and its photo file. Every board save,
// font change and picture move, resize or border change writes there,
// reopening number 10 or 17 on that file first when another window moved it.
// The leader's photo is looked up in that team's players file, read
// privately: number 5 and its buffer never move.
#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>

#include "core/photorec.h"
#include "gridservices/fenetregrille.h"
#include "core/tablhorec.h"
#include "platform/ui/barrenavigation.h"

class BoutonImage;
class Grille;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolBar;

class honneur : public FenetreGrille<FenetreWidget> {
  Q_OBJECT

 public:
  explicit honneur(QWidget* parent = nullptr);
  ~honneur() override;

  // --- honneur_tableaux.cpp: the boards file, the lists and the ranking
  void attribut(QLabel* label);
  void inscr();
  void inscrg1();
  void initpol(int16_t& drapeau);
  void ouvr();
  // False when the board was refused or could not be written.
  bool puter();
  void rechth();
  void toplbg();

  // --- honneur_barre.cpp
  void grph(int n);
  void labar();
  void bar_ButtonClick(int bouton);

  // --- honneur_image.cpp
  void inscrph();
  void Imag();
  void puterimg();
  void veriphl();
  void voir();

  // --- honneur.cpp: moves between boards, panels, image buttons
  void lcb_Change(int valeur);
  void bti_Click(int index);
  void cmd_Click(int index);
  void bt_Click(int index);

  // --- what the tests and the handlers reach
  int nbtableaux() const { return nbtableaux_; }
  int numtableau() const { return numtableau_; }
  int16_t tabmodifie() const { return tabmodifie_; }
  int listeaffichee() const { return listeaffichee_; }
  int etatphoto() const { return etatphoto_; }
  QToolBar* bar() const { return bar_; }
  QAction* bouton(int n) const { return boutons_[size_t(n)]; }
  QFrame* centr() const { return centr_; }
  QFrame* cach(int i) const { return cach_[size_t(i)]; }
  QLabel* boug(int i) const { return boug_[size_t(i)]; }
  BoutonImage* bt(int i) const { return bt_[size_t(i)]; }
  QLabel* lbt(int i) const { return lbt_[size_t(i)]; }
  BoutonImage* lbs(int i) const { return lbs_[size_t(i)]; }
  BoutonImage* lbg(int i) const { return lbg_[size_t(i)]; }
  QLabel* lb(int i) const { return lb_[size_t(i)]; }
  QComboBox* cbn(int i) const { return cbn_[size_t(i)]; }
  QLineEdit* txt() const { return txt_; }
  QLineEdit* txg() const { return txg_; }
  BoutonImage* lgh() const { return lgh_; }
  QLabel* lab() const { return lab_; }
  QFrame* Shape1(int i) const { return shape1_[size_t(i)]; }
  BarreNavigation* lcb() const { return lcb_; }
  Grille* g1(int i) const { return g1_[size_t(i)]; }
  QLabel* img() const { return img_; }
  QRadioButton* op(int i) const { return op_[size_t(i)]; }
  QCheckBox* chkim(int i) const { return chkim_[size_t(i)]; }
  BoutonImage* lbchk(int i) const { return lbchk_[size_t(i)]; }
  BoutonImage* btim() const { return btim_; }
  BoutonImage* bti(int i) const { return bti_[size_t(i)]; }
  BoutonImage* cmd(int i) const { return cmd_[size_t(i)]; }
  QLabel* tit() const { return tit_; }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  bool fermetureacceptee() override;
  void fermeture() override;
  void keyPressEvent(QKeyEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  // honneur_construction.cpp
  void construire();
  void construirecentre();
  void construirepanneaux();
  void construireedition(QFrame* p);
  void construireimage(QFrame* p);
  // honneur_tableaux.cpp
  bool rouvrirtableaux();
  void appliquergroupe(QLabel* label, const TablhoRec& r, int groupe);
  void lireecran(TablhoRec& r) const;
  // honneur_saisie.cpp
  bool glisserlaureat(QObject* o, QEvent* e);
  void deposer(int i, bool panneau, const QString& texte);
  void txt_LostFocus();
  void txg_LostFocus();
  // honneur_image.cpp
  bool sourisimage(QObject* o, QEvent* e);
  bool rouvrirphotos();
  // False when not stored (said): record 1 and memory as they were.
  bool ecrireparametre(int valeur, int16_t v);
  void op_Click(int i);
  void chkim_Click(int i);
  // honneur.cpp
  void placerpanneaux();
  void gras(int index);

  // What the window edits: where every write goes.
  QString dossier_;
  QString nomequipe_;
  int16_t numequipe_ = 0;
  QString chemintableaux_;
  QString fichierphotos_;
  QString cheminphotos_;
  QString cheminjoueurs_;
  bool ouvert_ = false;

  int nbtableaux_ = 0;
  int numtableau_ = 1;
  int16_t tabmodifie_ = 0;
  int listeaffichee_ = 0;
  int etatphoto_ = 0;
  QString photolaureat_;
  bool redimension_ = false;      // the picture is sized with the right button
  std::array<bool, 3> notetapee_{};  // the note was typed since its list last opened
  QPointer<QWidget> sourceglissee_;  // the picker's list while it drags over a place

  QToolBar* bar_ = nullptr;
  std::array<QAction*, 16> boutons_{};
  QFrame* centr_ = nullptr;
  QWidget* cac_ = nullptr;
  std::array<BoutonImage*, 2> cmd_{};
  std::array<QFrame*, 4> cach_{};
  std::array<QLabel*, 4> boug_{};
  std::array<BoutonImage*, 4> bt_{};
  std::array<QLabel*, 2> lbt_{};
  std::array<BoutonImage*, 3> lbs_{};
  std::array<BoutonImage*, 3> lbg_{};
  std::array<QLabel*, 3> lb_{};
  std::array<QComboBox*, 3> cbn_{};
  std::array<QFrame*, 6> shape1_{};
  std::array<QLabel*, 6> label2_{};
  QLabel* tit_ = nullptr;
  BoutonImage* lgh_ = nullptr;
  QLineEdit* txt_ = nullptr;
  QLineEdit* txg_ = nullptr;
  QLabel* lab_ = nullptr;
  QLabel* img_ = nullptr;
  QLabel* image1_ = nullptr;
  BarreNavigation* lcb_ = nullptr;
  std::array<Grille*, 2> g1_{};
  std::array<BoutonImage*, 8> bti_{};
  std::array<QRadioButton*, 2> op_{};
  std::array<QCheckBox*, 2> chkim_{};
  std::array<BoutonImage*, 2> lbchk_{};
  BoutonImage* btim_ = nullptr;
  BoutonImage* ime_ = nullptr;
};
