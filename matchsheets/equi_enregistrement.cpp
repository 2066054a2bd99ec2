// Saving the match sheet shown, with the copy of the shared match data to the
// opponent of the day; the save question and the Edition menu.
#include <QFileInfo>

#include "core/enregistrements.h"
#include "core/fenetres.h"
#include "core/fichiersdonnees.h"
#include "core/globales.h"
#include "core/messages.h"
#include "socle/ecrituresure.h"
#include "core/modifieailleurs.h"
#include "core/textes.h"
#include "matchsheets/equi.h"
#include "matchsheets/operationsfeuille.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"

namespace {

const QString libelleenregistrerequi = QStringLiteral("Enregistrer de Equi");
const QString titrereinitequi = QStringLiteral("Réinitialisation du fichier");

}  // namespace

bool equi::rouvrirfeuilleMontree() {
  if (!montree_.valide) return false;
  FichierAleatoire& f = fichier(numero::equip);
  if (f.estOuvert() && f.chemin() == montree_.chemin) return true;
  if (!QFileInfo(montree_.chemin).isFile()) {
    erreurprocedure(libelleenregistrerequi, ErreurExecution(erreurs::fichierIntrouvable, montree_.chemin));
    return false;
  }
  f.ouvrir(montree_.chemin, EquipRec::longueur);
  return true;
}

bool equi::Enregistrer() {
  for (Grille* g : ge_)
    if (!g->validerEdition()) return false;
  if (!rouvrirfeuilleMontree()) return false;
  Globales& g = G();
  const contenufeuille::ContenuGrilles c = lirecontenu();
  const int duree = dureematch();
  bool signale = false;
  auto signaler = [&](const std::exception& e) {
    if (!signale) erreurprocedure(libelleenregistrerequi, e);
    signale = true;
  };
  try {
    // The grids are laid over the record: another copy's save of the sheet since it was shown is asked about.
    if (!modifieailleurs::enregistrer(montree_.chemin, feuillelue_, [&](const Releve* lu) {
          ecrituresure::verifier(montree_.chemin, lu);
          lireenr(numero::equip, montree_.journee, g.enrequip);
          contenufeuille::enregistrer(c, g.enrequip, duree, signaler);
          ecrireenr(numero::equip, montree_.journee, g.enrequip);
        }))
      return false;
  } catch (const std::exception& e) {
    // The record itself was not written: nothing is copied and the sheet stays marked.
    signaler(e);
    return false;
  }
  const QString adversaire = operationsfeuille::adversairedujour(montree_.nomequipe, montree_.journee);
  const int autre = adversaire.isEmpty() ? 0 : operationsfeuille::equipeavecfeuilles(adversaire);
  if (autre > 0 && autre != montree_.numequipe) {
    try {
      if (ouvrirequip(autre, 0)) {
        lireenr(numero::equip, montree_.journee, g.enrequip);
        contenufeuille::enregistrerpartagees(c, g.enrequip, duree, signaler);
        ecrireenr(numero::equip, montree_.journee, g.enrequip);
      }
    } catch (const std::exception& e) {
      signaler(e);
    }
    try {
      fichier(numero::equip).ouvrir(montree_.chemin, EquipRec::longueur);
    } catch (const std::exception& e) {
      signaler(e);
    }
  }
  feuillemodifiee_ = false;
  return true;
}

bool equi::proposersauver() {
  // Leaving by a control that takes no focus (the title bar, an image, a
  // shortcut): what an open editor holds is part of the sheet asked about.
  for (Grille* g : ge_)
    if (!g->validerEdition()) return false;
  int16_t modifie = feuillemodifiee_ ? -1 : 0;
  feuillemodifiee_ = false;
  if (!demanderenregistrer(modifie)) return true;
  verifeq();
  const bool enregistree = Enregistrer();
  if (!enregistree) feuillemodifiee_ = true;
  puterabs();
  return enregistree;
}

void equi::m_Click(int index) {
  // The menu takes no focus: what an open editor holds goes in first, with its checks.
  for (Grille* g : ge_)
    if (!g->validerEdition()) return;
  switch (index) {
    case 0: {
      verifeq();
      if (!Enregistrer()) return;
      // The saved sheet shown again, as stored.
      Globales& g = G();
      lireenr(numero::equip, montree_.journee, g.enrequip);
      const contenufeuille::Regles regles{operationsfeuille::fndo, operationsfeuille::transcap};
      montrercontenu(contenufeuille::afficher(g.enrequip, dureematch(), regles));
      puterabs();
      break;
    }
    case 2:
      if (rouvrirfeuilleMontree()) inscrfeuille();
      inscrabs();
      feuillemodifiee_ = false;
      break;
    case 4: fenetres::afficher(QStringLiteral("fmatch")); break;
    case 6: effacerjournee(); break;
    case 8: reinitialiser(); break;
    case 10: close(); break;
    default: break;
  }
}

void equi::effacerjournee() {
  contenufeuille::ContenuGrilles c = lirecontenu();
  contenufeuille::effacer(c);
  montrercontenu(c);
  feuillemodifiee_ = true;
}

void equi::reinitialiser() {
  jouerson(0);
  const int style = ui::style::OKAnnuler | ui::style::Exclamation | ui::style::DefautBouton2;
  if (ui::msgbox(QStringLiteral("ATTENTION !!!") + CRLF + CRLF +
                     QStringLiteral("L'ensemble du fichier (toutes les journées) va être irrémédiablement effacé !!"),
                 style, titrereinitequi) != ui::reponse::OK)
    return;
  if (ui::msgbox(QStringLiteral("Vous êtes vraiment sûr ?"), style, titrereinitequi) != ui::reponse::OK) return;
  if (!rouvrirfeuilleMontree()) return;
  viderfeuilles(1, G().nbjournees);
  const bool modifie = feuillemodifiee_;
  inscrfeuille();
  feuillemodifiee_ = modifie;
}
