// The photos panel: the picture imgj of the selected person on the main
// panel cach, its frame kept in the team's photo file, the pop-up menu a and
// the mouse (moving by the drag service under the tag "imgj", resizing with
// the right button).
#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include "core/attente.h"
#include "core/boutonimage.h"
#include "core/boutons.h"
#include "socle/chemins.h"
#include "core/enregistrements.h"
#include "socle/erreur.h"
#include "core/fenetrage.h"
#include "core/fichierscrees.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/messages.h"
#include "core/parametres.h"
#include "core/photos.h"
#include "core/piege.h"
#include "core/textes.h"
#include "core/twips.h"
#include "platform/glisser/glisser.h"
#include "platform/ui/dialogues.h"
#include "players/jox.h"
#include "players/photojoueur.h"

namespace {

// Shows the picture of the selected person and keeps its path, frame and fit flag in the photo
// record numbered by numenr(). affichphoto() goes from record to screen; puterimg() goes back from
// screen to record. Between the two, imagejox_ holds the picture as loaded, cadrejox_ the frame in
// twips, and the tick of m_[4] the fit flag. The mouse and menu handlers change these first and
// call puterimg() afterwards, so a frame change that skips cadrejox_ would not be stored.
const QString etiquetteimgj = QStringLiteral("imgj");

// Trimmed, so that a path made of blanks counts as no picture.
QString cheminphotojox(const PhotoRec& r) { return nettoyerchaine(r.photo).trimmed(); }

int pixelsjox(int twips) { return int(enpixels(twips)); }
// The frame fields take 16 bits, so a larger value is held at the limit instead of wrapping to a
// negative one. At 15 twips a pixel, for instance, 3000 pixels make 45000 and are stored as 32767.
int16_t twipsjox(int pixels) { return int16_t(std::clamp<int64_t>(entwips(pixels), -32768, 32767)); }

}  // namespace

void jox::construirephoto() {
  imgj_ = new QLabel(cach_);
  imgj_->setObjectName(etiquetteimgj);
  imgj_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  imgj_->setAcceptDrops(true);
  // Both the picture and the panel are filtered and accept drops, because a short move ends with
  // the pointer still over the picture.
  imgj_->installEventFilter(this);
  imgj_->hide();
  cach_->setAcceptDrops(true);
  cach_->installEventFilter(this);

  a_ = new QMenu(this);
  a_->setObjectName(QStringLiteral("a"));
  // A null entry is a separator but still takes an index, so the positions here are the case
  // numbers of m_Click(): 0, 2, 4, 5, 7 and 9. Inserting a line shifts them, along with the uses
  // of m_[4] and m_[5].
  const char* legendes[] = {"Afficher une image", nullptr, "Effacer l'image", nullptr, "Ajuster l'image",
                            "Afficher la bordure de l'image", nullptr, "Info sur l'image affichée", nullptr, "Aide"};
  for (int i = 0; i < 10; ++i) {
    QAction* m = legendes[i] ? a_->addAction(QString::fromUtf8(legendes[i])) : a_->addSeparator();
    m->setObjectName(QStringLiteral("m%1").arg(i));
    m_[size_t(i)] = m;
    if (!legendes[i]) continue;
    // Qt flips a checkable entry before it emits triggered, so m_Click() reads the new state.
    if (i == 4 || i == 5) m->setCheckable(true);
    connect(m, &QAction::triggered, this,
            [this, i] { souspiege(QStringLiteral("\"m_Click\" de jox"), [this, i] { m_Click(i); }); });
  }
  a_->setDefaultAction(m_[0]);
  viderimage();
}

void jox::afficherMenuPhotos() {
  bordurejox();  // the tick says the championship's setting, picture or not
  a_->popup(QCursor::pos());
}

// Keeps the record's twips beside the pixels given to the label. puterimg() stores these twips, so
// showing a picture and saving it again adds no rounding.
void jox::cadrerimage(const PhotoRec& r) {
  cadrejox_ = r;
  imgj_->setGeometry(pixelsjox(r.gauche), pixelsjox(r.haut), pixelsjox(r.largeur), pixelsjox(r.hauteur));
}

void jox::ajusterimage(bool etirer) {
  // Fitted, the picture fills its frame; otherwise it keeps its size, cut by the frame.
  imgj_->setScaledContents(etirer);
  // Set again from imagejox_, which is never scaled, so fitting and unfitting lose no quality.
  imgj_->setPixmap(imagejox_);
}

