// The list files of the window: the list of lists `fichier`, choosing,
// loading, saving, creating, renaming and deleting a list, and the question
// asked before changes are lost.
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QStyle>

#include "socle/chemins.h"
#include "socle/ecrituresure.h"
#include "socle/erreur.h"
#include "core/globales.h"
#include "core/listescombinees.h"
#include "core/messages.h"
#include "core/textes.h"
#include "core/verifsaisie.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"
#include "players/listejo.h"

namespace {

// The rule of a list's name as its input box's check: a new list's length
// (`creation`), then the rule of file names; the twins are judged after.
ui::Verification verifnomliste(bool creation) {
  return [creation](const QString& tape) -> std::optional<ui::Refus> {
    // The length is judged on the text as typed, trailing blanks included; a name of exactly
    // `longueurnom` characters passes.
    if (creation && tape.size() > fichierliste::longueurnom) {
      ui::Refus r;
      r.message = QStringLiteral("Le nom inscrit comporte plus de 30 caractères, veuillez modifier svp");
      r.titre = QStringLiteral("Création");
      return r;
    }
    // Trailing blanks are removed before the rule is applied, just as `renommer` removes them from
    // the accepted name.
    return verification([](const QString& t) { return motifnomfichier(enleverblancsdroite(t)); })(tape);
  };
}

// Placed in `codeactivation` by `creation` around its own call of `fichier_Click`, which then
// takes the new name without asking about changes or loading the file.
constexpr int codenouvelleliste = 4678;

}  // namespace

QString listejo::cheminliste() const {
  // An empty path means that no list is chosen; callers test for it before touching the disk.
  if (enleverblancs(nomliste_).isEmpty() || dossierdivers_.isEmpty()) return QString();
  return chemins::dansDossier(dossierdivers_, nomliste_);
}

// In name order without regard to case, as every reader lists them.
void listejo::listfichier() {
  listercombinees(fichier_, 1);
  const QIcon image = style()->standardIcon(QStyle::SP_FileDialogDetailedView);
  for (int i = 0; i < fichier_->count(); ++i) fichier_->item(i)->setIcon(image);
}

void listejo::selectionnerliste(const QString& nom) {
  // The signals are blocked because this only makes the box agree with `nomliste_`: it must not
  // count as a choice of another list. When no entry has the name, the selection stays as it is.
  const QSignalBlocker muet(fichier_);
  for (int i = 0; i < fichier_->count(); ++i)
    if (fichier_->item(i)->text().compare(nom, Qt::CaseInsensitive) == 0) fichier_->setCurrentRow(i);
}

void listejo::fichier_Click(int index) {
  Globales& g = G();
  if (index < 0 || index >= fichier_->count()) return;
  // The question comes before `nomliste_` changes, because `puter` writes to the path built from
  // that name: asked later, it would save the old players into the newly chosen list.
  if (g.codeactivation != codenouvelleliste && !verif()) {
    // The list shown was not saved as asked: it stays, and the list box names it.
    selectionnerliste(sansextension(nomliste_));
    return;
  }
  const QString texte = fichier_->item(index)->text();
  if (!texte.isEmpty()) nomliste_ = texte + fichierliste::suffixe;
  const QString chemin = cheminliste();
  // Set before the load, since both `inscrlistesauvee` and `puter` do nothing with the file while
  // this flag is false.
  listeexiste_ = !chemin.isEmpty() && QFileInfo(chemin).isFile();
  if (g.codeactivation == codenouvelleliste) {
    g.codeactivation = 0;
    return;
  }
  if (listeexiste_) inscrlistesauvee();
}

void listejo::viderlagrille() { g1_->ClearRange(-1, -1, -1, -1, true); }

void listejo::inscrlistesauvee() {
  g1_->setReDraw(false);
  viderlagrille();
  const QString chemin = cheminliste();
  // The state read here must belong to the same file as the rows shown: `puter` hands it to
  // `modifieailleurs::enregistrer` with the path when the list is saved.
  listelue_ = modifieailleurs::lire(chemin);
  if (!chemin.isEmpty() && QFileInfo(chemin).isFile() && listeexiste_) {
    // When the check refuses the list, the box of lists is refilled and the grid stays empty.
    if (!verifliste(nomliste_, 0)) {
      listfichier();
    } else {
      const QVector<fichierliste::Ligne> l = fichierliste::lire(chemin);
      const int n = l.size();
      // The grid keeps at least 23 rows: a list of 5 players still has 23, one of 40 has 40.
      g1_->setMaxRows(std::max(n, 23));
      for (int k = 1; k <= n; ++k) {
        g1_->SetText(1, k, l[k - 1].joueur);
        g1_->SetText(2, k, l[k - 1].championnat);
        g1_->SetText(3, k, l[k - 1].dossier);
        g1_->SetText(4, k, l[k - 1].equipe);
      }
      compter(n);
      g1_->setVisibleRows(23);
    }
  }
  g1_->setReDraw(true);
}

