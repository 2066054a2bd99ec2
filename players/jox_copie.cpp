// The row of labels bt(0) to bt(6) and the copy of a team or a player
// between championships through etatcopie and the clipboard.
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QToolBar>

#include "core/boutonimage.h"
#include "socle/chemins.h"
#include "socle/ecrituresure.h"
#include "core/enregistrements.h"
#include "socle/erreur.h"
#include "core/fenetres.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/messages.h"
#include "core/piege.h"
#include "core/tempo.h"
#include "core/textes.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"
#include "players/copieequipe.h"
#include "players/jox.h"
#include "players/photojoueur.h"

namespace {

// Sets up the clickable labels and carries a team or a player from one championship to another. A
// copy stores only a reference in the globals (folder, team, record number and clipboard text) and
// sets etatcopie to 1 for a team or 2 for a player; the data are read from the source files when
// pasting. The same label copies and then pastes, according to that state. A paste goes ahead only
// while the clipboard still holds the text kept at copy time. inscrcopi must follow each change of
// state, or the labels would announce the wrong action.
const QString titrecopie = QStringLiteral("Copier");

QString pressepapiersjox() { return QGuiApplication::clipboard()->text(); }

// The target's file of that stem, in the spelling it has on disk.
QString ciblejox(const char* souche, int equipe) {
  // Only the file name is returned, as the group of writes in collerequipe is given the folder
  // separately.
  return QFileInfo(cheminCourant(nomFichierNumerote(souche, equipe))).fileName();
}

}  // namespace

void jox::construirecopie() {
  cachf_ = new QFrame(this);
  cachf_->setObjectName(QStringLiteral("cachf"));
  auto* rang = new QHBoxLayout(cachf_);
  rang->setContentsMargins(4, 0, 4, 0);
  // This order puts the team label to the left of the player label.
  for (int i : {2, 1}) {
    bt_[size_t(i)]->setParent(cachf_);
    bt_[size_t(i)]->setMinimumSize(130, 26);
    bt_[size_t(i)]->setForegroundRole(QPalette::WindowText);  // on the toolbar it would take the button text's
    rang->addWidget(bt_[size_t(i)]);
  }
  barre_->insertWidget(qt0_, cachf_);

  bt_[0]->setGeometry(10, 522, 100, 26);
  struct Libelle {
    int i;
    const char* texte;
    const char* bulle;
    QRect place;
  };
  const Libelle libelles[] = {
      {3, "Listes", "Affiche les données sous forme de liste ", QRect(115, 522, 75, 26)},
      {4, "Divers", "Quelques renseignements divers ", QRect(195, 522, 75, 26)},
      {5, "Cliquez ici pour gérer les photos", "Affiche un menu pour configurer les images ",
       QRect(430, 522, 310, 26)},
      {6, "Liste et détails des cotisations", "Cliquez ici ", QRect(130, 350, 300, 28)},
  };
  for (const Libelle& l : libelles) {
    BoutonImage* b = bt_[size_t(l.i)];
    b->setText(QString::fromUtf8(l.texte));
    b->setToolTip(QString::fromUtf8(l.bulle));
    b->setGeometry(l.place);
  }
  // Qt moves a widget to (0, 0) when its parent changes, so the geometry has to be set again, now
  // relative to cadr_.
  bt_[6]->setParent(cadr_);
  bt_[6]->setGeometry(130, 350, 300, 28);
  bt_[5]->hide();
  for (int i = 1; i <= 6; ++i) bt_[size_t(i)]->setCursor(Qt::PointingHandCursor);

  // Connects a label to its command. The click is dropped when validersaisies refuses what is
  // being typed. f is captured by value in the connection because the parameter is gone by the
  // time of the click.
  const auto action = [this](int i, std::function<void()> f) {
    connect(bt_[size_t(i)], &BoutonImage::relache, this,
            [this, f] { souspiege(QStringLiteral("\"bt_MouseUp\" de jox"), [this, &f] {
              if (validersaisies()) f();
            }); });
  };
  action(1, [this] { copierjoueur(); });
  action(2, [this] { copierequipe(); });
  action(3, [] { fenetres::afficher(QStringLiteral("eff")); });
  action(4, [this] { remplirinfos(); });
  action(5, [this] { afficherMenuPhotos(); });
  action(6, [] { fenetres::affichermodal(QStringLiteral("cotis")); });
}

