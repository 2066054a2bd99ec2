#pragma once
// The image buttons of the chart windows: a tool button with a picture and a
// hover text.
#include <QStyle>

class QToolButton;

QToolButton* boutonimage(const QStyle* style, QStyle::StandardPixmap icone, const QString& bulle);

struct ImageBouton {
  QStyle::StandardPixmap icone;
  const char* bulle;  // UTF-8
};
// The buttons of a table, in order, named prefixe followed by their index.
QList<QToolButton*> boutonsimages(const QStyle* style, std::initializer_list<ImageBouton> table,
                                  const QString& prefixe);
