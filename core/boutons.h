#pragma once
// The look and feel of the image buttons: pressed look, pointers and icons
// from the images folder, drag icons and hover texts.
#include <QString>
#include <cstdint>

class QLabel;
class QWidget;

// Direction 1 pressed, -1 released: the control moves 28 twips right and 22
// down (and back) and takes the pressed or the resting pointer; nothing while
// dblclic is -1.
void effetbouton(QWidget* bouton, int16_t direction);
// Mode 0 the control's picture, 1 its drag icon, 2 its pointer, from a file of
// the images folder. The name is trimmed in the caller's variable; a name with
// "~" is ignored; an empty name clears. A file that cannot be loaded gets the
// picture message, and the caller goes on.
void chargericone(int16_t mode, QWidget* controle, QString& nom);
void chargericone(int16_t mode, QWidget* controle, const QString& nom);
// The control's pointer from the images folder: repos at rest, appui while a
// mouse button is down on it (a list's items included).
void curseurappui(QWidget* controle, const QString& repos, const QString& appui);
// Mode 1 "Drag.ico", any other "Drop.Ico": the control's drag icon, and the running drag's.
void curseurglisser(int16_t mode, QWidget* controle);
// Shows texte in the hover label above controle; x is the mouse position across the control (pixels).
void infobulle(QLabel* etiquette, const QString& texte, double x, QWidget* controle);
// A drop target's verdict: the picture `nom` of the images folder becomes the
// drag icon of controle (when given) and the picture of the running drag.
void iconeverdict(QWidget* controle, const QString& nom);
