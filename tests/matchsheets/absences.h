#pragma once
// Absences files written byte by byte from the record's table: per day 3120
// bytes, name i (30 bytes) at 30 (i - 1), reason i (20 bytes) at
// 1800 + 20 (i - 1), sixty Integers from 3000; Windows-1252, blank-padded.
#include <QByteArray>
#include <QString>
#include <map>
#include <utility>
#include <vector>

namespace absences {

struct Entree {
  int i;  // from 1
  const char* nom;
  const char* motif;
};

inline QByteArray champ(const char* utf8, int largeur) {
  QByteArray b = QString::fromUtf8(utf8).toLatin1();  // the accents used here are the same in Windows-1252
  b.truncate(largeur);
  return b.leftJustified(largeur, ' ');
}

// Days 1 to nbjours; a day not given is blank.
inline QByteArray fichier(int nbjours, const std::map<int, std::vector<Entree>>& jours) {
  QByteArray f;
  for (int d = 1; d <= nbjours; ++d) {
    QByteArray r(3120, ' ');
    r.replace(3000, 120, QByteArray(120, '\0'));
    auto it = jours.find(d);
    if (it != jours.end())
      for (const Entree& e : it->second) {
        r.replace(30 * (e.i - 1), 30, champ(e.nom, 30));
        r.replace(1800 + 20 * (e.i - 1), 20, champ(e.motif, 20));
      }
    f += r;
  }
  return f;
}

}  // namespace absences
