#pragma once
// A four-team championship of four days in which Lens keeps its match sheets
// and its goals: a route, exits and cards, bookings and referees to search.
//   day 1  LENS - NICE 2-1     METZ - BREST 0-0
//   day 2  BREST - LENS (no score)   NICE - METZ 1-1
//   day 3  NICE - LENS 1-3     METZ - BREST 2-2
//   day 4  LENS - METZ 0-1     BREST - NICE (no score)
#include <QString>

#include "core/globales.h"
#include "core/journees.h"
#include "core/tables.h"
#include "fixtures/championnat.h"

namespace saison {

inline fixtures::Championnat championnat() {
  fixtures::Championnat c({"LENS", "NICE", "METZ", "BREST"});
  c.journee(1, {{"LENS", "NICE", "2", "1"}, {"METZ", "BREST", "0", "0"}});
  c.journee(2, {{"BREST", "LENS", "", ""}, {"NICE", "METZ", "1", "1"}});
  c.journee(3, {{"NICE", "LENS", "1", "3"}, {"METZ", "BREST", "2", "2"}});
  c.journee(4, {{"LENS", "METZ", "0", "1"}, {"BREST", "NICE", "", ""}});
  for (int d = 1; d <= 4; ++d) c.date(d, QStringLiteral("Samedi %1 Septembre 2002").arg(d * 7));
  c.match(1, 1).heure = 1530;

  // Day 1: Martin, captain, rated 7, off injured at 60; two bookings; a goal.
  EquipRec& f1 = c.feuille("LENS", 1);
  f1.titulaires[0] = "MARTIN P. (Cap.)";
  f1.dossardstitulaires[0] = 10;
  f1.notestitulaires[0] = 7;
  f1.titulaires[1] = "LEROY A.";
  f1.titulaires[2] = "BLANC R.";
  f1.sortants[0] = "MARTIN P.";
  f1.codessortie[0] = "B";
  f1.minutessortie[0] = 60;
  f1.entrants[0] = "PETIT L.";
  f1.sortants[1] = "LEROY A.";
  f1.codessortie[1] = "C";
  f1.minutessortie[1] = 45;
  f1.motifssortie[1] = "Insultes";
  f1.sortants[2] = "BLANC R.";
  f1.minutessortie[2] = 0;
  f1.remplacants[0] = "PETIT L.";
  f1.dossardsremplacants[0] = 14;
  f1.remplacants[1] = "ROUX";
  f1.dossardsremplacants[1] = 0;
  f1.avertis[0] = "MARTIN P.";
  f1.minutesavertissement[0] = 20;
  f1.motifsavertissement[0] = "Insultes";
  f1.avertis[1] = "MARTIN P.";
  f1.minutesavertissement[1] = 50;
  f1.compteursmatch[0] = 90;
  f1.infosmatch[0] = "DUPONT";
  f1.valeursmatch[0] = 6;
  f1.infosmatch[1] = "COACH UN";
  f1.infosmatch[5] = "STADE FELIX";
  c.feuille("NICE", 1).infosmatch[0] = "DUPONT";
  c.feuille("NICE", 1).valeursmatch[0] = 9;
  c.feuille("NICE", 1).avertis[0] = "ZIDANE";
  c.feuille("NICE", 1).minutesavertissement[0] = 30;
  c.feuille("NICE", 1).motifsavertissement[0] = "Bagarre";
  c.feuille("BREST", 1).infosmatch[0] = "DUPUIS";
  ButRec& b1 = c.feuillebuts("LENS", 1);
  b1.buteurs[0] = "MARTIN P.";
  b1.minutes[0] = 35;
  b1.natures[0] = 2;
  b1.passeurs[0] = "DURAND J.";
  b1.buteurs[1] = "LEROY A.";

  // Day 2 is not played; day 3 Martin sits on the bench and never comes on.
  c.feuille("LENS", 2).titulaires[0] = "MARTIN P.";
  EquipRec& f3 = c.feuille("LENS", 3);
  f3.remplacants[0] = "MARTIN P.";
  f3.titulaires[0] = "DURAND J.";
  f3.sortants[0] = "DURAND J.";
  f3.minutessortie[0] = 70;
  f3.infosmatch[0] = "DUPONT";
  f3.valeursmatch[0] = 8;
  c.feuille("NICE", 3).infosmatch[0] = "DUPONT";
  ButRec& b3 = c.feuillebuts("LENS", 3);
  b3.buteurs[0] = "DURAND J.";
  b3.minutes[0] = 35;
  b3.passeurs[0] = "MARTIN P.";

  // Day 4: Martin comes on at minute 1.
  EquipRec& f4 = c.feuille("LENS", 4);
  f4.sortants[0] = "DURAND J.";
  f4.entrants[0] = "MARTIN P.";
  f4.minutessortie[0] = 1;
  f4.compteursmatch[0] = 90;
  c.feuillebuts("LENS", 4);

  c.joueur("LENS", 1).nom = "MARTIN";
  c.joueur("LENS", 1).prenom = "Pierre";
  c.joueur("LENS", 1).datenaissance = "01/01/1980";
  c.joueur("LENS", 2).nom = "LEROY";
  c.joueur("LENS", 2).prenom = "Alain";
  c.joueur("LENS", 3).nom = "PETIT";
  c.joueur("LENS", 3).prenom = "Luc";
  c.joueur("LENS", 3).datenaissance = "15/06/1990";
  return c;
}

// Opens the championship with Lens as the current team on day `jour`.
inline void ouvrir(const fixtures::Championnat& c, const QString& dossier, int jour) {
  c.ouvrir(dossier);
  remplirtables();
  Globales& g = G();
  g.nomequipe = QStringLiteral("LENS");
  g.numequipe = 1;
  g.journee = int16_t(jour);
  g.derjournee = 4;
  ouvrirjournee();
}

}  // namespace saison
