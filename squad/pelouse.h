#pragma once
// The pitch of the line-up window ("cach"): it paints the starters' zone, the
// substitutes' zone, the goal area and the centre circle, and holds the name
// labels. Zones are placed in twips within the pitch; colours are Windows
// values.
#include <QWidget>
#include <cstdint>

class Pelouse : public QWidget {
  Q_OBJECT

 public:
  struct Zone {
    double gauche = 0, haut = 0, largeur = 0, hauteur = 0;  // twips
    uint32_t remplissage = 0;
    bool rempli = true;
    uint32_t bord = 0xFFFFFF;
    int epaisseur = 3;
    bool ellipse = false;
    double bas() const { return haut + hauteur; }
  };

  explicit Pelouse(QWidget* parent = nullptr);

  Zone ztit, zremp, zbut, zrond;
  // Width and height in twips.
  double largeurtwips() const;
  double hauteurtwips() const;
  // The white page of a print: the pitch paints its background.
  void fixerfondblanc(bool blanc);

 Q_SIGNALS:
  // A press outside the labels (twips within the pitch).
  void appui(Qt::MouseButton bouton, Qt::KeyboardModifiers touches, double x, double y);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  bool fondblanc_ = false;
};
