#pragma once
// Records of a file read for a reader of its own: the fixed numbers, their
// buffers and the context are not touched, and a missing file is not created.
#include <QFileInfo>
#include <QString>
#include <QVector>
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "core/fichieraleatoire.h"
#include "core/saison.h"

// Records premier..dernier (from 1); those beyond the end read as zeros.
// nullopt when the file does not exist or is not a regular file. A file of the
// open championship that the season keeps is read from memory.
// `lire(record, bytes)` makes each record of its bytes (a reader of a few fields).
template <class Rec, class Lire>
std::optional<QVector<Rec>> lireprive(const QString& chemin, int premier, int dernier, Lire lire) {
  if (const saison::Version v = saison::chemin(chemin)) {
    if (!v->existe()) return std::nullopt;
    const QByteArray& b = v->octets();
    QVector<Rec> r;
    std::array<char, Rec::longueur> tampon;
    for (int n = std::max(1, premier); n <= dernier; ++n) {
      const qint64 debut = qint64(n - 1) * Rec::longueur;
      const qint64 k = std::clamp<qint64>(b.size() - debut, 0, Rec::longueur);
      std::fill(tampon.begin() + k, tampon.end(), '\0');
      if (k > 0) std::copy_n(b.constData() + debut, k, tampon.begin());
      r.push_back(Rec());
      lire(r.back(), tampon.data());
    }
    return r;
  }
  if (!QFileInfo(chemin).isFile()) return std::nullopt;
  FichierAleatoire f;
  f.ouvrirLecture(chemin, Rec::longueur);
  QVector<Rec> r;
  std::vector<char> tampon(size_t(Rec::longueur));
  for (int n = std::max(1, premier); n <= dernier; ++n) {
    f.lire(n, tampon.data());
    r.push_back(Rec());
    lire(r.back(), tampon.data());
  }
  return r;
}

template <class Rec>
std::optional<QVector<Rec>> lireprive(const QString& chemin, int premier, int dernier) {
  return lireprive<Rec>(chemin, premier, dernier, [](Rec& r, const char* p) { r.lire(p); });
}
