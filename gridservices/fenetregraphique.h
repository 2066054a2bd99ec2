#pragma once
// What the two chart windows share: a tool strip over their chart graph1, the chart settings
// window on it (tools button, F2), Ctrl+Shift and a key hiding the background
// picture, the strip's zone background (applied on activation, changed by a
// Ctrl+Shift release on the strip), and a closing that runs once however the
// window closes.
#include <cstdint>

#include "core/fenetrebase.h"

class Graphique;
class QFrame;
class QHBoxLayout;

class FenetreGraphique : public FenetreDialogue {
  Q_OBJECT

 public:
  Graphique* graph1() const { return graph1_; }

 protected:
  // nom: the window's name; zonecad: the screen zone of the tool strip's background.
  FenetreGraphique(const QString& nom, QWidget* parent, int16_t zonecad);
  // graphactif := graph1, then the chart settings window, modal.
  void configurer();
  void keyPressEvent(QKeyEvent* e) override;

  // The tool strip across the top, which each window fills, and the chart below it.
  QFrame* cad_;
  QHBoxLayout* bande_;
  Graphique* graph1_;

};
