/*
 * Converts goal and missed-chance records into grid texts and back. Kinds and actions are stored
 * as positions in the lists below, so reordering a list would change the meaning of records
 * already saved. Readers pass stored texts through texte, on which the tests for a goal or an
 * empty record also rest; writers turn cell texts back into numbers.
 */
#include "scorers/buts.h"

#include <cmath>
#include <limits>

#include "core/entreetexture.h"
#include "core/textes.h"

namespace buts {

QStringList depuisutf8(std::initializer_list<const char*> textes) {
  QStringList l;
  for (const char* t : textes) l << QString::fromUtf8(t);
  return l;
}

namespace {

// Codes start at 1 and the list at 0: code 4 among the goal kinds gives "Tête", while 0 or 18
// gives an empty text.
QString nomdans(const QStringList& l, int code) { return code >= 1 && code <= l.size() ? l[code - 1] : QString(); }

// The bounds are tested before the cast, because converting a double that int16_t cannot hold is
// undefined. 40000 becomes 32767.
int16_t bornee(double v) {
  if (v < std::numeric_limits<int16_t>::min()) return std::numeric_limits<int16_t>::min();
  if (v > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
  return int16_t(v);
}

// Halves to the even neighbour, as the runtime rounds (the default rounding mode).
double arrondipair(double v) { return std::nearbyint(v); }

}  // namespace

const QStringList& natures() {
  // Built at the first call and then shared by reference. The constants neant (1) and
  // contresoncamp (9) must keep matching the first and ninth texts.
  static const QStringList l = depuisutf8({"Néant", "Droit", "Gauche", "Tête", "Coup Franc", "Penalty", "Tir croisé",
                                           "Reprise de Volée", "Contre son Camp", "Lob", "Retourné", "Tacle",
                                           "Corner direct", "Tir détourné", "Ciseau retourné", "Talonnade",
                                           "Balle piquée"});
  return l;
}

const QStringList& actions() {
  static const QStringList l = depuisutf8(
      {"Penalty raté", "Passe loupée", "Tir au but raté", "Coup Franc", "Hors jeu", "Duel perdu", "Duel gagné"});
  return l;
}

const QStringList& origines() {
  static const QStringList l =
      depuisutf8({"de la droite", "de la gauche", "du centre", "dans la surface", "Hors de la surface", "Coup Franc",
                  "Corner", "Débordement gauche", "Débordement droit"});
  return l;
}

QString nomnature(int code) { return nomdans(natures(), code); }
QString nomaction(int code) { return nomdans(actions(), code); }

int16_t codeliste(const QString& t, const QStringList& elements) {
  // Keeps an empty cell at 0 even if the cell's list has an empty item.
  if (t.isEmpty()) return 0;
  // indexOf gives -1 for an absent text, hence 0; "Penalty", at index 5, gives 6. The match is
  // exact, case included.
  return int16_t(elements.indexOf(t) + 1);
}

QString texte(const QString& champ) { return nettoyerchaine(champ).trimmed(); }

// The range is tested first, so an index outside the record answers false without touching the
// array.
bool estbut(const ButRec& r, int i) { return i >= 0 && i < ButRec::nblignes && !texte(r.buteurs[size_t(i)]).isEmpty(); }

// The kind alone is not enough: code 9 on a line without a scorer does not count.
bool estcsc(const ButRec& r, int i) { return estbut(r, i) && r.natures[size_t(i)] == contresoncamp; }

bool rienenregistre(const ButRec& r) {
  for (int i = 0; i < ButRec::nblignes; ++i)
    if (estbut(r, i)) return false;
  return true;
}

bool rienenregistre(const LoupesRec& r) {
  for (const QString& j : r.joueurs)
    if (!texte(j).isEmpty()) return false;
  return true;
}

QVector<LigneBut> lignesbuts(const ButRec& r) {
  QVector<LigneBut> lignes;
  for (size_t i = 0; i < size_t(ButRec::nblignes); ++i) {
    const int16_t code = r.natures[i];
    // Codes 0 and 1 look alike in the grid, so a line read with code 1 and put back by remplirbuts
    // is stored with 0.
    lignes.push_back({texte(r.buteurs[i]), nombreouvide(r.minutes[i]), code == neant ? QString() : nomnature(code),
                      texte(r.origines[i]), texte(r.passeurs[i])});
  }
  return lignes;
}

QVector<LigneLoupe> lignesloupes(const LoupesRec& r) {
  QVector<LigneLoupe> lignes;
  for (size_t i = 0; i < size_t(LoupesRec::nblignes); ++i)
    lignes.push_back({texte(r.joueurs[i]), nombreouvide(r.minutes[i]), nomaction(r.actions[i])});
  return lignes;
}

std::optional<int16_t> minutecellule(const QString& cellule) {
  const double v = arrondipair(valeurentete(cellule));
  // Tested after rounding: 32767.4 is accepted as 32767, but 32767.5 rounds to 32768 and gives
  // nullopt.
  if (v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max()) return std::nullopt;
  return int16_t(v);
}

void remplirbuts(ButRec& r, const QVector<LigneBut>& lignes, const QStringList& elements) {
  // Runs over the record's lines, not the rows given, so surplus rows are ignored.
  for (int i = 0; i < ButRec::nblignes; ++i) {
    const LigneBut l = i < lignes.size() ? lignes[i] : LigneBut{};
    const size_t k = size_t(i);
    r.buteurs[k] = l.buteur;
    // Halves go to the even minute: 44.5 is stored as 44 and 45.5 as 46.
    r.minutes[k] = bornee(arrondipair(valeurentete(l.minute)));
    r.natures[k] = codeliste(l.nature, elements);
    r.origines[k] = l.origine;
    r.passeurs[k] = l.passeur;
  }
}

void remplirloupes(LoupesRec& r, const QVector<LigneLoupe>& lignes, const QStringList& elements) {
  for (int i = 0; i < LoupesRec::nblignes; ++i) {
    const LigneLoupe l = i < lignes.size() ? lignes[i] : LigneLoupe{};
    const size_t k = size_t(i);
    r.joueurs[k] = l.joueur;
    r.minutes[k] = bornee(arrondipair(valeurentete(l.minute)));
    r.actions[k] = codeliste(l.action, elements);
  }
}

}  // namespace buts
