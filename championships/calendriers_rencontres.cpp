#include "championships/calendriers_rencontres.h"

#include "core/enregistrements.h"
#include "core/globales.h"

void inscrirerencontre(int match, const QString& dom, const QString& ext) {
  JournRec& r = G().enrjourn;
  lireenr(numero::journee, match, r);
  // Nothing of what the match held before is kept: dates, scores, place, marks.
  r = JournRec();
  r.equipedom = dom;
  r.equipeext = ext;
  ecrireenr(numero::journee, match, r);
}
