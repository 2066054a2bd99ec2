#include "championships/calendriers_rencontres.h"

#include <vector>

#include "core/ansi.h"
#include "core/globales.h"

namespace {
// Offsets of the match record.
constexpr int champDom = 36, champExt = 61, largeurNom = 25;

void lireenregistrement(int match) {
  std::vector<char> tampon(size_t(JournRec::longueur));
  fichier(numero::journee).lire(match, tampon.data());
  G().enrjourn.lire(tampon.data());
}
}  // namespace

void lirenomsrencontre(int match, QString& dom, QString& ext) {
  lireenregistrement(match);
  const char* p = G().enrjourn.brut.data();
  dom = ansi::lireChamp(p + champDom, largeurNom);
  ext = ansi::lireChamp(p + champExt, largeurNom);
}

void inscrirerencontre(int match, const QString& dom, const QString& ext) {
  lireenregistrement(match);
  JournRec& r = G().enrjourn;
  // Texts blank, the four integers (time, the reserved ones, the shoot-out mark) 0.
  char* p = r.brut.data();
  ansi::ecrireChamp(p, 92, QString());
  ansi::ecrireChamp(p + champDom, largeurNom, dom);
  ansi::ecrireChamp(p + champExt, largeurNom, ext);
  std::fill(p + 92, p + 96, '\0');
  ansi::ecrireChamp(p + 96, 75, QString());
  std::fill(p + 171, p + 175, '\0');
  std::vector<char> tampon(size_t(JournRec::longueur));
  r.ecrire(tampon.data());
  fichier(numero::journee).ecrire(match, tampon.data());
}
