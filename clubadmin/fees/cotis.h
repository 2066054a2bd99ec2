#pragma once
// "Cotisations": the fee and licence account of each club player, one file per
// player (fichiercotis), with the player list and its filters, the panel that
// creates a player's file, and the lists over all players. Opened from the
// championship window and, modally, from the players window, which names the
// player in the settings record first; the last player shown is stored there
// again when the window closes. The add panel reads other championships
// through private readers: nomequipe, numequipe and the fixed files never
// move, so there is nothing to put back.
#include <QString>
#include <QVector>
#include <array>
#include <cstdint>

#include "clubadmin/fees/comptecotis.h"
#include "core/cotisationsrec.h"
#include "core/joueursrec.h"
#include "core/lectureunique.h"
#include "core/modifieailleurs.h"
#include "gridservices/fenetregrille.h"

class BoutonImage;
class GardeListe;
class Grille;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QRadioButton;
class QTimer;
class QToolBar;

class cotis : public FenetreGrille<FenetreDialogue> {
  Q_OBJECT

 public:
  cotis();

  // The entry view.
  void agencG();
  void inscr();
  void puter();
  void suivi();
  void total();
  // The player list, the filter lists, the panel's players.
  void rempl();
  void rempliste();
  void remplj();
  // The list views.
  void inscr2();
  void thema();
  void thema2();
  void fusio();
  // -1 the entry view, 0 the new-player panel.
  void voir(int fl);

  // The toolbar buttons, 1 to 15.
  void commande(int bouton);
  // The label buttons btg(0) to btg(6).
  void btg_Click(int index);
  void l_Click();
  // The team or category filter chosen.
  void filtre_Click(GardeListe* filtre);
  void lbb_Click();
  void op_Click(int index);
  void cbt_Click();
  void lchp_Click();
  void le_Click();
  void lc_Click();

  const QString& dossiercotis() const { return dossiercotis_; }
  const QString& fichiercotis() const { return fichiercotis_; }
  int16_t cotismodifiee() const { return cotismodifiee_; }
  int vueactive() const;
  Grille* g1(int i) const { return g1_[size_t(i)]; }
  Grille* g2() const { return g2_; }
  QListWidget* l() const { return l_; }
  QLabel* lb() const { return lb_; }
  QComboBox* cbe() const { return cbe_; }
  QComboBox* cbc() const { return cbc_; }
  QComboBox* cbt() const { return cbt_; }
  QCheckBox* lbb() const { return lbb_; }
  QRadioButton* op(int i) const { return op_[size_t(i)]; }
  QFrame* cad() const { return cad_; }
  QFrame* cadc() const { return cadc_; }
  QFrame* cach() const { return cach_; }
  BoutonImage* btg(int i) const { return btg_[size_t(i)]; }
  QListWidget* lchp() const { return lchp_; }
  QListWidget* le() const { return le_; }
  QListWidget* lc() const { return lc_; }
  QToolBar* bar() const { return barre_; }
  QAction* bouton(int i) const { return bar_[size_t(i)]; }
  QTimer* minu() const { return minu_; }
  QTimer* Timer1() const { return timer1_; }

 protected:
  bool fermetureacceptee() override;
  void fermeture() override;
  void resizeEvent(QResizeEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  // cotis.cpp
  void construire();
  void construiregrilles();
  void construirepanneau();
  void charger();
  void imprimer();
  void placer();
  void boutonsvue(bool liste);
  // cotis_saisie.cpp
  comptecotis::Lignes lirelignes() const;
  void montrerlignes(const comptecotis::Lignes& lignes);
  // What the account's, the summary's and the new player's cells refuse, whatever brings the text.
  void brancherregles();
  void saisiechangee(int index, int col);
  void viderpanneau();
  // cotis_joueurs.cpp
  void choisirjoueur(const QString& nom);
  void ajouter();
  void supprimer();
  void renommer();
  void appliquer();
  bool filtreactif(const QComboBox* c) const;
  QString montantcategorie(const QString& categorie) const;
  // cotis_listes.cpp
  // Every listed player's record; the files that cannot be read are left out and said once.
  QVector<comptecotis::Joueur> joueurs() const;
  void direreleve(const lectureunique::Releve& releve) const;
  void listegenerale();
  void listes(bool montrer);
  void centrerliste(Grille* g);
  // False when a text is refused: it stays in its editor and the command does not run.
  bool validersaisie();

  std::array<Grille*, 4> g1_{};
  Grille* g2_ = nullptr;
  QListWidget* l_ = nullptr;
  QLabel* lb_ = nullptr;
  QComboBox* cbe_ = nullptr;
  QComboBox* cbc_ = nullptr;
  QComboBox* cbt_ = nullptr;
  QCheckBox* lbb_ = nullptr;
  std::array<QRadioButton*, 3> op_{};
  QFrame* cad_ = nullptr;
  QFrame* cadc_ = nullptr;
  QFrame* cach_ = nullptr;
  std::array<BoutonImage*, 7> btg_{};
  std::array<QLabel*, 3> label3_{};
  QLabel* label1_ = nullptr;
  QListWidget* lchp_ = nullptr;
  QListWidget* le_ = nullptr;
  QListWidget* lc_ = nullptr;
  QToolBar* barre_ = nullptr;
  std::array<QAction*, 16> bar_{};
  QTimer* minu_ = nullptr;
  QTimer* timer1_ = nullptr;
  // Each list's choice shown, put back when a text typed is refused.
  GardeListe* gardel_ = nullptr;
  GardeListe* gardecbe_ = nullptr;
  GardeListe* gardecbc_ = nullptr;
  GardeListe* gardecbt_ = nullptr;
  GardeListe* gardelchp_ = nullptr;
  GardeListe* gardele_ = nullptr;
  GardeListe* gardelc_ = nullptr;

  QString dossiercotis_;
  QString fichiercotis_;   // the player chosen, "" when none
  bool affiche_ = false;   // his account is in the grids (a rebuild of the list empties them)
  modifieailleurs::Lu cotislu_;  // the file of the account shown, as it was read
  QStringList nettoyesdits_;     // the files whose control bytes were said left out
  int16_t cotismodifiee_ = 0;
  int16_t listesperimees_ = 0;
  bool enremplissage_ = false;  // the window writes the grids: no change of the user's
  QString dossierpanneau_;      // the championship chosen in the panel
  QVector<JoueursRec> joueurspanneau_;  // the players of the team chosen in the panel
};