// Resets the screen and the members to the empty frame; the stored record is not touched.
void jox::viderimage() {
  imagejox_ = QPixmap();
  imgj_->clear();
  PhotoRec vide;
  vide.haut = photojoueur::hautvide;
  vide.gauche = photojoueur::gauchevide;
  vide.hauteur = photojoueur::hauteurvide;
  vide.largeur = photojoueur::largeurvide;
  cadrerimage(vide);
}

// A person without a picture gets the empty frame, visible on tab 2. Otherwise the label is hidden
// while the file is read, and shown again once picture and frame are both in place.
void jox::affichphoto() {
  Globales& g = G();
  g.reponseimage = 0;
  const int n = numenr();
  const bool fichier = n > 0 && fichierphotosouvert();
  if (fichier) lireenr(numero::photos, n, g.enrphoto);
  const QString chemin = fichier ? cheminphotojox(g.enrphoto) : QString();
  if (chemin.isEmpty()) {
    viderimage();
    imageenpanne_ = false;
    imgj_->setVisible(volet_ == 2);
    return;
  }
  const PhotoRec r = g.enrphoto;
  m_[4]->setChecked(r.etirer != 0);
  bordurejox();
  imgj_->hide();
  try {
    imagejox_ = QPixmap::fromImage(photos::lire(chemin));
  } catch (const ErreurExecution& e) {
    // The picture stays hidden until one is shown; nothing is written.
    viderimage();
    imageenpanne_ = true;
    erreurimage(chemin, e.numero());
    return;
  }
  imageenpanne_ = false;
  ajusterimage(r.etirer != 0);
  cadrerimage(r);
  if (volet_ == 2) {
    imgj_->show();
    imgj_->raise();
  }
  // Comes last because it may correct the frame; run earlier, its result would be overwritten by
  // cadrerimage(r), which still holds the frame as first read.
  verifph();
  g.reponseimage = 0;
}

void jox::bordurejox() {
  // The border is one setting for the championship, not a field of the photo record; 1 means a
  // border, another value none.
  const bool bordure = enregistrementparametres(3)[45].versentier() == 1;
  m_[5]->setChecked(bordure);
  imgj_->setFrameShape(bordure ? QFrame::Box : QFrame::NoFrame);
  imgj_->setLineWidth(1);
}

// ramener() corrects the record in place and returns false when there was nothing to change, in
// which case the file is not written.
void jox::verifph() {
  Globales& g = G();
  const int n = numenr();
  if (n <= 0 || !fichierphotosouvert()) return;
  PhotoRec r;
  lireenr(numero::photos, n, r);
  // One pass brings the frame inside: the picture is shown as corrected, not checked again.
  if (!photojoueur::ramener(r)) return;
  ecrireenr(numero::photos, n, r);
  g.enrphoto = r;
  // A corrected picture is also fitted to its frame. setChecked() does not emit triggered, so
  // m_Click() is not run from here.
  m_[4]->setChecked(true);
  ajusterimage(true);
  cadrerimage(r);
}

// The record is read again before the frame is replaced, so that the path and the other fields go
// back as they are on file.
void jox::puterimg() {
  Globales& g = G();
  const int n = numenr();
  if (n <= 0 || !fichierphotosouvert()) return;
  lireenr(numero::photos, n, g.enrphoto);
  g.enrphoto.haut = cadrejox_.haut;
  g.enrphoto.gauche = cadrejox_.gauche;
  g.enrphoto.hauteur = cadrejox_.hauteur;
  g.enrphoto.largeur = cadrejox_.largeur;
  // True is stored as -1; the readers test for a value other than zero.
  g.enrphoto.etirer = m_[4]->isChecked() ? -1 : 0;
  ecrireenr(numero::photos, n, g.enrphoto);
}

