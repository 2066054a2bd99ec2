#pragma once
// The scroll bar whose change may ask a question, open a box or load a file
// (a day bar). Its change reaches the window through `changement`, one at a
// time: a change that arrives while the window's handler runs is not handed
// over then; once the handler returns, the value the bar then holds is, if it
// is not the one just handled.
// Its page step is one, as its arrows' step, unless the window sets another.
// Its repeat (an arrow or the trough held down) takes no step while a modal
// box or window is up over the bar's own window (which may itself be shown
// modally) or while the handler runs, and stops there; a box that opens over
// a press takes its release, so the bar ends that press itself: it is not left
// drawn pressed and steps no more once the box is answered. A held press with
// nothing to ask browses as a plain bar does; the thumb, without tracking,
// changes the value once, when it is let go.
#include <QScrollBar>

class BarreNavigation : public QScrollBar {
  Q_OBJECT
 public:
  explicit BarreNavigation(Qt::Orientation orientation, QWidget* parent = nullptr);
  // Whether the window's handler of a change runs now.
  bool enCours() const { return enCours_; }
  // Whether the bar is drawn pressed (an arrow, the trough or the thumb held).
  bool enfoncee() const;
  // Whether a press's repeat is armed (an arrow or the trough held): the bar may step again.
  bool repete() const { return repeatAction() != SliderNoAction; }
  // Back on the value its window shows (the one its handler left after the
  // last change, or one set while the bar's signals were blocked), its press
  // ended, no change told: a change the window could not take (a text refused
  // in a grid's editor).
  void remettre();

 Q_SIGNALS:
  void changement(int valeur);

 protected:
  bool event(QEvent* e) override;
  void timerEvent(QTimerEvent* e) override;
  void sliderChange(SliderChange quoi) override;

 private:
  void relayer(int valeur);
  void lacher();
  bool enCours_ = false;
  bool enAttente_ = false;  // a change came while the handler ran
  int montree_ = 0;  // the value its window shows
};
