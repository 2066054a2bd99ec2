#pragma once
// Pictures, pointers and icons read from files. A missing file is error 53,
// a file that is not a picture error 481.
#include <QCursor>
#include <QImage>
#include <QPixmap>
#include <QString>

class QWidget;

constexpr int erreurimageincorrecte = 481;

// The largest picture read, in megabytes of decoded image.
constexpr int limiteimagemo = 128;

// A picture file: only an existing regular file (never a device, a pipe or a
// link to one), through QImageReader with its allocation limit.
QImage lireimage(const QString& chemin);
// The reader a picture's first bytes name (png, jpeg, gif, bmp, ico, cur), or
// empty when they name none of these.
QByteArray formatsignature(const QByteArray& debut);
QPixmap chargerimage(const QString& chemin);
// A pointer: a .cur file keeps its hot spot; any other picture points at its centre.
QCursor chargercurseur(const QString& chemin);

// A control's picture: a label's picture, a button's icon, or the background of a window or panel.
void poserimage(QWidget* controle, const QPixmap& image);
// The icon a control shows while it is dragged (the drag code reads it).
void fixericoneglisser(QWidget* controle, const QPixmap& icone);
QPixmap iconeglisser(const QWidget* controle);
