#pragma once
// "fmatch": the printed match sheet of the team it was opened for, one match
// day at a time, to preview, print, configure or export. Each build reads
// that team's match-sheet, goals, absences and players files itself, so a
// page never mixes two teams whatever the shared team or file numbers become.
// The day scroll bar moves journee and number 3; closing gives back the day
// of the opening, with its match-sheet record read again. The six display
// options are written at once in parameters record 2 (slots 50 to 55).
#include <QString>
#include <array>
#include <cstdint>

#include "gridservices/fenetregrille.h"
#include "matchsheets/feuilleimprimee.h"
#include "platform/ui/barrenavigation.h"

class BoutonImage;
class Grille;
class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QListWidget;
class QToolBar;

class fmatch : public FenetreGrille<FenetreDialogue> {
  Q_OBJECT
 public:
  fmatch();

  // Places the grid and fits its visible rows to the window.
  void centr();
  // Builds the sheet of journee; false, and nothing built, when the comment
  // window it had to close stayed open.
  bool inscr();
  // The toolbar buttons, 1 to 13.
  void commande(int bouton);
  // The options as the list ticks them.
  feuilleimprimee::Options options() const;

  Grille* g1() const { return g1_; }
  BarreNavigation* lcb() const { return lcb_; }
  QLabel* im() const { return im_; }
  QCheckBox* cmd() const { return cmd_; }
  BoutonImage* bt() const { return bt_; }
  QFrame* impri() const { return impri_; }
  QListWidget* lc() const { return lc_; }
  BoutonImage* bti(int) const { return bti1_; }
  QAction* bouton(int i) const { return bar_[size_t(i)]; }
  bool joueursouverts() const { return joueursouverts_; }

 protected:
  void activation() override;
  void fermeture() override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void construire();
  void construirepanneau();
  void charger();
  void lcb_Change(int valeur);
  void lc_Change();
  void colorer();
  void montreroptions();  // lc's boxes as record 2 of the parameters holds them
  // The comment window on the sheet's team and day, or closed; false when it stayed open.
  bool commentaire();
  void basculerneant();
  void transmettre(bool apercu);
  feuilleimprimee::Donnees lire();
  int hautbandeau() const;

  QToolBar* barre_ = nullptr;
  std::array<QAction*, 14> bar_{};
  Grille* g1_ = nullptr;
  BarreNavigation* lcb_ = nullptr;
  QLabel* im_ = nullptr;
  QCheckBox* cmd_ = nullptr;
  BoutonImage* bt_ = nullptr;
  QFrame* impri_ = nullptr;
  QLabel* impriml_ = nullptr;
  QListWidget* lc_ = nullptr;
  BoutonImage* bti1_ = nullptr;

  int16_t journeeinitiale_ = 0;
  bool joueursouverts_ = false;
  QString equipe_;        // the team the window was opened for
  int16_t numequipe_ = 0;
  bool charge_ = false;
};
