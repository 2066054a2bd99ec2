// The career files: listing, choice, loading, saving, creation and deletion.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLineEdit>

#include "socle/chemins.h"
#include "socle/ecrituresure.h"
#include "socle/erreur.h"
#include "core/journees.h"
#include "core/messages.h"
#include "core/textes.h"
#include "core/verifsaisie.h"
#include "gridservices/grilles.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/gardeliste.h"
#include "players/carriere.h"

namespace {

const QString titrecarrieres = QStringLiteral("Carrières des joueurs");

}  // namespace

QString carriere::chemin(const QString& nom) const { return chemins::dansDossier(dossier_, nom); }

void carriere::aver(int16_t& manque) {
  manque = 0;
  // Both tests are needed: rempl leaves the list with no choice and no file open, while the list
  // can also lose its choice by itself. manque is -1 when a file is missing, 0 otherwise.
  if (fichiercarriere_.isEmpty() || cb_->currentText().isEmpty()) {
    manque = -1;
    ui::msgbox(QStringLiteral("Sélectionnez un fichier dans la liste (ou créez un nouveau fichier)"),
               ui::style::Critique, QStringLiteral("Carriere d'un joueur"));
  }
}

bool carriere::aver() {
  int16_t manque = 0;
  aver(manque);
  return manque != 0;
}

void carriere::rempl() {
  cb_->clear();
  cb_->addItems(fichiercarriere::lister(dossier_));
  // Qt selects the first item when items are added to an empty combo, so the choice is removed: no
  // career is open until the user picks one. Clearing fichiercarriere_ makes aver stop the
  // commands that need a file.
  cb_->setCurrentIndex(-1);
  fichiercarriere_.clear();
}

void carriere::choixfichier() {
  if (!g1_[0]->validerEdition()) {
    // The career typed in stays on screen, and the list names it.
    gardecb_->remettre();
    return;
  }
  // The save comes before fichiercarriere_ changes, since puter writes the grid to the file named
  // there. In the other order the old career would be written over the newly chosen one.
  if (demanderenregistrer(modifie_)) puter();
  fichiercarriere_ = cb_->currentText();
  if (aver()) return;
  setWindowTitle(QStringLiteral("Carrière de ") + cb_->currentText());
  inscr();
  choix();
}

// Loads the open file into the career grid and drops what the grid held. Path, record of the file
// as read, rows and totals are set in turn, and modifie_ is cleared at the end.
void carriere::inscr() {
  // centra, called last, places the current grid, so the career must be current by then.
  grillecourante_ = 0;
  const QString c = chemin(fichiercarriere_);
  // Kept for puter, which hands it to modifieailleurs::remplacer with the new contents.
  carrierelue_ = modifieailleurs::lire(c);
  const QVector<CarriereRec> recs = c.isEmpty() ? QVector<CarriereRec>() : fichiercarriere::lire(c);
  // An empty path or an absent file counts as size 0, which passes the length test below without a
  // message.
  const qint64 taille = c.isEmpty() || !QFileInfo(c).isFile() ? 0 : QFileInfo(c).size();
  // If a record took 100 bytes, a file of 260 would count as 3 records against 2 whole ones, so
  // coupelu is true; a file of 230 would count as 2, so coupelu is false and the copy is made.
  if (taille % CarriereRec::longueur != 0) {
    // A cut last record of more than half its length is read as far as it goes;
    // a shorter one is kept, and so the file is copied before it is written.
    const bool coupelu = fichiercarriere::nombreenregistrements(taille) > taille / CarriereRec::longueur;
    ui::msgbox(messagelongueur(QStringLiteral("de la carrière"), fichiercarriere_, taille, CarriereRec::longueur,
                               QStringLiteral("enregistrement"), false, coupelu) +
                   (coupelu ? QString() : copieavantecriture(c)),
               ui::style::Exclamation, QStringLiteral("Carriere d'un joueur"));
  }
  Grille& g = *g1_[0];
  enlecture_ = true;
  g.setReDraw(false);
  g.ClearRange(-1, -1, -1, -1, true);
  // An empty file, such as creer has just made, gives two blank rows to type in.
  g.setMaxRows(recs.isEmpty() ? 2 : int(recs.size()));
  for (int i = 0; i < recs.size(); ++i) {
    const fichiercarriere::Ligne l = fichiercarriere::versligne(recs[i]);
    // Grid rows and columns start at 1, with row 0 a header, while the records and the cells of a
    // Ligne start at 0.
    for (int col = 1; col <= fichiercarriere::nbcolonnes; ++col) g.SetText(col, i + 1, l[size_t(col - 1)]);
  }
  g.setRow(-1);
  g.setRowHeight(-1, 350);
  calcu();
  ajusterlignes(g, int(height() * 15.0), 250, 0);
  modifie_ = 0;
  g.setReDraw(true);
  enlecture_ = false;
  centra();
}

// Takes the rows as they stand, blank ones included, and leaves it to fichiercarriere::contenu to
// accept or refuse them. The club name and the honours are read as text.
QVector<fichiercarriere::Ligne> carriere::lignes() const {
  Grille& g = *g1_[0];
  QVector<fichiercarriere::Ligne> r;
  for (int row = 1; row <= g.MaxRows(); ++row) {
    fichiercarriere::Ligne l;
    for (int col = 1; col <= fichiercarriere::nbcolonnes; ++col) {
      if (col >= 2 && col <= fichiercarriere::dernierecolonnedonnees) {
        g.setCol(col);
        g.setRow(row);
        l[size_t(col - 1)] = g.Value();  // the number itself, not its display
      } else {
        l[size_t(col - 1)] = g.GetText(col, row);
      }
    }
    r.push_back(l);
  }
  return r;
}

