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
// The other panels: the printable card cad (toolbar button 1), the photo
// imgj of the photos panel with its pop-up menu a, the information panel
// cadr, and the copy labels bt(1), bt(2) that carry a team or a player into
// another championship (etatcopie, program-wide).
#include <QPixmap>
#include <array>
#include <cstdint>
#include <functional>

#include "core/photorec.h"
#include "gridservices/fenetregrille.h"
#include "players/fichejoueurs.h"

class BoutonImage;
class Grille;
class GardeListe;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QTimer;
class QToolBar;

class jox : public FenetreGrille<FenetreWidget> {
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
  // jox_copie.cpp
  void inscrcopi();
  // bt(2): copy the team, or paste the copied one into this team.
  void copierequipe();
  // bt(1): copy the selected player, or paste the copied one into the selected record.
  void copierjoueur();
  // jox_photo.cpp
  void affichphoto();
  void verifph();
  void puterimg();
  // The items of the pop-up menu a: m(0) to m(9).
  void m_Click(int i);
  void afficherMenuPhotos();
  // jox_carte.cpp
  void inscrfich();
  // Toolbar button 1: the print panel on the selected person.
  void ouvrircarte();
  // Buttons of bar2 by index (1, 3, 5, 7, 9).
  void commandecarte(int n);
  void bti_Click();
  // jox_infos.cpp
  // bt(4): fills the information panel and shows it.
  void remplirinfos();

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
  QWidget* cach() const { return cach_; }
  QLabel* imgj() const { return imgj_; }
  QMenu* a() const { return a_; }
  QAction* m(int i) const { return m_[size_t(i)]; }
  QFrame* cad() const { return cad_; }
  QListWidget* lij() const { return lij_; }
  Grille* g1() const { return g1_; }
  QCheckBox* chkimg() const { return chkimg_; }
  QAction* bar2(int n) const { return bar2_[size_t(n)]; }
  QPushButton* bti() const { return bti_; }
  QFrame* cadr() const { return cadr_; }
  QLabel* lb(int i) const { return lb_[size_t(i)]; }
  QPushButton* qt(int i) const { return qt_[size_t(i)]; }
  QTimer* minu() const { return minu_; }

 protected:
  void activation() override;
  // A text refused in a cell's editor keeps the window open with it.
  bool fermetureacceptee() override;
  void fermeture() override;
  void resizeEvent(QResizeEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  // jox.cpp
  void construire();
  void construiregrilles();
  void lignecarte(Grille* g, int ligne, const QString& legende, int type, int largeur = 0);
  void choixequipe();
  // False when a text is refused: it stays in its editor and the command does not run.
  bool validersaisies();
  void basculersection();
  void onglet(int i);
  void remplirequipes();
  // jox_fiche.cpp
  void lirefiche(int n);
  // The record in enrjoueurs on the card.
  void montrerfiche();
  void montrerjoueurs();
  void Enregistrer(int n, bool replacer = true);
  void verifenr();
  void remplirliste(int& compte);
  void entete(int compte);
  bool fichierjoueurs();
  bool fichierphotosouvert();
  // The name on line `ligne` of the list into its record, the rest of the record as stored.
  void enregistrernom(int ligne);
  void g3_Change(int col, int row);
  void g3_KeyPress(int& caractere);
  void g3_LeaveCell(int col, int row, int newcol, int newrow, bool& annuler);
  void g2_Change(int i, int col, int row);
  void g2_KeyPress(int& caractere);
  void g2_KeyDown(int i, int& touche, int etat);
  // The next cell that takes a value in g (pas 1) or the one before (-1), made the active cell
  // when `aller`; false when there is none: the cell stays.
  bool valeursuivante(Grille& g, int pas, bool aller = true);
  void g2_ButtonClicked(int col, int row);
  bool refuserhorspage(int& caractere);
  // The players' file, as the card's refusal of a character names it.
  static QString lieuhorspage();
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
  // jox_copie.cpp
  void construirecopie();
  void collerequipe();
  void collerjoueur();
  void apresjoueur();
  void refuscopie(const QString& texte);
  // jox_photo.cpp
  void construirephoto();
  bool evenementphoto(QObject* objet, QEvent* e);
  void viderimage();
  void cadrerimage(const PhotoRec& r);
  void ajusterimage(bool etirer);
  // The border of the championship's photos (parameters record 3, slot 45) on imgj and m(5).
  void bordurejox();
  // jox_carte.cpp
  void construirecarte();
  // jox_infos.cpp
  void construireinfos();
  void clignoter();

  QToolBar* barre_ = nullptr;
  std::array<QAction*, 17> bar_{};
  QAction* qt0_ = nullptr;
  QWidget* cach_ = nullptr;
  QComboBox* lcl_ = nullptr;
  GardeListe* gardelcl_ = nullptr;  // the team shown, put back when its lists cannot be left
  Grille* g3_ = nullptr;
  std::array<Grille*, 2> g2_{};
  std::array<BoutonImage*, 7> bt_{};
  std::array<BoutonImage*, 3> lbop_{};
  std::array<QLabel*, 3> imv_{};
  QLabel* leno_ = nullptr;
  QWidget* photos_ = nullptr;  // the photos panel, under the picture
  QLabel* imgj_ = nullptr;
  QPixmap imagejox_;           // the picture imgj shows, at its own size
  PhotoRec cadrejox_;          // imgj's frame in twips, as stored (pixels would round it)
  QMenu* a_ = nullptr;
  std::array<QAction*, 10> m_{};
  bool redimension_ = false;   // the right button resizes the picture
  bool imageenpanne_ = false;  // the last picture failed to load: imgj stays hidden
  QStringList cotisditees_;    // the fee files found unreadable and said once while the window is open
  QFrame* cad_ = nullptr;      // the print panel, hidden
  QLabel* cadl_ = nullptr;
  QListWidget* lij_ = nullptr;
  Grille* g1_ = nullptr;
  QToolBar* barre2_ = nullptr;
  std::array<QAction*, 10> bar2_{};
  QCheckBox* chkimg_ = nullptr;
  QPushButton* bti_ = nullptr;
  QFrame* cadr_ = nullptr;     // the information panel, hidden
  QLabel* boug_ = nullptr;
  std::array<QLabel*, 6> lb_{};
  std::array<QPushButton*, 3> qt_{};
  QTimer* minu_ = nullptr;
  QFrame* cachf_ = nullptr;    // the copy labels on the toolbar

  int section_ = 0;
  int premierenr_ = 1;
  int dernierenr_ = 65;
  int volet_ = 0;
  bool modifie_ = false;
  QString fichierphotos_;
  int16_t equipeaffichee_ = 0;  // the team whose files are shown and written
  QString longueurdite_;        // the players file whose wrong length was last told
  bool enlecture_ = false;      // the list is being filled: no event of the user
  bool autrelist_ = true;       // the next fill shows another team's list (loading, a team chosen)
};
