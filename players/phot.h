#pragma once
// Phot: the pictures of the current team, modal, in three views chosen with
// the option buttons Op: the group photo with its caption (record 4 of the
// team's picture-page file), a picture or press article beside the list of
// the article files of its folder (record 5), and the players' photo board
// (grid g1, built from the team's photo and players files, never written).
// Three floating panels, hidden at first, carry the options: inimag (the
// picture), cadimg (printing a picture alone), cadj (the board).
//
// Never the wrong file: the window keeps the team it loaded, and every write
// of the picture pages goes to that team's file (number 22 is reopened on it
// first when another window moved it); the photo and players files are read
// privately and never created. The view last chosen (value 17) and the
// board's options (values 18 to 56) live in record 1 of the parameters.
#include "gridservices/fenetregrille.h"
#include <QPixmap>
#include <QString>
#include <array>
#include <cstdint>

#include "core/reliqrec.h"

class BoutonImage;
class Grille;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QRadioButton;
class QTimer;

class Phot : public FenetreGrille<FenetreDialogue> {
  Q_OBJECT

 public:
  explicit Phot(QWidget* parent = nullptr);

  // Shows the picture of record vueactive with its frame (and the caption on record 4).
  void inscr();
  // Lets the user choose the picture file of the current view.
  void Imag();
  // Fills the list with the article files of the buffer's picture folder.
  void remplir();
  // Stores the frame and place of the current picture (and the caption's on record 4).
  void puterimg();
  // Prints the current view's picture alone on the default printer.
  void imprimer();
  // Rebuilds the players' board from the team's files.
  void phjoueurs();
  // The stored board options into their controls.
  void config();

  int vueactive() const { return vueactive_; }
  const QString& dossierarticles() const { return dossierarticles_; }

  QRadioButton* Op(int i) const { return op_[size_t(i)]; }
  QWidget* mh(int i) const { return mh_[size_t(i)]; }
  BoutonImage* valid(int i) const { return valid_[size_t(i)]; }
  QLabel* im(int i) const { return im_[size_t(i)]; }
  QLabel* lbtx() const { return lbtx_; }
  QListWidget* l() const { return l_; }
  QLabel* chrep() const { return chrep_; }
  QFrame* inimag() const { return inimag_; }
  QFrame* cadimg() const { return cadimg_; }
  QFrame* cadj() const { return cadj_; }
  BoutonImage* lbo(int i) const { return lbo_[size_t(i)]; }
  QCheckBox* chkim(int i) const { return chkim_[size_t(i)]; }
  QLabel* lbchk(int i) const { return lbchk_[size_t(i)]; }
  QLabel* boug(int i) const { return boug_[size_t(i)]; }
  BoutonImage* btim(int i) const { return btim_[size_t(i)]; }
  QRadioButton* Opi(int i) const { return opi_[size_t(i)]; }
  QCheckBox* chki(int i) const { return chki_[size_t(i)]; }
  QLineEdit* mgimg() const { return mgimg_; }
  QLineEdit* mhimg() const { return mhimg_; }
  QLineEdit* htimg() const { return htimg_; }
  QLineEdit* lgimg() const { return lgimg_; }
  QLabel* lbl(int i) const { return lbl_[size_t(i)]; }
  Grille* g1() const { return g1_; }
  QLineEdit* tx(int i) const { return tx_[size_t(i)]; }
  QCheckBox* chkj(int i) const { return chkj_[size_t(i)]; }
  QLabel* coul(int i) const { return coul_[size_t(i)]; }
  QCheckBox* Chkch(int i) const { return chkch_[size_t(i)]; }
  QLabel* lbj(int i) const { return lbj_[size_t(i)]; }
  QTimer* Timer1() const { return timer1_; }
  // The text colour of "Images"/"Options", a Windows value.
  uint32_t couleurvalid0() const { return couleurvalid0_; }
  // The colour of a swatch, a Windows value.
  uint32_t couleur(int i) const { return couleurs_[size_t(i)]; }