bool carriere::puter() {
  // The edit is committed before the rows are read, or the cell being typed in would be missing
  // from the file.
  if (!g1_[0]->validerEdition() || aver()) return false;
  const QString c = chemin(fichiercarriere_);
  if (c.isEmpty()) return false;
  fichiercarriere::Refus refus;
  const std::optional<QByteArray> octets = fichiercarriere::contenu(lignes(), &refus);
  // contenu refuses the whole career rather than part of it: refus says why, the file is untouched
  // and the career stays marked as unsaved.
  if (!octets) {
    ui::msgbox(fichiercarriere::messagerefus(refus), ui::style::Exclamation, QStringLiteral("Carriere d'un joueur"));
    modifie_ = 1;
    return false;
  }
  try {
    if (!modifieailleurs::remplacer(c, carrierelue_, *octets)) {
      modifie_ = 1;
      return false;
    }
  } catch (const ErreurExecution& e) {
    ui::msgbox(QStringLiteral("La carrière de ") + fichiercarriere_ + QStringLiteral(" n'a pas été enregistrée : ") +
                   erreurs::raison(e) + CRLF + CRLF + QStringLiteral("Le fichier est resté tel qu'il était."),
               ui::style::Critique, QStringLiteral("Carriere d'un joueur"));
    modifie_ = 1;
    return false;
  }
  modifie_ = 0;
  return true;
}

void carriere::creer() {
  // Trailing blanks are removed before the checks, so the name tested for validity and existence
  // is the one the file gets.
  QString nom = enleverblancsdroite(tx_->text());
  // A refused name stays in the name box, which takes the focus back without selecting it.
  const auto refuser = [this](const QString& message, const QString& titre = titrecarrieres, int curseur = -1) {
    ui::refuser(tx_, curseur, message, ui::style::Critique, titre);
  };
  if (nom.trimmed().isEmpty()) return refuser(QStringLiteral("Aucun joueur n'est inscrit dans la zone prévue."));
  if (const QString m = motifnomfichier(nom); !m.isEmpty()) {
    jouerson(1);
    return refuser(m, QStringLiteral("BRALO-II"), apresintenable(tx_->text()));
  }
  // A file whose name begins with a dot is hidden, and the list leaves hidden files out.
  if (nom.trimmed().startsWith(QLatin1Char('.')))
    return refuser(QStringLiteral("Le nom d'un fichier de carrière ne peut pas commencer par un point.") + CRLF + CRLF +
                   QStringLiteral("Veuillez modifier svp."));
  const QString c = chemin(nom);
  // chemin gives an empty path when it has none to offer for the name; nothing is created then.
  if (c.isEmpty()) return;
  if (chemins::existe(dossier_, nom)) return refuser(QStringLiteral("Ce fichier a déjà été créé."));
  if (ui::msgbox(QStringLiteral("Vous allez procéder à la création du fichier de : ") + CRLF + CRLF + nom,
                 ui::style::OKAnnuler | ui::style::Information, QStringLiteral("Création")) != ui::reponse::OK)
    return;
  try {
    // The file is created with no bytes, hence no record. It comes before the list changes, so a
    // failed creation leaves no name without a file.
    ecrituresure::remplacer(c, QByteArray());
  } catch (const ErreurExecution& e) {
    ui::msgbox(QStringLiteral("Le fichier de ") + nom + QStringLiteral(" n'a pas été créé : ") + erreurs::raison(e),
               ui::style::Critique, titrecarrieres);
    return;
  }
  cb_->addItem(nom);
  cb_->setCurrentIndex(cb_->count() - 1);
  // Opens the new file as a choice in the list would, offering first to save the career that was
  // open, since fichiercarriere_ still names it at that point.
  choixfichier();
  if (reca_->isChecked()) {
    // basculerreca reads the state of the box, so the box is unchecked first.
    reca_->setChecked(false);
    basculerreca();
  }
  if (chk_->isChecked()) fermerpalmares();
  cach_->hide();
  g1_[0]->setFocus();
}

void carriere::fermercreation() {
  tx_->clear();
  // commande(1) put the creation title on the window; this gives back the title of the career
  // shown.
  titrecarriere();
  cach_->hide();
}

void carriere::supprimer() {
  if (aver()) return;
  // The second button, No, is the default, so Enter pressed by reflex deletes nothing.
  if (ui::msgbox(QStringLiteral("Voulez-vous vraiment supprimer ") + fichiercarriere_ + QStringLiteral(" ?"),
                 ui::style::OuiNon | ui::style::Question | ui::style::DefautBouton2,
                 QStringLiteral("Supprimer")) != ui::reponse::Oui)
    return;
  const QString c = chemin(fichiercarriere_);
  // A file that has already gone counts as deleted; the failure is a file that is there and cannot
  // be removed.
  if (c.isEmpty() || (QFile::exists(c) && !QFile::remove(c))) {
    ui::msgbox(QStringLiteral("Le fichier de ") + fichiercarriere_ + QStringLiteral(" n'a pas pu être supprimé."),
               ui::style::Critique, QStringLiteral("Supprimer"));
    return;
  }
  // rempl clears fichiercarriere_, so it comes after the path and the messages that use the name.
  rempl();
  g1_[0]->setMaxRows(0);
  modifie_ = 0;
  calcu();
}
