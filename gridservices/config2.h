#pragma once
// "Configuration des grilles": the one dialog in which the user changes the
// look and behaviour of the grid of the window in front. Modeless and kept
// above the other windows; it has no OK: every control writes into the grid
// at once (cell types on "Appliquer") and most raise the layout-changed flag
// of the screen in front. Every activation reads the grid again, so that it
// shows the cells chosen at that moment.
//
// The grid is taken when the dialog loads (the focused grid of the window in
// front) and held through a guarded pointer: when that grid is destroyed the
// dialog closes itself and G().grilleactive becomes nothing; it never acts on
// a grid that is gone. Closing saves the dialog's place (parameters record 1,
// slots 66 and 67); the page shown is kept in slot 13.
#include "core/fenetrebase.h"
#include <QPointer>
#include <array>
#include <cstdint>
#include <utility>

#include "core/piege.h"

class BoutonImage;
class Grille;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QStackedWidget;
class QTabBar;

class config2 : public FenetreDialogue {
  Q_OBJECT

 public:
  explicit config2(QWidget* parent = nullptr);
  ~config2() override;

  // Reads the state of the grid into every control.
  void activer();
  // Maps the chosen cells onto header cells; shift 2 (Ctrl alone) maps rows and columns.
  bool entete(int16_t& shift);
  // Moves to the next zone (block, header row, left column).
  void inscrchoix();
  // Shows the options of a cell type (its position 0 to 7).
  void voir(int16_t& position);
  // Shows "Aspect de la grille" when a grid-line box is ticked.
  void voirscroll();
  // Sorts the grid by the four levels of the sort page.
  void tris();

  Grille* grille() const;
  int16_t zonecible() const { return zonecible_; }
  bool grillelue() const { return grillelue_; }

  // Controls, by their names, for the handlers and the tests.
  QTabBar* tab1() const { return tab1_; }
  QStackedWidget* cach() const { return cach_; }
  BoutonImage* bt(int i) const { return bt_[size_t(i)]; }
  BoutonImage* choix() const { return choix_; }
  BoutonImage* Lab(int i) const { return lab_[size_t(i)]; }
  // Page 1 and 2: appearance.
  QCheckBox* borde(int i) const { return borde_[size_t(i)]; }
  QFrame* li(int i) const { return li_[size_t(i)]; }
  QPushButton* clbord() const { return clbord_; }
  QPushButton* suppbord() const { return suppbord_; }
  BoutonImage* opc(int i) const { return opc_[size_t(i)]; }
  QLabel* opcl(int i) const { return opcl_[size_t(i)]; }
  QCheckBox* chkgr(int i) const { return chkgr_[size_t(i)]; }
  QCheckBox* LG() const { return lg_; }
  QCheckBox* lH() const { return lh_; }
  QCheckBox* scrollH() const { return scrollh_; }
  QCheckBox* ScrollV() const { return scrollv_; }
  QCheckBox* scrV() const { return scrv_; }
  QLineEdit* TxTour(int i) const { return txtour_[size_t(i)]; }
  BoutonImage* btgr(int i) const { return btgr_[size_t(i)]; }
  BoutonImage* clgrille() const { return clgrille_; }
  QWidget* bto(int i) const { return bto_[size_t(i)]; }
  QRadioButton* btco(int i) const { return btco_[size_t(i)]; }
  QRadioButton* btcov(int i) const { return btcov_[size_t(i)]; }
  // Page 2 and 4: layout and editing.
  QScrollBar* lignf() const { return lignf_; }
  QScrollBar* colf() const { return colf_; }
  QScrollBar* lvisi() const { return lvisi_; }
  QScrollBar* cvisi() const { return cvisi_; }
  QLabel* nbl() const { return nbl_; }
  QLabel* nbc() const { return nbc_; }
  QLabel* lvis() const { return lvis_; }
  QLabel* cvis() const { return cvis_; }
  QLineEdit* txl() const { return txl_; }
  QLineEdit* txh() const { return txh_; }
  BoutonImage* fl(int i) const { return fl_[size_t(i)]; }
  QCheckBox* autosize() const { return auto_; }
  QCheckBox* depass() const { return depass_; }
  QCheckBox* verrou() const { return verrou_; }
  QCheckBox* chkcol(int i) const { return chkcol_[size_t(i)]; }
  QCheckBox* chkret() const { return chkret_; }
  QRadioButton* ope(int i) const { return ope_[size_t(i)]; }
  // Page 3: cell types.
  QRadioButton* optyp(int i) const { return optyp_[size_t(i)]; }
  QStackedWidget* cadd() const { return cadd_; }
  QCheckBox* mill() const { return mill_; }
  QRadioButton* opd(int i) const { return opd_[size_t(i)]; }
  QLineEdit* txlt(int i) const { return txlt_[size_t(i)]; }
  QCheckBox* chkml() const { return chkml_; }
  QRadioButton* optp(int i) const { return optp_[size_t(i)]; }
  QCheckBox* seco() const { return seco_; }
  QScrollBar* deci() const { return deci_; }
  QLabel* lbdeci() const { return lbdeci_; }
  QCheckBox* negr() const { return negr_; }
  QCheckBox* separa() const { return separa_; }
  BoutonImage* lbsymb() const { return lbsymb_; }
  QLineEdit* txF() const { return txf_; }
  QRadioButton* OpF(int i) const { return opf_[size_t(i)]; }
  QLabel* lbsym() const { return lbsym_; }
  QLineEdit* Txsym() const { return txsym_; }
  QCheckBox* chksym() const { return chksym_; }
  QPushButton* Btpic(int i) const { return btpic_[size_t(i)]; }
  QCheckBox* chkpic(int i) const { return chkpic_[size_t(i)]; }
  QCheckBox* chkcb(int i) const { return chkcb_[size_t(i)]; }
  Grille* gcb() const { return gcb_; }
  BoutonImage* imt() const { return imt_; }
  QLineEdit* txchk() const { return txchk_; }
  QCheckBox* chk(int i) const { return chk_[size_t(i)]; }
  QPushButton* btstyl() const { return btstyl_; }
  // Page 5: export and import.
  QRadioButton* opexport(int i) const { return opexport_[size_t(i)]; }
  QPushButton* btexport(int i) const { return btexport_[size_t(i)]; }
  QRadioButton* opi(int i) const { return opi_[size_t(i)]; }
  // Page 6: sorts.
  QComboBox* cbt(int i) const { return cbt_[size_t(i)]; }
  BoutonImage* chtt(int i) const { return chtt_[size_t(i)]; }

