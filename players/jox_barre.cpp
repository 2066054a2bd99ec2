// The toolbar of the window and the operations on whole records: insert,
// delete, sort, blanking, the category update, the free-text file of a
// person and the deletion of the players file.
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QToolBar>

#include "socle/ansi.h"
#include "core/attente.h"
#include "core/buteurs.h"
#include "socle/chemins.h"
#include "core/enregistrements.h"
#include "core/fenetres.h"
#include "core/fichiersdonnees.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/listesoptions.h"
#include "core/messages.h"
#include "core/modifieailleurs.h"
#include "core/piege.h"
#include "core/tempo.h"
#include "core/textes.h"
#include "platform/grille/grille.h"
#include "platform/ui/barre.h"
#include "platform/ui/dialogues.h"
#include "players/jox.h"
#include "socle/erreur.h"

namespace {

// The first number is the index commande receives and the button's place in bar_, so it must stay
// below 17 and match a case there. The numbers skipped (6, 9, 11, 13, 15) are separators.
const BoutonBarre boutonsjox[] = {
    {1, QStyle::SP_FileDialogDetailedView, "Imprimer par fiche de joueur "},
    {2, QStyle::SP_DialogSaveButton, "Enregistrer"},
    {3, QStyle::SP_TrashIcon, "Supprimer le joueur sélectionné"},
    {4, QStyle::SP_FileDialogNewFolder, "Insérer un joueur"},
    {5, QStyle::SP_FileIcon, "Fichier texte du joueur sélectionné "},
    {7, QStyle::SP_ArrowDown, "Tri descendant"},
    {8, QStyle::SP_ArrowUp, "Tri ascendant"},
    {10, QStyle::SP_FileDialogListView, "Thèmes définis"},
    {12, QStyle::SP_BrowserReload, "Mise à jour des catégories  (Voir aide) "},
    {14, QStyle::SP_DirHomeIcon, "Carrieres des joueurs"},
    {16, QStyle::SP_DialogHelpButton, "Aide"},
};

// The file as it is on the disk now, read by its path (another copy's save since
// the number was opened included), records 1..max(au moins, its whole records).
QByteArray contenujox(const QString& chemin, int longueur, int aumoins, modifieailleurs::Lu& lu) {
  QByteArray octets;
  lu = modifieailleurs::lire(chemin, &octets);
  // A file that could not be read has no fingerprint. Throwing here lets reecrire give up while
  // both files are still open and untouched.
  if (!lu.releve.empreinte) throw ErreurExecution(erreurs::accesChemin, chemin);
  // The division drops an incomplete last record and the resize pads with zero bytes, which read
  // as blank records. With records of 100 bytes, 250 bytes become 300 when aumoins is 3, but 200
  // when it is 0.
  octets.resize(std::max<qsizetype>(aumoins, octets.size() / longueur) * longueur, '\0');
  return octets;
}

}  // namespace

void jox::construirebarre() {
  barre_ = new QToolBar(this);
  barre_->setObjectName(QStringLiteral("bar"));
  remplirbarre(barre_, boutonsjox, bar_, [this](int n) { commande(n); });
  barre_->addSeparator();
  // The quit button is no numbered command: it goes straight to close(), where fermetureacceptee
  // checks the cells being edited.
  qt0_ = barre_->addAction(QStringLiteral("X"));
  qt0_->setObjectName(QStringLiteral("qt0"));
  qt0_->setToolTip(QStringLiteral("Quitter "));
  connect(qt0_, &QAction::triggered, this, [this] { quitter(); });
}

void jox::commande(int n) {
  souspiege(QStringLiteral("\"bar_ButtonClick\" de jox"), [this, n] {
    // A text refused in its editor stops every command, help included. The commands below can
    // therefore count on the grids holding what was typed.
    if (!validersaisies()) return;
    switch (n) {
      case 1: ouvrircarte(); break;
      case 2: Enregistrer(numenr()); break;
      case 3: supprimer(); break;
      case 4: inserer(); break;
      case 5: textejoueur(); break;
      // One case serves both sorts: button 7 gives sens 0 and button 8 gives 1. The variable is
      // needed because triage takes a reference.
      case 7: case 8: {
        int sens = n == 7 ? 0 : 1;
        triage(sens);
        break;
      }
      case 10:
        // The call returns once the dialog is closed, so the lists are filled again with what may
        // have changed there.
        fenetres::affichermodal(QStringLiteral("optld"));
        listes();
        liste2();
        break;
      case 12: categories(); break;
      case 14: fenetres::affichermodal(QStringLiteral("carriere")); break;
      // The stored panel chooses the help page: 78 for the photos panel (2), 134 for the other
      // two.
      case 16: afficheraide(G().enrpara[3].versentier() == 2 ? 78 : 134); break;
      default: break;
    }
  });
}

