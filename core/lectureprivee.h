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

// The bytes of records premier..dernier (from 1) handed in turn to `faire`;
// those beyond the end read as zeros. False when the file does not exist or is
// not a regular file. A file of the open championship that the season keeps is
// read from memory.
template <class Rec, class Faire>
bool pourchaqueprive(const QString& chemin, int premier, int dernier, Faire faire) {
  if (const saison::Version v = saison::chemin(chemin)) {
    if (!v->existe()) return false;
    const QByteArray& b = v->octets();
    std::array<char, Rec::longueur> tampon;
    for (int n = std::max(1, premier); n <= dernier; ++n) {
      const qint64 debut = qint64(n - 1) * Rec::longueur;
      const qint64 k = std::clamp<qint64>(b.size() - debut, 0, Rec::longueur);
      std::fill(tampon.begin() + k, tampon.end(), '\0');
      if (k > 0) std::copy_n(b.constData() + debut, k, tampon.begin());
      faire(static_cast<const char*>(tampon.data()));
    }
    return true;
  }
  if (!QFileInfo(chemin).isFile()) return false;
  FichierAleatoire f;
  f.ouvrirLecture(chemin, Rec::longueur);
  std::vector<char> tampon(size_t(Rec::longueur));
  for (int n = std::max(1, premier); n <= dernier; ++n) {
    f.lire(n, tampon.data());
    faire(static_cast<const char*>(tampon.data()));
  }
  return true;
}

// Records premier..dernier; nullopt when the file does not exist or is not a regular file.
// `lire(record, bytes)` makes each record of its bytes (a reader of a few fields).
template <class Rec, class Lire>
std::optional<QVector<Rec>> lireprive(const QString& chemin, int premier, int dernier, Lire lire) {
  QVector<Rec> r;
  if (!pourchaqueprive<Rec>(chemin, premier, dernier, [&](const char* p) {
        r.push_back(Rec());
        lire(r.back(), p);
      }))
    return std::nullopt;
  return r;
}

template <class Rec>
std::optional<QVector<Rec>> lireprive(const QString& chemin, int premier, int dernier) {
  return lireprive<Rec>(chemin, premier, dernier, [](Rec& r, const char* p) { r.lire(p); });
}

// Record n alone (n >= 1), made in place: a large record is not copied out of a list.
template <class Rec, class Lire>
std::optional<Rec> lireunprive(const QString& chemin, int n, Lire lire) {
  std::optional<Rec> r;  // made only when the record is read
  if (n >= 1) pourchaqueprive<Rec>(chemin, n, n, [&](const char* p) { lire(r.emplace(), p); });
  return r;
}

template <class Rec>
std::optional<Rec> lireunprive(const QString& chemin, int n) {
  return lireunprive<Rec>(chemin, n, [](Rec& r, const char* p) { r.lire(p); });
}
