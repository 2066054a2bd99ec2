#pragma once
// Zone backgrounds drawn on windows and controls: a picture of the textures
// folder tiled over the zone, 256 gradient bands, or a plain colour. A label
// or a list takes only a colour. Gradients follow the zone when it is resized.
#include <QColor>
#include <QPixmap>
#include <QString>
#include <cstdint>

class QWidget;

// Applies the zone's entry of the textures table to the target; errors are ignored.
void appliquertexture(QWidget* cible, int16_t zone);
// Fills the three gradient tables; error 6 at the first value outside 0..255
// (the tables keep what was filled before it).
void degradecouleurs(int16_t mode, int16_t a, int16_t b);
// Paints the gradient tables over the target (direction 1: left to right; sense 1: step 0 at the right or bottom).
void peindredegrade(int16_t direction, QWidget* cible, int16_t sens);
// Tiles the target's picture over its whole surface.
void mosaiqueimage(QWidget* cible);
// Sets (tiled) or clears the target's picture from the textures folder; errors are ignored.
void poserimagetexture(QWidget* cible, const QString& nom);

// The drawing itself, shared with the picture loader.
namespace fond {
// False for labels and lists, which take no picture and no gradient.
bool acceptedessin(const QWidget* cible);
// The picture of the target, tiled; a null pixmap clears it.
void image(QWidget* cible, const QPixmap& tuile);
QPixmap image(const QWidget* cible);
// The background colour (the zone's designed colour when nothing was set).
void couleur(QWidget* cible, const QColor& c);
QColor couleur(const QWidget* cible);
// True while the target shows a gradient.
bool degrade(const QWidget* cible);
}  // namespace fond
