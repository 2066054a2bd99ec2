#pragma once
// "Loupés": the missed actions noted for one team, as the season ranking of
// its players, one player's match days or one player's actions, with the
// floating synthesis panel (team beside player) and its chart. Modal. It
// reads the teams, players, missed-chance and day files privately and keeps
// the team and the day it shows as its own state: nomequipe, numequipe,
// journee, the fixed numbers and their buffers never move, so there is
// nothing to put back when it closes.
#include <QVector>
#include <array>
#include <cstdint>
#include <optional>

#include "core/loupesrec.h"
#include "gridservices/fenetregrille.h"
#include "scorers/statsloupes.h"

class BoutonImage;
class Grille;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QTimer;
class QToolBar;
class QToolButton;

class Loupes : public FenetreGrille<FenetreDialogue> {
  Q_OBJECT

 public:
  Loupes();

  // Opens the team the window shows (equipe()).
  void ouvrir();
  void centrergrille();
  // The ranking (g1(0)) and its totals row.
  void classpass();
  void agencer();
  // The team column of the synthesis, over days 1 to derjournee.
  void toteqloup();
  // One player's match days (g1(1)) or actions (g1(3)).
  void parjoueur();
  void parjourn();
  // The chart of the synthesis in the generic chart window, modally.
  void graph2();
  // The toolbar buttons, 1 to 16.
  void commande(int bouton);
  // A team chosen in lcl, a player in cb, a view box ticked or unticked (0 or 1).
  void lcl_Click();
  void cb_Click();
  void chk_Click(int index);
  void synt_Click();

  const QString& equipe() const { return equipe_; }
  int vue() const { return vue_; }
  const QString& joueurchoisi() const { return joueurchoisi_; }
  Grille* g1(int i) const { return g1_[size_t(i)]; }
  QComboBox* lcl() const { return lcl_; }
  QComboBox* cb() const { return cb_; }
  QCheckBox* chk(int i) const { return chk_[size_t(i)]; }
  BoutonImage* lbchk(int i) const { return lbchk_[size_t(i)]; }
  QCheckBox* chki() const { return chki_; }
  QFrame* cad() const { return cad_; }
  QLabel* boug() const { return boug_; }
  QToolButton* bt() const { return bt_; }
  BoutonImage* synt() const { return synt_; }
  QLabel* lb() const { return lb_; }
  QLabel* leg() const { return leg_; }
  QFrame* cach() const { return cach_; }
  QTimer* Timer1() const { return timer1_; }
  QTimer* minu() const { return minu_; }
  QToolBar* bar() const { return barre_; }
  QAction* bouton(int i) const { return bar_[size_t(i)]; }

 protected:
  void fermeture() override;
  void resizeEvent(QResizeEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  // The band of options across the window's width, each of them read whole.
  void placerbandeau();
  // loupes.cpp
  void construire();
  void construiregrilles();
  void charger();
  void survol(int index, double x, double y);
  void celluleactive(int index, int col, int row);
  void imprimer();
  void montrerpanneau(bool montrer);
  void fondliste(bool rouge);
  void invite(bool active);
  // loupes_vues.cpp
  // The team's missed-chance records of days 1 to dernier; nullopt without a file.
  std::optional<QVector<LoupesRec>> lireloupes(int dernier) const;
  bool loupesexistent() const;
  void viderlignes(Grille* g);
  void remplirsynthese();
  void finjoueur(Grille* g, const statsloupes::Compteurs& saison);
  QString nomaffiche() const;

  std::array<Grille*, 4> g1_{};
  QComboBox* lcl_ = nullptr;
  QComboBox* cb_ = nullptr;
  std::array<QCheckBox*, 2> chk_{};
  std::array<BoutonImage*, 2> lbchk_{};
  QCheckBox* chki_ = nullptr;
  QFrame* cad_ = nullptr;
  QLabel* boug_ = nullptr;
  QToolButton* bt_ = nullptr;
  BoutonImage* synt_ = nullptr;
  QLabel* lb_ = nullptr;
  QLabel* leg_ = nullptr;
  QFrame* cach_ = nullptr;
  QTimer* timer1_ = nullptr;
  QTimer* minu_ = nullptr;
  QToolBar* barre_ = nullptr;
  std::array<QAction*, 17> bar_{};

  QString equipe_;        // the team shown, upper-cased and trimmed
  int numero_ = 0;        // its record in the teams file, 0 when not found
  QString joueurchoisi_;  // upper-cased and trimmed; empty until one is chosen
  int vue_ = 0;           // 0 ranking, 1 per day, 3 detail
  statsloupes::Compteurs equipecompteurs_{};
  statsloupes::Compteurs joueurcompteurs_{};
  bool equiperemplie_ = false;
  bool joueurrempli_ = false;
  bool rouge_ = false;  // minu's colour of the moment
};
