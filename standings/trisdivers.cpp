/*
 * Describes each sort item in one table and answers questions about it by number. Items count from
 * 1 while the table counts from 0; element makes the step and the bounds check for figure and
 * ordre. The separator and display tests use item numbers written out, so moving a table row means
 * changing them too. lireentree stands apart and parses a history string.
 */
#include "standings/trisdivers.h"

#include <array>

namespace trisdivers {

namespace {

struct ElementTri {
  int libelle;  // index in libellestats, -1 for a text of its own
  const char* texte;
  int16_t ClassemRec::*figure;
  int ordre;
};

// Items 1 to 24.
const std::array<ElementTri, nbtris> elementstri{{
    {0, "Buts ", &ClassemRec::butspour, 2},
    {1, "Buts ", &ClassemRec::butscontre, 1},
    {2, "Buts ", &ClassemRec::butspourext, 2},
    {3, "Buts ", &ClassemRec::butspourdom, 2},
    {4, "Buts ", &ClassemRec::butscontreext, 1},
    {5, "Buts ", &ClassemRec::butscontredom, 1},
    {-1, " ", nullptr, 0},
    {14, "", &ClassemRec::gagnes, 2},
    {6, "", &ClassemRec::gagnesext, 2},
    {7, "", &ClassemRec::gagnesdom, 2},
    {-1, " ", nullptr, 0},
    {12, "", &ClassemRec::nuls, 2},
    {8, "", &ClassemRec::nulsext, 2},
    {9, "", &ClassemRec::nulsdom, 2},
    {-1, " ", nullptr, 0},
    {13, "", &ClassemRec::perdus, 1},
    {10, "", &ClassemRec::perdusext, 1},
    {11, "", &ClassemRec::perdusdom, 1},
    {-1, " ", nullptr, 0},
    {-1, "Points de pénalités", &ClassemRec::penalites, 2},
    {-1, "Différence de buts", &ClassemRec::difference, 2},
    {-1, " ", nullptr, 0},
    {-1, "Classements", nullptr, 1},
    {-1, "Points acquis", nullptr, 2},
}};

// An item outside 1 to 24 gives null, which figure passes on as nullptr and ordre as 0.
const ElementTri* element(int item) { return item >= 1 && item <= nbtris ? &elementstri[size_t(item - 1)] : nullptr; }

}  // namespace

QStringList textes(const QStringList& libellestats) {
  // The empty first string makes t[1] the text of item 1.
  QStringList t{QString()};
  for (const ElementTri& e : elementstri)
    t << QString::fromUtf8(e.texte) + (e.libelle >= 0 ? libellestats.value(e.libelle) : QString());
  return t;
}

bool separateur(int item) { return item == 7 || item == 11 || item == 15 || item == 19 || item == 22; }

int16_t ClassemRec::*figure(int item) {
  const ElementTri* e = element(item);
  return e ? e->figure : nullptr;
}

int ordre(int item) {
  const ElementTri* e = element(item);
  return e ? e->ordre : 0;
}

bool partmontree(int item) { return item <= 18 || item == pointsacquis; }
bool totalmontre(int item) { return (item >= 1 && item <= 19) || item == pointsacquis; }
bool premierjourmontre(int item) { return item <= 21; }

std::optional<EntreeHistorique> lireentree(const QString& entree) {
  // A seven-character entry passes, with an empty name.
  if (entree.size() < 7) return std::nullopt;
  bool okrang = false, okpoints = false;
  EntreeHistorique e;
  // "0030012Nantes" gives rank 3, points 12 and "Nantes". Trimming also accepts blank-padded
  // numbers; a field that is not a number makes the whole entry nullopt.
  e.rang = entree.left(3).trimmed().toInt(&okrang);
  e.points = entree.mid(3, 4).trimmed().toInt(&okpoints);
  e.nom = entree.mid(7);
  if (!okrang || !okpoints) return std::nullopt;
  return e;
}

}  // namespace trisdivers
