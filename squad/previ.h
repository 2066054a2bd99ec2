#pragma once
// previ: the planned line-ups of the coming match days. The plan lives in the
// grid g1 (planprevi gives its rows their meaning); the creation panel cad
// asks how to build a new one; plans are grid files "*.P~R" chosen by the
// user, and the plan shown when the window closes is shown again next time.
#include <QString>
#include <array>

#include "core/modifieailleurs.h"
#include "gridservices/fenetregrille.h"

class QAction;
class QFrame;
class QLabel;
class QToolBar;
class BoutonImage;
class Grille;

class previ : public FenetreGrille<FenetreWidget> {
  Q_OBJECT
 public:
  explicit previ(QWidget* parent = nullptr);

  void centrer();
  void creation();
  // The question about a changed plan; false when the open edit was refused or
  // the save asked for did not happen.
  bool verif();
  void voir(bool actif);
  void commande(int position);

  Grille* g1() const { return g1_; }
  Grille* g2() const { return g2_; }
  QLabel* lb() const { return lb_; }
  QLabel* lbl() const { return lbl_; }
  QFrame* cad() const { return cad_; }
  BoutonImage* cmd(int i) const { return cmd_[size_t(i)]; }
  QAction* bar(int position) const { return bar_[size_t(position)]; }
  const QString& fichieractif() const { return fichieractif_; }
  QString modele() const;

 protected:
  void activation() override;
  bool fermetureacceptee() override;
  void fermeture() override;
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void construire();
  void construirepanneau();
  void connecter();
  void chargerfichiers();
  void nouveau();
  // False when the status label stays as it was (the plan shown kept, or the template refused).
  bool ouvrir();
  // False when the plan was not written.
  bool enregistrer();
  bool enregistrersous();
  void recharger();
  void supprimer();
  void trier(bool ascendant);
  // The plan file into g1, kept as it was read; false when it could not be loaded.
  bool chargerplan(const QString& chemin);
  bool sauver(const QString& chemin);
  void statut();
  void modifie();
  void reglerg2();
  QWidget* sourceljo() const;

  Grille* g1_ = nullptr;
  Grille* g2_ = nullptr;
  QLabel* lb_ = nullptr;
  QLabel* lbl_ = nullptr;
  QFrame* cad_ = nullptr;
  QLabel* boug_ = nullptr;
  QLabel* label1_ = nullptr;
  std::array<BoutonImage*, 2> cmd_{};
  QToolBar* barre_ = nullptr;
  std::array<QAction*, 31> bar_{};

  QString dossierdivers_;
  QString fichieractif_;
  modifieailleurs::Lu planlu_;  // that file as it was read
};
