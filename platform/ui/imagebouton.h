#pragma once
// A picture used as a button: it reports presses, releases and double
// clicks with the mouse button and the modifier keys, and leaves the action,
// and the pressed look, to its window. The pictures are drawn here: a
// button face carrying its word, an arrow, and the red no-entry sign.
#include <QLabel>
#include <QPixmap>
#include <QString>

namespace ui {

class ImageBouton : public QLabel {
  Q_OBJECT
 public:
  explicit ImageBouton(const QPixmap& image, QWidget* parent = nullptr);

 Q_SIGNALS:
  void appuye(Qt::MouseButton bouton, Qt::KeyboardModifiers touches);
  void relache(Qt::MouseButton bouton, Qt::KeyboardModifiers touches);
  void doubleclic();

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
};

// A raised button face of that size with the word written across it.
QPixmap imagemot(const QString& mot, QSize taille);
// An arrow pointing right.
QPixmap imagefleche(QSize taille);
// The red no-entry sign.
QPixmap imageinterdit(int diametre);

}  // namespace ui
