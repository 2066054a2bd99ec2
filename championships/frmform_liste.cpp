// The chooser's lists: listing the browsed folder, choosing an entry,
// moving between drives and folders, and opening a championship.
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QStyle>
#include <QTreeWidget>

#include "championships/dossierchampionnat.h"
#include "championships/frmform.h"
#include "core/droits.h"
#include "core/fenetres.h"
#include "core/logo.h"
#include "core/ouvrir.h"
#include "core/pointeur.h"
#include "socle/erreur.h"
#include "core/globales.h"
#include "core/messages.h"
#include "core/piege.h"
#include "core/textes.h"
#include "core/verrouchampionnat.h"
#include "platform/fichiers/listedossiers.h"
#include "platform/fichiers/listelecteurs.h"
#include "platform/ui/dialogues.h"

// Falls back on the drive of a folder that no longer exists, so the lists are pointed at its root
// instead of a missing path.
void frmForm::pointerdossier(const QString& dossier) {
  const QString d = QFileInfo(dossier).isDir() ? dossier : fichiers::lecteurde(dossier);
  {
    // Without the blocker, setting the drive would run drvdrives_Change, which moves the folder
    // list by itself.
    const QSignalBlocker b(drvdrives_);
    drvdrives_->fixerlecteur(d);
  }
  Dirdirs_->fixerchemin(d);
}

QString frmForm::dossierpointe() const { return Dirdirs_->chemin(); }

// Brings the chooser in line with the folder list: current folder, drive, entries, count and first
// selection. Commands that change folders on disk call it to relist, so nbchampionnats_ is rebuilt
// here from zero.
void frmForm::Dirdirs_Change() {
  Globales& g = G();
  souspiege(QStringLiteral("\"Dirdirs\" de Frmform."), [&] {
    g.dossiercourant = championnat::normaliserdossier(Dirdirs_->chemin());
    // Remembers the last folder seen on each drive, which drvdrives_Change goes back to when that
    // drive is picked again.
    dossierparlecteur_.insert(fichiers::lecteurde(g.dossiercourant), g.dossiercourant);
    {
      const QSignalBlocker b(drvdrives_);
      drvdrives_->fixerlecteur(g.dossiercourant);
    }
    nbchampionnats_ = 0;
    g.nomchamp.clear();
    // Done before the refresh, so that the listing no longer holds what has just been removed.
    championnat::enleverbrouillons(g.dossiercourant);
    Dirdirs_->rafraichir();
    fichier_->clear();
    const QIcon icone = style()->standardIcon(QStyle::SP_DirIcon);
    for (int i = 0; i < Dirdirs_->nombre(); ++i) {
      const QString nom = QFileInfo(Dirdirs_->sousdossier(i)).fileName();
      if (!estdossierchampionnat(nom)) continue;
      // The entry shows the name without its extension; commands rebuild the folder's path from it
      // through championnat::chemin. The chop relies on the test above having passed.
      auto* it = new QTreeWidgetItem(fichier_, {nom.chopped(championnat::extension.size())});
      it->setIcon(0, icone);
      ++nbchampionnats_;
    }
    voir(!copievisible() && nbchampionnats_ > 0);
    if (nbchampionnats_ >= 1) {
      fichier_->setCurrentItem(fichier_->topLevelItem(0));
      fichier_->topLevelItem(0)->setSelected(true);
    }
  });
}

// Returns true for a drive that can be read. Otherwise it reports the error, telling a drive that
// is not ready from one that is absent, and sets the given list back to the folder still shown.
bool frmForm::lecteurlisible(const QString& racine, fichiers::ListeLecteurs* liste, const QString& dossier) {
  const QFileInfo r(racine);
  if (r.isDir() && r.isReadable()) return true;
  erreurlecteur(r.exists() ? erreurs::disqueNonPret : erreurs::peripheriqueIndisponible, racine);
  // The list is put back without its signal, which would otherwise bring the handler here again.
  const QSignalBlocker b(liste);
  liste->fixerlecteur(dossier);
  return false;
}

void frmForm::drvdrives_Change(const QString& racine) {
  if (!lecteurlisible(racine, drvdrives_, Dirdirs_->chemin())) return;
  // A drive not visited yet gives an empty string, which is no folder, so its root is used. The
  // same happens when the remembered folder has gone.
  const QString dernier = dossierparlecteur_.value(racine);
  Dirdirs_->fixerchemin(QFileInfo(dernier).isDir() ? dernier : racine);
}

void frmForm::Dirdirs_MouseUp(Qt::MouseButton bouton, Qt::KeyboardModifiers touches) {
  // Keeps only Shift, Ctrl and Alt, so that other flags, such as the keypad's, do not prevent the
  // menu.
  const auto t = touches & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  if (bouton == Qt::LeftButton) Dirdirs_->entrersurbrillance();
  else if (bouton == Qt::RightButton && t == Qt::NoModifier) a_->popup(QCursor::pos());
}

void frmForm::fichier_ItemClick() {
  const QTreeWidgetItem* it = fichier_->currentItem();
  // The condition is the whole of "count not zero and an item": without both, the name is emptied
  // instead of keeping the previous choice.
  G().nomchamp = nbchampionnats_ != 0 && it ? enleverblancs(it->text(0)) : QString();
}

