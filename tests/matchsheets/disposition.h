#pragma once
// The byte layout of a match-sheet record, written from its table (not from
// the record struct): 4573 bytes a record, record d at (d - 1) x 4573.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdint>
#include <cstring>

namespace disposition {

constexpr int longueur = 4573;
// Field offsets in the record.
constexpr int dossardstitulaires = 0, titulaires = 30, notestitulaires = 405, dossardsremplacants = 465,
              remplacants = 485, sortants = 735, codessortie = 1485, motifssortie = 1515, minutessortie = 2265,
              entrants = 2325, notesentrants = 3075, avertis = 3195, minutesavertissement = 3570,
              motifsavertissement = 3600, infosmatch = 3975, valeursmatch = 4125, compteursmatch = 4153,
              commentaire = 4173;

inline QByteArray fichier(const QString& chemin) {
  QFile f(chemin);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
inline QByteArray enregistrement(const QByteArray& f, int d) { return f.mid(qsizetype(d - 1) * longueur, longueur); }
// Element i (from 1) of a field of elements of `taille` bytes.
inline QByteArray octets(const QByteArray& r, int champ, int i, int taille) {
  return r.mid(champ + (i - 1) * taille, taille);
}
inline int16_t entier(const QByteArray& r, int champ, int i) {
  const QByteArray b = octets(r, champ, i, 2);
  return int16_t(uint8_t(b[0]) | (uint8_t(b[1]) << 8));
}
inline float simple(const QByteArray& r, int champ, int i) {
  const QByteArray b = octets(r, champ, i, 4);
  uint32_t u = uint32_t(uint8_t(b[0])) | uint32_t(uint8_t(b[1])) << 8 | uint32_t(uint8_t(b[2])) << 16 |
               uint32_t(uint8_t(b[3])) << 24;
  float v;
  std::memcpy(&v, &u, 4);
  return v;
}
inline QByteArray texte(const QByteArray& r, int champ, int i, int taille = 25) { return octets(r, champ, i, taille); }
inline QByteArray rempli(const QByteArray& t, int taille = 25) { return t.leftJustified(taille, ' ', true); }

}  // namespace disposition
