#pragma once
// A drop-down list or a list view whose choice its window may refuse (a text
// refused in a grid's editor keeps it). The user's choice reaches the window
// through `choix`, once for each choice: a drop-down list's activation (a
// click, a key, or a wheel step once the list has the keyboard: without it the
// wheel passes the list by, platform/ui/molette.h); a list view's click (a list
// or a one-level tree, its rows the top level), its row moved by a key
// (the arrows, Home, End, the pages, a typed first letter), and its row moved
// by a press that ends without a click (a drag, another button). The last two
// are told once the list has handled the key or the release (the event loop
// runs first); a double click or Enter tells nothing more. A list view the
// keyboard comes to with nothing chosen has its first key choose from the top.
// The guard keeps the choice the window shows: the one its handler left after
// the last choice, or one the window set since. The window's own change is the
// shown one once the event loop runs; one followed at once by the list's
// signal, or by the handler called from code, is a choice being made, as the
// user's press, key or wheel on the list makes one. A change made with the
// list's signals blocked is seen when the user's next press, key or wheel on it
// begins. A press on the list during which a box came up (the editor it takes
// the keyboard from refused its text) chooses nothing and opens nothing: the
// list stays as its window shows it, up to the release.
// remettre(), from the handler, puts the choice shown back, signals blocked:
// the list names what the window shows again. It is found by its text where
// its place has moved; a text no longer listed leaves nothing chosen.
#include <QObject>
#include <QPointer>
#include <QString>

class QComboBox;
class QAbstractItemView;
class QWindow;

class GardeListe : public QObject {
  Q_OBJECT
 public:
  explicit GardeListe(QComboBox* liste);
  explicit GardeListe(QAbstractItemView* liste);
  void remettre();

 Q_SIGNALS:
  void choix(int rang);

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void relayer(int rang);
  void changement();
  void direapres();
  struct Choix {
    int rang = -1;
    QString texte;
  };
  Choix actuel() const;
  void retenir();
  void suivre(QObject* o);
  // The list view's rows: the current one (-1: none), its text, and one made current and selected.
  int rangcourant() const;
  QString texte(int rang) const;
  void placer(int rang);
  // The presses the list's window gets, and those the list gets.
  QWidget* cible() const;
  void suivrefenetre();
  void noterappui(const QEvent* e);
  bool appuisouris(QEvent* e);
  QComboBox* combo_ = nullptr;
  QAbstractItemView* vue_ = nullptr;
  // Kept from the start: the list's viewport is told of its end while the list
  // itself is half destroyed, and may no longer be asked for it.
  QWidget* cible_ = nullptr;
  Choix montre_;  // the choice the window shows
  // The window's changes not yet taken as shown: the list's choice before the
  // last of them, and at it.
  bool enAttente_ = false;
  Choix precedent_, dernier_;
  bool geste_ = false;  // a press, key or wheel of the user's on the list is being handled
  bool souris_ = false;  // that event is the mouse's: its click tells the choice
  bool enCours_ = false;  // the window's handler of a choice runs
  bool aDire_ = false;  // a choice the list has made is told once it has handled its event
  QPointer<QWindow> fenetre_;  // the list's window, which gets each press first
  int messages_ = -1;  // the boxes shown when the window got a press over the list
  bool retenu_ = false;  // a press a box interrupted: the list takes nothing up to its release
  int enfonce_ = -1;  // the row the press began on (-1: none)
};
