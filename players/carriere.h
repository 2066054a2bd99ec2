#pragma once
// carriere: the careers of the players, one file per player in the common
// folder's "Joueurs" folder (fichiercarriere.h). The combo cb lists the
// files; the career grid g1(0) shows the chosen one, club by club, with its
// totals in the second header row; g1(1) sums every file ("Récapitulation");
// the honours panel cachp shows the honours of the club under the cursor,
// editable, or every honour of the player ("Totalité"); the creation panel
// cach proposes the current team's players as names of new files.
//
// The file open is fichiercarriere_ inside dossier_, both fixed when it is
// chosen: saving and deleting act there whatever the combo or the creation
// panel show by then. A save builds the whole file from the grid and replaces
// it through the safe writer. The folder is never made the process's folder,
// so closing has none to give back; it stores the combo's position in
// indexcarriere of the settings record.
#include "gridservices/fenetregrille.h"
#include <array>
#include <cstdint>

#include "core/modifieailleurs.h"
#include "players/fichiercarriere.h"

class BoutonImage;
class Grille;
class GardeListe;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolBar;

class carriere : public FenetreGrille<FenetreDialogue> {
  Q_OBJECT

 public:
  explicit carriere(QWidget* parent = nullptr);

  // The public methods, as the window's own code calls them.
  void aver(int16_t& manque);
  bool aver();  // true when no file is open (the message has been shown)
  void calcu();
  void centra();
  void choix();
  void inscr();
  void inscrp(int ligne);
  void palma();
  bool puter();  // false when nothing was written
  void rempl();
  void total();
  void voir(bool actif);
  void config();

  // Toolbar button n (1 to 18), and the commands of the panels.
  void commande(int n);
  void choixfichier();
  void creer();
  void fermercreation();
  void supprimer();
  void basculerreca();
  void basculerchk();
  void basculerchkt();
  void fermerpalmares();

  Grille* g1(int i) const { return g1_[size_t(i)]; }
  QComboBox* cb() const { return cb_; }
  QCheckBox* reca() const { return reca_; }
  QCheckBox* chk() const { return chk_; }
  QCheckBox* chkt() const { return chkt_; }
  QPushButton* cmd() const { return cmd_; }
  QFrame* cachp() const { return cachp_; }
  QLabel* lbp() const { return lbp_; }
  QFrame* cach() const { return cach_; }
  QListWidget* l() const { return l_; }
  QLineEdit* tx() const { return tx_; }
  BoutonImage* bt(int i) const { return bt_[size_t(i)]; }
  QLabel* leg() const { return leg_; }
  QAction* bar(int n) const { return bar_[size_t(n)]; }
  const QString& fichiercarriere() const { return fichiercarriere_; }
  const QString& dossier() const { return dossier_; }
  int grillecourante() const { return grillecourante_; }
  bool modifie() const { return modifie_ != 0; }

 protected:
  bool fermetureacceptee() override;
  void fermeture() override;
  void resizeEvent(QResizeEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  // carriere.cpp
  void construire();
  void construiregrilles();
  void construirepanneaux();
  void charger();
  void joueursequipe();
  bool fermeturepossible();
  // "Carrière de " and the list's name, or no title text when the list shows none.
  void titrecarriere();
  void disposer();
  // carriere_fichiers.cpp
  QString chemin(const QString& nom) const;
  QVector<fichiercarriere::Ligne> lignes() const;
  void legende();
  // carriere_vues.cpp
  void ajusterpalmares();
  void taillepalmares(bool totalite);
  // carriere_barre.cpp
  void construirebarre();
  void imprimer();
  void brancher(int i);
  void g1_KeyDown(int i, int& touche, int etat);
  void g1_KeyPress(int i, int& caractere);
  void g1_Change(int i, int col, int row);
  void g1_MouseMove(int i, double x, double y);

  QToolBar* barre_ = nullptr;
  std::array<QAction*, 19> bar_{};
  QComboBox* cb_ = nullptr;
  GardeListe* gardecb_ = nullptr;  // the career shown, put back when it cannot be left
  std::array<Grille*, 3> g1_{};
  QCheckBox* reca_ = nullptr;
  QCheckBox* chk_ = nullptr;
  QFrame* cachp_ = nullptr;
  QCheckBox* chkt_ = nullptr;
  QPushButton* cmd_ = nullptr;
  QLabel* lbp_ = nullptr;
  QFrame* cach_ = nullptr;
  QLabel* lb_ = nullptr;
  QListWidget* l_ = nullptr;
  QLineEdit* tx_ = nullptr;
  std::array<BoutonImage*, 2> bt_{};
  QLabel* leg_ = nullptr;

  QString dossier_;           // the career folder, fixed at loading
  QString fichiercarriere_;   // the file open, by its name in dossier_
  int16_t modifie_ = 0;       // the career grid holds unsaved changes
  modifieailleurs::Lu carrierelue_;  // the career file shown, as it was read
  int grillecourante_ = 0;
  bool enlecture_ = false;    // the program fills a grid: no event of the user
};
