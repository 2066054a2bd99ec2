#pragma once
// "assid2": attendance over the training sessions of a club's category, or
// of all its categories: per player, per session, or the sessions of one
// player with its summary. The sessions are read privately
// (parcoursseances): nothing is written, file number 24 never moves, so the
// session the training window holds stays open under it. The choices live
// in record 4 of the open championship's parameters.
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

#include "core/pararec.h"
#include "gridservices/fenetregrille.h"
#include "training/parcoursseances.h"

class BoutonImage;
class Grille;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QTimer;
class QToolBar;

class assid2 : public FenetreGrille<FenetreWidget> {
  Q_OBJECT

 public:
  explicit assid2(QWidget* parent = nullptr);

  void remplclub();
  void remplcat();
  void table();
  void tabj(int tout);
  void parseance(int tout);
  void parjoueur(int tout);
  void stats();
  void voir();
  // The visible rows of g1(i) fitted to the window's inner height, margin 600 twips.
  void hautG(int i);
  // The view 0, 1 or 2 shown (popup items 0, 2, 4).
  void m_Click(int index);
  void bar_ButtonClick(int bouton);
  void cb_Click(int index);
  // assid2_graphiques.cpp
  void graphiq1();
  void graphiq2();

  Grille* g1(int i) const { return g1_[size_t(i)]; }
  Grille* gr() const { return gr_; }
  QComboBox* cb(int i) const { return cb_[size_t(i)]; }
  QComboBox* cbd(int i) const { return cbd_[size_t(i)]; }
  QCheckBox* chkt(int i) const { return chkt_[size_t(i)]; }
  QCheckBox* chks() const { return chks_; }
  QComboBox* cbj() const { return cbj_; }
  QTimer* minu() const { return minu_; }
  QLabel* lab() const { return lab_; }
  QLabel* lbne() const { return lbne_; }
  QFrame* cache() const { return cache_; }
  QMenu* a() const { return a_; }
  int vuecourante() const { return vuecourante_; }
  int nbseances() const { return nbseances_; }

 protected:
  void fermeture() override;
  void resizeEvent(QResizeEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void construire();
  void construiregrilles();
  void lireparametre4(const std::function<void(const ParaRec&)>& lecture);
  bool ecrireparametre4(int element, int16_t valeur);  // false: not saved, the user told
  QVector<parcoursseances::Seance> selection(int tout) const;
  void perimer();
  void construirevue();
  bool donnees();
  void centrag(int i);

  QString dossiertests_;
  QString dossierclub_;
  int vuecourante_ = 0;
  std::array<bool, 3> vuesajour_{};
  int nbseances_ = 0;
  bool chargement_ = true;

  std::array<QComboBox*, 2> cb_{};
  std::array<QComboBox*, 2> cbd_{};
  std::array<QCheckBox*, 2> chkt_{};
  QCheckBox* chks_ = nullptr;
  QComboBox* cbj_ = nullptr;
  // Makes cbj blink while no player is chosen.
  QTimer* minu_ = nullptr;
  bool cbjrouge_ = false;
  void cbjfond(bool rouge);
  std::array<Grille*, 3> g1_{};
  QFrame* cache_ = nullptr;
  Grille* gr_ = nullptr;
  QLabel* boug_ = nullptr;
  BoutonImage* bt_ = nullptr;
  BoutonImage* cmd_ = nullptr;
  QLabel* lab_ = nullptr;
  QLabel* lbne_ = nullptr;
  QToolBar* bar_ = nullptr;
  std::array<QAction*, 16> boutons_{};
  QMenu* a_ = nullptr;
};
