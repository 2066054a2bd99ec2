#pragma once
// "Gestion des terrains": the pitch bookings of the club, one grid per day
// (journeesterrain), with the new-day panel, the booking search and the
// formatting of the day grid. The day shown is remembered as its file, so that
// every save writes that day; the search reads the day files on stores of its
// own and leaves the day shown, and its unsaved edits, as they are. The last
// day shown and the new-day defaults are kept for the next opening.
#include <QString>
#include <array>
#include <cstdint>

#include "core/modifieailleurs.h"
#include "gridservices/fenetregrille.h"

class BoutonImage;
class Grille;
class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QToolBar;
class QToolButton;

class gesterrain : public FenetreGrille<FenetreWidget> {
  Q_OBJECT

 public:
  gesterrain();

  // The file path, list text or digits of a day (journeesterrain::tra).
  QString tra(const QString& date, int forme) const;
  void rempl();
  // True, with the message, when no day is selected.
  bool aver();
  // True the day mode, false the search mode.
  void confibar(bool fl);
  void centra();
  void rech(const QString& nom);

  // The toolbar buttons, 1 to 17, and the other controls' actions.
  void commande(int bouton);
  void cb_Click();
  void cmd_Click(int index);
  void lab_Click(int index);
  void bt_Click();
  void lbch_Click(int index);

  const QString& dossierjournees() const { return dossierjournees_; }
  const QString& fichierjournee() const { return fichierjournee_; }
  int decoupage() const { return decoupage_; }
  Grille* g1() const { return g1_; }
  Grille* g2() const { return g2_; }
  QComboBox* cb() const { return cb_; }
  QLabel* lb() const { return lb_; }
  QFrame* cad() const { return cad_; }
  QFrame* cach() const { return cach_; }
  QComboBox* cbd(int i) const { return cbd_[size_t(i)]; }
  QLineEdit* tx(int i) const { return tx_[size_t(i)]; }
  QLabel* lbd() const { return lbd_; }
  QLineEdit* txn() const { return txn_; }
  QLabel* bougc() const { return bougc_; }
  QAction* bouton(int i) const { return bar_[size_t(i)]; }
  BoutonImage* lbch(int i) const { return lbch_[size_t(i)]; }
  BoutonImage* lab(int i) const { return lab_[size_t(i)]; }
  BoutonImage* bt() const { return bt_; }

 protected:
  void activation() override;
  // A text refused in a cell's editor keeps the window open with it.
  bool fermetureacceptee() override;
  void fermeture() override;
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  // gesterrain.cpp
  void construire();
  void construirepanneaux();
  void charger();
  void ouvrirjour();
  void chargerjour();  // the day file into g1, kept as it was read
  void enregistrer();
  void renommer();
  void supprimer();
  void imprimer();
  void modelejour();
  void marquer();
  // gesterrain_grille.cpp
  void construiregrilles();
  void deposer(const QString& texte);
  void colonnesetlignes(int bouton);
  void rechercher();
  // A name from the player picker dropped on the name box; true when the event was a drag.
  bool txn_Glisser(QEvent* e);

  Grille* g1_ = nullptr;
  Grille* g2_ = nullptr;
  QToolBar* barre_ = nullptr;
  std::array<QAction*, 18> bar_{};
  QFrame* picture1_ = nullptr;
  QComboBox* cb_ = nullptr;
  std::array<BoutonImage*, 2> cmd_{};
  std::array<BoutonImage*, 5> lbch_{};
  QLabel* lb_ = nullptr;
  QFrame* cad_ = nullptr;
  QLabel* boug_ = nullptr;
  std::array<QComboBox*, 3> cbd_{};
  QLabel* lbd_ = nullptr;
  std::array<QLineEdit*, 4> tx_{};
  std::array<BoutonImage*, 3> lab_{};
  QLabel* im_ = nullptr;
  BoutonImage* bt_ = nullptr;
  std::array<QToolButton*, 2> quit_{};
  QFrame* cach_ = nullptr;
  QLabel* bougc_ = nullptr;
  QLabel* label1_ = nullptr;
  QLineEdit* txn_ = nullptr;

  QString dossierjournees_;
  QString fichierjournee_;  // the day shown, "" when none
  modifieailleurs::Lu journeelue_;  // its file as it was read
  int decoupage_ = 0;
  bool chargement_ = false;  // the window fills the grid: no change of the user's
};
