#include "matchdays/inscription.h"

#include "core/fenetrechampionnat.h"
#include "core/fenetres.h"
#include "matchdays/jx.h"

void inscrirejournees() {
  fenetres::inscrire(QStringLiteral("jx"), [] { return new jx; });
  const auto ouvert = [] { return qobject_cast<jx*>(fenetres::trouver(QStringLiteral("jx"))); };
  installerfenetrechampionnat({[ouvert] {
                                 if (jx* w = ouvert()) w->reinscrire();
                               },
                               [ouvert](int16_t fl) {
                                 if (jx* w = ouvert()) w->couldom(fl);
                               },
                               [ouvert](QString& anc, const QString& nv) {
                                 if (jx* w = ouvert()) w->modinom(anc, nv);
                               },
                               [ouvert] {
                                 if (jx* w = ouvert()) w->gestionchampionnats();
                               }});
  const std::pair<const char*, const char*> attendues[] = {
      {"FCLASS", "Classement général"},        {"butj", "Buteurs de la journée"},
      {"classbut", "Classement des buteurs"},  {"jox", "Effectif de l'équipe"},
      {"equi", "Feuille de match"},            {"tridi", "Tris divers"},
      {"remis", "Bilan et parcours de l'équipe"}, {"agenc", "Impression de la journée"},
      {"config2", "Configuration de la grille"}, {"Cale", "Calendrier"}};
  for (const auto& [nom, intitule] : attendues)
    fenetres::inscrireprovisoire(QString::fromLatin1(nom), QString::fromUtf8(intitule));
}
