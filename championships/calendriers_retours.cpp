#include <QStringList>

#include "championships/calendriers.h"
#include "championships/calendriers_rencontres.h"
#include "championships/calendriers_tables.h"
#include "socle/chemins.h"
#include "core/enregistrements.h"
#include "core/fichiersdonnees.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/pointeur.h"
#include "platform/ui/dialogues.h"

namespace {

constexpr int rubriqueRetours = 9;

QString question(const QString& prefixe, int jours) {
  const QString deuxLignes = QStringLiteral("\r\n\r\n");
  return prefixe + QStringLiteral("Le programme va inscrire les ") + QString::number(jours) +
         QStringLiteral(" matchs \"Retours\".") + deuxLignes +
         QStringLiteral("VOULEZ VOUS QUE LE MATCH RETOUR DE LA 1ERE JOURNEE SOIT LE DERNIER MATCH DE LA SAISON ?") +
         deuxLignes;
}

// Goals and match sheets that teams already hold for the return day and the
// next one start blank; files are cleared where they exist, none is created.
void viderfichiersequipes(int retour) {
  const int n = G().nbequipes;
  for (int u = 1; u <= n; ++u) {
    const QString nom = nomFichierNumerote("BUT", u);
    if (!chemins::existe(G().repertoirecourant, nom)) continue;
    fichier(numero::buts).ouvrir(cheminCourant(nom), ButRec::longueur);
    viderbuts(retour, retour + 1);
  }
  for (int u = 1; u <= n; ++u)
    if (ouvrirequip(u, 0)) viderfeuilles(retour, retour + 1);
}

// Day `aller` written again on day `retour`, home and away exchanged.
void inscrireretour(int aller, int retour) {
  Globales& g = G();
  const int matchs = g.nbequipes / 2;
  QStringList dom(matchs + 1), ext(matchs + 1);
  g.journee = int16_t(aller);
  ouvrirjournee();
  for (int m = 1; m <= matchs; ++m) {
    lireenr(numero::journee, m, g.enrjourn);
    dom[m] = g.enrjourn.equipedom;
    ext[m] = g.enrjourn.equipeext;
  }
  viderfichiersequipes(retour);
  g.journee = int16_t(retour);
  ouvrirjournee();
  for (int m = 1; m <= matchs; ++m) inscrirerencontre(m, ext[m], dom[m]);
}

}  // namespace

void creerretours(const QString& prefixe) {
  Globales& g = G();
  const int jours = joursaller(g.nbequipes);
  // Without a team there is no first leg to return (and no sensible day count).
  if (jours < 1) return;
  ui::bip();
  const int reponse = ui::msgbox(question(prefixe, jours),
                                 ui::style::OuiNonAnnuler | ui::style::Question | ui::style::BoutonAide,
                                 QStringLiteral("Matchs retours"), g.fichieraide, rubriqueRetours);
  if (reponse != ui::reponse::Oui && reponse != ui::reponse::Non) return;
  g.nbjournees = int16_t(2 * jours);
  curseurattente();
  if (reponse == ui::reponse::Non) {
    for (int i = 1; i <= jours; ++i) inscrireretour(i, jours + i);
  } else {
    // The return of the first day closes the season.
    for (int i = 2; i <= jours; ++i) inscrireretour(i, jours + i - 1);
    inscrireretour(1, 2 * jours);
  }
  g.journee = g.nbjournees;
  curseurnormal();
}
