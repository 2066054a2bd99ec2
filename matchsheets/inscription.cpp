#include "matchsheets/inscription.h"

#include "core/fenetres.h"
#include "matchsheets/equi.h"

void inscrirefeuilles() {
  fenetres::inscrire(QStringLiteral("equi"), [] { return new equi; });
  fenetres::inscrireprovisoire(QStringLiteral("fmatch"), QStringLiteral("Feuille de match imprimable"));
  // The windows that the sheet's menus open and that nobody registers yet.
  fenetres::inscrireprovisoires({{"listj", "Liste des joueurs"},
                                 {"sysjeu", "Systèmes de jeu"},
                                 {"atmo", "Influence des conditions atmosphériques et de l'état du terrain"},
                                 {"listeq2", "Statistiques supplémentaires"},
                                 {"butj", "Buteurs de la journée"},
                                 {"eff", "Informations générales sur les joueurs"},
                                 {"vracs", "Statistiques par thèmes"},
                                 {"statequipe", "Statistiques générales sur les joueurs"},
                                 {"journtotal", "Vue globale de la journée de championnat"},
                                 {"terrain", "Composition de l'équipe sur le terrain"},
                                 {"ftxt", "Fichiers individuels des joueurs"},
                                 {"abst", "Absences ponctuelles"},
                                 {"absent", "Absences de longue durée"},
                                 {"Apropos", "A propos de BRALO-II"}});
}
