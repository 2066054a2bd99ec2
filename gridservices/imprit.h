#pragma once
// "Imprimer": the print set-up of every grid. The caller hands over the grid
// (G().grilleactive) and the texts (titreimpr, champimpr, soustitreimpr)
// before the dialog loads; the dialog turns its options into the grid's print
// settings (imprimer), counts the pages, previews and prints. The zoom scales
// the grid itself just before each application; an in-memory copy taken at
// load gives the grid back, so that after the dialog the caller's grid is as
// it was, whatever path the dialog took.
#include <QPointer>

#include "core/fenetrebase.h"
#include <array>
#include <cstdint>
#include <optional>

#include "platform/grille/stockcellules.h"

class BoutonImage;
class Grille;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPrinter;
class QRadioButton;
class QSlider;

class imprit : public FenetreDialogue {
  Q_OBJECT

 public:
  explicit imprit(QWidget* parent = nullptr);
  ~imprit() override;

  // Applies the options to the grid; fl 0 then prints.
  Q_INVOKABLE void imprimer(int16_t fl);
  // Scales the grid by the zoom field; gives it back from the copy taken at load.
  void zoomm();
  void zoomq();

  // Controls, named as the callers preset them.
  QLineEdit* tx(int i) const { return tx_[size_t(i)]; }
  QRadioButton* opt(int i) const { return opt_[size_t(i)]; }
  QLineEdit* EspT() const { return espt_; }
  QLineEdit* txp() const { return txp_; }
  QRadioButton* opp(int i) const { return opp_[size_t(i)]; }
  QCheckBox* zone() const { return zone_; }
  QCheckBox* grille() const { return grille_; }
  QCheckBox* teteH() const { return teteh_; }
  QCheckBox* teteG() const { return teteg_; }
  QCheckBox* bord() const { return bord_; }
  QCheckBox* couleur() const { return couleur_; }
  QCheckBox* lv() const { return lv_; }
  QLineEdit* zoomp() const { return zoomp_; }
  QSlider* ah() const { return ah_; }
  BoutonImage* lbz(int i) const { return lbz_[size_t(i)]; }
  QCheckBox* centr() const { return centr_; }
  QLineEdit* margh() const { return margh_; }
  QLineEdit* margB() const { return margb_; }
  QLineEdit* margG() const { return margg_; }
  QLineEdit* MargD() const { return margd_; }
  QRadioButton* ori(int i) const { return ori_[size_t(i)]; }
  QCheckBox* spag() const { return spag_; }
  QCheckBox* chkpage() const { return chkpage_; }
  QCheckBox* smart() const { return smart_; }
  QLabel* nbp() const { return nbp_; }
  QLabel* lignesparpage() const { return lignesparpage_; }
  BoutonImage* imc(int i) const { return imc_[size_t(i)]; }
  BoutonImage* lbc(int i) const { return lbc_[size_t(i)]; }
  BoutonImage* moi() const { return moi_; }
  QFrame* cad() const { return cad_; }
  int16_t nbpages() const { return nbpages_; }
  const QString& policetitre() const { return policetitre_; }
  const QString& policepied() const { return policepied_; }

  // The printer used (the program's printer unless one is given).
  QPrinter& imprimante() const;
  void fixerImprimante(QPrinter* p) { imprimante_ = p; }

  // What the buttons do.
  void apercuavant();
  void lancer();
  void choisirpolice(int i);  // 3 title, 4 footer
  void configurerimprimante();

 protected:
  void activation() override;
  bool eventFilter(QObject* o, QEvent* e) override;
  void fermeture() override;

 private:
  Grille* g() const;
  void activer();
  void marges();
  void quitterzoom();

  std::array<QLineEdit*, 5> tx_{};
  std::array<QRadioButton*, 3> opt_{}, opp_{};
  std::array<QRadioButton*, 2> ori_{};
  QLineEdit *espt_, *txp_, *zoomp_, *margh_, *margb_, *margg_, *margd_;
  QCheckBox *zone_, *grille_, *teteh_, *teteg_, *bord_, *couleur_, *lv_, *centr_, *spag_, *chkpage_, *smart_;
  QSlider* ah_;
  std::array<BoutonImage*, 2> lbz_{};
  std::array<BoutonImage*, 7> imc_{};
  std::array<BoutonImage*, 5> lbc_{};
  std::array<QLabel*, 4> libellesmarges_{};
  BoutonImage* moi_;
  QLabel *nbp_, *lignesparpage_, *depage_;
  QFrame* cad_;

  QString policetitre_, policepied_;
  int16_t nbpages_ = 0;
  bool blocsauve_ = false;
  int32_t bloccol_ = 0, blocligne_ = 0, bloccol2_ = 0, blocligne2_ = 0;
  // The working copy of the grid, taken at load.
  std::optional<StockCellules> copie_;
  // The grid handed over at load; it may close while this window is open.
  QPointer<Grille> grille_active_;
  QPrinter* imprimante_ = nullptr;
};
