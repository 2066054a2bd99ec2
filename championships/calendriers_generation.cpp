/*
 * Turns the fixed pairings into day files: matricecal() gives team numbers by day and match, the
 * list of names translates them, and inscrirerencontre() writes them into the day that
 * ouvrirjournee() opened.
 */
#include <QStringList>

#include "championships/calendriers.h"
#include "championships/calendriers_rencontres.h"
#include "championships/calendriers_tables.h"
#include "core/enregistrements.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/textes.h"
#include "platform/ui/dialogues.h"

namespace {

// The name of team t of the teams file, without its surrounding blanks.
QString nomdelequipe(int t) {
  lireenr(numero::classem, t, G().enrclassem);
  return enleverblancs(G().enrclassem.nomequipe);
}

}  // namespace

bool creercalendrier() {
  Globales& g = G();
  const int n = g.nbequipes;
  if (n < 3 || n > 24) {
    ui::bip();
    ui::msgbox(QStringLiteral("La création des calendriers n'est possible que pour les championnats "
                              "comportant de 3 à 24 équipes"),
               ui::style::Critique, QStringLiteral("Création"));
    return false;
  }
  const int16_t journeeEntree = g.journee;
  const int jours = joursaller(n);
  // With an odd count the division leaves one team out each day: 9 teams play 4 matches.
  const int matchs = n / 2;
  g.nbjournees = int16_t(jours);

  QStringList noms(n + 3);
  // Names are stored at their team number; index 0 stays empty.
  for (int t = 1; t <= n; ++t) noms[t] = nomdelequipe(t);
  const MatriceCal paires = matricecal(n);

  for (int d = 1; d <= jours; ++d) {
    // journee must be set before ouvrirjournee(), which opens that day.
    g.journee = int16_t(d);
    ouvrirjournee();
    for (int m = 1; m <= matchs; ++m) inscrirerencontre(m, noms[paires(d, m, 0)], noms[paires(d, m, 1)]);
  }
  g.journee = journeeEntree;
  ouvrirjournee();
  return true;
}
