#pragma once
// The internet links: three links of the user's, the author's mail and the
// program's site, one of them ticked and opened (web addresses only), kept in
// "AccesWEB.BRL"; and the results panel, where tables pasted from web pages
// are kept as grid files of the common folder's "Divers/Resul". The links file
// stays open on number 26. Remembers no context.
#include <array>

#include "gridservices/fenetregrille.h"
#include "welcome/accesweb.h"

class BoutonImage;
class Grille;
class QAction;
class QFrame;
class QLabel;
class QListWidget;
class QMenu;
class QToolBar;

class webb : public FenetreGrille<FenetreDialogue> {
 public:
  webb();

  void init();
  void inscr();
  void puter();
  void copier();
  void suppri();
  // The toolbars' buttons by number, the menu's items, the image buttons.
  void bar_Click(int bouton);
  void bar2_Click(int bouton);
  void m_Click(int index);
  void imcmd_Click(int index);
  void g1_ButtonClicked(int col, int row);
  void Lf_Click();

  const AccesWebRec& enraccesweb() const { return enraccesweb_; }
  const QString& dossierresultats() const { return dossierresultats_; }
  Grille* g1() const { return g1_; }
  Grille* g2() const { return g2_; }
  QFrame* cad() const { return cad_; }
  QListWidget* Lf() const { return Lf_; }
  QLabel* lb() const { return lb_; }
  BoutonImage* imcmd(int i) const { return imcmd_[size_t(i)]; }

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  bool fermetureacceptee() override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void construire();
  void construirepanneau();
  void charger();
  // Number 26 on the links file; false, number 26 closed, for what is no regular file of the folder.
  bool ouvrirnumero();
  // The links record read into enraccesweb; a file that cannot be one is said and the defaults are shown.
  void ouvrirfichier();
  // enraccesweb written as record 1 of number 26; a refused file is said.
  bool ecrireliens();
  void ouvrirlien();
  void enregistrerresultat();
  void renommer();
  // The result grids listed; a typed grid name judged by the names' rule, as stored.
  QStringList nomsliste() const;
  bool nomaccepte(QString& saisie);
  void rafraichirliste(const QString& choisi, int position);
  void montrerlb();
  void panneau(bool montre);

  AccesWebRec enraccesweb_;
  QString dossierresultats_;
  Grille* g1_ = nullptr;
  Grille* g2_ = nullptr;
  QToolBar* barre_ = nullptr;
  QToolBar* barre2_ = nullptr;
  std::array<QAction*, 12> bar_{};
  std::array<QAction*, 18> bar2_{};
  std::array<BoutonImage*, 2> imcmd_{};
  QFrame* cad_ = nullptr;
  QListWidget* Lf_ = nullptr;
  QLabel* lb_ = nullptr;
  QMenu* a_ = nullptr;
};
