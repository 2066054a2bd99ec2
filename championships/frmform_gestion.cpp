// The chooser's commands on whole championships: rename, delete and the
// reset of the parameters.
#include <QFileInfo>
#include <QTreeWidget>

#include "championships/dossierchampionnat.h"
#include "championships/frmform.h"
#include "core/fin.h"
#include "core/pointeur.h"
#include "core/textures.h"
#include "socle/chemins.h"
#include "core/globales.h"
#include "core/messages.h"
#include "core/piege.h"
#include "core/reglages.h"
#include "core/textes.h"
#include "core/verifsaisie.h"
#include "platform/fichiers/listedossiers.h"
#include "platform/ui/dialogues.h"

namespace {

// Closes every file for a command and opens the settings again when it ends,
// whether it succeeded or not.
struct FichiersFermes {
  FichiersFermes() { championnat::fermerfichiers(); }
  // Runs however the block is left, by an exception too. The reopening goes under the trap because
  // an exception escaping a destructor would end the program.
  ~FichiersFermes() {
    souspiege(QStringLiteral("\"Bt_MouseUp\" de Frmform."), [] { ouvrirreglages(); });
    curseurnormal();
  }
};

}  // namespace

// Renames the highlighted championship. Each refusal, empty entry or taken name returns before
// championnat::renommer, so the folder is touched only at the very end.
void frmForm::renommer() {
  Globales& g = G();
  const QString v = championnatensurbrillance();
  if (v.isEmpty()) {
    ui::msgbox(QStringLiteral("Sélectionnez une équipe svp"), ui::style::Critique, QStringLiteral("Renommer"));
    return;
  }
  const QString source = championnat::chemin(g.dossiercourant, v);
  // The source is passed here, so a results window open on another championship does not prevent
  // the rename, whereas supprimer refuses in both cases.
  if (refuserpendantjx(source) || refuserdetenu(source, v)) return;
  // The folder takes the extension; a refusal names only what was typed.
  const auto entree = [](const QString& nom) {
    // Gives the pattern of the final folder name for the check: the name alone if the extension
    // was typed, otherwise the name followed by the extension.
    return nom.endsWith(championnat::extension) ? QStringLiteral("%1") : QStringLiteral("%1") + championnat::extension;
  };
  // The check inside the box and the value kept both drop trailing blanks, so what was verified is
  // what gets used.
  QString n = enleverblancsdroite(ui::inputbox(
      QStringLiteral("Tapez le nouveau nom du Championnat.\r\n\r\nVeuillez lire l'aide fournie svp."),
      QStringLiteral("Renommer"), v, g.fichieraide, 150, verification([entree](const QString& t) {
        const QString nom = enleverblancsdroite(t);
        return motifnomfichier(nom, entree(nom));
      }), ui::Attendu::nom));
  if (n.isEmpty()) return;
  if (championnat::dossierpris(g.dossiercourant, n + championnat::extension, QFileInfo(source).fileName())) {
    // Neither answer renames: Non leaves silently, and any other goes on to the message explaining
    // that the name is taken.
    if (ui::msgbox(QStringLiteral("Un championnat du même nom existe déjà.\r\nRenommer quand même ?"),
                   ui::style::OuiNon | ui::style::Question | ui::style::DefautBouton2,
                   QStringLiteral("Renommer ")) == ui::reponse::Non)
      return;
    // A rename never replaces another championship: its folder stays as it is.
    ui::msgbox(QStringLiteral("Un championnat nommé « ") + n +
                   QStringLiteral(" » se trouve déjà dans ce dossier : il ne peut pas être remplacé.\r\n\r\n"
                                  "Le championnat ") + v + QStringLiteral(" n'a pas été renommé."),
               ui::style::Exclamation, QStringLiteral("Renommer"));
    return;
  }
  // Adds the extension only when it was not typed, so it is not doubled.
  if (!n.endsWith(championnat::extension)) n += championnat::extension;
  championnat::renommer(g.dossiercourant, v, n);
  // The copy panel's list may be showing this same folder, so it is refreshed along with the
  // chooser.
  repo_->rafraichir();
  Dirdirs_Change();
}

// Deletes the chosen championship after the checks and one question, where anything but Oui leaves
// the folder alone.
void frmForm::supprimer() {
  Globales& g = G();
  jouerson(0);
  const QString nom = championnatchoisi();
  if (nom.isEmpty()) return;
  if (refuserpendantjx() || refuserdetenu(championnat::chemin(g.dossiercourant, nom), nom)) return;
  if (ui::msgbox(QStringLiteral("Voulez-vous vraiment supprimer le championnat:\r\n") + nom +
                     QStringLiteral(" ?\r\n\r\nVeuillez lire l'aide fournie svp."),
                 ui::style::OuiNon | ui::style::BoutonAide | ui::style::Question | ui::style::DefautBouton2,
                 QStringLiteral("SUPPRIMER"), g.fichieraide, 150) != ui::reponse::Oui)
    return;
  {
    // Lives only to the end of this block: the files are closed before the deletion, and the
    // settings are open again before the textures are tested below.
    FichiersFermes fermes;
    curseurattente();
    championnat::supprimer(g.dossiercourant, nom);
    --nbchampionnats_;
    repo_->rafraichir();
    // Recounts the championships from zero and selects the first one left, so the deleted name
    // does not stay in nomchamp.
    Dirdirs_Change();
  }
  if (!QFileInfo::exists(fichiertextures())) texturesdefaut();
}

// Resets the chosen championship's parameters, then stops the program. An error on the way is
// caught by the trap, and finprogramme is then not reached.
void frmForm::reinitialiser() {
  Globales& g = G();
  souspiege(QStringLiteral("\"Form_KeyDown\" de Frmform."), [&] {
    if (ui::msgbox(QStringLiteral("Le programme va étre réinitialisé."),
                   ui::style::OKAnnuler | ui::style::Question | ui::style::DefautBouton2,
                   QStringLiteral("Initialisation")) != ui::reponse::OK)
      return;
    const QString nom = championnatchoisi();
    if (nom.isEmpty()) return;
    const QString dossier = championnat::chemin(g.dossiercourant, nom);
    // Tested before the locks and the reset, so a folder removed since the listing gets a clear
    // message and nothing is changed.
    if (!QFileInfo(dossier).isDir()) {
      ui::msgbox(QStringLiteral("Le dossier du championnat ") + nom + championnat::extension +
                     QStringLiteral(" est introuvable dans le répertoire ") + g.dossiercourant +
                     QStringLiteral(".\r\n\r\nRien n'a été réinitialisé."),
                 ui::style::Critique, QStringLiteral("Initialisation"));
      return;
    }
    if (refuserpendantjx() || refuserdetenu(dossier, nom)) return;
    // A false result ends the command quietly, and the program goes on running.
    if (!championnat::reinitialiser(dossier)) return;
    ui::msgbox(QStringLiteral("Le programme va à présent être arrété.\r\n\r\n"
                              "Ensuite, relancez BRALO-II pour réinitialiser le programme."),
               ui::style::Information, QStringLiteral("Réinialisation"));
    finprogramme();
  });
}
