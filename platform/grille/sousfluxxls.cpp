#include "platform/grille/sousfluxxls.h"

#include <QString>
#include <vector>

namespace lectureclasseur {

namespace {

constexpr quint32 finDeChaine = 0xFFFFFFFE;
constexpr quint16 bof = 0x0809, eof = 0x000A;
// A chart's own record (UNITS): what a sheet's reader passes over.
constexpr quint16 masque = 0x1001;

quint16 mot16(const QByteArray& o, qint64 k) { return quint16(quint8(o[k]) | quint8(o[k + 1]) << 8); }
quint32 mot32(const QByteArray& o, qint64 k) { return quint32(mot16(o, k)) | quint32(mot16(o, k + 2)) << 16; }

// The compound file's sectors and tables, as its header describes them.
class Composite {
 public:
  explicit Composite(QByteArray& o) : o_(o) {}

  bool ouvrir() {
    if (o_.size() < 512 || !o_.startsWith(QByteArrayView("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8))) return false;
    const int decalage = mot16(o_, 0x1E);
    if ((decalage != 9 && decalage != 12) || mot16(o_, 0x20) != 6) return false;
    taille_ = 1 << decalage;
    seuil_ = mot32(o_, 0x38);
    // The FAT's sectors: 109 named by the header, the others by the DIFAT's chain.
    std::vector<quint32> secteursfat;
    const qint64 nbfat = mot32(o_, 0x2C);
    if (nbfat > secteurs()) return false;
    for (int k = 0; k < 109 && qint64(secteursfat.size()) < nbfat; ++k) secteursfat.push_back(mot32(o_, 0x4C + 4 * k));
    quint32 difat = mot32(o_, 0x44);
    for (qint64 n = 0; qint64(secteursfat.size()) < nbfat; ++n) {
      if (n >= secteurs() || !valide(difat)) return false;
      const qint64 d = debut(difat);
      for (int k = 0; k < taille_ / 4 - 1 && qint64(secteursfat.size()) < nbfat; ++k)
        secteursfat.push_back(mot32(o_, d + 4 * k));
      difat = mot32(o_, d + taille_ - 4);
    }
    for (const quint32 s : secteursfat) lireTable(s, fat_);
    return !fat_.empty() && secteursfat.size() == size_t(nbfat) &&
           fat_.size() == size_t(nbfat) * size_t(taille_ / 4);
  }

  // The file offsets of the workbook stream's bytes, chunk by chunk, and its length.
  bool fluxClasseur(std::vector<qint64>& morceaux, int& morceau, qint64& longueur) {
    std::vector<quint32> repertoire;
    if (!suivre(mot32(o_, 0x30), fat_, repertoire)) return false;
    qint64 racine = -1, classeur = -1;
    for (const quint32 s : repertoire)
      for (qint64 e = debut(s); e + 128 <= debut(s) + taille_; e += 128) {
        const int type = quint8(o_[e + 0x42]);
        if (type == 5 && racine < 0) racine = e;
        const int n = mot16(o_, e + 0x40);
        if (type != 2 || n < 2 || n > 64 || classeur >= 0) continue;
        const QString nom = QString::fromUtf16(reinterpret_cast<const char16_t*>(o_.constData() + e), n / 2 - 1);
        if (nom.compare(QLatin1String("Workbook"), Qt::CaseInsensitive) == 0 ||
            nom.compare(QLatin1String("Book"), Qt::CaseInsensitive) == 0)
          classeur = e;
      }
    if (racine < 0 || classeur < 0) return false;
    longueur = mot32(o_, classeur + 0x78);
    morceaux.clear();
    std::vector<quint32> chaine;
    if (longueur >= seuil_) {
      morceau = taille_;
      if (!suivre(mot32(o_, classeur + 0x74), fat_, chaine)) return false;
      for (const quint32 s : chaine) morceaux.push_back(debut(s));
    } else {
      // A short stream lives in the mini stream, the root's, in sectors of 64 bytes.
      morceau = 64;
      std::vector<quint32> secteursmini, minifat, mini;
      if (!suivre(mot32(o_, 0x3C), fat_, secteursmini) || !suivre(mot32(o_, racine + 0x74), fat_, mini)) return false;
      for (const quint32 s : secteursmini) lireTable(s, minifat);
      if (!suivre(mot32(o_, classeur + 0x74), minifat, chaine)) return false;
      for (const quint32 m : chaine) {
        const qint64 k = qint64(m) * 64;
        if (k / taille_ >= qint64(mini.size())) return false;
        morceaux.push_back(debut(mini[size_t(k / taille_)]) + k % taille_);
      }
    }
    return qint64(morceaux.size()) * morceau >= longueur;
  }

 private:
  qint64 secteurs() const { return o_.size() / taille_; }
  qint64 debut(quint32 s) const { return (qint64(s) + 1) * taille_; }
  bool valide(quint32 s) const { return debut(s) + taille_ <= o_.size(); }
  // A sector's numbers appended to a table (the FAT, the mini FAT); a sector out of the file adds none.
  void lireTable(quint32 s, std::vector<quint32>& table) const {
    if (!valide(s)) return;
    for (int k = 0; k < taille_ / 4; ++k) table.push_back(mot32(o_, debut(s) + 4 * k));
  }
  // A chain through `table` from `s`: false when it leaves the table, loops, or (a chain of
  // the FAT's) names a sector beyond the file.
  bool suivre(quint32 s, const std::vector<quint32>& table, std::vector<quint32>& chaine) const {
    chaine.clear();
    while (s != finDeChaine) {
      if (s >= table.size() || chaine.size() >= table.size() || (&table == &fat_ && !valide(s))) return false;
      chaine.push_back(s);
      s = table[s];
    }
    return true;
  }

  QByteArray& o_;
  int taille_ = 512;
  qint64 seuil_ = 4096;
  std::vector<quint32> fat_;
};

}  // namespace

bool masquerSousFlux(QByteArray& fichier) {
  QByteArray copie = fichier;
  Composite c(copie);
  std::vector<qint64> morceaux;
  int morceau = 0;
  qint64 longueur = 0;
  if (!c.ouvrir() || !c.fluxClasseur(morceaux, morceau, longueur)) return false;
  const auto place = [&](qint64 i) { return morceaux[size_t(i / morceau)] + i % morceau; };
  const auto octet = [&](qint64 i) { return quint8(copie[place(i)]); };
  bool change = false;
  int profondeur = 0;  // the substreams open; a sheet's is the first
  for (qint64 i = 0; i + 4 <= longueur;) {
    const quint16 id = quint16(octet(i) | octet(i + 1) << 8);
    const qint64 n = octet(i + 2) | octet(i + 3) << 8;
    if (id == bof) ++profondeur;
    if (profondeur >= 2) {
      copie[place(i)] = char(masque & 0xFF);
      copie[place(i + 1)] = char(masque >> 8);
      change = true;
    }
    if (id == eof && profondeur > 0) --profondeur;
    i += 4 + n;
  }
  if (change) fichier = copie;
  return change;
}

}  // namespace lectureclasseur
