#pragma once
// Texts laid over a zone background (labels, check boxes, option captions)
// keep the plain face of the program, so that they read on any texture.
#include <initializer_list>

class QWidget;

void fondsimple(std::initializer_list<QWidget*> controles);
