/*
 * Counts a team's cards and its goals before half-time for a given day, from files of fixed-length
 * records, one per day. cartons and butsmitemps get their source from ouvrir, which prefers a
 * version supplied by saison and falls back on a file on disk. A version is cut into days as a
 * whole, whereas the disk is read only at the fields needed. Both ways pad short data with zeros
 * and share the same decoding, so a missing day counts as an empty record and only a missing file
 * gives nullopt.
 */
#include "standings/fichiersequipe.h"

#include "socle/ansi.h"
#include "core/buteurs.h"
#include "core/journees.h"
#include "core/octets.h"
#include "core/rencontres.h"

namespace {
// Match sheet, 4573 bytes: exit kinds of the 30 change lines, the 15 booked players.
constexpr int longueurFeuille = 4573, offsetCodesSortie = 1485, nbSorties = 30, offsetAvertis = 3195,
              nbAvertis = 15, largeurNom = 25;
// Goals record, 2431 bytes: after the venue letter and 30 scorer names, the 30 minutes.
constexpr int longueurButs = 2431, offsetMinutes = 751, nbButs = 30;
}  // namespace

// Each source is looked up once, then reused. The key holds only the first letter of the stem, so
// two stems used here must not begin alike.
FichiersEquipe::Source& FichiersEquipe::ouvrir(const char* souche, int equipe) {
  auto [it, nouveau] = fichiers_.try_emplace({souche[0], equipe});
  Source& s = it->second;
  if (nouveau) {
    const QString nom = nomFichierNumerote(souche, equipe);
    s.version = saison::fichiersansverifier(nom);
    if (!s.version) {
      s.disque = std::make_unique<QFile>(cheminCourant(nom));
      // An absent file stays closed, which the callers detect with isOpen.
      if (s.disque->exists()) s.disque->open(QIODevice::ReadOnly);
    }
  }
  return s;
}

// Days count from 1: the exit codes of day 3 start at 2 * 4573 + 1485 = 10631. The result has at
// least n bytes even when the seek or read fails.
QByteArray FichiersEquipe::lire(QFile& f, int longueur, int jour, int offset, int n) {
  QByteArray b;
  if (f.seek(qint64(jour - 1) * longueur + offset)) b = f.read(n);
  if (b.size() < n) b.append(QByteArray(n - b.size(), '\0'));
  return b;
}

namespace {

// The same from the bytes of a whole file.
QByteArray lireoctetsequipe(const QByteArray& tout, int longueur, int jour, int offset, int n) {
  const qint64 debut = qint64(jour - 1) * longueur + offset;
  // The lower bound matters: mid would answer a negative start with bytes from the beginning of
  // the file.
  QByteArray b = debut >= 0 && debut < tout.size() ? tout.mid(debut, n) : QByteArray();
  if (b.size() < n) b.append(QByteArray(n - b.size(), '\0'));
  return b;
}

// Reads 15 * 25 = 375 bytes of avertis without checking its size; the zero padding of both readers
// guarantees them.
FichiersEquipe::Cartons cartonsde(const QByteArray& codes, const QByteArray& avertis) {
  FichiersEquipe::Cartons c;
  for (char code : codes)
    if (code == 'C') ++c.rouges;
  for (int m = 0; m < nbAvertis; ++m)
    if (!nomcompare(ansi::lireChamp(avertis.constData() + m * largeurNom, largeurNom)).isEmpty()) ++c.jaunes;
  return c;
}

using Minutes = std::array<int16_t, nbButs>;

Minutes minutesde(const QByteArray& octetsminutes) {
  Minutes minutes{};
  for (int k = 0; k < nbButs; ++k) minutes[size_t(k)] = octets::lireInt16(octetsminutes.constData() + 2 * k);
  return minutes;
}

}  // namespace

// A lone sheet is treated as day 1 of a file, so its offsets apply directly.
FichiersEquipe::Cartons cartonsfeuille(const QByteArray& feuille) {
  return cartonsde(lireoctetsequipe(feuille, longueurFeuille, 1, offsetCodesSortie, nbSorties),
                   lireoctetsequipe(feuille, longueurFeuille, 1, offsetAvertis, nbAvertis * largeurNom));
}

std::optional<FichiersEquipe::Cartons> FichiersEquipe::cartons(int equipe, int jour) {
  Source& s = ouvrir("EQUIP", equipe);
  if (s.version) {
    if (!s.version->existe()) return std::nullopt;
    const auto& jours = s.version->derive<std::vector<Cartons>>({}, [](const QByteArray& tout) {
      std::vector<Cartons> r;
      // A cut last record still counts: 5000 bytes give two days, the second padded.
      for (int d = 1; qint64(d - 1) * longueurFeuille < tout.size(); ++d)
        r.push_back(cartonsde(lireoctetsequipe(tout, longueurFeuille, d, offsetCodesSortie, nbSorties),
                              lireoctetsequipe(tout, longueurFeuille, d, offsetAvertis, nbAvertis * largeurNom)));
      return r;
    });
    return jour >= 1 && size_t(jour) <= jours.size() ? jours[size_t(jour - 1)] : Cartons{};
  }
  if (!s.disque || !s.disque->isOpen()) return std::nullopt;
  return cartonsde(lire(*s.disque, longueurFeuille, jour, offsetCodesSortie, nbSorties),
                   lire(*s.disque, longueurFeuille, jour, offsetAvertis, nbAvertis * largeurNom));
}

std::optional<int> FichiersEquipe::butsmitemps(int equipe, int jour, int dureemitemps) {
  Source& s = ouvrir("BUT", equipe);
  if (s.version) {
    if (!s.version->existe()) return std::nullopt;
    const auto& jours = s.version->derive<std::vector<Minutes>>({}, [](const QByteArray& tout) {
      std::vector<Minutes> r;
      for (int d = 1; qint64(d - 1) * longueurButs < tout.size(); ++d)
        r.push_back(minutesde(lireoctetsequipe(tout, longueurButs, d, offsetMinutes, 2 * nbButs)));
      return r;
    });
    // A day outside the file goes through the same count with thirty zero minutes, as a padded
    // read from disk would.
    const Minutes rien{};
    return butsavantmitemps(jour >= 1 && size_t(jour) <= jours.size() ? jours[size_t(jour - 1)] : rien, dureemitemps);
  }
  if (!s.disque || !s.disque->isOpen()) return std::nullopt;
  return butsavantmitemps(minutesde(lire(*s.disque, longueurButs, jour, offsetMinutes, 2 * nbButs)), dureemitemps);
}
