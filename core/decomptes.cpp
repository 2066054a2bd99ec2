#include "core/decomptes.h"

#include <QString>

#include "core/enregistrements.h"
#include "core/fichiersdonnees.h"
#include "core/globales.h"
#include "core/textes.h"

void classerparbuts(int genre) {
  Globales& g = G();
  const int n = std::min<int>(g.nbequipes, int(std::min(g.valeurstri.size(), g.ordretri.size())) - 1);
  for (int i = 1; i <= n; ++i) {
    lireenr(numero::classem, i, g.enrclassem);
    g.valeurstri[i] = genre == 0 ? g.enrclassem.butspour : g.enrclassem.butscontre;
    g.ordretri[i] = int16_t(i);
  }
  // Shell sort of both tables together; a pair is exchanged only when strictly out of order.
  for (int ecart = n / 2; ecart >= 1; ecart /= 2) {
    bool echange = true;
    while (echange) {
      echange = false;
      for (int j = 1; j <= n - ecart; ++j) {
        const int a = j + ecart;
        const bool desordre = genre == 0 ? g.valeurstri[j] < g.valeurstri[a] : g.valeurstri[a] < g.valeurstri[j];
        if (!desordre) continue;
        echanger(g.valeurstri[j], g.valeurstri[a]);
        echanger(g.ordretri[j], g.ordretri[a]);
        echange = true;
      }
    }
  }
}

QVariant butspremieremitemps(const QString& equipe) {
  Globales& g = G();
  const QString garde = g.nomequipe;
  const int16_t numerogarde = g.numequipe;
  g.nomequipe = enleverblancs(equipe).toUpper();
  // A name that is in no record of the teams file must not read the goals
  // of the team looked up before it.
  g.numequipe = 0;
  QVariant resultat = QStringLiteral("?");
  try {
    if (ouvrirbut(0)) {
      lireenr(numero::buts, g.journee, g.enrbut);
      int n = 0;
      for (int16_t m : g.enrbut.minutes)
        if (m > 0 && m <= g.dureemitemps) ++n;
      resultat = n;
    } else if (g.numequipe == 0) {
      g.numequipe = numerogarde;
    }
  } catch (...) {
    g.nomequipe = garde;
    if (g.numequipe == 0) g.numequipe = numerogarde;
    throw;
  }
  g.nomequipe = garde;
  return resultat;
}