  // The mouse on the view panels' contents, as the user drives it.
  void op_MouseUp(int i);
  void valid_MouseUp(int i);
  void lbo_MouseUp(int i);
  void l_ItemClick();
  void coul_MouseUp(int i);

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void changeEvent(QEvent* e) override;
  bool fermetureacceptee() override;
  void fermeture() override;

 private:
  void construire();
  void construirevues();
  void construireinimag();
  void construirecadimg();
  void construirecadj();
  QFrame* panneau(int i, const QString& titre, int largeur, int hauteur);
  void charger();
  void activer();
  void stockeroptions();

  // Number 22 on this window's team file, then record n into the buffer, or the buffer into it.
  ReliqRec& lirepage(int n);
  void ecrirepage(int n);
  // The picture of a stored or chosen path; false (after erreurimage) when it cannot be read.
  bool chargerimage(const QString& chemin, QPixmap& image);
  void montrerimage(int index, const QPixmap& image);
  void cadrer(int index, const ReliqRec& r);
  void montrerlegende(const ReliqRec& r);
  void editerlegende(Qt::KeyboardModifiers touches);
  void ouvririnimag();
  void chkim_Click(int i);
  void chki_Click(int i);
  void tx_LostFocus(int i);
  void clignoter();
  void fondpanneau(QWidget* controle, Qt::KeyboardModifiers touches);
  bool evenementimage(QObject* objet, QEvent* e);
  void placerlegende();
  void activerbtim1(const ReliqRec& r);

  std::array<QRadioButton*, 3> op_{};
  std::array<QWidget*, 3> mh_{};
  std::array<BoutonImage*, 4> valid_{};
  std::array<QLabel*, 2> im_{};
  std::array<QPixmap, 2> images_{};
  QLabel* lbtx_ = nullptr;
  QListWidget* l_ = nullptr;
  QLabel* chrep_ = nullptr;
  QFrame* inimag_ = nullptr;
  QFrame* cadimg_ = nullptr;
  QFrame* cadj_ = nullptr;
  std::array<BoutonImage*, 2> lbo_{};
  std::array<QLabel*, 2> ime_{};
  std::array<QCheckBox*, 2> chkim_{};
  std::array<QLabel*, 2> lbchk_{};
  std::array<QLabel*, 3> boug_{};
  std::array<BoutonImage*, 3> btim_{};
  std::array<QRadioButton*, 2> opi_{};
  std::array<QCheckBox*, 3> chki_{};
  QLineEdit* mgimg_ = nullptr;
  QLineEdit* mhimg_ = nullptr;
  QLineEdit* htimg_ = nullptr;
  QLineEdit* lgimg_ = nullptr;
  std::array<QLabel*, 4> lbl_{};
  QLabel* imcmd_ = nullptr;
  Grille* g1_ = nullptr;
  std::array<QLineEdit*, 4> tx_{};
  std::array<QCheckBox*, 2> chkj_{};
  std::array<QLabel*, 3> coul_{};
  std::array<uint32_t, 3> couleurs_{};
  std::array<QCheckBox*, 5> chkch_{};
  std::array<QLabel*, 8> lbj_{};
  QTimer* timer1_ = nullptr;
  uint32_t couleurvalid0_ = 0x8080;

  // The frames of the two pictures and the caption's place, in twips of their view.
  struct Cadre {
    int gauche = 0, haut = 0, largeur = 0, hauteur = 0;
  };
  std::array<Cadre, 2> cadres_{};
  int gauchelegende_ = 0, hautlegende_ = 0;

  int vueactive_ = 4;
  QString dossierarticles_;
  // The team the window loaded.
  int16_t equipe_ = 0;
  QString nomequipe_;
  QString fichierpages_, fichierphotos_, fichierjoueurs_;
  // The mouse on a picture or the caption: 0 none, 1 moving, 2 resizing.
  int souris_ = 0;
  bool options_ = false;
  bool ecritureratee_ = false;  // a closing's write failed and the window stayed once
  bool active_ = false;  // activated, until the user goes to another window  // the board options were read into their controls
};
