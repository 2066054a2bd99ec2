#pragma once
// The look and the kind of a cell, shared: the grid keeps each distinct format
// once in a table and every cell, row, column and the sheet point into it.
#include <QHash>
#include <functional>
#include <QString>
#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/grille/couleurs.h"

// Cell type codes, as the configuration window and the layouts write them.
namespace typecellule {
constexpr int date = 0, texte = 1, reel = 2, entier = 3, statique = 5, heure = 6, bouton = 7, liste = 8,
              image = 9, caseacocher = 10, monetaire = 12, nombre = 13, pourcentage = 14;
// Number-like types: the value is a number, shown with decimals.
constexpr bool numerique(int t) { return t == reel || t == entier || t == monetaire || t == nombre || t == pourcentage; }
}  // namespace typecellule

// Horizontal: 0 left, 1 right, 2 centre. Vertical: 0 top, 1 bottom, 2 middle.
namespace alignement {
constexpr int gauche = 0, droite = 1, centre = 2;
constexpr int haut = 0, bas = 1, milieu = 2;
}  // namespace alignement

// Border sides (sums combine them) and styles.
namespace bordure {
constexpr int gauche = 1, droite = 2, haut = 4, bas = 8, contour = 16;
constexpr int aucune = 0, pleine = 1, tirets = 2, points = 3;
}  // namespace bordure

struct Bordure {
  uint8_t style = bordure::aucune;
  uint32_t couleur = couleurs::noir;
  bool operator==(const Bordure&) const = default;
};

struct FormatCellule {
  int8_t type = typecellule::texte;
  int8_t alignh = alignement::gauche;
  int8_t alignv = alignement::milieu;
  int8_t orientation = 0;  // 0 horizontal, 1 vertical
  bool multiligne = false;
  bool verrou = false;
  uint32_t fond = couleurs::aucune;
  uint32_t texte = couleurs::aucune;
  QString police = QStringLiteral("Arial");
  float taille = 9.0f;
  bool gras = false, italique = false, souligne = false, barre = false;
  std::array<Bordure, 4> bordures{};  // left, right, top, bottom

  // Numbers and currency.
  int8_t decimales = 2;
  bool separateur = false;  // thousands separator shown
  char16_t symboledecimal = u',';
  char16_t carseparateur = u' ';
  bool negatifsrouge = false;
  QString symbolemonetaire = QStringLiteral("€");
  bool affichersymbole = true;
  // What a typed number may be; at the extremes of double, no bound.
  double nombremin = -std::numeric_limits<double>::max();
  double nombremax = std::numeric_limits<double>::max();
  // Text.
  int16_t longueurmax = 255;
  int8_t casse = 1;  // 0 lower, 1 as typed, 2 upper
  // Date.
  int8_t ordredate = 1;  // 1 day-month-year, 2 month-day-year, 3 year-month-day
  char16_t separateurdate = u'/';
  bool millesime = true;
  QString datemin, datemax;  // DDMMYYYY, separators allowed; empty or DDMMYY: no bound
  // Time.
  bool secondes = false;
  char16_t separateurheure = u':';
  bool heure24 = true;
  QString heuremin, heuremax;
  bool boutonsfleches = false;
  // Drop-down list: items separated by TAB.
  QString elements;
  bool listeeditable = false;
  int8_t largeurliste = 0;
  // Check box and button.
  QString textecase;
  int8_t textecaseadroite = 1;
  QString textebouton;
  // Picture.
  bool imagecentree = true, imageetiree = false, imageproportions = true;

  bool operator==(const FormatCellule&) const = default;
};

size_t qHash(const FormatCellule& f, size_t graine = 0);

// The same look with the settings of another type at their defaults
// (alignment included: numbers go right, boxes and buttons centre).
FormatCellule avecType(const FormatCellule& f, int type);
// The items of a drop-down list.
QStringList elementsListe(const FormatCellule& f);

// Each distinct format once; index 0 stands for "none" (inherit).
class TableFormats {
 public:
  TableFormats();
  uint32_t interner(const FormatCellule& f);
  const FormatCellule& operator[](uint32_t i) const { return formats_[i]; }
  uint32_t taille() const { return uint32_t(formats_.size()); }

  // One setting changed: which (a setter's own address) and its value. A grid
  // filled cell by cell makes the same few changes over and over.
  struct Reglage {
    const void* quoi = nullptr;  // nullptr: a change with no key, made each time
    quint64 valeur = 0;
  };
  // Format f after `m`, the change `r` names: the table never forgets a format,
  // so the answer found once holds for good.
  uint32_t changer(uint32_t f, const Reglage& r, const std::function<void(FormatCellule&)>& m);

 private:
  struct Changement {
    uint32_t format;
    const void* quoi;
    quint64 valeur;
    bool operator==(const Changement&) const = default;
    friend size_t qHash(const Changement& c, size_t graine) {
      return qHashMulti(graine, c.format, quintptr(c.quoi), c.valeur);
    }
  };
  std::vector<FormatCellule> formats_;
  QHash<FormatCellule, uint32_t> index_;
  QHash<Changement, uint32_t> changements_;
};
