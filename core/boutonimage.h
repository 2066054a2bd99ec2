#pragma once
// A picture that behaves as a button: pressed look on press, back on release
// (effetbouton), and a double click that does not move it twice (dblclic).
// The window acts on `relache`.
#include <QLabel>

class BoutonImage : public QLabel {
  Q_OBJECT

 public:
  explicit BoutonImage(QWidget* parent = nullptr);
  explicit BoutonImage(const QString& texte, QWidget* parent = nullptr);

 Q_SIGNALS:
  void appuye(Qt::MouseButton bouton, Qt::KeyboardModifiers touches);
  void relache(Qt::MouseButton bouton, Qt::KeyboardModifiers touches);

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
};