// Runs an operation on whole records in memory: reads both files, lets the operation change the
// bytes, then closes, replaces and reopens the files. It returns nothing, so callers redraw the
// window from the files whether or not the change went through.
void jox::reecrire(const std::function<void(fichejoueurs::Fichiers&)>& operation) {
  Globales& g = G();
  if (!fichierjoueurs()) return;
  fichejoueurs::Fichiers f;
  FichierAleatoire& photos = fichier(numero::photos);
  // Without a usable photo file the operation runs on the players alone, and avecphotos tells it
  // so.
  f.avecphotos = fichierphotosouvert();
  const QString cheminjoueurs = fichier(numero::joueurs).chemin();
  const QString cheminphotos = f.avecphotos ? photos.chemin() : QString();
  const QString nomphotos = QFileInfo(cheminphotos).fileName();
  modifieailleurs::Lu lujoueurs, luphotos;
  // Shared by the two points of failure: reading, when the operation has not run yet, and writing,
  // when its result in f is dropped.
  const auto nonmodifies = [](const ErreurExecution& e) {
    ui::msgbox(QStringLiteral("Les fichiers des joueurs et des photos n'ont pas été modifiés.") + CRLF + CRLF +
                   erreurs::raison(e),
               ui::style::Exclamation, QStringLiteral("BRALO-II"));
  };
  try {
    // The players are padded to nbfiches, so an operation may index any record. The photos have no
    // such minimum: f.photos may hold fewer records than f.joueurs.
    f.joueurs = contenujox(cheminjoueurs, JoueursRec::longueur, JoueursRec::nbfiches, lujoueurs);
    if (f.avecphotos) f.photos = contenujox(cheminphotos, PhotoRec::longueur, 0, luphotos);
  } catch (const ErreurExecution& e) {
    nonmodifies(e);
    return;
  }
  operation(f);
  // Windows does not let an open file be replaced, so both numbers are closed before the write.
  // Their paths were taken above for this reason.
  fichier(numero::joueurs).fermer();
  photos.fermer();
  QList<modifieailleurs::Lu*> lus{&lujoueurs};
  if (f.avecphotos) lus << &luphotos;
  try {
    // Both files change together or not at all; the old ones stay until the new ones are
    // complete, and a save of another copy landing since they were read asks first.
    modifieailleurs::enregistrer(lus, [&](bool verifier) {
      ecrituregroupee::Lot lot(g.repertoirecourant);
      // With verifier true the batch gets the state noted at reading, to compare with the disk;
      // with false it gets null and has nothing to compare.
      lot.remplacer(QFileInfo(cheminjoueurs).fileName(), f.joueurs, verifier ? &lujoueurs.releve : nullptr);
      if (f.avecphotos) lot.remplacer(nomphotos, f.photos, verifier ? &luphotos.releve : nullptr);
      lot.valider();
    });
  } catch (const ErreurExecution& e) {
    nonmodifies(e);
  }
  // Reached after a failed write too: the rest of the window reads by file number, so the numbers
  // must be open again in both cases.
  ouvrirjoueurs(equipeaffichee_);
  if (f.avecphotos) photos.ouvrir(cheminCourant(nomphotos), PhotoRec::longueur);
}

void jox::inserer() {
  Globales& g = G();
  const int n = numenr();
  if (n <= 0 || !fichierjoueurs()) return;
  lireenr(numero::joueurs, n, g.enrjoueurs);
  QString nom = nettoyerchaine(g.enrjoueurs.nom);
  if (nom.trimmed().isEmpty()) nom = QStringLiteral("???");
  if (ui::msgbox(QStringLiteral("Une fiche va être insérée avant ") + nom, ui::style::OKAnnuler | ui::style::Information,
                 QStringLiteral("insérer")) != ui::reponse::OK)
    return;
  lireenr(numero::joueurs, dernierenr_, g.enrjoueurs);
  if (!nettoyerchaine(g.enrjoueurs.nom).trimmed().isEmpty()) {
    jouerson(0);
    const QString texte = QStringLiteral("Attention!!  Le dernier inscrit  dans cette liste : ") + CRLF + " (" +
                          formatnompropre(g.enrjoueurs.nom) + ", ligne n° " + (section_ == 1 ? "15" : "65") +
                          ")  va être effacé. ";
    if (ui::msgbox(texte, ui::style::OKAnnuler | ui::style::Question | ui::style::DefautBouton2,
                   QStringLiteral("Insérer")) != ui::reponse::OK)
      return;
  }
  const int dernier = dernierenr_;
  reecrire([n, dernier](fichejoueurs::Fichiers& f) { fichejoueurs::inserer(f, n, dernier); });
  ecri();
}

