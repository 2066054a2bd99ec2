#pragma once
// Pictures of our own for image buttons, drawn at any size: a button face
// carrying its word, an arrow, and the red no-entry sign.
#include <QPixmap>
#include <QSize>
#include <QString>

namespace ui {

// A raised button face of that size with the word written across it.
QPixmap imagemot(const QString& mot, QSize taille);
// An arrow pointing right.
QPixmap imagefleche(QSize taille);
// The red no-entry sign.
QPixmap imageinterdit(int diametre);

}  // namespace ui
