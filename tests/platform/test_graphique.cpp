// The chart control: its model's rules, its library file, its drawing.
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

#include "platform/graphique/bibliotheque.h"
#include "platform/graphique/graphique.h"
#include "platform/graphique/modelegraphique.h"
#include "platform/graphique/palette.h"
#include "support/dossiertemp.h"

namespace {
void remplirBarres(ModeleGraphique& m) {
  m.fixerType(graphique::type::barres);
  m.fixerNombrePoints(4);
  const QStringList noms{"Nice", "Lyon", "Brest", "Metz"};
  const double v[] = {12.5, 8.25, 3, 17};
  for (int p = 1; p <= 4; ++p) {
    m.fixerValeurPoint(p, float(v[p - 1]));
    m.fixerLegende(p, noms[p - 1]);
    m.fixerEtiquette(p, QString::number(v[p - 1]));
    m.fixerCouleur(p, 8 + p);
  }
  m.fixerTitre("Buts marqués");
}
}  // namespace

TEST(Graphique, ApercuBarresEtCourbes) {
  const QString sortie = qEnvironmentVariable("BRALO_APERCUS");
  Graphique g;
  g.resize(640, 420);
  g.show();
  remplirBarres(g.modele());
  g.modele().fixerTitreBas("Saison 2024");
  g.modele().fixerTitreGauche("Buts");
  g.modele().fixerValeursSurPoints(true);
  g.dessiner();
  QImage barres = g.grab().toImage();
  for (int t : {4, 6, 13, 2}) {
    g.modele().fixerType(t);
    g.modele().fixerStyle(0);
    g.dessiner();
    if (!sortie.isEmpty()) g.grab().save(sortie + QString("/type%1.png").arg(t));
  }
  if (!sortie.isEmpty()) barres.save(sortie + "/barres.png");
  EXPECT_FALSE(barres.isNull());
}
