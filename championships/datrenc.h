#pragma once
// "Dates des rencontres": every match of a range of match days under a title
// row per day, with its state, its own date, time, place and referees, each
// change written at once into its record. Rows are tied to their records by
// the hidden key of column 11; the day files, the teams and the match sheets
// are read and written by path (fichiersjour), so the shared file numbers,
// their buffers, journee, nomequipe and numequipe stay as they were, and a
// match sheet that opened this window goes on with its own file.
#include <array>
#include <cstdint>

#include "gridservices/fenetregrille.h"
#include "platform/ui/barrenavigation.h"

class BoutonImage;
class Grille;
class QAction;
class QCheckBox;
class QLabel;
class QToolBar;
struct JournRec;

class datrenc : public FenetreGrille<FenetreDialogue> {
  Q_OBJECT
 public:
  explicit datrenc(QWidget* parent = nullptr);
  ~datrenc() override;

  // Mode 0 plain, 1 also missing referees from the match sheets.
  void inscr(int mode);
  // "Joué" of a match row, and "Remis" stored for an overdue unplayed match.
  void majrow(int row);
  // Keeps the matches whose cell in that column equals the text (column 3 or 6 with chk: either side).
  void filtre(QString texte, int col);
  // A toolbar button by its number (1 to 16).
  void commande(int bouton);

  Grille* g1() const { return g1_; }
  BarreNavigation* lcb(int i) const { return lcb_[size_t(i)]; }
  QLabel* lbj(int i) const { return lbj_[size_t(i)]; }
  QCheckBox* chk() const { return chk_; }
  BoutonImage* cmda() const { return cmda_; }
  QLabel* lb() const { return lb_; }
  QAction* bouton(int i) const { return bar_[size_t(i)]; }

 protected:
  void activation() override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  // datrenc.cpp
  void construire();
  void construiregrille();
  void lignetitre(int row, const QString& texte);
  void separateur(int row);
  void lignematch(int row, int jour, int m, const JournRec& r, const QString& suivie);
  void etatligne(int row, int jour, int m, JournRec& r);
  void g1_Change(int col, int row);
  void g1_KeyPress(int& caractere);
  void couper();
  bool estligne(int row) const;  // a match row (unlocked)
  int spantitre() const;
  void centrer();
  // datrenc_outils.cpp
  void recopier();
  void imprimer();
  void retitrer(int colonnes);

  std::array<QLabel*, 2> label1_{};
  std::array<QLabel*, 2> lbj_{};
  std::array<BarreNavigation*, 2> lcb_{};
  Grille* g1_ = nullptr;
  QToolBar* barre_ = nullptr;
  std::array<QAction*, 17> bar_{};
  QCheckBox* chk_ = nullptr;
  BoutonImage* cmda_ = nullptr;
  QLabel* lb_ = nullptr;
  QWidget* haut_ = nullptr;
  // Filling writes back nothing that it shows.
  bool remplissage_ = false;
};
