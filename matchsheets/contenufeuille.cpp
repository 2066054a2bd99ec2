/*
 * Converts a match sheet record into the texts of five grids and back. afficher builds the texts
 * from the record; enregistrer and enregistrerpartagees parse them into it one field at a time, so
 * that a cell that cannot be read costs only its own field. verifeq and effacer change the texts
 * alone and reach the record only through a later save. Cells are addressed from 1 throughout, and
 * the positions used for showing and saving must stay the same.
 */
#include "matchsheets/contenufeuille.h"

#include <QVariant>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "socle/erreur.h"
#include "socle/nombres.h"
#include "core/textes.h"
#include "matchsheets/conventionsfeuille.h"

namespace contenufeuille {

namespace {

using conventionsfeuille::textefeuille;

// An empty string marks a place without a label. The values go to columns 2 and 4, except in rows
// 6 and 7, where they sit in column 3.
const char* const libellescf[11][4] = {
    {"Note du Match", "", "Total Notes", ""},
    {"Coups Francs", "", "Hors jeu", ""},
    {"Arbitre", "", "", ""},
    {"Spectateurs", "", "", ""},
    {"Recettes", "", "", ""},
    {"Etat du terrain", "", "", ""},
    {"Conditions Atmosphériques", "", "", ""},
    {"Entraineur", "", "", ""},
    {"Durée totale", "", "Temps de jeu", ""},
    {"Stade", "", "", ""},
    {"N° du Match", "", "", ""}};

QString positifcf(float v) { return videsizero(QVariant(v)); }
QString positifcf(int16_t v) { return videsizero(QVariant(int(v))); }

QString sansinconnucf(const QString& t) {
  const QString s = textefeuille(t);
  return s == QLatin1String("???") ? QString() : s;
}

// A cell read as a number (« 1 234 » too); an empty cell is 0, a text that is not one error 13.
double nombrecf(const QString& texte) {
  double v = 0;
  if (lireNombre(texte, v)) return v;
  if (enleverblancs(texte).isEmpty()) return 0;
  throw ErreurExecution(erreurs::typeIncompatible, texte);
}

int16_t entiercf(const QString& texte) {
  const double v = std::nearbyint(nombrecf(texte));
  if (v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max())
    throw ErreurExecution(erreurs::depassement, texte);
  return int16_t(v);
}

// Tested while still a double, since a value too large for a float could not be converted.
float simplecf(const QString& texte) {
  const double v = nombrecf(texte);
  if (std::fabs(v) > double(std::numeric_limits<float>::max())) throw ErreurExecution(erreurs::depassement, texte);
  return float(v);
}

// Reports the first error of one save alone; the field keeps its value.
class Rapportcf {
 public:
  // Keeps a reference to the callback, which must therefore outlive the object; both saves create
  // it as a local for the length of one call.
  explicit Rapportcf(const Signaler& s) : signaler_(s) {}
  template <class F>
  void etape(F&& f) {
    try {
      f();
    } catch (const std::exception& e) {
      // Without a callback the errors pass in silence, but the remaining steps still run.
      if (!signale_ && signaler_) signaler_(e);
      signale_ = true;
    }
  }

