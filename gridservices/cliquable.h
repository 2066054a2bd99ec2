#pragma once
// A label used as a button: it acts when the left button is released over it.
#include <QLabel>
#include <functional>

class Cliquable : public QLabel {
 public:
  using QLabel::QLabel;
  std::function<void()> relache;

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override;
};
