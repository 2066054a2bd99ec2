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

QFile* FichiersEquipe::ouvrir(const char* souche, int equipe) {
  auto& f = fichiers_[{souche[0], equipe}];
  if (!f) {
    f = std::make_unique<QFile>(cheminCourant(nomFichierNumerote(souche, equipe)));
    if (f->exists()) f->open(QIODevice::ReadOnly);
  }
  return f->isOpen() ? f.get() : nullptr;
}

QByteArray FichiersEquipe::lire(QFile& f, int longueur, int jour, int offset, int n) {
  QByteArray b;
  if (f.seek(qint64(jour - 1) * longueur + offset)) b = f.read(n);
  if (b.size() < n) b.append(QByteArray(n - b.size(), '\0'));
  return b;
}

std::optional<FichiersEquipe::Cartons> FichiersEquipe::cartons(int equipe, int jour) {
  QFile* f = ouvrir("EQUIP", equipe);
  if (!f) return std::nullopt;
  Cartons c;
  const QByteArray codes = lire(*f, longueurFeuille, jour, offsetCodesSortie, nbSorties);
  for (char code : codes)
    if (code == 'C') ++c.rouges;
  const QByteArray avertis = lire(*f, longueurFeuille, jour, offsetAvertis, nbAvertis * largeurNom);
  for (int m = 0; m < nbAvertis; ++m)
    if (!nomcompare(ansi::lireChamp(avertis.constData() + m * largeurNom, largeurNom)).isEmpty()) ++c.jaunes;
  return c;
}

std::optional<int> FichiersEquipe::butsmitemps(int equipe, int jour, int dureemitemps) {
  QFile* f = ouvrir("BUT", equipe);
  if (!f) return std::nullopt;
  const QByteArray octetsminutes = lire(*f, longueurButs, jour, offsetMinutes, 2 * nbButs);
  std::array<int16_t, nbButs> minutes{};
  for (int k = 0; k < nbButs; ++k) minutes[size_t(k)] = octets::lireInt16(octetsminutes.constData() + 2 * k);
  return butsavantmitemps(minutes, dureemitemps);
}
