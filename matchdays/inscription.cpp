#include "matchdays/inscription.h"

#include "core/fenetrechampionnat.h"
#include "core/fenetres.h"
#include "matchdays/fcom.h"
#include "matchdays/jx.h"
#include "matchdays/rencontre.h"

void inscrirejournees() {
  fenetres::inscrire(QStringLiteral("jx"), [] { return new jx; });
  fenetres::inscrire(QStringLiteral("rencontre"), [] { return new rencontre; });
  fenetres::inscrire(QStringLiteral("fcom"), [] { return new fcom; });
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
  // The windows the menus open that are not built yet; each subsystem replaces its own.
  fenetres::inscrireprovisoires({{"FCLASS", "Classement général"},
                                 {"jox", "Effectif de l'équipe"},
                                 {"equi", "Feuille de match"},
                                 {"tridi", "Tris divers"},
                                 {"remis", "Bilan et parcours de l'équipe"},
                                 {"agenc", "Impression de la journée"},
                                 {"config2", "Configuration de la grille"},
                                 {"amical", "Coupes, tournois, matchs amicaux"},
                                 {"compar", "Comparer 2 équipes"},
                                 {"Convoca", "Convocations"},
                                 {"cotis", "Cotisations"},
                                 {"webb", "Liens internet"},
                                 {"leclub", "Le club, son palmarès"},
                                 {"Syntclub", "Résultats des équipes du club"},
                                 {"resuclub", "Stats et buteurs/passeurs du club"},
                                 {"entrain", "Entraînements/Tests"},
                                 {"assid2", "Assiduité aux entraînements"},
                                 {"gesterrain", "Gestion des terrains"},
                                 {"tt", "Classements généraux"},
                                 {"chapmtotal", "Vue d'ensemble du championnat"},
                                 {"vutot", "Vue d'ensemble des résultats"},
                                 {"journtotal", "Vue globale d'une journée"},
                                 {"points", "Vue d'ensemble par points acquis"},
                                 {"stats", "Records des équipes"},
                                 {"zizi", "Autres statistiques"},
                                 {"fmatch", "Feuille de match"},
                                 {"abst", "Absences ponctuelles"},
                                 {"absent", "Absences de longues durées"},
                                 {"vracs", "Stats par thèmes sur les joueurs"},
                                 {"statequipe", "Stats générales sur les joueurs"}});
}
