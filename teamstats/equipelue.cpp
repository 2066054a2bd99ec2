/*
 * Loads one team's players, match sheets and goals into an Equipe value and answers questions from
 * that copy. lire fills the copy in one go; feuille, but, ignoree and joueurs then work on it
 * without returning to the files, and statsjoueur adds up the sheets over a range of days. Days
 * count from 1 while the sheet and goal vectors start at 0, so the accessors make the shift.
 */
#include "teamstats/equipelue.h"

#include "core/globales.h"
#include "core/journees.h"
#include "core/lecturesprivees.h"
#include "core/rencontres.h"
#include "core/textes.h"

namespace equipelue {

QString Joueur::libelle() const { return formatnompropre(cle); }

// Day 1 is element 0. A day outside the vector gets the shared blank record, so callers need no
// range test. For a day that was read, the reference points into feuilles and holds only as long
// as that vector is unchanged.
const EquipRec& Equipe::feuille(int d) const {
  static const EquipRec vide;  // a sheet never entered: blanks and zeros
  return d >= 1 && d <= feuilles.size() ? feuilles[d - 1] : vide;
}

const ButRec& Equipe::but(int d) const {
  static const ButRec vide;
  return d >= 1 && d <= buts.size() ? buts[d - 1] : vide;
}

// joursnonjoues is indexed by the day itself, without the shift of the other vectors. When it is
// empty, as for a team of another championship, no day is passed over.
bool Equipe::ignoree(int d, bool tousjours) const {
  return !tousjours && d >= 0 && d < joursnonjoues.size() && joursnonjoues[d] > 0;
}

QVector<Joueur> Equipe::joueurs() const {
  QVector<Joueur> t;
  // The record number is kept although blank records are skipped: with records 1 and 3 filled, the
  // two players carry 1 and 3, not 1 and 2.
  for (int k = 0; k < enregistrements.size(); ++k) {
    const JoueursRec& j = enregistrements[k];
    const QString nom = enleverblancsdroite(nettoyerchaine(j.nom));
    if (enleverblancs(nom).isEmpty()) continue;
    t.push_back({k + 1, nomjoueur(j).toUpper(), nom});
  }
  return t;
}

Equipe lire(int numero, const QString& nom, int nbjournees, const QString& dossier) {
  Equipe e;
  e.numero = numero;
  e.nom = enleverblancs(nom).toUpper();
  // The days the open championship's team did not play; another championship's are its own.
  if (dossier.isEmpty()) e.joursnonjoues = G().joursnonjoues;
  if (const auto j = lecturesprivees::joueurs(numero, dossier)) {
    e.avecjoueurs = true;
    e.enregistrements = *j;
  }
  // Without a day to read, avecfeuilles only tells whether the sheets file is found; feuilles and
  // buts stay empty.
  if (nbjournees < 1) {
    e.avecfeuilles = !lecturesprivees::fichier(nomFichierNumerote("EQUIP", numero), dossier).isEmpty();
    return e;
  }
  if (const auto f = lecturesprivees::feuilles(numero, 1, nbjournees, dossier)) {
    e.avecfeuilles = true;
    e.feuilles = *f;
  }
  if (const auto b = lecturesprivees::buts(numero, 1, nbjournees, dossier)) {
    e.avecbuts = true;
    e.buts = *b;
  }
  return e;
}

Equipe active() { return lire(G().numequipe, G().nomequipe, G().nbjournees); }

QString nomfeuille(const QString& nom) { return sanscapitaine(nettoyerchaine(nom)); }

bool memejoueur(const QString& nom, const QString& cle) { return nomfeuille(nom) == cle; }

bool commencepar(const QString& nom, const QString& cle) {
  const QString n = nomfeuille(nom);
  // The empty name is refused first because every key starts with an empty string. "DUPONT"
  // matches the key "DUPONT J.", but "DUPONT JEAN" does not.
  return !n.isEmpty() && cle.startsWith(n);
}

int duree(const EquipRec& f) { return f.compteursmatch[0] > 0 ? f.compteursmatch[0] : 90; }

CompteursJoueur statsjoueur(const Equipe& e, int premier, int dernier, const QString& cle, bool titulairesseuls,
                            bool tousjours) {
  const QString nom = enleverblancs(cle).toUpper();
  CompteursJoueur c;
  for (int d = premier; d <= dernier; ++d) {
    if (e.ignoree(d, tousjours)) continue;
    compterfeuille(e.feuille(d), nom, titulairesseuls, c);
  }
  return c;
}

}  // namespace equipelue
