#pragma once
// A drop-down list or a list view whose choice its window may refuse (a text
// refused in a grid's editor keeps it). The user's choice reaches the window
// through `choix`, relayed from the list's own signal (a drop-down list's
// activation; a list view's click or activation). The guard keeps the choice
// the window shows: the one its handler left after the last choice, or one
// the window set since. The window's own change is the shown one once the
// event loop runs; one followed at once by the list's signal, or by the
// handler called from code, is a choice being made, as the user's press, key
// or wheel on the list makes one. A change made with the list's signals
// blocked is seen when the user's next press, key or wheel on it begins.
// remettre(), from the handler, puts the choice shown back, signals blocked:
// the list names what the window shows again. It is found by its text where
// its place has moved; a text no longer listed leaves nothing chosen.
#include <QObject>
#include <QString>

class QComboBox;
class QListWidget;

class GardeListe : public QObject {
  Q_OBJECT
 public:
  explicit GardeListe(QComboBox* liste);
  explicit GardeListe(QListWidget* liste);
  void remettre();

 Q_SIGNALS:
  void choix(int rang);

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void relayer(int rang);
  void changement();
  struct Choix {
    int rang = -1;
    QString texte;
  };
  Choix actuel() const;
  void retenir();
  void suivre(QObject* o);
  QComboBox* combo_ = nullptr;
  QListWidget* vue_ = nullptr;
  Choix montre_;  // the choice the window shows
  // The window's changes not yet taken as shown: the list's choice before the
  // last of them, and at it.
  bool enAttente_ = false;
  Choix precedent_, dernier_;
  bool geste_ = false;  // a press, key or wheel of the user's on the list is being handled
  bool enCours_ = false;  // the window's handler of a choice runs
};
