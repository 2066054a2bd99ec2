#pragma once
// A drop-down list that says when its list opens: windows stop a blinking
// chooser as soon as the user opens it, before anything is chosen.
#include <QComboBox>

class ListeDeroulante : public QComboBox {
  Q_OBJECT
 public:
  using QComboBox::QComboBox;
  void showPopup() override;

 Q_SIGNALS:
  void ouverte();
};