bool listejo::puter() {
  // What the screen shows, the cell still being edited included.
  if (!g1_->validerEdition()) return false;
  const QString chemin = cheminliste();
  if (!chemin.isEmpty() && listeexiste_ && QFileInfo(chemin).isFile()) {
    try {
      // Rows come from the whole grid, empty ones included: 5 players on a grid of 23 rows pass 23
      // entries to the writer.
      const QVector<fichierliste::Ligne> l = lignes();
      // Two ways of not saving: a false return, handled here without a message, and an exception,
      // reported below. Both leave the list marked as changed.
      if (!modifieailleurs::enregistrer(chemin, listelue_, [&](const Releve* lu) {
            fichierliste::ecrire(chemin, l, lu);
          })) {
        listemodifiee_ = true;  // kept on screen, to be saved later
        return false;
      }
    } catch (const ErreurExecution& e) {
      // Kept as changed: the user may save again once the cause is gone.
      ui::msgbox(QStringLiteral("La liste ") + QLatin1Char('"') + sansextension(nomliste_) + QLatin1Char('"') +
                     QStringLiteral(" n'a pas été enregistrée ; le fichier garde son contenu précédent.") + CRLF +
                     CRLF + erreurs::raison(e),
                 ui::style::OK | ui::style::Exclamation, QStringLiteral("Liste de joueurs"));
      listemodifiee_ = true;
      return false;
    }
    listemodifiee_ = false;
    return true;
  }
  listemodifiee_ = false;
  return false;
}

void listejo::enregistrer() {
  const QString chemin = cheminliste();
  // The same conditions as in `puter`; when one fails there is no file to write to, and a new list
  // is offered instead.
  if (!chemin.isEmpty() && listeexiste_ && QFileInfo(chemin).isFile()) {
    puter();
    return;
  }
  if (ui::msgbox(QStringLiteral("Aucun fichier n'est sélectionné, voulez-vous créer une nouvelle liste de joueurs  ?"),
                 ui::style::OuiNon | ui::style::Question, QStringLiteral("Liste de joueurs")) != ui::reponse::Oui)
    return;
  creation(0);
  puter();
}

bool listejo::verif() {
  // The cell being typed in counts as typed.
  if (!g1_->validerEdition()) return false;
  if (!listemodifiee_) return true;
  const int r = ui::msgbox(QStringLiteral("Vous avez modifié la liste combinée des joueurs.") + CRLF + CRLF +
                               QStringLiteral("Voulez vous l'enregistrer ?"),
                           ui::style::OuiNon | ui::style::Question,
                           QStringLiteral("Sauvegarder ") + sansextension(nomliste_));
  // Lowered before the answer is examined: a "Non" gives up the changes, and the question will not
  // return for them. A save that fails raises it again below.
  listemodifiee_ = false;
  if (r != ui::reponse::Oui) return true;
  // Changes typed without a chosen list need a file first. Mode 1 creates and names it but leaves
  // the grid alone, so that `puter` can write these players. If the creation is given up, the name
  // stays empty, `puter` returns false and the changes remain pending.
  if (nomliste_.isEmpty()) creation(1);
  if (puter()) return true;
  listemodifiee_ = true;  // asked again at the next question
  return false;
}

void listejo::recharger() {
  inscrlistesauvee();
  // A reload drops the unsaved changes without a question, so nothing is left to ask about.
  listemodifiee_ = false;
}

