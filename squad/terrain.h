#pragma once
// "terrain": the line-up of one team for one match day on a drawn pitch: the
// 16 name labels of the day's match sheet (starters 1 to 11, substitutes 1 to
// 5), moved, exchanged, aligned and styled, the zone colours, the direction,
// the model day, the scorers of the day and the print of the window.
// The window remembers, at its opening and at each change of day, what it
// shows: the championship folder, the team (name and number), its line-up
// file and the day. Every write goes to that file at that day's record
// (number 14 reopened on it when another window moved it), and the texts and
// the scorers come from that team's files of that day, read privately.
// journee follows the day shown and gets back, on closing, the value found at
// the opening.
#include <QString>
#include <array>
#include <cstdint>

#include "core/comporec.h"
#include "core/fenetrebase.h"
#include "core/equiprec.h"
#include "squad/compo.h"

class BoutonImage;
class Pelouse;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;

class terrain : public FenetreWidget {
  Q_OBJECT

 public:
  explicit terrain(QWidget* parent = nullptr);
  ~terrain() override;

  // --- terrain.cpp: the file, the day shown, the layout
  void ouvrir();
  void initpq();
  void inscrit();
  static QString casse(const QString& texte);
  void puter();
  void agenc(double direction);
  void inscrire();
  // The day shown: journee, the sheet's texts, the layout.
  void afficherjour(int jour);

  // --- terrain_edition.cpp
  void justifi(int index);
  void police(int index);
  // The Shift, Ctrl and Alt alignments on label i (modifiers of the press).
  void aligner(int i, Qt::KeyboardModifiers touches);
  // The commands of the tool box.
  void clbt_Click(int index);
  void lb_Click(int k);
  void chk_Click(int i);
  void lbmod_Click(int i);
  void journeeprecedente();
  void journeesuivante();

  // --- terrain_sorties.cpp: the scorers panel and the print
  void vbut();
  void imprim();

  // --- what the tests and the handlers reach
  QComboBox* cb() const { return cb_; }
  BoutonImage* ima(int i) const { return ima_[size_t(i)]; }
  QCheckBox* chk(int i) const { return chk_[size_t(i)]; }
  BoutonImage* lbc(int i) const { return lbc_[size_t(i)]; }
  BoutonImage* lb(int i) const { return lb_[size_t(i)]; }
  BoutonImage* lbmod(int i) const { return lbmod_[size_t(i)]; }
  BoutonImage* clbt(int i) const { return clbt_[size_t(i)]; }
  QLabel* eti() const { return eti_; }
  QLabel* lbj(int i) const { return lbj_[size_t(i)]; }
  QLabel* lbl() const { return lbl_; }
  QLabel* imc() const { return imc_; }
  QWidget* im() const { return im_; }
  QWidget* cadd() const { return cadd_; }
  Pelouse* cach() const { return cach_; }
  QFrame* mh() const { return mh_; }
  QLabel* resul() const { return resul_; }
  int journeemontree() const { return jour_; }
  // Label i as the screen shows it, in twips within the pitch.
  int haut(int i) const { return haut_[size_t(i)]; }
  int gauche(int i) const { return gauche_[size_t(i)]; }
  double couleur(int i) const { return couleurs_[size_t(i)]; }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void apresfermeture() override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  // terrain_construction.cpp
  void construire();
  void construireoutils();
  // terrain.cpp
  bool rouvrircompo();
  void lirejour();
  bool ecrirejour();
  void placer(int i);
  void poserlegendes();
  void titres();
  int journeemodele();
  // terrain_edition.cpp
  bool souris_lbj(int i, QEvent* e);
  void deposer(int i, QPoint pointpelouse);
  void appuipelouse(Qt::MouseButton b, Qt::KeyboardModifiers m, double x, double y);
  void couleurtitre();
  std::array<compo::Etiquette, compo::nb> etiquettes() const;
  void appliqueretiquettes(const std::array<compo::Etiquette, compo::nb>& e);
  // terrain_sorties.cpp
  // After a change of day: the panel and the pop-up that are shown follow it.
  void buteursdujour();
  // The scorers pop-up filled for the team and the day shown.
  void popupbuteurs();

  // What the window shows: where every write goes.
  QString dossier_;
  QString nomequipe_;
  int16_t numequipe_ = 0;
  QString chemincompo_;
  int jour_ = 0;
  CompoRec compo_;
  EquipRec feuille_;
  bool depuisfeuille_ = false;  // opened from the match sheet (codeappel 8654)
  bool ouvert_ = false;         // the file could be opened
  bool premiere_ = true;        // the first show displays the day
  QString titrejour_;
  QString legendefenetre_;

  // Label state, in twips within the pitch, and the stored text colours.
  std::array<int, compo::nb> haut_{};
  std::array<int, compo::nb> gauche_{};
  std::array<double, compo::nb> couleurs_{};
  // A label being moved: its index, the mouse offset inside it (twips).
  int deplace_ = -1;
  int sourisx_ = 0, sourisy_ = 0;

  QWidget* im_ = nullptr;
  QWidget* cadd_ = nullptr;
  QComboBox* cb_ = nullptr;
  std::array<BoutonImage*, 2> ima_{};
  std::array<QCheckBox*, 2> chk_{};
  std::array<BoutonImage*, 2> lbc_{};
  std::array<BoutonImage*, 3> lb_{};
  QLabel* imc_ = nullptr;
  std::array<BoutonImage*, 2> lbmod_{};
  std::array<BoutonImage*, 2> mode_{};
  std::array<BoutonImage*, 7> clbt_{};
  std::array<QFrame*, 4> line1_{};
  QLabel* eti_ = nullptr;
  Pelouse* cach_ = nullptr;
  std::array<QLabel*, compo::nb> lbj_{};
  QLabel* lbl_ = nullptr;
  QFrame* mh_ = nullptr;
  QLabel* resul_ = nullptr;
};
