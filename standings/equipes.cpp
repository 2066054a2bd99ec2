#include "standings/equipes.h"

#include <algorithm>
#include <cstring>

#include "core/ansi.h"
#include "core/erreur.h"
#include "core/globales.h"
#include "core/rencontres.h"

int EquipesLues::cle(const QString& nom) const {
  for (int i = 0; i < nombre(); ++i)
    if (noms[size_t(i)] == nom) return i;
  return -1;
}

int EquipesLues::cleBrute(const char* octets) const {
  // Day files spell the names as the teams file does: compare the bytes first.
  for (int i = 0; i < nombre(); ++i)
    if (std::memcmp(brut[size_t(i)].constData(), octets, ClassemRec::largeurnom) == 0) return cles[size_t(i)];
  return cle(nomcompare(ansi::lireChamp(octets, ClassemRec::largeurnom)));
}

EquipesLues lireequipes() {
  EquipesLues r;
  FichierAleatoire& f = fichier(numero::classem);
  if (!f.estOuvert()) return r;
  const int n = std::min<int>(G().nbequipes, f.nombreEnregistrements());
  char tampon[ClassemRec::longueur];
  for (int i = 1; i <= n; ++i) {
    f.lire(i, tampon);
    ClassemRec e;
    e.lire(tampon);
    r.equipes.push_back(e);
    r.noms.push_back(nomcompare(e.nomequipe));
    r.brut.push_back(QByteArray(tampon, ClassemRec::longueur));
  }
  for (int i = 0; i < n; ++i) r.cles.push_back(r.cle(r.noms[size_t(i)]));
  return r;
}

void ecrireequipes(const EquipesLues& avant, const std::vector<ClassemRec>& apres) {
  FichierAleatoire& f = fichier(numero::classem);
  char tampon[ClassemRec::longueur];
  for (size_t i = 0; i < apres.size() && i < avant.brut.size(); ++i) {
    apres[i].ecrire(tampon);
    if (std::memcmp(tampon, avant.brut[i].constData(), ClassemRec::longueur) == 0) continue;
    try {
      f.ecrire(int(i) + 1, tampon);
    } catch (const ErreurExecution&) {
      // The computation goes on; the next one rebuilds the counters anyway.
    }
  }
}
