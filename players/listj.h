#pragma once
// listj: the player picker, one small window for the whole program, kept
// above the others. It lists the names of the current team's players (and
// on request its officials), or of one combined player list, for dragging
// into the windows that take them: the list `l` is a source of the drag
// service under the tag "ljo", carrying the selected name (an empty text when
// none is selected).
//
// The choice of list is remembered per team in the teams file (choixliste,
// bytes 63-64 of the team's record): every change of the boxes or the combo
// writes the record of the team that nomequipe names at that moment, in the
// open championship's teams file, and nothing else. The team's players file
// is read privately: the fixed numbers and the context never move.
//
// A window that offers the picker shows it through the registry and places
// it beside its grid; the picker sets its own height. Closing it, by any
// means, emits fermetureannoncee(), on which the training window hides its button.
#include <QString>
#include <QEvent>
#include "core/fenetrebase.h"
#include <array>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;

class listj : public FenetreWidget {
  Q_OBJECT

 public:
  explicit listj(QWidget* parent = nullptr);

  // Fills the list again: fl not 0 from the chosen combined list, 0 from the
  // current team's players file.
  void inscr(int fl);

  QListWidget* l() const { return l_; }
  QCheckBox* chk(int i) const { return chk_[size_t(i)]; }
  QLabel* lbchk(int i) const { return lbchk_[size_t(i)]; }
  QComboBox* cb() const { return cb_; }
  QLabel* hlp() const { return hlp_; }
  // The height the picker gave itself, in twips (7070 with lists, else 6450).
  int hauteur() const { return hauteur_; }
  const QString& nomfichierliste() const { return fichierliste_; }

 Q_SIGNALS:
  void fermetureannoncee();

 protected:
  void apresfermeture() override;
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void construire();
  void charger();
  void agencer();
  void cb_Click();
  void chk_Click(int i);
  void etiquette(int i, QEvent::Type t);
  // The record number of nomequipe in the open championship's teams file, 0 for none.
  int equipecourante() const;
  int16_t choixstocke() const;
  void stockerchoix(int16_t choix);

  QListWidget* l_ = nullptr;
  std::array<QCheckBox*, 2> chk_{};
  std::array<QLabel*, 2> lbchk_{};
  QComboBox* cb_ = nullptr;
  QLabel* hlp_ = nullptr;
  int hauteur_ = 6450;
  QString fichierliste_;     // the combo's text + "_LJX"
  bool parprogramme_ = false;  // the window sets a box or the combo itself
};
