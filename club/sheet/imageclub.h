#pragma once
// Where the printed picture zone puts its caption and its picture, in twips
// from the top-left corner of the printable area: the caption centred at
// Y = 1000, the picture centred below it at H + 2000 (H the caption's height
// on screen), or at 1000 without a caption; both keep their size on screen.
namespace imageclub {

struct Page {
  bool legende = false;
  double xlegende = 0, ylegende = 0;
  double ximage = 0, yimage = 0, largeur = 0, hauteur = 0;
};

Page placer(double largeurpage, bool legende, double largeurlegende, double hauteurlegende, double largeurimage,
            double hauteurimage);

}  // namespace imageclub