void listejo::creation(int mode) {
  Globales& g = G();
  const QString tape = ui::inputbox(
      QStringLiteral("Tapez le nom de la liste de joueurs que vous désirez créer. (30 caractères au maximum)") + CRLF +
          CRLF + QStringLiteral("Ce nom peut être, par exemple, le nom de votre club."),
      QStringLiteral("Création d'une liste de joueurs"), QString(), verifnomliste(true), ui::Attendu::nom);
  QStringList existantes;
  for (int i = 0; i < fichier_->count(); ++i) existantes << fichier_->item(i)->text();
  const fichierliste::NomCreation nom = fichierliste::examinercreation(tape, existantes);
  // Any name not accepted ends the creation before a file or a field has changed.
  if (nom.issue != fichierliste::NomCreation::accepte) return;
  const QString fichier = nom.nom + fichierliste::suffixe;
  const QString chemin = chemins::dansDossier(dossierdivers_, fichier);
  if (chemin.isEmpty()) return;
  // The check never creates a list: its empty file is written here.
  try {
    ecrituresure::remplacer(chemin, QByteArray());
  } catch (const ErreurExecution& e) {
    ui::msgbox(QStringLiteral("La liste ") + QLatin1Char('"') + nom.nom + QLatin1Char('"') +
                   QStringLiteral(" n'a pas été créée.") + CRLF + CRLF + erreurs::raison(e),
               ui::style::OK | ui::style::Exclamation, QStringLiteral("Création"));
    return;
  }
  verifliste(fichier, 1);
  nomliste_ = fichier;
  listeexiste_ = true;
  listfichier();
  // Mode 1 comes from `verif`, which saves the grid right after: selecting the entry or asking
  // about the players shown would get in the way.
  if (mode == 1) return;
  // The selection of the new entry is no choice of the user: it neither asks nor loads.
  g.codeactivation = codenouvelleliste;
  selectionnerliste(nom.nom);
  // `selectionnerliste` blocks the signals of the box, so the choice is passed on by hand.
  fichier_Click(fichier_->currentRow());
  // `fichier_Click` resets the marker itself, except when it returns early on an index out of
  // range, such as -1 with no row selected. Left in place, the marker would make the next real
  // click skip both question and load.
  g.codeactivation = 0;
  if (g1_->GetText(1, 1).isEmpty()) return;
  const int r = ui::msgbox(
      QStringLiteral("Voulez-vous que les joueurs inscrits (liste de droite) soient inclus dans la nouvelle liste ?"),
      ui::style::OuiNonAnnuler | ui::style::Question | ui::style::DefautBouton2, QStringLiteral("Création"));
  // "Oui" writes the players shown into the new file and "Non" empties the grid; "Annuler" leaves
  // them on screen.
  if (r == ui::reponse::Oui) {
    puter();
  } else if (r == ui::reponse::Non) {
    viderlagrille();
    compter(0);
  }
}

void listejo::renommer() {
  if (nomliste_.isEmpty()) {
    ui::msgbox(QStringLiteral("Aucun fichier sélectionné.") + CRLF + QStringLiteral("Cliquez sur le nom du fichier à renommer svp"),
               ui::style::OK | ui::style::Information, QStringLiteral("Renommer"));
    return;
  }
  const QString actuel = sansextension(nomliste_);
  const QString tape = ui::inputbox(QStringLiteral("Renommer ") + actuel + CRLF + CRLF +
                                        QStringLiteral("Tapez le nouveau nom du fichier."),
                                    QStringLiteral("Renommer"), actuel, verifnomliste(false), ui::Attendu::nom);
  // Unless the file was really renamed, the window keeps its current name.
  if (fichierliste::renommer(dossierdivers_, nomliste_, tape) != fichierliste::Renommage::fait) return;
  const QString nouveau = enleverblancsdroite(tape);
  // The name must follow the file at once: with the old one, `puter` would find no file and write
  // nothing.
  nomliste_ = nouveau + fichierliste::suffixe;
  verifliste(nomliste_, 1);
  listfichier();
  // Only the selection moves. The content is the same under the new name, so the grid is not
  // reloaded and changes in progress stay.
  selectionnerliste(nouveau);
}

void listejo::supprimer() {
  const QString chemin = cheminliste();
  if (!chemin.isEmpty() && QFileInfo(chemin).isFile()) {
    jouerson(0);
    if (ui::msgbox(QStringLiteral("Attention, vous allez supprimer ") + sansextension(nomliste_),
                   ui::style::OKAnnuler | ui::style::Exclamation | ui::style::DefautBouton2,
                   QStringLiteral("Supprimer")) != ui::reponse::OK)
      return;
    ::fichier(numero::listecomb).fermer();
    // The shared file number of the combined lists is closed just before, so that this program
    // does not hold the list open while it is deleted.
    fichierliste::supprimer(dossierdivers_, nomliste_);
    listfichier();
  }
  // Reached also when there was no file to delete; a refused confirmation returns earlier and
  // keeps the current list.
  nomliste_.clear();
  listeexiste_ = false;
  if (fichier_->count() == 0) {
    viderlagrille();
    compter(0);
  } else {
    fichier_->setCurrentRow(0);
    // The first remaining list takes the place of the deleted one and is loaded through the same
    // path as a click.
    fichier_Click(0);
  }
}
