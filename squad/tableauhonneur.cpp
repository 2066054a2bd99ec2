/*
 * Turns the boards of a team's roll of honour into a ranking and supplies what surrounds them:
 * file names, default values, refusal texts and the picture's frame. Nothing is read from or
 * written to disk here: the caller passes records or a file length and gets values back, initpol
 * alone changing its argument. classement takes its figures from points, so a total adds rounded
 * notes and is not itself rounded.
 */
#include "squad/tableauhonneur.h"

#include <algorithm>
#include <cmath>

#include "core/entreetexture.h"
#include "core/journees.h"
#include "core/textes.h"

namespace tableauhonneur {

QString nomfichier(int equipe) { return nomFichierNumerote("tablho", equipe); }

QString nomfichierphotos(int equipe) { return nomFichierNumerote("Photo", equipe); }

// A length that is not a whole number of boards still gives a count: 605 bytes are 2.5 boards and
// give 2, 847 bytes are 3.5 and give 4.
int nbtableaux(qint64 taille) { return int(std::nearbyint(double(taille) / TablhoRec::longueur)); }

void initpol(TablhoRec& r) {
  for (int i = 0; i < 3; ++i) {
    r.laureats[size_t(i)].clear();
    r.notes[size_t(i)].clear();
    r.polices[size_t(i)] = QStringLiteral("Times New Roman");
    r.taillespolice[size_t(i)] = 14;
    r.gras[size_t(i)] = -1;
    r.italique[size_t(i)] = -1;
    r.souligne[size_t(i)] = 0;
    r.couleurs[size_t(i)] = 0x0000FF;
  }
  r.legende = QStringLiteral("De la semaine");
}

QStringList notes() {
  QStringList l;
  for (int n = 20; n >= 0; --n) l << QStringLiteral("%1").arg(n, 2);
  return l;
}

int points(const QString& note) { return int(std::nearbyint(valeurentete(note))); }

QVector<Laureat> classement(const QVector<TablhoRec>& tableaux) {
  auto cle = [](const QString& t) { return nettoyerchaine(t).trimmed().toUpper(); };
  QVector<Laureat> t;
  for (int i = 0; i < tableaux.size(); ++i)
    for (int p = 0; p < 3; ++p) {
      const QString nom = cle(tableaux[i].laureats[size_t(p)]);
      // The name was counted over all the boards at its first appearance; going on would rank it
      // twice.
      if (std::any_of(t.cbegin(), t.cend(), [&](const Laureat& l) { return l.nom == nom; })) continue;
      Laureat l;
      l.nom = nom;
      l.points = points(tableaux[i].notes[size_t(p)]);
      l.places[p] = 1;
      // Boards before i cannot hold nom, or it would already be ranked; the break below keeps one
      // place per board.
      for (int c = 0; c < tableaux.size(); ++c) {
        if (c == i) continue;
        for (int q = 0; q < 3; ++q)
          if (cle(tableaux[c].laureats[size_t(q)]) == nom) {
            l.points += points(tableaux[c].notes[size_t(q)]);
            ++l.places[q];
            break;
          }
      }
      t.push_back(l);
    }
  std::stable_sort(t.begin(), t.end(), [](const Laureat& a, const Laureat& b) {
    if (a.points != b.points) return a.points > b.points;
    for (int p = 0; p < 3; ++p)
      if (a.places[p] != b.places[p]) return a.places[p] > b.places[p];
    return false;
  });
  return t;
}

QString messagelaureat(int n) {
  return QStringLiteral("Vous n'avez pas inscrit le lauréat du tableau d'honneur n° %1.").arg(n);
}

QString messagenote(int n) {
  return QStringLiteral("Vous n'avez pas inscrit la note du lauréat du tableau d'honneur n° %1.").arg(n);
}

QString messagedoublon(const QString& cle) { return cle + QStringLiteral(" est déjà inscrit pour ce podium."); }

QString messagegraphique(int n) {
  return QStringLiteral("Vous dépassez le nombre de joueurs inscrits dans les tableaux d'honneur (%1)").arg(n);
}

Cadre cadre(const PhotoRec& r) {
  Cadre c;
  c.hauteur = r.hauteur <= 100 ? 2205 : r.hauteur;
  c.largeur = r.largeur <= 100 ? 1815 : r.largeur;
  c.haut = r.haut < 1 ? 1230 : r.haut;
  c.gauche = r.gauche < 1 ? 4020 : r.gauche;
  return c;
}

bool extensionvalide(const QString& chemin) {
  const QString c = chemin.trimmed();
  // The size test comes first since at() needs a valid index. "photo.jpeg" is refused: its fourth
  // character from the end is j.
  return c.size() >= 4 && c.at(c.size() - 4) == QLatin1Char('.');
}

}  // namespace tableauhonneur
