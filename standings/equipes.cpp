/*
 * Loads the team records in one block and keeps each one decoded, as a comparable name and as raw
 * bytes, so that names can be matched quickly and unchanged records recognised. The block comes
 * from the season when it holds the file, otherwise from the open file, or is encoded from records
 * in memory. All three routes end in lireequipesde, which keeps the vectors on one index.
 * ecrireequipes needs the structure read before the change, because it compares the new records
 * with it.
 */
#include "standings/equipes.h"

#include <algorithm>
#include <cstring>

#include "socle/ansi.h"
#include "core/globales.h"
#include "core/rencontres.h"
#include "core/saison.h"

int EquipesLues::cle(const QString& nom) const {
  for (int i = 0; i < nombre(); ++i)
    if (noms[size_t(i)] == nom) return i;
  return -1;
}

// Returns the shared key, not the matching index: if indexes 3 and 7 have the same compared name,
// bytes that match at 7 give cles[7] = 3, as cle would.
int EquipesLues::cleBrute(const char* octets) const {
  // Day files spell the names as the teams file does: compare the bytes first.
  for (int i = 0; i < nombre(); ++i)
    if (std::memcmp(brut[size_t(i)].constData(), octets, ClassemRec::largeurnom) == 0) return cles[size_t(i)];
  return cle(nomcompare(ansi::lireChamp(octets, ClassemRec::largeurnom)));
}

namespace {

EquipesLues lireequipesde(const QByteArray& tout, int n) {
  EquipesLues r;
  for (int i = 0; i < n; ++i) {
    const char* p = tout.constData() + qsizetype(i) * ClassemRec::longueur;
    ClassemRec e;
    e.lire(p);
    r.equipes.push_back(e);
    r.noms.push_back(nomcompare(e.nomequipe));
    r.brut.push_back(QByteArray(p, ClassemRec::longueur));
    r.signature.append(p, ClassemRec::largeurnom);
    char refait[ClassemRec::longueur];
    e.ecrire(refait);
    r.canoniques.push_back(std::memcmp(refait, p, ClassemRec::longueur) == 0);
  }
  // Each name finds itself at the latest, so a key is neither -1 nor above its own index.
  for (int i = 0; i < n; ++i) r.cles.push_back(r.cle(r.noms[size_t(i)]));
  return r;
}

}  // namespace

EquipesLues equipesde(const std::vector<ClassemRec>& equipes) {
  QByteArray tout(qsizetype(equipes.size()) * ClassemRec::longueur, '\0');
  for (size_t i = 0; i < equipes.size(); ++i) equipes[i].ecrire(tout.data() + qsizetype(i) * ClassemRec::longueur);
  return lireequipesde(tout, int(equipes.size()));
}

EquipesLues lireequipes() {
  FichierAleatoire& f = fichier(numero::classem);
  if (!f.estOuvert()) return EquipesLues();
  const int nbequipes = G().nbequipes;
  if (f.surFichier()) {
    if (const saison::Version v = saison::chemin(f.chemin())) {
      return v->derive<EquipesLues>(QByteArray::number(nbequipes), [nbequipes](const QByteArray& tout) {
        // The division drops a partial last record, and a short file gives fewer teams than
        // nbequipes.
        return lireequipesde(tout, std::clamp<int>(int(tout.size() / ClassemRec::longueur), 0, nbequipes));
      });
    }
  }
  const int n = std::min<int>(nbequipes, f.nombreEnregistrements());
  if (n < 1) return EquipesLues();
  QByteArray tout(qsizetype(n) * ClassemRec::longueur, '\0');
  f.lire(1, n, tout.data());
  return lireequipesde(tout, n);
}

namespace {

// An integer field missing from ClassemRec::entiers would have its changes skipped on writing,
// since equal records are copied from their old bytes.
bool memeschamps(const ClassemRec& a, const ClassemRec& b) {
  for (auto champ : ClassemRec::entiers)
    if (a.*champ != b.*champ) return false;
  return a.nomequipe == b.nomequipe;
}

}  // namespace

void ecrireequipes(const EquipesLues& avant, const std::vector<ClassemRec>& apres) {
  const int n = int(std::min(apres.size(), avant.brut.size()));
  QByteArray tout(qsizetype(n) * ClassemRec::longueur, '\0');
  int premier = n, dernier = -1;  // the span of the records that changed
  for (int i = 0; i < n; ++i) {
    char* p = tout.data() + qsizetype(i) * ClassemRec::longueur;
    // A record whose fields did not move gives its bytes as read, when they are its own: no encoding.
    if (size_t(i) < avant.canoniques.size() && avant.canoniques[size_t(i)] &&
        memeschamps(apres[size_t(i)], avant.equipes[size_t(i)])) {
      std::memcpy(p, avant.brut[size_t(i)].constData(), ClassemRec::longueur);
      continue;
    }
    apres[size_t(i)].ecrire(p);
    if (std::memcmp(p, avant.brut[size_t(i)].constData(), ClassemRec::longueur) != 0) {
      premier = std::min(premier, i);
      dernier = i;
    }
  }
  // With no change, dernier is still -1. If indexes 2 and 5 changed, one write covers records 3 to
  // 6, as the file counts from 1.
  if (dernier < premier) return;
  // Whole records in one write; those in the span that did not change get their own bytes back.
  fichier(numero::classem).ecrire(premier + 1, dernier - premier + 1,
                                  tout.constData() + qsizetype(premier) * ClassemRec::longueur);
}
