#pragma once
// jox: the players (records 1 to 65) and officials (66 to 80) of one team,
// from its players file "Jnn.BRL" and photo file "Photonn.BRL". The list g3
// holds the surnames of the section shown; the card of the selected line is
// shown in two grids g2(0) "Données générales" and g2(1) "Autres
// informations" (or the photos panel). A change in a card grid is written at
// once; a surname typed in the list marks the window modified and is written
// when the line is left, another team is chosen, the section switches, the
// save button is pressed or the window closes (any way it closes).
//
// The window remembers the team it shows (equipeaffichee_) and writes there,
// number 5 reopened on its file first. Closing gives back nomequipe as it was
// at loading, its numequipe and players file on number 5, and the current
// match-day file.
//
// Hooks for what comes later: inscrcopi and the labels bt(1) to bt(6) (copy
// and paste, information), affichphoto (the photos panel stays empty), the
// printable card cad (toolbar button 1, disabled) and the information panel
// cadr (never filled while hidden).
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

#include "players/fichejoueurs.h"

class BoutonImage;
class Grille;
class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QToolBar;

class jox : public QWidget {
  Q_OBJECT

 public:
  explicit jox(QWidget* parent = nullptr);

  void ouvr();
  void agencer();
  void ecri();
  void affich(int& p);
  int numenr() const;
  // jox_liste.cpp
  QString cot();
  void liste2();
  void listes();
  // jox_barre.cpp
  void triage(int& sens);
  static int32_t transdat(const QString& date) { return fichejoueurs::transdat(date); }
  // Hooks of the copy labels (bt(1), bt(2)) and of the photos: nothing yet.
  void inscrcopi() {}
  void affichphoto() {}

  // Toolbar buttons by index 1 to 16 (separators included), and the quit button qt(0).
  void commande(int n);
  void quitter();

  Grille* g3() const { return g3_; }
  Grille* g2(int i) const { return g2_[size_t(i)]; }
  QComboBox* lcl() const { return lcl_; }
  BoutonImage* bt(int i) const { return bt_[size_t(i)]; }
  BoutonImage* lbop(int i) const { return lbop_[size_t(i)]; }
  QLabel* leno() const { return leno_; }
  QAction* bar(int n) const { return bar_[size_t(n)]; }
  QAction* qt0() const { return qt0_; }
  int section() const { return section_; }
  int volet() const { return volet_; }
  bool modifie() const { return modifie_; }
  const QString& fichierphotos() const { return fichierphotos_; }

 protected:
  void closeEvent(QCloseEvent* e) override;
  void changeEvent(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  // jox.cpp
  void construire();
  void construiregrilles();
  void lignecarte(Grille* g, int ligne, const QString& legende, int type, int largeur = 0);
  void choixequipe();
  void basculersection();
  void onglet(int i);
  void remplirequipes();
  // jox_fiche.cpp
  void lirefiche(int n);
  void Enregistrer(int n, bool replacer = true);
  void verifenr();
  void remplirliste(int& compte);
  void entete(int compte);
  bool fichierjoueurs();
  bool fichierphotosouvert();
  void g3_Change(int col, int row);
  void g3_KeyPress(int& caractere);
  void g3_LeaveCell(int col, int row, int newcol, int newrow, bool& annuler);
  void g2_Change(int i, int col, int row);
  void g2_KeyPress(int& caractere);
  void g2_KeyDown(int i, int& touche, int etat);
  void g2_ButtonClicked(int col, int row);
  bool refuserhorspage(int& caractere);
  // jox_liste.cpp
  void montantcategorie();
  // jox_barre.cpp
  void construirebarre();
  void inserer();
  void supprimer();
  void viderfiche(int n);
  void categories();
  void textejoueur();
  void supprimerfichier();
  void reecrire(const std::function<void(fichejoueurs::Fichiers&)>& operation);

  QToolBar* barre_ = nullptr;
  std::array<QAction*, 17> bar_{};
  QAction* qt0_ = nullptr;
  QWidget* cach_ = nullptr;
  QComboBox* lcl_ = nullptr;
  Grille* g3_ = nullptr;
  std::array<Grille*, 2> g2_{};
  std::array<BoutonImage*, 7> bt_{};
  std::array<BoutonImage*, 3> lbop_{};
  std::array<QLabel*, 3> imv_{};
  QLabel* leno_ = nullptr;
  QWidget* photos_ = nullptr;  // the photos panel, empty until it is built
  QFrame* cad_ = nullptr;      // the printable card, hidden
  QFrame* cadr_ = nullptr;     // the information panel, hidden

  int section_ = 0;
  int premierenr_ = 1;
  int dernierenr_ = 65;
  int volet_ = 0;
  bool modifie_ = false;
  QString fichierphotos_;
  QString equipeinitiale_;
  int16_t equipeaffichee_ = 0;  // the team whose files are shown and written
  bool ferme_ = false;
  bool enlecture_ = false;      // the list is being filled: no event of the user
};