// n is zero or less when no person is selected. The cases that use a record test it themselves,
// while the border and the help work without a person.
void jox::m_Click(int i) {
  Globales& g = G();
  const int n = numenr();
  switch (i) {
    case 0: {
      if (!ouvrirphotos(fichierphotos_)) return;
      if (n <= 0) return;
      lireenr(numero::photos, n, g.enrphoto);
      ui::DialogueFichier d;
      d.titre = QStringLiteral("Veuillez indiquer le chemin et le nom de l'image voulue svp.");
      d.filtre = QStringLiteral("Images (*.bmp *.ico *.wmf *.jpg *.gif);;Tous fichiers (*)");
      const QString stocke = cheminphotojox(g.enrphoto);
      // A stored path that cheminwindows() recognises is not proposed as the starting name.
      d.nom = photos::cheminwindows(stocke) ? QString() : stocke;
      // The championship folder; neither the process's folder nor the program's changes.
      d.dossier = g.repertoirecourant;
      const QString choisi = ui::fichierOuvrir(d).trimmed();
      if (choisi.isEmpty()) return;
      const QString refus = photos::refuschemin(choisi);
      if (!refus.isEmpty()) {
        ui::msgbox(refus, ui::style::Exclamation, QStringLiteral("Afficher une image"));
        return;
      }
      // Loaded into a local picture first: if reading fails, the method leaves before imagejox_ or
      // the stored path is replaced.
      QPixmap image;
      try {
        image = QPixmap::fromImage(photos::lire(choisi));
      } catch (const ErreurExecution& e) {
        g.reponseimage = 0;
        erreurimage(choisi, e.numero());
        return;
      }
      imagejox_ = image;
      imageenpanne_ = false;
      // Read again because the dialog has run since the first read and g.enrphoto is shared.
      lireenr(numero::photos, n, g.enrphoto);
      m_[4]->setChecked(g.enrphoto.etirer != 0);
      bordurejox();
      // cadrerimage() is not called, so the new picture takes the frame already on screen.
      ajusterimage(m_[4]->isChecked());
      if (volet_ == 2) {
        imgj_->show();
        imgj_->raise();
      }
      lireenr(numero::photos, n, g.enrphoto);
      // The path is written after the picture has loaded, so a file that cannot be read is not
      // recorded here.
      g.enrphoto.photo = choisi;
      ecrireenr(numero::photos, n, g.enrphoto);
      break;
    }
    case 2: {
      if (n <= 0 || !fichierphotosouvert()) return;
      if (ui::msgbox(QStringLiteral("Cette commande ne détruit évidemment pas l'image sur votre disque dur mais ne "
                                    "fait qu'effacer l'image affichée (ou le chemin de l'image) que vous pourrez "
                                    "donc réafficher ultérieurement.") +
                         CRLF + CRLF + QStringLiteral("Ok pour continuer ?"),
                     ui::style::OKAnnuler | ui::style::Question, QStringLiteral("Effacer l'image")) != ui::reponse::OK)
        return;
      // viderimage() is not used here because it would also reset the frame: the person keeps
      // position, size and fit flag for the next picture.
      imagejox_ = QPixmap();
      imgj_->clear();
      lireenr(numero::photos, n, g.enrphoto);
      g.enrphoto.photo.clear();
      ecrireenr(numero::photos, n, g.enrphoto);
      break;
    }
    case 4: {
      // Nothing to fit without a picture, not even the tick.
      if (imagejox_.isNull()) {
        // Qt has already flipped the tick, so flipping it once more restores it.
        m_[4]->setChecked(!m_[4]->isChecked());
        return;
      }
      ajusterimage(m_[4]->isChecked());
      // Sets cadrejox_ from the shared record, which has to happen before puterimg() since that is
      // the frame it stores.
      cadrerimage(g.enrphoto);
      puterimg();
      break;
    }
    case 5: {
      const int16_t bordure = m_[5]->isChecked() ? 1 : 0;
      if (!modifierparametres(3, [bordure](ParaRec& r3) { r3[45] = Valeur::entier(bordure); })) {
        // When the setting could not be written, the tick goes back and the border on screen stays
        // as it was.
        m_[5]->setChecked(bordure == 0);
        break;
      }
      imgj_->setFrameShape(bordure ? QFrame::Box : QFrame::NoFrame);
      break;
    }
    case 7: {
      PhotoRec r;
      if (n > 0 && fichierphotosouvert()) lireenr(numero::photos, n, r);
      const QString chemin = cheminphotojox(r);
      const QFileInfo image(chemin);
      // The disk is asked about the file only when the path is neither empty nor a Windows one.
      const bool trouvee = !chemin.isEmpty() && !photos::cheminwindows(chemin) && image.isFile();
      ui::msgbox(trouvee ? photojoueur::infos(image) : QStringLiteral("Aucune photo décelée."),
                 ui::style::Information, QStringLiteral("Informations sur l'image affichée"));
      break;
    }
    case 9: afficheraide(78); break;
    default: break;
  }
}

