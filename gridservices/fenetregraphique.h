#pragma once
// What the two chart windows share: a tool strip over their chart graph1, the chart settings
// window on it (tools button, F2), Ctrl+Shift and a key hiding the background
// picture, and a closing that runs once however the window closes.
#include <QDialog>

class Graphique;
class QFrame;
class QHBoxLayout;

class FenetreGraphique : public QDialog {
  Q_OBJECT

 public:
  Graphique* graph1() const { return graph1_; }
  void done(int r) override;

 protected:
  explicit FenetreGraphique(QWidget* parent);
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
  bool ferme_ = false;
};
