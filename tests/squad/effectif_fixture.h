#pragma once
// Files of the squad tests written by hand from the records' tables: a teams
// file (names of 25 at 0, records of 85), players files (records of 1156 by
// the players file's offsets), fee files (2454 bytes: the 30 payments as
// Singles at 320, the fee at 440, the credit at 452) and combined-list lines
// (259 bytes: player 30 at 0, championship 80 at 30, folder 120 at 110, team
// 25 at 230).
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

#include "core/octets.h"

namespace effectiffixture {

inline QByteArray texte(const QString& t, int largeur) {
  QByteArray b = t.toLatin1().left(largeur);
  return b + QByteArray(largeur - b.size(), ' ');
}

inline void ecrirefichier(const QString& chemin, const QByteArray& octets) {
  QDir().mkpath(QFileInfo(chemin).absolutePath());
  QFile f(chemin);
  f.open(QIODevice::WriteOnly);
  f.write(octets);
}

// A person of a players file by the fields the squad reads.
struct Personne {
  QString nom, prenom, naissance, lieu, depuis, poste, zonelibre, categorie, nationalite, adresse, complement,
      codepostal, ville, tel, portable, email, licence, typelicence, datelicence;
  int16_t dossard = 0, pointure = 0, taille = 0, poids = 0;
};

inline QByteArray fiche(const Personne& p) {
  QByteArray b(1156, '\0');
  auto t = [&](int offset, int largeur, const QString& v) { b.replace(offset, largeur, texte(v, largeur)); };
  t(0, 25, p.nom);
  t(25, 25, p.prenom);
  t(50, 10, p.naissance);
  t(60, 25, p.lieu);
  t(85, 10, p.depuis);
  t(95, 25, p.poste);
  for (int k = 0; k < 11; ++k) t(470 + 25 * k, 25, k == 10 ? p.zonelibre : QString());
  t(822, 25, p.categorie);
  t(847, 25, p.nationalite);
  t(872, 32, p.adresse);
  t(904, 25, p.complement);
  t(929, 5, p.codepostal);
  t(934, 30, p.ville);
  t(964, 20, p.tel);
  t(984, 20, p.portable);
  t(1004, 50, p.email);
  t(1054, 20, p.licence);
  t(1074, 25, p.typelicence);
  t(1109, 10, p.datelicence);
  octets::ecrireInt16(b.data() + 1119, p.dossard);
  octets::ecrireInt16(b.data() + 1146, p.pointure);
  octets::ecrireInt16(b.data() + 1148, p.taille);
  octets::ecrireInt16(b.data() + 1150, p.poids);
  return b;
}

// A players file of 80 records; records not given are blank.
inline QByteArray joueurs(const std::map<int, Personne>& personnes) {
  QByteArray b;
  for (int k = 1; k <= 80; ++k) {
    auto it = personnes.find(k);
    b += it == personnes.end() ? fiche(Personne{}) : fiche(it->second);
  }
  return b;
}

inline QByteArray equipes(const QStringList& noms) {
  QByteArray b;
  for (const QString& n : noms) b += texte(n, 25) + QByteArray(60, '\0');
  return b;
}

inline QByteArray cotisation(float fee, float avoir, const std::vector<float>& versements) {
  QByteArray b(2454, '\0');
  for (size_t k = 0; k < versements.size(); ++k) octets::ecrireSingle(b.data() + 320 + 4 * qsizetype(k), versements[k]);
  octets::ecrireSingle(b.data() + 440, fee);
  octets::ecrireSingle(b.data() + 452, avoir);
  return b;
}

inline QByteArray ligneliste(const QString& joueur, const QString& championnat, const QString& dossier,
                             const QString& equipe) {
  return texte(joueur, 30) + texte(championnat, 80) + texte(dossier, 120) + texte(equipe, 25) + QByteArray(4, '\0');
}

}  // namespace effectiffixture
