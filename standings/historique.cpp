#include "standings/historique.h"

#include "core/globales.h"
#include "core/journees.h"
#include "core/textes.h"
#include "standings/calculclassement.h"

QString cellulehistorique(int rang, int points, const QString& nom) {
  const QLatin1Char zero('0');
  const QString p = points >= 0 ? QStringLiteral("%1").arg(points, 4, 10, zero)
                                : QStringLiteral("-%1").arg(-points, 3, 10, zero);
  return QStringLiteral("%1").arg(rang, 3, 10, zero) + p + enleverblancs(nom);
}

void noterhistorique(const std::vector<ClassemRec>& equipes, int jour) {
  Globales& g = G();
  Tableau2D<QString>& h = g.histoclassement;
  const int n = int(equipes.size());
  if (!h.existe(n, jour) || !g.clescriteres.existe(0, n)) return;
  for (int r = 1; r <= n; ++r) {
    const int k = g.clescriteres(0, r);
    if (k < 1 || k > n) continue;
    const ClassemRec& e = equipes[size_t(k - 1)];
    h(r, jour) = cellulehistorique(r, e.points, e.nomequipe);
  }
}

void historiqueclassement() {
  Globales& g = G();
  if (g.histoclassement.existe(1, g.derjournee)) return;
  g.histoclassement.redimensionner(g.nbequipes, g.nbjournees);
  int16_t premier = 1;
  calculclassement(premier, g.derjournee, 20);
}

void historiquesansdeplacer() {
  Globales& g = G();
  if (g.histoclassement.existe(1, g.derjournee)) return;
  const int16_t jour = g.journee;
  const bool ouvert = fichier(numero::journee).estOuvert();
  historiqueclassement();
  g.journee = jour;
  if (ouvert) {
    consulterjournee();
    g.journee = jour;  // consulterjournee brings 0 to 1
  } else {
    fichier(numero::journee).fermer();
  }
}

void viderhistorique() {
  G().histoclassement.redimensionner(0, 0);
  ++G().generationclassement;
}