// Returns true for an event it has dealt with. Drag and drop events on the picture pass through
// the first switch untouched and are handled below together with those of the panel.
bool jox::evenementphoto(QObject* objet, QEvent* e) {
  Globales& g = G();
  if (objet == imgj_) {
    switch (e->type()) {
      case QEvent::MouseButtonPress: {
        const auto* s = static_cast<QMouseEvent*>(e);
        if (s->button() == Qt::RightButton) {
          redimension_ = true;
          chargericone(2, imgj_, QStringLiteral("main.cur"));
          // The pointer jumps onto the picture's bottom-right corner.
          const QPoint coin = imgj_->mapTo(this, QPoint(imgj_->width(), imgj_->height()));
          int64_t x = entwips(coin.x()), y = entwips(coin.y());
          deveniractive();
          // Positions inside the label are counted from its top-left corner, so with the pointer
          // on the opposite corner the first move starts from the current size.
          placercurseur(imgj_, x, y);
        } else {
          chargericone(2, imgj_, QStringLiteral("move.ico"));
          // The grab point inside the picture, in twips; it must be set before the drag starts
          // because the drop subtracts it.
          g.sourisx = twipsjox(int(s->position().x()));
          g.sourisy = twipsjox(int(s->position().y()));
          souspiege(QStringLiteral("\"imgj_MouseDown\" de jox"), [this] { glisser::demarrer(imgj_); });
        }
        return true;
      }
      case QEvent::MouseMove: {
        const auto* s = static_cast<QMouseEvent*>(e);
        // The pointer position is the new size: at (200, 150) the picture becomes 200 by 150. A
        // pointer at or beyond the left or top edge leaves the size alone.
        if (redimension_ && (s->buttons() & Qt::RightButton) && s->position().x() > 0 && s->position().y() > 0) {
          imgj_->resize(int(s->position().x()), int(s->position().y()));
          cadrejox_.largeur = twipsjox(imgj_->width());
          cadrejox_.hauteur = twipsjox(imgj_->height());
        }
        return true;
      }
      case QEvent::MouseButtonRelease: {
        const auto* s = static_cast<QMouseEvent*>(e);
        if (s->button() == Qt::RightButton && redimension_) {
          redimension_ = false;
          chargericone(2, imgj_, QStringLiteral("main.ico"));
          // The moves only update cadrejox_; the file is written once, when the button is
          // released.
          souspiege(QStringLiteral("\"imgj_MouseUp\" de jox"), [this] { puterimg(); });
        }
        return true;
      }
      default: break;
    }
  }
  if (objet != imgj_ && objet != cach_) return false;
  switch (e->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* d = static_cast<QDropEvent*>(e);
      // A drag carrying another tag is left alone, so other drags over the panel are not taken for
      // the picture.
      if (glisser::lire(d->mimeData()).etiquette != etiquetteimgj) return false;
      d->acceptProposedAction();
      return true;
    }
    case QEvent::Drop: {
      auto* d = static_cast<QDropEvent*>(e);
      if (glisser::lire(d->mimeData()).etiquette != etiquetteimgj) return false;
      d->acceptProposedAction();
      // The corner goes to the drop point less the grab point, on the panel or on the picture itself.
      const QPoint lache = static_cast<QWidget*>(objet)->mapTo(cach_, d->position().toPoint());
      // With a drop at (300, 200) and a grab point worth (40, 30) pixels, the corner lands at
      // (260, 170).
      imgj_->move(lache.x() - pixelsjox(g.sourisx), lache.y() - pixelsjox(g.sourisy));
      cadrejox_.gauche = twipsjox(imgj_->x());
      cadrejox_.haut = twipsjox(imgj_->y());
      chargericone(2, imgj_, QStringLiteral("main.ico"));
      souspiege(QStringLiteral("\"cach_DragDrop\" de jox"), [this] { puterimg(); });
      return true;
    }
    case QEvent::MouseButtonRelease: {
      const auto* s = static_cast<QMouseEvent*>(e);
      // A right click on the picture does not get here: its release was consumed above, where it
      // ends a resize.
      if (objet == cach_ && s->button() == Qt::RightButton && volet_ == 2) {
        souspiege(QStringLiteral("\"cach_MouseUp\" de jox"), [this] { afficherMenuPhotos(); });
        return true;
      }
      return false;
    }
    default: return false;
  }
}
