#pragma once
// "Records (séries) des Equipes": every team's longest run of one kind (won,
// drawn, a number of goals ...) with whether it is still going, and the
// detail panel `mh` listing one club's runs match by match. Modal; it reads
// the teams and day files privately (journee, number 3 and their buffers
// never move) and writes nothing. Its first close while the panel shows only
// hides the panel.
#include <QChar>
#include <QString>
#include <array>
#include <cstdint>

#include "championshipstats/seriesequipes.h"
#include "gridservices/fenetregrille.h"

class BoutonImage;
class Grille;
class QAction;
class QFrame;
class QLabel;
class QListWidget;
class QProgressBar;
class QToolBar;

class stats : public FenetreGrille<FenetreDialogue> {
  Q_OBJECT

 public:
  stats();

  // Fills lb and g2 from the detail lines.
  void inscresu();
  // The followed club in its colours (column 1), a running record highlighted (column 3).
  void surbi();
  // The entry text with the goal condition of the last computation written out.
  QString tr(const QString& texte) const;

  // A choice in l1, index from 1 (l1_ItemClick).
  void choisir(int i);
  // valid released: the detail of the club of g1's current row.
  void ouvrirdetail();
  // A club of l2, index from 0 (l2_ItemClick).
  void choisirclub(int i);
  // The toolbar buttons 1 to 8, the panel's buttons 0 to 2.
  void commande(int bouton);
  void boutonpanneau(int i);
  void graphique();

  QListWidget* l1() const { return l1_; }
  QListWidget* l2() const { return l2_; }
  Grille* g1() const { return g1_; }
  Grille* g2() const { return g2_; }
  QLabel* lb() const { return lb_; }
  QLabel* lbl() const { return lbl_; }
  QFrame* mh() const { return mh_; }
  BoutonImage* valid() const { return valid_; }
  BoutonImage* imgraph() const { return imgraph_; }
  BoutonImage* bt(int i) const { return bt_[size_t(i)]; }
  QToolBar* bar() const { return barre_; }
  QAction* bouton(int i) const { return bar_[size_t(i)]; }
  QProgressBar* pgbar() const { return pgbar_; }
  const QString& clubchoisi() const { return clubchoisi_; }

 protected:
  bool fermetureacceptee() override;
  void fermeture() override;
  void resizeEvent(QResizeEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void construire();
  void construirepanneau();
  void charger();
  void calculseries(int mode);
  void disposer();
  QString entreechoisie() const;
  void imprimer(Grille* g, const QString& champ);

  QListWidget* l1_ = nullptr;
  QLabel* lbl_ = nullptr;
  Grille* g1_ = nullptr;
  BoutonImage* valid_ = nullptr;
  BoutonImage* imgraph_ = nullptr;
  QProgressBar* pgbar_ = nullptr;
  QToolBar* barre_ = nullptr;
  std::array<QAction*, 9> bar_{};
  // The detail panel.
  QFrame* mh_ = nullptr;
  QListWidget* l2_ = nullptr;
  QLabel* label1_ = nullptr;
  QLabel* lb_ = nullptr;
  Grille* g2_ = nullptr;
  std::array<BoutonImage*, 3> bt_{};

  seriesequipes::Condition condition_;  // genreserie, domext, operateur, nbbuts
  QString clubchoisi_;                  // empty while the panel is closed
  QStringList detailseries_;
  int dernierchoix_ = 0;
};
