#pragma once
// The resources folder of the source tree, which the installer copies from.
// Its path is written into one generated file of the build, so that no other
// file's text depends on where the tree was cloned.
#include <QString>

QString ressourcesdessources();