 protected:
  bool event(QEvent* e) override;
  void activation() override;
  void fermeture() override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  // config2.cpp
  void tab1_Click();
  void chkret_MouseUp();
  void grilleperdue();
  void liberer();
  // The cell-format target: selectionbloc, then entete for a header zone.
  bool cible(int16_t shift);
  // Runs a handler in its trap, on a grid that still exists.
  template <class F>
  void agir(const char* libelle, F&& f);

  // config2_apparence.cpp
  QWidget* construirepage1();
  QWidget* construirepage2();
  void lirebordures();
  void borde_MouseUp(int i);
  void clbord_Click();
  void suppbord_Click();
  void opc_MouseUp(int i);
  void btgr_MouseDown(int i, int16_t shift);
  void clgrille_Click();
  void bto_MouseUp(int i, int16_t shift);
  void btco_MouseUp(int i, bool vertical, int16_t shift);
  void chkgr_MouseUp();
  void ascenseurs_MouseUp(bool extmode);
  void entetes_MouseUp();
  void TxTour_LostFocus(int i);
  void lignes(int k, bool epaisse);

  // config2_disposition.cpp
  QWidget* construirepage4();
  void figees_Change(int i);
  void txl_LostFocus();
  void txh_LostFocus();
  void fl_MouseUp(int i, int16_t shift);
  void divers_MouseUp(int i);
  void chkcol_MouseUp(int i, int16_t shift);
  void ope_MouseUp(int i);

  // config2_types.cpp
  QWidget* construirepage3();
  void liretypes(int etape);
  void btstyl_MouseUp();
  void appliquertype(int16_t position);
  void Btpic_Click(int i);
  void chkpic_MouseUp(int i);
  void OpF_MouseUp(int i);
  void separa_MouseUp();
  void lbsymb_MouseUp();
  void imt_MouseUp();

