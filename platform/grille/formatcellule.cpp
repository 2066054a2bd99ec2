/*
 * Keeps each distinct cell format once and lets cells share it by index. interner finds a format
 * through qHash and operator==, and appends it when it is new. changer copies a format, applies
 * one change and interns the copy, remembering the answer under the setter's key. Entries are
 * appended and not edited in place, so an index keeps its meaning as long as the table lives.
 */
#include "platform/grille/formatcellule.h"

#include <QStringList>

size_t qHash(const FormatCellule& f, size_t graine) {
  auto h = [](size_t s, const auto& v) { return s ^ (qHash(v) + 0x9e3779b97f4a7c15ull + (s << 6) + (s >> 2)); };
  size_t s = graine;
  // Equality compares every field, so the hash only has to spread the formats: two that collide
  // still get separate entries.
  s = h(s, int(f.type) | int(f.alignh) << 8 | int(f.alignv) << 16 | int(f.orientation) << 24);
  s = h(s, int(f.multiligne) | int(f.verrou) << 1 | int(f.gras) << 2 | int(f.italique) << 3 |
               int(f.souligne) << 4 | int(f.barre) << 5 | int(f.separateur) << 6 | int(f.negatifsrouge) << 7 |
               int(f.affichersymbole) << 8 | int(f.millesime) << 9 | int(f.secondes) << 10 |
               int(f.heure24) << 11 | int(f.boutonsfleches) << 12 | int(f.listeeditable) << 13 |
               int(f.imagecentree) << 14 | int(f.imageetiree) << 15 | int(f.imageproportions) << 16);
  s = h(s, f.fond);
  s = h(s, f.texte);
  s = h(s, f.police);
  s = h(s, f.taille);
  // The colour fills the lower 32 bits and the style sits above them, so neither hides the other.
  for (const Bordure& b : f.bordures) s = h(s, size_t(b.style) << 32 | b.couleur);
  s = h(s, int(f.decimales) | int(f.casse) << 8 | int(f.ordredate) << 16 | int(f.largeurliste) << 24);
  s = h(s, uint32_t(f.symboledecimal) | uint32_t(f.carseparateur) << 16);
  s = h(s, uint32_t(f.separateurdate) | uint32_t(f.separateurheure) << 16);
  s = h(s, int(f.longueurmax) | int(f.textecaseadroite) << 16);
  s = h(s, f.nombremin);
  s = h(s, f.nombremax);
  s = h(s, f.symbolemonetaire);
  s = h(s, f.datemin);
  s = h(s, f.datemax);
  s = h(s, f.heuremin);
  s = h(s, f.heuremax);
  s = h(s, f.elements);
  s = h(s, f.textecase);
  s = h(s, f.textebouton);
  return s;
}

FormatCellule avecType(const FormatCellule& f, int type) {
  FormatCellule n;
  // The look stays; the type's own settings start afresh.
  n.fond = f.fond;
  n.texte = f.texte;
  n.police = f.police;
  n.taille = f.taille;
  n.gras = f.gras;
  n.italique = f.italique;
  n.souligne = f.souligne;
  n.barre = f.barre;
  n.bordures = f.bordures;
  n.verrou = f.verrou;
  n.orientation = f.orientation;
  n.alignv = f.alignv;
  n.type = int8_t(type);
  if (typecellule::numerique(type)) n.alignh = alignement::droite;
  else if (type == typecellule::caseacocher || type == typecellule::bouton || type == typecellule::image)
    n.alignh = alignement::centre;
  else n.alignh = alignement::gauche;
  // A new format starts with two decimals, which an integer does not have.
  if (type == typecellule::entier) n.decimales = 0;
  return n;
}

QStringList elementsListe(const FormatCellule& f) {
  if (f.elements.isEmpty()) return {};
  QStringList l = f.elements.split(QLatin1Char('\t'));
  // One closing TAB adds no item: "A TAB B TAB" gives A and B. Empty items before it stay, so the
  // positions of the others hold.
  if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
  return l;
}

TableFormats::TableFormats() {
  formats_.emplace_back();  // 0: none
  formats_.emplace_back();  // 1: the default format
  // Slot 0 is left out of the index, so a format equal to the default interns as 1 and not as
  // "inherit".
  index_.insert(formats_[1], 1);
}

uint32_t TableFormats::interner(const FormatCellule& f) {
  auto it = index_.constFind(f);
  if (it != index_.constEnd()) return it.value();
  const uint32_t i = uint32_t(formats_.size());
  // Growth can move the vector: a reference taken from operator[] must not be kept across this
  // call.
  formats_.push_back(f);
  index_.insert(f, i);
  return i;
}

uint32_t TableFormats::changer(uint32_t f, const Reglage& r, const std::function<void(FormatCellule&)>& m) {
  const Changement c{f, r.quoi, r.valeur};
  if (r.quoi) {
    const auto it = changements_.constFind(c);
    if (it != changements_.cend()) return it.value();
  }
  // A copy, because the entry itself is shared by every cell that points to it.
  FormatCellule n = formats_[f];
  m(n);
  const uint32_t resultat = interner(n);
  if (r.quoi) changements_.insert(c, resultat);
  return resultat;
}