 private:
  const Signaler& signaler_;
  bool signale_ = false;
};

// The fields that both kinds of save write. Each has a step of its own, because the first error
// inside a step abandons the rest of it.
void partageescf(const ContenuGrilles& c, EquipRec& f, int duree, Rapportcf& r) {
  auto d = [&](int l, int col) -> const QString& { return c.cellule(donnees, l, col); };
  r.etape([&] { f.infosmatch[2] = d(6, 3); });
  r.etape([&] { f.infosmatch[3] = d(7, 3); });
  r.etape([&] { f.valeursmatch[0] = simplecf(d(3, 4)); });
  r.etape([&] { f.valeursmatch[1] = simplecf(d(1, 2)); });
  r.etape([&] { f.infosmatch[0] = d(3, 2); });
  r.etape([&] { f.valeursmatch[2] = simplecf(d(4, 2)); });
  r.etape([&] { f.valeursmatch[3] = simplecf(d(5, 2)); });
  r.etape([&] { f.compteursmatch[3] = entiercf(d(9, 2)); });
  r.etape([&] { f.infosmatch[5] = d(10, 2); });
  r.etape([&] { f.infosmatch[4] = d(11, 2); });
  r.etape([&] {
    // An empty playing time takes the normal duration: with duree at 90, an empty cell stores 90
    // and "75" stores 75.
    f.compteursmatch[0] = enleverblancs(d(9, 4)).isEmpty() ? int16_t(duree) : entiercf(d(9, 4));
  });
}

}  // namespace

// Gives each grid its full size at once, so every cell from 1 to the limits of its grid exists
// before anything is written, then sets the labels of the data grid.
ContenuGrilles::ContenuGrilles() {
  for (int g = 0; g < 5; ++g)
    cellules[size_t(g)].assign(size_t(lignes[size_t(g)]), QStringList(colonnes[size_t(g)], QString()));
  for (int l = 1; l <= lignes[donnees]; ++l)
    for (int col = 1; col <= colonnes[donnees]; ++col) cellule(donnees, l, col) = libelledonnees(l, col);
}

// ligne and colonne start at 1 and must lie within the grid; the lists behind them start at 0.
QString& ContenuGrilles::cellule(int grille, int ligne, int colonne) {
  return cellules[size_t(grille)][size_t(ligne - 1)][colonne - 1];
}

const QString& ContenuGrilles::cellule(int grille, int ligne, int colonne) const {
  return cellules[size_t(grille)][size_t(ligne - 1)][colonne - 1];
}

// These are exactly the cells that the saves read through entiercf or simplecf, and the two must
// change together. Row 1, column 4 of the data grid is missing because the total of the ratings is
// computed, not read from its cell.
bool cellulenombre(int grille, int ligne, int colonne) {
  switch (grille) {
    case titulaires: return colonne == 1 || colonne == 3;
    case changements: return colonne == 3 || colonne == 5;
    case avertissements: return colonne == 2;
    case remplacants: return colonne == 1;
    default:
      return (colonne == 2 && (ligne == 1 || ligne == 2 || ligne == 4 || ligne == 5 || ligne == 9)) ||
             (colonne == 4 && (ligne == 2 || ligne == 3 || ligne == 9));
  }
}

QString libelledonnees(int ligne, int colonne) {
  if (ligne < 1 || ligne > 11 || colonne < 1 || colonne > 4) return QString();
  return QString::fromUtf8(libellescf[ligne - 1][colonne - 1]);
}

// Fills a fresh set of grids from the record, which is not changed. regles supplies the letter
// case of the names and the shirt numbers.
ContenuGrilles afficher(const EquipRec& f, int duree, const Regles& regles) {
  ContenuGrilles c;
  auto casse = [&](const QString& stocke) {
    QString t = textefeuille(stocke);
    return regles.casse(t);
  };
  auto numero = [&](const QString& nom, int defaut, int stocke) {
    QString n = nom;
    return positifcf(int16_t(regles.numero(n, defaut, stocke)));
  };
  for (int r = 1; r <= lignes[titulaires]; ++r) {
    const QString nom = textefeuille(f.titulaires[size_t(r - 1)]);
    // The captain's mark is taken off before the number is asked for. The default number is the
    // row itself, 1 for the first starter; on the bench it is 15 + r, so 16 for the first
    // substitute.
    c.cellule(titulaires, r, 1) = numero(sanscapitaine(nom), r, f.dossardstitulaires[size_t(r - 1)]);
    c.cellule(titulaires, r, 2) = casse(nom);
    c.capitaines[size_t(r - 1)] = estcapitaine(nom);
    c.cellule(titulaires, r, 3) = positifcf(f.notestitulaires[size_t(r - 1)]);
  }
  std::vector<int> ordre(size_t(lignes[changements]), 0);
  std::iota(ordre.begin(), ordre.end(), 0);
  // Substitutions are shown by minute, those without one last and in their stored order: minutes
  // 0, 70, 55 give the order 55, 70, then the one without. Since enregistrer writes the rows as
  // they stand, a save puts the record in this order too.
  std::stable_sort(ordre.begin(), ordre.end(), [&](int a, int b) {
    const int ma = f.minutessortie[size_t(a)], mb = f.minutessortie[size_t(b)];
    if ((ma > 0) != (mb > 0)) return ma > 0;
    return ma > 0 && ma < mb;
  });
  for (int r = 1; r <= lignes[changements]; ++r) {
    // k is the place in the record of the substitution shown on row r; all six cells must use it,
    // or players and minutes would be mixed.
    const size_t k = size_t(ordre[size_t(r - 1)]);
    c.cellule(changements, r, 1) = casse(f.sortants[k]);
    c.cellule(changements, r, 2) = textefeuille(f.codessortie[k]);
    c.cellule(changements, r, 3) = positifcf(f.minutessortie[k]);
    c.cellule(changements, r, 4) = casse(f.entrants[k]);
    c.cellule(changements, r, 5) = positifcf(f.notesentrants[k]);
    c.cellule(changements, r, 6) = textefeuille(f.motifssortie[k]);
  }
  for (int r = 1; r <= lignes[avertissements]; ++r) {
    c.cellule(avertissements, r, 1) = casse(f.avertis[size_t(r - 1)]);
    c.cellule(avertissements, r, 2) = positifcf(f.minutesavertissement[size_t(r - 1)]);
    c.cellule(avertissements, r, 3) = textefeuille(f.motifsavertissement[size_t(r - 1)]);
  }
  for (int r = 1; r <= lignes[remplacants]; ++r) {
    const QString nom = textefeuille(f.remplacants[size_t(r - 1)]);
    c.cellule(remplacants, r, 1) = numero(nom, 15 + r, f.dossardsremplacants[size_t(r - 1)]);
    c.cellule(remplacants, r, 2) = casse(nom);
  }
  auto d = [&](int l, int col) -> QString& { return c.cellule(donnees, l, col); };
  d(1, 2) = positifcf(f.valeursmatch[1]);
  d(2, 2) = positifcf(f.compteursmatch[1]);
  d(4, 2) = positifcf(f.valeursmatch[2]);
  d(5, 2) = positifcf(f.valeursmatch[3]);
  d(9, 2) = positifcf(f.compteursmatch[3]);
  d(1, 4) = positifcf(f.valeursmatch[4]);
  d(2, 4) = positifcf(f.compteursmatch[2]);
  d(3, 4) = positifcf(f.valeursmatch[0]);
  d(3, 2) = casse(f.infosmatch[0]);
  d(8, 2) = casse(f.infosmatch[1]);
  d(10, 2) = textefeuille(f.infosmatch[5]);
  d(11, 2) = textefeuille(f.infosmatch[4]);
  d(6, 3) = sansinconnucf(f.infosmatch[2]);
  d(7, 3) = sansinconnucf(f.infosmatch[3]);
  // A stored time below 1 counts as not entered and shows the normal duration.
  d(9, 4) = positifcf(int16_t(f.compteursmatch[0] < 1 ? duree : f.compteursmatch[0]));
  return c;
}

// Writes every grid back into the record, then works out the total of the ratings. A failing cell
// leaves the old value in its field and the other fields are still saved; signaler hears of the
// first failure only.
void enregistrer(const ContenuGrilles& c, EquipRec& f, int duree, const Signaler& signaler) {
  Rapportcf r(signaler);
  for (int l = 1; l <= lignes[titulaires]; ++l) {
    const size_t i = size_t(l - 1);
    r.etape([&] { f.dossardstitulaires[i] = entiercf(c.cellule(titulaires, l, 1)); });
    r.etape([&] { f.titulaires[i] = c.cellule(titulaires, l, 2); });
    r.etape([&] { f.notestitulaires[i] = simplecf(c.cellule(titulaires, l, 3)); });
  }
  for (int l = 1; l <= lignes[changements]; ++l) {
    const size_t i = size_t(l - 1);
    r.etape([&] { f.sortants[i] = c.cellule(changements, l, 1); });
    // Only the first character of the code is stored.
    r.etape([&] { f.codessortie[i] = c.cellule(changements, l, 2).left(1); });
    r.etape([&] { f.minutessortie[i] = entiercf(c.cellule(changements, l, 3)); });
    r.etape([&] { f.entrants[i] = c.cellule(changements, l, 4); });
    r.etape([&] { f.notesentrants[i] = simplecf(c.cellule(changements, l, 5)); });
    r.etape([&] { f.motifssortie[i] = c.cellule(changements, l, 6); });
  }
  for (int l = 1; l <= lignes[avertissements]; ++l) {
    const size_t i = size_t(l - 1);
    r.etape([&] { f.avertis[i] = c.cellule(avertissements, l, 1); });
    r.etape([&] { f.minutesavertissement[i] = entiercf(c.cellule(avertissements, l, 2)); });
    r.etape([&] { f.motifsavertissement[i] = c.cellule(avertissements, l, 3); });
  }
  for (int l = 1; l <= lignes[remplacants]; ++l) {
    const size_t i = size_t(l - 1);
    r.etape([&] { f.dossardsremplacants[i] = entiercf(c.cellule(remplacants, l, 1)); });
    r.etape([&] { f.remplacants[i] = c.cellule(remplacants, l, 2); });
  }
  r.etape([&] { f.infosmatch[1] = c.cellule(donnees, 8, 2); });
  r.etape([&] { f.compteursmatch[1] = entiercf(c.cellule(donnees, 2, 2)); });
  r.etape([&] { f.compteursmatch[2] = entiercf(c.cellule(donnees, 2, 4)); });
  partageescf(c, f, duree, r);
  // The total is added up from the cells, not from the record: 6, 5.5 and 7 give 18.5. Empty cells
  // are skipped, and a cell that cannot be read adds nothing even though its field keeps an
  // earlier rating.
  float total = 0;
  auto ajouter = [&](const QString& t) {
    if (!enleverblancs(t).isEmpty()) r.etape([&] { total += simplecf(t); });
  };
  for (int l = 1; l <= lignes[titulaires]; ++l) ajouter(c.cellule(titulaires, l, 3));
  for (int l = 1; l <= lignes[changements]; ++l) ajouter(c.cellule(changements, l, 5));
  // With no rating entered, the total already stored is kept.
  if (total > 0) f.valeursmatch[4] = total;
}

// Leaves the players, the coach, the free kicks, the offsides and the total of the ratings as they
// are in the record.
void enregistrerpartagees(const ContenuGrilles& c, EquipRec& f, int duree, const Signaler& signaler) {
  Rapportcf r(signaler);
  partageescf(c, f, duree, r);
}

// Gives minute 1 to a substitution that names a player but has no minute, since afficher takes 0
// as no minute and would sort it last. A minute already typed is kept, even "0". It has to run
// before the save to count.
void verifeq(ContenuGrilles& c) {
  for (int l = 1; l <= lignes[changements]; ++l) {
    const bool joueur = !enleverblancs(c.cellule(changements, l, 1)).isEmpty() ||
                        !enleverblancs(c.cellule(changements, l, 4)).isEmpty();
    if (joueur && enleverblancs(c.cellule(changements, l, 3)).isEmpty())
      c.cellule(changements, l, 3) = QStringLiteral("1");
  }
}

// Empties the values but keeps the labels: the four player grids are cleared whole, the data grid
// only where it holds values.
void effacer(ContenuGrilles& c) {
  for (int g = titulaires; g <= remplacants; ++g)
    for (QStringList& ligne : c.cellules[size_t(g)])
      for (QString& t : ligne) t.clear();
  c.capitaines.fill(false);
  for (int l = 1; l <= lignes[donnees]; ++l) {
    c.cellule(donnees, l, 2).clear();
    c.cellule(donnees, l, 4).clear();
  }
  // In these two rows column 3 holds a value, not a label, so the loop above has not reached it.
  c.cellule(donnees, 6, 3).clear();
  c.cellule(donnees, 7, 3).clear();
}

}  // namespace contenufeuille