// Ignores case and surrounding blanks, and stops at the first match. When no entry matches, the
// selection and nomchamp stay as they are.
void frmForm::selectionner(const QString& nom) {
  for (int i = 0; i < fichier_->topLevelItemCount(); ++i) {
    QTreeWidgetItem* it = fichier_->topLevelItem(i);
    if (enleverblancs(it->text(0)).toUpper() == enleverblancs(nom).toUpper()) {
      fichier_->clearSelection();
      fichier_->setCurrentItem(it);
      it->setSelected(true);
      G().nomchamp = it->text(0);
      return;
    }
  }
}

// What the list shows chosen: a key's move told to the guard a moment later
// is already there, so that a command right after it acts on that row.
QString frmForm::championnatensurbrillance() const {
  // The selected row comes first; nomchamp serves only when no row is selected. The result may
  // still be empty, so callers have to test it.
  const QString nom = enleverblancs(premiereselection());
  return nom.isEmpty() ? enleverblancs(G().nomchamp) : nom;
}

QString frmForm::premiereselection() const {
  for (int i = 0; i < fichier_->topLevelItemCount(); ++i)
    if (fichier_->topLevelItem(i)->isSelected()) return fichier_->topLevelItem(i)->text(0);
  return QString();
}

// Adds the message for an empty choice but still returns the empty name, so each caller must stop
// on it.
QString frmForm::championnatchoisi() {
  QString nom = championnatensurbrillance();
  if (nom.isEmpty()) {
    ui::msgbox(QStringLiteral("Veuillez sélectionner un championnat dans la liste située à gauche en cliquant dessus "
                              "pour le mettre en surbrillance."),
               ui::style::Critique, QStringLiteral("BRALO-II"));
    curseurnormal();
  }
  return nom;
}

// Returns true when the command must stop, having already told the user which copy holds the
// championship. A folder without a holder gives false and no message.
bool frmForm::refuserdetenu(const QString& dossier, const QString& nom) {
  const std::optional<verrouchampionnat::Detenteur> d = verrouchampionnat::detenteur(dossier);
  if (!d) return false;
  QString texte = QStringLiteral("Le championnat « ") + nom +
                  QStringLiteral(" » est ouvert par une autre copie de BRALO-II, ") + verrouchampionnat::decrire(*d) +
                  QStringLiteral(".\r\n\r\nVeuillez d'abord le fermer dans cette copie puis recommencer svp.");
  // A lock this machine cannot check goes to the opening here that is told Oui.
  if (!d->cettemachine)
    texte += QStringLiteral("\r\n\r\nSi cette copie n'est plus ouverte, ouvrez le championnat ici et répondez Oui à la "
                            "question « Ouvrir quand même ? » : le verrou sera repris ici. Fermez-le ensuite puis "
                            "recommencez svp.");
  ui::msgbox(texte, ui::style::Exclamation, QStringLiteral("BRALO-II"));
  return true;
}

// Returns true when the results window stands in the way. With an empty dossier any loaded window
// does; with a folder, only a window open on that same championship.
bool frmForm::refuserpendantjx(const QString& dossier) {
  if (!fenetres::estchargee(QStringLiteral("jx"))) return false;
  if (!dossier.isEmpty() && !championnat::memechemin(dossier, G().repertoirecourant)) return false;
  ui::msgbox(QStringLiteral("Le championnat ouvert dans la fenêtre des résultats utilise ses fichiers.\r\n\r\n"
                            "Veuillez d'abord le fermer (menu Gestion des championnats) puis recommencer svp."),
             ui::style::Exclamation, QStringLiteral("BRALO-II"));
  return true;
}

// Opens the chosen championship: lock, current folder, files, then the results window. The lock is
// given back on both failing paths, by an exception or by an empty team count.
void frmForm::ouvrir() {
  Globales& g = G();
  const QString nom = championnatchoisi();
  if (nom.isEmpty()) return;
  g.nomchamp = nom;
  const QString dossier = championnat::chemin(g.dossiercourant, nom);
  if (fenetres::estchargee(QStringLiteral("jx"))) {
    // The championship already open: only brought to the front.
    if (championnat::memechemin(dossier, g.repertoirecourant)) fenetres::afficher(QStringLiteral("jx"));
    else refuserpendantjx();
    return;
  }
  // These still refer to the previous championship's files and are closed before the current
  // folder changes.
  for (int n : {numero::divers, numero::optlist, numero::classem}) ::fichier(n).fermer();
  if (!QFileInfo(dossier).isDir()) throw ErreurExecution(erreurs::cheminIntrouvable, dossier);
  // Taken before repertoirecourant moves, so a refused lock leaves the current folder as it was.
  if (!verrouchampionnat::prendre(dossier, nom)) return;
  g.repertoirecourant = dossier;
  rendreinscriptibles(dossier);
  curseurattente();
  g.nbequipes = 0;  // a failed opening leaves no count of another championship
  try {
    Ouvrir();
  } catch (...) {
    verrouchampionnat::lacher();  // not left on a championship that did not open
    throw;
  }
  // Ouvrir may return normally without finding any team. Since the count was set to zero
  // beforehand, a zero here belongs to this opening.
  if (g.nbequipes <= 0) {
    verrouchampionnat::lacher();
    curseurnormal();
    ui::msgbox(QStringLiteral("Ce championnat n'est pas valable, veuillez vérifier le contenu du répertoire : ") +
                   nom + championnat::extension,
               ui::style::Critique, QStringLiteral("BRALO-II"));
    return;
  }
  // Reached only with at least one team, so a championship that did not open gets neither this
  // call nor a window.
  Ouvrlog(1);
  curseurnormal();
  fenetres::afficher(QStringLiteral("jx"));
}