// Derives both texts from etatcopie, then the colour from the text. In state 1 the team label
// reads "Coller l'équipe" in red and the player label "Copier le joueur" in black, so a player can
// still be copied in place of the team.
void jox::inscrcopi() {
  const int16_t etat = G().etatcopie;
  bt_[2]->setText(etat == 1 ? QStringLiteral("Coller l'équipe") : QStringLiteral("Copier l'équipe"));
  bt_[1]->setText(etat == 2 ? QStringLiteral("Coller le joueur") : QStringLiteral("Copier le joueur"));
  for (int i : {1, 2}) {
    BoutonImage* b = bt_[size_t(i)];
    QPalette p = b->palette();
    p.setColor(QPalette::WindowText, b->text().left(6) == QLatin1String("Copier") ? QColor(0, 0, 0) : QColor(255, 0, 0));
    b->setPalette(p);
  }
}

// Called before a paste has changed any file or the card. etatcopie is left alone, so the label
// goes on offering to paste.
void jox::refuscopie(const QString& texte) {
  ui::msgbox(texte + CRLF + CRLF + QStringLiteral("Rien n'a été collé."), ui::style::Exclamation, titrecopie);
}

// A first click copies, a second one pastes. Cancelling the message leaves an earlier copy as it
// was, since nothing is stored before the answer.
void jox::copierequipe() {
  Globales& g = G();
  if (g.etatcopie == 1) return collerequipe();
  if (ui::msgbox(QStringLiteral("Vous allez copier toute la liste des joueurs et des dirigeants.") + CRLF +
                     QStringLiteral("Vous pourrez ensuite ouvrir ou céer un autre championnat et recopier cette "
                                    "liste dans l'équipe de votre choix."),
                 ui::style::OKAnnuler | ui::style::Information, titrecopie) != ui::reponse::OK)
    return;
  g.copiedossier = chemins::sansSeparateurFinal(g.repertoirecourant);
  g.copieequipe = equipeaffichee_;
  g.copiefiche = 0;
  g.copietexte = copieequipe::texteequipe(g.copiedossier, equipeaffichee_);
  QGuiApplication::clipboard()->clear();
  QGuiApplication::clipboard()->setText(g.copietexte);
  g.etatcopie = 1;
  inscrcopi();
}

