#pragma once
// The comment of one team on one match day: a small rich-text editor above
// the other windows. The comment is a file of its own in the championship
// folder; its plain text is also copied into that day's match sheet. The
// window keeps the team and the day it loaded: saves go there, whatever the
// shared context holds by then.
#include <array>
#include <cstdint>
#include <functional>

#include "core/fenetrebase.h"
#include "core/modifieailleurs.h"

struct EquipRec;
class QTextEdit;
class QToolBar;
class QAction;

class fcom : public FenetreDialogue {
  Q_OBJECT
 public:
  explicit fcom(QWidget* parent = nullptr);

  // The default character format of the championship on the caret or selection.
  void defaut();
  // Loads the comment of the current team and day (nomequipe, journee).
  Q_INVOKABLE void inscrf();
  // Toolbar button 1..17, as a click.
  void bar_Click(int bouton);

  QTextEdit* tx() const { return tx_; }
  QToolBar* bar() const { return bar_; }
  // 1..17, separators included.
  QAction* bouton(int i) const { return boutons_[size_t(i)]; }
  // The text changed since it was loaded or saved (-1), or not (0).
  int16_t modifie() const { return modifie_; }
  void marquer(int16_t modifie) { modifie_ = modifie; }
  // The file the editor shows, absolute; empty after an emptied comment was saved.
  const QString& fichiercourant() const { return fichiercourant_; }

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;
  // A save question answered Cancel, or a save that fails, keeps the window open.
  bool fermetureacceptee() override;

 private:
  void ouvrir();
  // False when the file could not be written (said in French); the mark then stays.
  bool enregistrer();
  void annuler();
  void imprimer();
  void police();
  void couleurfond();
  void image();
  void parametresdefaut();
  void depuisfeuille();
  void suivrealignement();
  bool charger(const QString& chemin);
  // The built name of the team and day loaded, inside the folder; empty (said) when the name would leave it.
  QString fichierconstruit(bool dire) const;
  void copierfeuille() const;
  // f on the match-sheet record of the team and day loaded; written back when f says so.
  void surfeuille(const std::function<bool(EquipRec&)>& f) const;

  QTextEdit* tx_ = nullptr;
  QToolBar* bar_ = nullptr;
  std::array<QAction*, 18> boutons_{};
  int16_t modifie_ = 0;
  QString fichiercourant_;
  modifieailleurs::Lu commentairelu_;  // that file as it was read
  QString dossier_;
  QString equipe_;
  int numequipe_ = 0;
  int jour_ = 0;
};

// Unloads the comment window for a window that shows another team or day; a
// comment whose save was asked for and failed keeps it open, brought to the
// front with its text: false, and the caller stays where it was.
bool fermercommentaire();
