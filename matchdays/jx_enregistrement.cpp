// Saving the displayed match day: the full save and the save question.
// The day written is always the one the grid shows, whatever journee holds by then.
#include <QLabel>

#include "core/globales.h"
#include "core/journees.h"
#include "core/messages.h"
#include "core/modifieailleurs.h"
#include "core/parametres.h"
#include "core/piege.h"
#include "core/recherches.h"
#include "matchdays/jx.h"
#include "matchdays/jx_journee.h"
#include "gridservices/grilles.h"
#include "platform/grille/fichiergrille.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"
#include "standings/historique.h"

void jx::ouvrirjourneeaffichee(bool ecriture) {
  Globales& g = G();
  const int16_t courante = g.journee;
  if (journeeaffichee_ > 0) g.journee = journeeaffichee_;
  if (ecriture) ouvrirjournee();
  else consulterjournee();
  g.journee = courante;
}

void jx::valider() {
  Globales& g = G();
  // What is still in the cell's editor is part of the day; a refused value saves nothing.
  if (!g1_->validerEdition()) return;
  const int col = g1_->ActiveCol(), row = g1_->ActiveRow();
  // The save command is about the day on screen: the context follows it.
  if (journeeaffichee_ > 0) g.journee = journeeaffichee_;
  if (!enregjournee()) return;
  // Only a day that reached its file becomes the one reopened next time.
  modifierparametres(1, [&g](ParaRec& r1) {
    r1[19] = Valeur::texte(g.nomequipe);
    r1[20] = Valeur::texte(QString::number(g.journee));
  });
  positiongrille(*g1_, *this, 0);
  enregistrerdisposition();
  inscr();
  ecran::marquer(g.numecran, false);
  journeemodifiee_ = 0;
  g1_->SetActiveCell(col, row);
}

bool jx::enregjournee() {
  Globales& g = G();
  // The half-time view shows other scores than the day's: nothing of it is written.
  if (vuemitemps_) return true;
  // An empty day shown for a file out of reach would write blank teams over the real one.
  if (journeeillisible_) {
    ui::msgbox(QStringLiteral("La journée n° ") + QString::number(journeeaffichee_) +
                   QStringLiteral(" n'a pas pu être lue quand elle a été affichée : elle n'est pas enregistrée, pour "
                                  "ne pas effacer son fichier.\r\n\r\nCliquez sur « Ann » (annuler les "
                                  "modifications) pour la relire depuis son fichier."),
               ui::style::Exclamation, QStringLiteral("BRALO-II"));
    return false;
  }
  ouvrirjourneeaffichee(true);
  QVector<jxjournee::Ligne> lignes;
  for (int r = 1; r <= g1_->MaxRows(); ++r)
    lignes.push_back({g1_->GetText(1, r), g1_->GetText(2, r), g1_->GetText(3, r), g1_->GetText(4, r)});
  int nuls = 0;
  if (!modifieailleurs::enregistrer(fichier(numero::journee).chemin(), journeelue_,
                                    [&](const Releve* lu) {
                                      nuls = jxjournee::ecrirelignes(lignes, lbd_->text(), !g.nulsadmis, lu);
                                    }))
    return false;
  if (nuls > 0) ui::msgbox(jxjournee::messagenuls(nuls), ui::style::OK, QStringLiteral("BRALO-II"));
  viderhistorique();
  const int16_t courante = g.journee;
  dernierejournee();
  g.journee = courante;
  return true;
}

bool jx::demandersauver() {
  if (!g1_->validerEdition()) return false;
  if (!demanderenregistrer(journeemodifiee_)) return true;
  // A day its file refused is still unsaved: the next question offers it again.
  journeemodifiee_ = -1;
  if (!enregjournee()) return false;
  journeemodifiee_ = 0;
  return true;
}

bool jx::questionsansfermer() {
  if (G().codeappel == 934 || !ouvert_) return true;
  bool sauvee = false;
  souspiege(QStringLiteral("\"Queryunload\" de JX"), [&] { sauvee = demandersauver(); });
  return sauvee;
}

void jx::reinscrire() {
  demandersauver();
  inscr();
}

void jx::enregistrerdisposition() {
  QString raison;
  if (fichiergrille::enregistrer(*g1_, chemingrille(QStringLiteral("Journees.V07")), &raison)) return;
  ui::msgbox(QStringLiteral("La disposition de la grille n'a pas été enregistrée.\r\n\r\n") + raison,
             ui::style::Exclamation, QStringLiteral("BRALO-II"));
}