void jox::supprimer() {
  Globales& g = G();
  const int n = numenr();
  if (n <= 0 || !fichierjoueurs()) return;
  jouerson(0);
  lireenr(numero::joueurs, n, g.enrjoueurs);
  const QString nom = nettoyerchaine(g.enrjoueurs.nom);
  const QString designation = nom.trimmed().isEmpty()
                                  ? QStringLiteral("la fiche n° ") + QString::number(n)
                                  : CRLF + nom + QLatin1Char(' ') + nettoyerchaine(g.enrjoueurs.prenom);
  if (ui::msgbox(QStringLiteral("Attention !!") + CRLF + QStringLiteral("Vous allez supprimer toutes les données concernant ") +
                     designation,
                 ui::style::OKAnnuler | ui::style::Exclamation | ui::style::DefautBouton2,
                 QStringLiteral("effacer")) != ui::reponse::OK)
    return;
  if (n == dernierenr_) {
    // The last line of a section: only the card is emptied, for the next save to write.
    for (Grille* c : g2_) c->ClearRange(2, 1, 2, 14, true);
    g2_[0]->SetText(1, 14, QStringLiteral("Zone libre"));
    g3_->SetText(1, g3_->ActiveRow(), QString());
    modifie_ = true;
    if (fichierphotosouvert()) {
      // The photo record is written at once, without waiting for the save. It is read first so
      // that its other fields keep their values.
      lireenr(numero::photos, n, g.enrphoto);
      g.enrphoto.photo.clear();
      ecrireenr(numero::photos, n, g.enrphoto);
    }
    return;
  }
  const int dernier = dernierenr_;
  reecrire([n, dernier](fichejoueurs::Fichiers& f) { fichejoueurs::supprimer(f, n, dernier); });
  ecri();
}

// Sorts only the section shown, from premierenr_ to dernierenr_; the other section keeps its
// order.
void jox::triage(int& sens) {
  if (!fichierjoueurs()) return;
  const int premier = premierenr_, dernier = dernierenr_;
  // The names of the file as read for the rebuild: another copy's card saved since sorts by its own.
  reecrire([&](fichejoueurs::Fichiers& f) {
    QVector<QString> noms;
    for (int r = premier; r <= dernier; ++r) {
      JoueursRec j;
      // Record r starts r - 1 records into the buffer: record 66, the first official, lies after
      // 65 whole records. The padding done at reading keeps this inside the buffer even for a
      // short file.
      j.lire(f.joueurs.constData() + qsizetype(r - 1) * JoueursRec::longueur);
      noms.push_back(nettoyerchaine(j.nom));
    }
    fichejoueurs::reordonner(f, premier, fichejoueurs::ordretri(noms, premier, sens));
  });
  // Drawing is held back while ouvr and ecri fill the list and the card, so the intermediate
  // states do not show.
  g3_->setReDraw(false);
  ouvr();
  ecri();
  g3_->setReDraw(true);
}

void jox::viderfiche(int n) {
  Globales& g = G();
  // A positive n blanks that record alone (12 gives 12 to 12); zero or less blanks them all, from
  // 1 to nbfiches.
  const int premier = n > 0 ? n : 1, dernier = n > 0 ? n : JoueursRec::nbfiches;
  for (int r = premier; r <= dernier; ++r) {
    if (fichierphotosouvert()) {
      lireenr(numero::photos, r, g.enrphoto);
      g.enrphoto.photo.clear();
      ecrireenr(numero::photos, r, g.enrphoto);
    }
    // Outside the photo test, so the player's record is blanked even when there is no photo file.
    viderjoueurs(r, r);
  }
}

