#pragma once
// "Convocation": the call-up letter composed in the sheet grid g1 (the
// letterhead of g2, the date, the called player's name and address, the
// match lists, the team of the day) and printed once per chosen player.
// The team and the match day chosen here are the program's current ones
// while the window is open; every read goes through private readers, so no
// fixed file moves, and the closing puts journee, nomequipe, numequipe and
// the day file back. The sheet in use is remembered in the settings record.
#include <QString>
#include <QVector>
#include <array>
#include <optional>

#include "clubadmin/callups/convocation.h"
#include "core/modifieailleurs.h"
#include "gridservices/fenetregrille.h"
#include "platform/grille/stockcellules.h"

class BoutonImage;
class Grille;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QToolBar;
class QToolButton;

class Convoca : public FenetreGrille<FenetreWidget> {
  Q_OBJECT

 public:
  Convoca();

  // The fills of the sheet.
  void adresse(int position);
  void equipe();
  void liste();
  void ouvr();
  void sauv();
  void entete();
  void selecl2();
  void inscrlistej();

  // The toolbar buttons (1 to 20) and the other controls' actions.
  void commande(int bouton);
  void btc_Click(int index);
  void chke_Click(int index);
  void l2_Click();
  void cbl_Click();
  void reto_Click();
  void cbj_Click();
  void cbn_Click();

  const QString& feuille() const { return feuille_; }
  bool nomrequis() const { return nomrequis_; }
  Grille* g1() const { return g1_; }
  Grille* g2() const { return g2_; }
  QFrame* confi() const { return confi_; }
  QCheckBox* chke(int i) const { return chke_[size_t(i)]; }
  BoutonImage* lbchk(int i) const { return lbchk_[size_t(i)]; }
  QListWidget* l2() const { return l2_; }
  QComboBox* cbl() const { return cbl_; }
  QComboBox* cbj() const { return cbj_; }
  QComboBox* cbn() const { return cbn_; }
  BoutonImage* reto() const { return reto_; }
  BoutonImage* imv() const { return imv_; }
  QLabel* lnn() const { return lnn_; }
  BoutonImage* btc(int i) const { return btc_[size_t(i)]; }
  QAction* bouton(int i) const { return bar_[size_t(i)]; }
  const QVector<convocation::Entree>& entrees() const { return entrees_; }

 protected:
  void activation() override;
  // A text refused in a cell's editor keeps the window open with it.
  bool fermetureacceptee() override;
  void fermeture() override;
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  // convoca.cpp
  void construire();
  void construirepanneau();
  void charger();
  void centrer();
  void marquer();
  // convoca_feuille.cpp
  void construirefeuille();
  void construireentete();
  void connecterfeuille();
  convocation::Options options() const;
  void ecrire(const QVector<convocation::Cellule>& cellules);
  void effacer(int col, int row, int col2, int row2);
  void sanslistes();
  // convoca_fichiers.cpp
  void ouvrirfeuille();
  // False when the sheet was not written.
  bool enregistrer();
  // The save question about a changed sheet; false when the save asked for did not happen.
  bool proposerenregistrement();
  // The path a sheet is saved under: the dialog's answer with its name as the
  // names' rule keeps it; empty when refused (said) or when the user keeps an
  // existing sheet of another spelling.
  QString nomdefeuille(const QString& choisi);
  bool enregistrersous();
  void parDefaut();
  void supprimer();
  // The sheet and the letterhead in one save: one question names those another
  // copy changed since, before the flags take their column; Non writes neither.
  bool ecrirefeuille(const QString& chemin);
  // The letterhead and the name block back in the flags' place.
  void remettreentete();
  // convoca_joueurs.cpp
  void imprimerfeuilles(bool apercu);
  void afficheroptions(int index);

  Grille* g1_ = nullptr;
  Grille* g2_ = nullptr;
  QToolBar* barre_ = nullptr;
  std::array<QAction*, 21> bar_{};
  QComboBox* cbj_ = nullptr;
  QComboBox* cbn_ = nullptr;
  BoutonImage* imv_ = nullptr;
  QFrame* confi_ = nullptr;
  QLabel* nmj_ = nullptr;
  QToolButton* quit_ = nullptr;
  std::array<QCheckBox*, 7> chke_{};
  std::array<BoutonImage*, 7> lbchk_{};
  QListWidget* l2_ = nullptr;
  QComboBox* cbl_ = nullptr;
  BoutonImage* reto_ = nullptr;
  QLabel* lnn_ = nullptr;
  std::array<BoutonImage*, 3> btc_{};

  std::optional<StockCellules> feuilleinterne_;  // the sheet built into the window
  QString divers_;          // the common folder's "Divers"
  QString fichierentete_;   // divers + "Convoc.ADC"
  QString feuille_;         // the sheet shown, its full path
  modifieailleurs::Lu feuillelue_, entetelu_;  // the sheet and the letterhead as they were read
  bool nomrequis_ = false;  // the default sheet: "Enregistrer" asks for a name
  QVector<convocation::Entree> entrees_;  // l2's entries and the player behind each
  bool chargement_ = false;  // the window composes the sheet: no change of the user's
};