// Replaces the files of the displayed team with those of the copied one. The source files are read
// in full and checked before the first write, so a refusal leaves the target as it was.
void jox::collerequipe() {
  Globales& g = G();
  jouerson(0);
  if (ui::msgbox(QStringLiteral("Attention, cette commande efface les données déja présentes !") + CRLF +
                     QStringLiteral("Copier quand même ?"),
                 ui::style::OuiNon | ui::style::Question, titrecopie) != ui::reponse::Oui)
    return;
  // The clipboard only confirms the copy; the source is the one kept at copy time.
  if (pressepapiersjox() != g.copietexte)
    return refuscopie(QStringLiteral("Le presse-papiers ne contient plus l'équipe copiée."));
  // Built from the folder kept at copy time, since the current folder may by now be that of
  // another championship.
  const QString source = copieequipe::fichiersource(g.copiedossier, "J", g.copieequipe);
  const auto joueurs = copieequipe::lire(source, JoueursRec::longueur, JoueursRec::nbfiches);
  if (!joueurs)
    return refuscopie(QStringLiteral("Le fichier des joueurs copié est introuvable ou n'est pas conforme :") + CRLF +
                      QDir::toNativeSeparators(source.isEmpty() ? g.copietexte : source));
  const QString sourcephotos = copieequipe::fichiersource(g.copiedossier, "Photo", g.copieequipe);
  // exists() follows links and is false for a broken one. The second test sends such a link to
  // copieequipe::lire instead of treating the team as one without photos.
  const bool avecphotos = QFileInfo(sourcephotos).exists() || QFileInfo(sourcephotos).isSymLink();
  std::optional<QByteArray> photos;
  if (avecphotos) {
    photos = copieequipe::lire(sourcephotos, PhotoRec::longueur, PhotoRec::nbfiches);
    if (!photos)
      return refuscopie(QStringLiteral("Le fichier des photos copié n'est pas conforme :") + CRLF +
                        QDir::toNativeSeparators(sourcephotos));
  }
  const QString cible = ciblejox("J", equipeaffichee_);
  const QString canonsource = QFileInfo(source).canonicalFilePath();
  // canonicalFilePath is empty for a file that does not exist, so two missing files would
  // otherwise compare equal. A team pasted onto itself is not rewritten, only shown again.
  const bool surluimeme = !canonsource.isEmpty() &&
                          canonsource == QFileInfo(cheminCourant(cible)).canonicalFilePath();
  if (!surluimeme) {
    // Both files are closed before being replaced, so that no open handle stays on the old
    // contents. fichierjoueurs and fichierphotosouvert open them again when next needed.
    fichier(numero::photos).fermer();
    fichier(numero::joueurs).fermer();
    // Players and photos go in one group because photo record n belongs to player n. The message
    // below relies on valider leaving both files unchanged when it throws.
    ecrituregroupee::Lot lot(g.repertoirecourant);
    lot.remplacer(cible, *joueurs);
    if (avecphotos) lot.remplacer(ciblejox("Photo", equipeaffichee_), *photos);
    try {
      lot.valider();
    } catch (const ErreurExecution& e) {
      ui::msgbox(QStringLiteral("L'équipe n'a pas été collée : les fichiers de cette équipe sont restés tels "
                                "qu'ils étaient.") +
                     CRLF + CRLF +
                     erreurs::raison(e),
                 ui::style::Exclamation, titrecopie);
      // Opens the players file again and refills the list. etatcopie stays at 1, so the paste can
      // be tried again.
      ecri();
      return;
    }
  }
  section_ = 0;
  agencer();
  g3_->SetActiveCell(1, 1);
  if (fichierjoueurs() && fichier(numero::joueurs).nombreEnregistrements() == 0) viderfiche(0);
  ecri();
  g.etatcopie = 0;
  QGuiApplication::clipboard()->clear();
  g3_->SetActiveCell(1, 1);
  lirefiche(1);
  inscrcopi();
}

// Copies the selected player without asking, replacing a team copy still waiting. With no valid
// record number nothing changes, the clipboard included.
void jox::copierjoueur() {
  Globales& g = G();
  if (g.etatcopie == 2) return collerjoueur();
  const int n = numenr();
  if (n <= 0) return;
  g.etatcopie = 2;
  QGuiApplication::clipboard()->clear();
  g.copiedossier = chemins::sansSeparateurFinal(g.repertoirecourant);
  g.copieequipe = equipeaffichee_;
  g.copiefiche = int16_t(n);
  g.copietexte = copieequipe::textejoueur(g.copiedossier, equipeaffichee_, n);
  QGuiApplication::clipboard()->setText(g.copietexte);
  apresjoueur();
}

