#pragma once
// The textures window: edits the background of the zone that changertexture
// handed over (numzone; typezone 1 the window feuilleactive, 2 the control
// controleactif). Every choice shows on the zone and is written at once.
#include <QDialog>
#include <array>

class BoutonImage;
class QCheckBox;
class QFrame;
class QListWidget;
class QScrollBar;

class texture : public QDialog {
 public:
  texture();

  // Paints the current gradient on the zone and stores its code.
  void inscrgr();

  QListWidget* l;
  QFrame* cad;
  BoutonImage* Label1;
  std::array<BoutonImage*, 6> lblCol{};
  std::array<QScrollBar*, 2> sch{};
  QCheckBox* chkh;
  QCheckBox* chk;
  std::array<BoutonImage*, 4> cf{};
  BoutonImage* im;

 protected:
  void showEvent(QShowEvent* e) override;
  void done(int r) override;

 private:
  QWidget* cible() const;
  void activer();
  void choisirimage();
  void choisirmode(int k);
  void changerdefilement();
  void couleurunie();
  void couleursysteme();
  void infozone();
  void relacheCf(int k);

  int mode_ = 0;
  bool active_ = false;
};
