#include "championships/calendriers_rencontres.h"

#include "core/ansi.h"
#include "core/enregistrements.h"
#include "core/globales.h"

namespace {
// Offsets of the match record.
constexpr int champDom = 36, champExt = 61, largeurNom = 25;
}  // namespace

void lirenomsrencontre(int match, QString& dom, QString& ext) {
  lireenr(numero::journee, match, G().enrjourn);
  const char* p = G().enrjourn.brut.data();
  dom = ansi::lireChamp(p + champDom, largeurNom);
  ext = ansi::lireChamp(p + champExt, largeurNom);
}

void inscrirerencontre(int match, const QString& dom, const QString& ext) {
  JournRec& r = G().enrjourn;
  lireenr(numero::journee, match, r);
  // Texts blank, the four integers (time, the reserved ones, the shoot-out mark) 0.
  char* p = r.brut.data();
  ansi::ecrireChamp(p, champDom, QString());
  ansi::ecrireChamp(p + champDom, largeurNom, dom);
  ansi::ecrireChamp(p + champExt, largeurNom, ext);
  ansi::ecrireChamp(p + 86, 6, QString());
  std::fill(p + 92, p + 96, '\0');
  ansi::ecrireChamp(p + 96, 75, QString());
  std::fill(p + 171, p + 175, '\0');
  ecrireenr(numero::journee, match, r);
}
