/*
 * Lays out one printed page in twips, rounding the picture's size before centring it.
 */
#include "club/sheet/imageclub.h"

#include <cmath>

namespace imageclub {

Page placer(double largeurpage, bool legende, double largeurlegende, double hauteurlegende, double largeurimage,
            double hauteurimage) {
  Page p;
  p.legende = legende;
  double h = 0;
  if (legende) {
    p.ylegende = 1000;
    p.xlegende = (largeurpage - largeurlegende) / 2;
    h = std::nearbyint(hauteurlegende);
  }
  p.largeur = std::nearbyint(largeurimage);
  p.hauteur = std::nearbyint(hauteurimage);
  p.ximage = (largeurpage - p.largeur) / 2;
  // With a caption 400 high the picture starts at 2400.
  p.yimage = h > 0 ? h + 2000 : 1000;
  return p;
}

}  // namespace imageclub
