#pragma once
// A picture or a label that behaves as a button: pressed look on press, back
// on release (effetbouton), and a double click that does not move it twice
// (dblclic). The window acts on `relache` (any button, anywhere) or on `clic`
// (the left button released over it). Labels that only act keep their look
// with effet(false). A window that gives the button the keyboard focus
// (setFocusPolicy) lets Space and Enter press it as the left button would.
#include <QLabel>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QStringList>

class QTimer;

class BoutonImage : public QLabel {
  Q_OBJECT

 public:
  explicit BoutonImage(QWidget* parent = nullptr);
  explicit BoutonImage(const QString& texte, QWidget* parent = nullptr);
  void effet(bool actif) { effet_ = actif; }
  // Shows the picture `nom` of the images folder; `repli` stands in while the
  // file is missing, so that the button stays visible and usable.
  void image(const QString& nom, const QString& repli = QString());
  // A picture beside the button that sinks and rises with it.
  void compagnon(QWidget* w) { compagnon_ = w; }
  // An animated button: the pictures `noms` of the images folder in turn,
  // one every `intervalle` ms while the button is shown (the timer is its
  // child "animation"). While one of them is missing the picture stays still.
  void animer(const QStringList& noms, int intervalle);

 Q_SIGNALS:
  void appuye(Qt::MouseButton bouton, Qt::KeyboardModifiers touches);
  void relache(Qt::MouseButton bouton, Qt::KeyboardModifiers touches);
  void clic();

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  bool effet_ = true;
  QPointer<QWidget> compagnon_;
  QTimer* animation_ = nullptr;
  QList<QPixmap> images_;
  int image_ = 0;
};
