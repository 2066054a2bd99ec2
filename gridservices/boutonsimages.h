#pragma once
// The image buttons of the chart windows: a picture with a hover text that
// sinks while pressed; the settings window keeps its tool buttons.
#include <QStyle>

class BoutonImage;
class QToolButton;

QToolButton* boutonimage(const QStyle* style, QStyle::StandardPixmap icone, const QString& bulle);

struct ImageBouton {
  const char* image;  // in the images folder
  const char* repli;  // shown while the picture is missing
  const char* bulle;  // UTF-8
};
BoutonImage* boutonimagefichier(const ImageBouton& b);
// The buttons of a table, in order, named prefixe followed by their index.
QList<BoutonImage*> boutonsimages(std::initializer_list<ImageBouton> table, const QString& prefixe);