// Pastes the copied player over record n, the selected one. The checks on the source come first;
// then the list and the card are filled, the photo path is written and Enregistrer saves the card.
void jox::collerjoueur() {
  Globales& g = G();
  const int n = numenr();
  if (n <= 0) return;
  if (pressepapiersjox() != g.copietexte)
    return refuscopie(QStringLiteral("Le presse-papiers ne contient plus le joueur copié."));
  const QString source = copieequipe::fichiersource(g.copiedossier, "J", g.copieequipe);
  const auto joueurs = copieequipe::lire(source, JoueursRec::longueur, JoueursRec::nbfiches);
  const int fiche = g.copiefiche;
  // The file must hold the whole record: number 5 starts after 4 lengths and needs at least 5
  // lengths in the file.
  if (!joueurs || fiche < 1 || fiche > JoueursRec::nbfiches ||
      joueurs->size() < qsizetype(fiche) * JoueursRec::longueur)
    return refuscopie(QStringLiteral("Le fichier des joueurs copié est introuvable ou n'est pas conforme :") + CRLF +
                      QDir::toNativeSeparators(source.isEmpty() ? g.copiedossier : source));
  const QString sourcephotos = copieequipe::fichiersource(g.copiedossier, "Photo", g.copieequipe);
  const bool avecphotos = QFileInfo(sourcephotos).exists() || QFileInfo(sourcephotos).isSymLink();
  QString image;
  if (avecphotos) {
    const auto photos = copieequipe::lire(sourcephotos, PhotoRec::longueur, PhotoRec::nbfiches);
    if (!photos)
      return refuscopie(QStringLiteral("Le fichier des photos copié n'est pas conforme :") + CRLF +
                        QDir::toNativeSeparators(sourcephotos));
    // A photo file too short for this record is not refused: image stays empty and the player is
    // pasted without a photo.
    if (photos->size() >= qsizetype(fiche) * PhotoRec::longueur) {
      PhotoRec r;
      r.lire(photos->constData() + qsizetype(fiche - 1) * PhotoRec::longueur);
      image = nettoyerchaine(r.photo).trimmed();
    }
  }
  QGuiApplication::clipboard()->clear();
  JoueursRec j;
  j.lire(joueurs->constData() + qsizetype(fiche - 1) * JoueursRec::longueur);
  // Enregistrer takes the name from the active line of the list, not from g.enrjoueurs, so it has
  // to be put there before the save.
  g3_->SetText(1, g3_->ActiveRow(), nettoyerchaine(j.nom).trimmed());
  // The card shows the source player, his fee state included; the save below writes it.
  g.enrjoueurs = j;
  montrerfiche();
  g.etatcopie = 0;
  if (!fichierjoueurs()) return;
  if (avecphotos) {
    const QString chemin = cheminCourant(fichierphotos_);
    // fichierphotosouvert opens only a file that exists, so a missing one is first created with 80
    // default records.
    if (!QFileInfo(chemin).exists()) {
      QByteArray defaut(qsizetype(80) * PhotoRec::longueur, '\0');
      const PhotoRec r = photojoueur::fichecollee();
      for (int k = 0; k < 80; ++k) r.ecrire(defaut.data() + qsizetype(k) * PhotoRec::longueur);
      ecrituresure::remplacer(chemin, defaut);
    }
    if (fichierphotosouvert()) {
      // An existing but empty file gets the same 80 records. They are numbered from 1 here,
      // whereas the buffer above counts its offsets from 0.
      if (fichier(numero::photos).nombreEnregistrements() == 0) {
        const PhotoRec r = photojoueur::fichecollee();
        for (int k = 1; k <= 80; ++k) ecrireenr(numero::photos, k, r);
      }
      // The record is read first so that writing it back changes the path alone.
      lireenr(numero::photos, n, g.enrphoto);
      g.enrphoto.photo = image;
      ecrireenr(numero::photos, n, g.enrphoto);
    }
  }
  if (fichier(numero::joueurs).nombreEnregistrements() == 0) viderfiche(0);
  // Reads record n again, then lays the name and the values shown in the grids over it. The card
  // must therefore already show the pasted player.
  Enregistrer(n);
  // The list's heading counts the pasted player.
  int compte = 0;
  // While this flag is set g3_Change returns at once; otherwise refilling the list could be taken
  // for typing and mark the card as modified.
  enlecture_ = true;
  remplirliste(compte);
  enlecture_ = false;
  // entete counts the names shown in the list itself, so it has to come after the refill.
  entete(compte);
  apresjoueur();
}

// Common end of copying and pasting a player. It runs after etatcopie has changed, because
// inscrcopi reads the new state; the photo is redrawn only when parameter 3 is 2.
void jox::apresjoueur() {
  if (G().enrpara[3].versentier() == 2) affichphoto();
  inscrcopi();
}
