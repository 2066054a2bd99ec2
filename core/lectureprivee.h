#pragma once
// Records of a file read for a reader of its own: the fixed numbers, their
// buffers and the context are not touched, and a missing file is not created.
#include <QFileInfo>
#include <QString>
#include <QVector>
#include <algorithm>
#include <optional>
#include <vector>

#include "core/fichieraleatoire.h"

// Records premier..dernier (from 1); those beyond the end read as zeros.
// nullopt when the file does not exist or is not a regular file.
template <class Rec>
std::optional<QVector<Rec>> lireprive(const QString& chemin, int premier, int dernier) {
  if (!QFileInfo(chemin).isFile()) return std::nullopt;
  FichierAleatoire f;
  f.ouvrirLecture(chemin, Rec::longueur);
  QVector<Rec> r;
  std::vector<char> tampon(size_t(Rec::longueur));
  for (int n = std::max(1, premier); n <= dernier; ++n) {
    f.lire(n, tampon.data());
    r.push_back(Rec());
    r.back().lire(tampon.data());
  }
  return r;
}