// Gives each person of the section shown the category whose two limits enclose the birth date. A
// record that fits no range keeps its category and is not written.
void jox::categories() {
  Globales& g = G();
  if (!fichierjoueurs()) return;
  const OptlistRec noms = listesoptions::liste(listesoptions::categories),
                   inferieures = listesoptions::liste(listesoptions::limitesinferieures),
                   superieures = listesoptions::liste(listesoptions::limitessuperieures);
  const int affiche = numenr();
  for (int r = premierenr_; r <= dernierenr_; ++r) {
    lireenr(numero::joueurs, r, g.enrjoueurs);
    const int32_t naissance = transdat(g.enrjoueurs.datenaissance);
    for (size_t k = 0; k < size_t(OptlistRec::nombre); ++k) {
      // Both comparisons are strict: with limits 31/12/1999 and 01/01/2002, a birth on 15/06/2001
      // fits but one on 01/01/2002 does not. Where ranges overlap, the first in the list wins,
      // because of the break.
      if (transdat(listesoptions::element(inferieures.elements[k])) < naissance &&
          naissance < transdat(listesoptions::element(superieures.elements[k]))) {
        g.enrjoueurs.categorie = listesoptions::element(noms.elements[k]);
        // Only the card on screen needs refreshing.
        if (r == affiche) g2_[1]->SetText(2, 1, g.enrjoueurs.categorie);
        ecrireenr(numero::joueurs, r, g.enrjoueurs);
        break;
      }
    }
  }
}

void jox::textejoueur() {
  Globales& g = G();
  // A copy, so that cleaning the names for the file name leaves the shared record as it is.
  JoueursRec affiche = g.enrjoueurs;  // a record never written holds zero bytes: blank
  affiche.nom = nettoyerchaine(affiche.nom);
  affiche.prenom = nettoyerchaine(affiche.prenom);
  const QString nom = nomjoueur(affiche).trimmed();
  if (nom.isEmpty()) {
    ui::bip();
    ui::msgbox(QStringLiteral("Sélectionnez un joueur SVP"), ui::style::Critique,
               QStringLiteral("Fichier des joueurs"));
    return;
  }
  // A name that already ends with a dot gets only the tilde, which avoids a double dot: "ABC D."
  // gives "ABC D.~" and "ABC" gives "ABC.~".
  QString fichiertexte = nom + (nom.endsWith(QLatin1Char('.')) ? QStringLiteral("~") : QStringLiteral(".~"));
  // The name is free text: it never leaves the championship folder.
  QString verifie = fichiertexte;
  if (chemins::dansDossier(g.repertoirecourant, fichiertexte).isEmpty() || !ansi::representable(fichiertexte)) {
    ui::msgbox(QStringLiteral("Le nom de ce joueur contient des caractères interdits dans un nom de fichier."),
               ui::style::Critique, QStringLiteral("Fichier des joueurs"));
    return;
  }
  if (!verifnomfichier(verifie)) return;
  // Neither creat nor the modal call takes the file name, so this global carries it to ftxt and
  // must be set before both.
  g.joueurtexte = fichiertexte;
  if (!chemins::existe(g.repertoirecourant, fichiertexte)) {
    ui::bip();
    if (!demandercreation(QStringLiteral(" de ") + nom, 39)) return;
    // The window is loaded first without being shown, so that creat can run before the modal
    // display. It is called by name, which spares including its class.
    if (QWidget* w = fenetres::charger(QStringLiteral("ftxt")))
      QMetaObject::invokeMethod(w, "creat");  // a window that has no such method is the placeholder
  }
  g.titreimpr.clear();
  fenetres::affichermodal(QStringLiteral("ftxt"));
}

void jox::supprimerfichier() {
  Globales& g = G();
  jouerson(0);
  if (ui::msgbox(QStringLiteral("Le fichier des joueurs ") + articlede(formatnompropre(g.nomequipe)) +
                     QStringLiteral(" va être définitivement supprimé !!!"),
                 ui::style::OuiNon | ui::style::Question | ui::style::DefautBouton2,
                 QStringLiteral("Supprimer")) != ui::reponse::Oui)
    return;
  // The path comes from the team this window shows, not from the program-wide team number, which
  // another window may have changed.
  const QString chemin = cheminCourant(nomFichierNumerote("J", equipeaffichee_));
  // An open file cannot be deleted on Windows, so its number is closed first.
  fichier(numero::joueurs).fermer();
  QFile::remove(chemin);
  modifie_ = false;  // nothing is left to save
  close();
}