  // config2_tris.cpp
  QWidget* construirepage6();
  void remplirtris();
  void chtt_MouseUp(int k);
  void fusion_MouseUp(int16_t shift);
  void note_MouseUp(int16_t shift);

  // config2_export.cpp
  QWidget* construirepage5();
  void opexport_Click();
  void btexport_Click(int i);

  QPointer<Grille> grille_;
  int16_t zonecible_ = 0;
  bool grillelue_ = false;
  bool enlecture_ = false;
  int16_t senstriliste_ = 0;

  QTabBar* tab1_ = nullptr;
  QStackedWidget* cach_ = nullptr;
  std::array<BoutonImage*, 6> bt_{};
  BoutonImage* choix_ = nullptr;
  std::array<BoutonImage*, 2> lab_{};

  std::array<QCheckBox*, 5> borde_{};
  std::array<QFrame*, 4> li_{};
  QPushButton *clbord_ = nullptr, *suppbord_ = nullptr;
  std::array<BoutonImage*, 5> opc_{};
  std::array<QLabel*, 5> opcl_{};
  std::array<QCheckBox*, 3> chkgr_{};
  QCheckBox *lg_ = nullptr, *lh_ = nullptr, *scrollh_ = nullptr, *scrollv_ = nullptr, *scrv_ = nullptr;
  std::array<QLineEdit*, 2> txtour_{};
  std::array<BoutonImage*, 12> btgr_{};
  BoutonImage* clgrille_ = nullptr;
  std::array<QWidget*, 6> bto_{};
  std::array<QRadioButton*, 3> btco_{}, btcov_{};

  QScrollBar *lignf_ = nullptr, *colf_ = nullptr, *lvisi_ = nullptr, *cvisi_ = nullptr;
  QLabel *nbl_ = nullptr, *nbc_ = nullptr, *lvis_ = nullptr, *cvis_ = nullptr;
  QLineEdit *txl_ = nullptr, *txh_ = nullptr;
  std::array<BoutonImage*, 8> fl_{};
  QCheckBox *auto_ = nullptr, *depass_ = nullptr, *verrou_ = nullptr, *chkret_ = nullptr;
  std::array<QCheckBox*, 7> chkcol_{};
  std::array<QRadioButton*, 3> ope_{};

  std::array<QRadioButton*, 8> optyp_{};
  QStackedWidget* cadd_ = nullptr;
  QCheckBox* mill_ = nullptr;
  std::array<QRadioButton*, 3> opd_{};
  std::array<QLineEdit*, 3> txlt_{};
  QCheckBox* chkml_ = nullptr;
  std::array<QRadioButton*, 3> optp_{};
  QCheckBox* seco_ = nullptr;
  QScrollBar* deci_ = nullptr;
  QLabel* lbdeci_ = nullptr;
  QCheckBox *negr_ = nullptr, *separa_ = nullptr;
  BoutonImage* lbsymb_ = nullptr;
  QLineEdit* txf_ = nullptr;
  std::array<QRadioButton*, 3> opf_{};
  QLabel* lbsym_ = nullptr;
  QLineEdit* txsym_ = nullptr;
  QCheckBox* chksym_ = nullptr;
  std::array<QPushButton*, 3> btpic_{};
  std::array<QCheckBox*, 3> chkpic_{};
  std::array<QCheckBox*, 3> chkcb_{};
  Grille* gcb_ = nullptr;
  BoutonImage* imt_ = nullptr;
  QLineEdit* txchk_ = nullptr;
  std::array<QCheckBox*, 2> chk_{};
  QPushButton* btstyl_ = nullptr;

  std::array<QRadioButton*, 6> opexport_{};
  std::array<QPushButton*, 2> btexport_{};
  std::array<QRadioButton*, 2> opi_{};

  std::array<QComboBox*, 4> cbt_{};
  std::array<BoutonImage*, 4> chtt_{};
  std::array<QLabel*, 2> trid_{};
};

// Defined here: every page's file connects its handlers through it.
template <class F>
void config2::agir(const char* libelle, F&& f) {
  if (!grille_) return;
  souspiege(QString::fromUtf8(libelle), std::forward<F>(f));
}
