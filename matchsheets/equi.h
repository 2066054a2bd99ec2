#pragma once
// "equi": the match sheet of one followed team for one match day, in five
// grids: the starters, the change lines, the yellow cards, the substitutes
// and the data of the match. The window remembers which sheet its grids show
// (team, day, file): a save writes that record and no other, whatever the
// shared context says by then.
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>

#include "core/statut.h"
#include "matchsheets/contenufeuille.h"

class Grille;
class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QMenuBar;
class QScrollBar;

class equi : public QWidget, public AvecLigneEtat {
  Q_OBJECT
 public:
  explicit equi(QWidget* parent = nullptr);
  ~equi() override;

  // Brings the window to the current team and day (the caller then shows it).
  Q_INVOKABLE void activer();
  // The minute 1 on the change lines that have a player and no minute.
  void verifeq();

  QLabel* ligneetat() override { return stbar_; }

  // --- the controls, as the tests and the later panels reach them
  QComboBox* lcl() const { return lcl_; }
  QScrollBar* lcb() const { return lcb_; }
  QLabel* lblj() const { return lblj_; }
  Grille* ge(int i) const { return ge_[size_t(i)]; }
  QAction* m(int i) const { return m_[size_t(i)]; }
  bool feuillemodifiee() const { return feuillemodifiee_; }

  // --- the Edition menu, by item index (0 save ... 10 quit)
  void m_Click(int index);
  // The toolbar button that moves to the opponent's sheet of the day.
  void voiradversaire();

 protected:
  void changeEvent(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  // The sheet the grids show: what a save writes.
  struct FeuilleMontree {
    bool valide = false;
    int16_t numequipe = 0;
    QString nomequipe;
    int16_t journee = 0;
    QString chemin;  // the match-sheet file
  };

  void construiregrilles();
  void construiremenu();
  void charger();
  // The selection of team `index` of lcl; the save question unless sansquestion.
  void lcl_Click(int index, bool sansquestion);
  void lcb_Change(int valeur);
  void inscrfeuille();
  void montrercontenu(const contenufeuille::ContenuGrilles& c);
  contenufeuille::ContenuGrilles lirecontenu() const;
  // Number 6 on the shown sheet's file; false (reported) when it is gone.
  bool rouvrirfeuilleMontree();
  // Writes the sheet shown; false when its record could not be written.
  bool Enregistrer();
  void proposersauver();
  void effacerjournee();
  void reinitialiser();
  int dureematch();

  // Hooks of the panels that come later: the absences of the day, the season
  // counters' legend, the search panel.
  void inscrabs() {}
  void puterabs() {}
  void legen() {}

 public:
  // --- the absences panel of the day (menu "&Absences de la journée", F4)
  void ouvrirabsences();
  // --- the search panel and the five menus
  // A player's route over the season; jrech comes back normalised.
  void rechj2(QString& jrech);
  // The referees ("ARBITRE:" lists them all); mode 1 forces every club.
  void recharb(QString& nom, int16_t mode);
  // Toolbar button 13: the search panel opened on its fourth topic.
  void ouvrirrecherches();
  // The items of the menu "&Divers" (m4), by index.
  void m4_Click(int index);
  // The pop-up menu a(4) "&Divers" (null until the menus are built).
  QMenu* menudivers() const { return a4_; }

 private:
  QMenu* a4_ = nullptr;

  QMenuBar* barre_ = nullptr;
  QMenu* a0_ = nullptr;
  std::array<QAction*, 11> m_{};
  QComboBox* lcl_ = nullptr;
  QScrollBar* lcb_ = nullptr;
  QLabel* lblj_ = nullptr;
  QLabel* stbar_ = nullptr;
  std::array<Grille*, 5> ge_{};

  FeuilleMontree montree_;
  bool feuillemodifiee_ = false;
  QString equipeorigine_;
  int16_t journeeorigine_ = 0;
  bool affichage_ = false;  // the grids are being written: no change event marks the sheet
};
