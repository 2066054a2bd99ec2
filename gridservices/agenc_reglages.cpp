/*
 * Moves the page's settings between a Reglages and records 2 and 6 of the parameters. The tables
 * pair samples and the record 2 options with their slots, and reading, writing and resetting walk
 * the same tables, so a pair changed there changes both directions at once. lireoptions and
 * lirestyles fill separate parts of one Reglages, so a complete one needs both. The writers return
 * what modifierparametres reports, and the caller learns from it whether the change was kept.
 */
#include "gridservices/agenc_reglages.h"

#include "core/globales.h"
#include "core/parametres.h"
#include "core/textes.h"

namespace agencreglages {

namespace {

// The first slot of each text style of record 6 (colour, font, size, bold, italic).
struct StyleEnrAgenc {
  int echantillon;
  int premier;
};
// Each entry takes five slots in a row from its first: sample 6 covers 35 to 39, its underline
// follows at 40, the backgrounds fill 41 to 50, and sample 17 starts at 51. A new entry must stay
// clear of these ranges.
constexpr StyleEnrAgenc stylesagenc[] = {{0, 5}, {1, 10}, {2, 15}, {3, 20}, {4, 25}, {5, 30}, {6, 35},
                                    {17, 51}, {18, 56}, {20, 61}};
constexpr int slotsouligne = 40;
// Backgrounds and borders: lbco(7)..lbco(16) in slots 41..50, lbco(19) in 66.
constexpr int fondsagenc[][2] = {{7, 41}, {8, 42}, {9, 43}, {10, 44}, {11, 45}, {12, 46},
                                 {13, 47}, {14, 48}, {15, 49}, {16, 50}, {19, 66}};
constexpr int slotordre = 67, slotbuteurs2 = 68, slottitre1 = 69, slottitre2 = 70;
// The options of record 2: chk(k) and its slot.
constexpr int optionsrec2agenc[][2] = {{7, 19}, {9, 63}, {6, 64}, {10, 20}, {8, 21}};
constexpr int slotgauche = 13, slothaut = 14;

Valeur optionagenc(bool coche) { return Valeur::entier(coche ? 1 : 0); }

}  // namespace

bool eststyle(int i) {
  for (const StyleEnrAgenc& s : stylesagenc)
    if (s.echantillon == i) return true;
  return false;
}

void lireoptions(Reglages& r) {
  const ParaRec p2 = enregistrementparametres(2);
  for (const auto& [k, slot] : optionsrec2agenc) r.options[size_t(k)] = p2[slot].versentier() != 0;
  r.gauche = p2[slotgauche].versreel();
  r.haut = p2[slothaut].versreel();
  const ParaRec p6 = enregistrementparametres(6);
  // chk(0) to chk(4) sit in the slot of their own number. chk(5) cannot, since slot 5 holds the
  // colour of sample 0.
  for (int k = 0; k <= 4; ++k) r.options[size_t(k)] = p6[k].versentier() != 0;
  r.options[5] = p6[slotbuteurs2].versentier() != 0;
  r.ordreblocs = int16_t(p6[slotordre].versentier());
}

void lirestyles(Reglages& r) {
  const ParaRec p = enregistrementparametres(6);
  for (const StyleEnrAgenc& s : stylesagenc) {
    Echantillon& e = r.echantillons[size_t(s.echantillon)];
    e.couleur = uint32_t(p[s.premier].versentier());
    e.police = p[s.premier + 1].verstexte();
    e.taille = p[s.premier + 2].versreel();
    e.gras = p[s.premier + 3].versbooleen();
    e.italique = p[s.premier + 4].versbooleen();
  }
  r.echantillons[6].souligne = p[slotsouligne].versbooleen();
  for (const auto& [i, slot] : fondsagenc) r.echantillons[size_t(i)].couleur = uint32_t(p[slot].versentier());
  r.titre1 = p[slottitre1].verstexte();
  r.titre2 = p[slottitre2].verstexte();
  // Only the Reglages gets the name here, but a later ecrirestyles stores it like a typed title.
  if (r.titre1.isEmpty()) r.titre1 = G().nomchamp;
}

bool ecrirestyles(const Reglages& r) {
  return modifierparametres(6, [&](ParaRec& p) {
    for (const StyleEnrAgenc& s : stylesagenc) {
      const Echantillon& e = r.echantillons[size_t(s.echantillon)];
      p[s.premier] = Valeur::entierlong(int32_t(e.couleur));
      p[s.premier + 1] = Valeur::texte(e.police);
      p[s.premier + 2] = Valeur::simple(float(e.taille));
      p[s.premier + 3] = Valeur::booleen(e.gras);
      p[s.premier + 4] = Valeur::booleen(e.italique);
    }
    p[slotsouligne] = Valeur::booleen(r.echantillons[6].souligne);
    for (const auto& [i, slot] : fondsagenc) p[slot] = Valeur::entierlong(int32_t(r.echantillons[size_t(i)].couleur));
    p[slottitre1] = Valeur::texte(enleverblancs(r.titre1));
    p[slottitre2] = Valeur::texte(enleverblancs(r.titre2));
  });
}

bool ecrireoption(const Reglages& r, int k) {
  if (k >= 0 && k <= 5)
    return modifierparametres(6, [&](ParaRec& p) { p[k == 5 ? slotbuteurs2 : k] = optionagenc(r.options[size_t(k)]); });
  if (k >= 6 && k < nboptions)
    return modifierparametres(2, [&](ParaRec& p) {
      // The five slots are rewritten together from r, so r must hold current values for the other
      // four as well.
      for (const auto& [c, slot] : optionsrec2agenc) p[slot] = optionagenc(r.options[size_t(c)]);
    });
  // An index outside 0..10 writes nothing and counts as a success.
  return true;
}

bool ecrireposition(double gauche, double haut) {
  return modifierparametres(2, [&](ParaRec& p) {
    p[slotgauche] = Valeur::simple(float(gauche));
    p[slothaut] = Valeur::simple(float(haut));
  });
}

bool basculerordre(int16_t& ordre) {
  int16_t nouveau = 1;
  if (!modifierparametres(6, [&](ParaRec& p) {
        // The toggle starts from the stored value, not from the caller's: 1 gives 2, and 2, 0 or
        // anything else gives 1.
        nouveau = p[slotordre].versentier() == 1 ? 2 : 1;
        p[slotordre] = Valeur::entier(nouveau);
      }))
    return false;
  // Reached only after a successful write, so a failure leaves the caller's order untouched.
  ordre = nouveau;
  return true;
}

void reinitialiser() {
  if (!modifierparametres(2, [&](ParaRec& p) {
        for (const auto& [c, slot] : optionsrec2agenc) p[slot] = Valeur::entier(0);
      }))
    return;
  creerparametres(6);
}

}  // namespace agencreglages
