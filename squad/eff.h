#pragma once
// eff: the squad window. The players and officials of the current team, of
// every team of the championship or of a combined list, one row each in a
// grid of 27 columns, and the roster's saved grid "<roster>.LIS" in "Divers".
// The rows come from remplissageeffectif; this window reads its controls,
// writes the rows and offers the grid tools of its toolbar.
#include <QString>
#include <array>

#include "core/lectureunique.h"
#include "gridservices/fenetregrille.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QRadioButton;
class QToolBar;
class Grille;

class eff : public FenetreGrille<FenetreWidget> {
  Q_OBJECT
 public:
  explicit eff(QWidget* parent = nullptr);

  void centrer(int mode);
  void agencer();
  void defaut();
  void fermer();
  void fin();
  void nblignt();
  void inscrlistesauvee();
  void listotal();
  // The fee files a fill could not read, in one message.
  void direcotisations(const lectureunique::Releve& releve);
  // The roster change: either selector, either option and the tools that reload.
  void changementliste();
  // The toolbar's command at that position.
  void commande(int position);
  // Exchanges two whole columns: headers, formats, widths and data.
  void permuter(int colonne, int cible);

  // Controls, for the tests.
  QComboBox* cb(int i) const { return cb_[size_t(i)]; }
  QRadioButton* chkg(int i) const { return chkg_[size_t(i)]; }
  Grille* g1() const { return g1_; }
  QLabel* nbli() const { return nbli_; }
  QLabel* totcot() const { return totcot_; }
  QCheckBox* permut() const { return permut_; }
  QAction* bar2(int position) const { return bar2_[size_t(position)]; }
  QProgressBar* pgbar() const { return pgbar_; }
  const QString& fichierdisposition() const { return disposition_; }

 protected:
  bool fermetureacceptee() override;
  void fermeture() override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void construire();
  void construirebarre();
  void connecter();
  void dessinergrille();
  void ecrirelignes(const QVector<QStringList>& lignes);
  void progression(int valeur, int maximum);
  void enregistrer();
  void supprimerconfiguration();
  void rechercher();
  void separer();
  void totalcolonne(int col, int row);
  int colonnesous(double x, double y) const;
  void saisircolonne(int col);
  void deposergrille(double x, double y);
  bool sauverdisposition();
  bool estsauvegarde() const;

  std::array<QComboBox*, 2> cb_{};
  std::array<QRadioButton*, 2> chkg_{};
  Grille* g1_ = nullptr;
  QWidget* barre_ = nullptr;
  QProgressBar* pgbar_ = nullptr;
  QLabel* nbli_ = nullptr;
  QLabel* totcot_ = nullptr;
  QCheckBox* permut_ = nullptr;
  QToolBar* bar2barre_ = nullptr;
  std::array<QAction*, 27> bar2_{};

  QString equipeouverture_;
  QString dossierlistes_;
  QString disposition_;   // the grid file last loaded or saved
  QString fichierliste_;  // the combined list shown: its name + "_LJX"
  int ecrites_ = 0;
  int colonnesaisie_ = 0;
  bool occupe_ = false;   // a roster change or a fill is running
};
