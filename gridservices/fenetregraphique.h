#pragma once
// What the two chart windows share: a tool strip over their chart graph1, the chart settings
// window on it (tools button, F2), Ctrl+Shift and a key hiding the background
// picture, the strip's zone background (applied on activation, changed by a
// Ctrl+Shift release on the strip), and a closing that runs once however the
// window closes.
#include <QDialog>
#include <cstdint>

class Graphique;
class QFrame;
class QHBoxLayout;

class FenetreGraphique : public QDialog {
  Q_OBJECT

 public:
  Graphique* graph1() const { return graph1_; }
  void done(int r) override;

 protected:
  // zonecad: the screen zone of the tool strip's background.
  FenetreGraphique(QWidget* parent, int16_t zonecad);
  bool event(QEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;
  // graphactif := graph1, then the chart settings window, modal.
  void configurer();
  virtual void fermeture() = 0;
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

  // The tool strip across the top, which each window fills, and the chart below it.
  QFrame* cad_;
  QHBoxLayout* bande_;
  Graphique* graph1_;

 private:
  void fermer();
  int16_t zonecad_;
  bool ferme_ = false;
};
