// The picture of the board: the overall leader's photo, found in the team's
// players and photo files (read privately), or another picture kept in
// record 81 of the team's photo file with the frame of both; moved with the
// left button (the drag service, tag "img"), sized with the right one.
#include <QCheckBox>
#include <QDropEvent>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <cmath>

#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/buteurs.h"
#include "core/enregistrements.h"
#include "socle/erreur.h"
#include "core/fenetrage.h"
#include "core/fichierscrees.h"
#include "core/globales.h"
#include "core/joueursrec.h"
#include "core/lectureprivee.h"
#include "core/messages.h"
#include "core/parametres.h"
#include "core/photos.h"
#include "core/textes.h"
#include "core/twips.h"
#include "platform/glisser/glisser.h"
#include "platform/ui/dialogues.h"
#include "squad/honneur.h"
#include "squad/tableauhonneur.h"

namespace {

// Only a drag carrying this tag moves the picture; names from the player picker carry "ljo", and
// sourisimage lets those through by returning false.
const QString etiquetteimagehonneur = QStringLiteral("img");
// A player's photo has the same record number as the player, so records 1 to 65 are searched for
// the leader and 81 lies beyond them.
constexpr int fichephotohonneur = 81, nbjoueurshonneur = 65;

// The frame fields are 16 bits wide, so a large value is clamped: 40000 twips becomes 32767, where
// a plain cast would wrap to -25536.
int16_t twipshonneur(int pixels) { return int16_t(std::clamp<int64_t>(entwips(pixels), -32768, 32767)); }

}  // namespace

// False means the value was not stored; op_Click and chkim_Click then put their control back to
// what enrpara still holds.
bool honneur::ecrireparametre(int valeur, int16_t v) {
  return modifierparametres(1, [valeur, v](ParaRec& r1) { r1[valeur] = Valeur::entier(v); });
}

bool honneur::rouvrirphotos() {
  FichierAleatoire& f = fichier(numero::photos);
  if (QFileInfo(cheminphotos_).isFile()) {
    // Being open is not enough, since the number may stand on another path; without the
    // comparison, record 81 of another photo file could be read or overwritten.
    if (!f.estOuvert() || f.chemin() != cheminphotos_) f.ouvrir(cheminphotos_, PhotoRec::longueur);
    return true;
  }
  // A missing file is created, after the question, only in the window's own folder.
  return G().repertoirecourant == dossier_ && ouvrirphotos(fichierphotos_);
}

// Leaves etatphoto_ at 0 without the players file, 1 without the photo file, 2 with both but no
// photo found for the leader, and 3 when photolaureat_ holds its path. lbg_[0] must already show
// the leader, which rechth sees to before it calls inscrph.
void honneur::veriphl() {
  etatphoto_ = 0;
  photolaureat_.clear();
  if (QFileInfo(cheminjoueurs_).isFile()) etatphoto_ = 1;
  if (etatphoto_ == 1 && QFileInfo(cheminphotos_).isFile()) etatphoto_ = 2;
  if (etatphoto_ != 2) return;
  const QString leader = lbg_[0]->text().toUpper();
  const auto joueurs = lireprive<JoueursRec>(cheminjoueurs_, 1, nbjoueurshonneur);
  if (!joueurs) return;
  for (int n = 1; n <= joueurs->size(); ++n) {
    // Case is ignored because the label shows the name as formatnompropre returns it. The first
    // match ends the search, even when its photo is empty.
    if (nomjoueur((*joueurs)[n - 1]).toUpper() != leader) continue;
    const auto photo = lireprive<PhotoRec>(cheminphotos_, n, n);
    if (photo && !photo->isEmpty()) photolaureat_ = nettoyerchaine(photo->front().photo).trimmed();
    if (!photolaureat_.isEmpty()) etatphoto_ = 3;
    return;
  }
}

void honneur::voir() {
  veriphl();
  const bool affiche = chkim_[1]->isChecked();
  op_[0]->setEnabled(QFileInfo(cheminphotos_).isFile() && etatphoto_ == 3 && affiche);
  op_[1]->setEnabled(affiche);
  chkim_[0]->setEnabled(affiche);
  lbchk_[0]->setEnabled(affiche);
  if (!op_[0]->isEnabled()) {
    op_[1]->setChecked(true);
    ecrireparametre(tableauhonneur::slotsource, 1);
  }
  // Set after the fallback above, which may just have checked op_[1].
  btim_->setEnabled(op_[1]->isChecked() && affiche);
  ime_->setEnabled(btim_->isEnabled());
}

void honneur::inscrph() {
  Globales& g = G();
  // Cleared first, so that an early return or a failed load leaves an empty picture instead of the
  // previous one.
  img_->clear();
  img_->setVisible(chkim_[1]->isChecked());
  if (!chkim_[1]->isChecked()) return;
  voir();
  if (etatphoto_ < 2) return;
  const auto lue = lireprive<PhotoRec>(cheminphotos_, fichephotohonneur, fichephotohonneur);
  const PhotoRec r = lue && !lue->isEmpty() ? lue->front() : PhotoRec();
  // Read after voir, which may just have changed the stored source to 1.
  lireparametres();
  const int source = g.enrpara[tableauhonneur::slotsource].versentier();
  // A load error is reported and goes no further, so the frame and position below are still
  // applied.
  auto charger = [this](const QString& chemin) {
    try {
      img_->setPixmap(QPixmap::fromImage(photos::lire(chemin)));
    } catch (const ErreurExecution& e) {
      erreurimage(chemin, e.numero());
    }
  };
  if (source == 0 && op_[0]->isChecked() && etatphoto_ == 3) charger(photolaureat_);
  if (source == 1) {
    const QString autre = nettoyerchaine(r.photo).trimmed();
    if (tableauhonneur::extensionvalide(autre)) charger(autre);
  }
  const tableauhonneur::Cadre c = tableauhonneur::cadre(r);
  img_->setGeometry(int(enpixels(c.gauche)), int(enpixels(c.haut)), int(enpixels(c.largeur)), int(enpixels(c.hauteur)));
  img_->setFrameShape(chkim_[0]->isChecked() ? QFrame::Box : QFrame::NoFrame);
  img_->raise();
}

void honneur::Imag() {
  Globales& g = G();
  if (!rouvrirphotos()) {
    g.reponseimage = 0;
    return;
  }
  lireenr(numero::photos, fichephotohonneur, g.enrphoto);
  const QString stocke = nettoyerchaine(g.enrphoto.photo).trimmed();
  ui::DialogueFichier d;
  d.titre = QStringLiteral("BRALO-II");
  d.filtre = QStringLiteral("Images (*.bmp *.ico *.wmf *.jpg *.jpeg *.gif);;Tous fichiers (*)");
  d.nom = photos::cheminwindows(stocke) ? QString() : stocke;
  d.dossier = dossier_;
  const QString choisi = ui::fichierOuvrir(d).trimmed();
  // An empty path goes on only if the user accepts that no picture will be shown: OK then clears
  // the picture and blanks the stored path, anything else leaves both.
  if (choisi.isEmpty() && ui::msgbox(QStringLiteral("Aucune image ne sera affichée."),
                                     ui::style::OKAnnuler | ui::style::Information,
                                     QStringLiteral("BRALO-II")) != ui::reponse::OK)
    return;
  const QString refus = photos::refuschemin(choisi);
  if (!refus.isEmpty()) {
    ui::msgbox(refus, ui::style::Exclamation, QStringLiteral("BRALO-II"));
    return;
  }
  QPixmap image;
  if (!choisi.isEmpty()) {
    try {
      // Loaded before anything is changed: an unreadable file leaves the picture shown and record
      // 81 as they were.
      image = QPixmap::fromImage(photos::lire(choisi));
    } catch (const ErreurExecution& e) {
      erreurimage(choisi, e.numero());
      return;
    }
  }
  img_->setPixmap(image);
  if (!rouvrirphotos()) return;
  // Read again after the dialogs because enrphoto and the file number are shared; replacing only
  // the path keeps the stored frame.
  lireenr(numero::photos, fichephotohonneur, g.enrphoto);
  g.enrphoto.photo = choisi;
  ecrireenr(numero::photos, fichephotohonneur, g.enrphoto);
  g.reponseimage = 0;
}

void honneur::puterimg() {
  // The file test comes first so that moving or sizing the picture cannot reach the creation of a
  // photo file in rouvrirphotos.
  if (!QFileInfo(cheminphotos_).isFile() || !rouvrirphotos()) return;
  PhotoRec& r = G().enrphoto;
  // The record is read before its four frame fields are replaced, which keeps the picture's path.
  lireenr(numero::photos, fichephotohonneur, r);
  r.largeur = twipshonneur(img_->width());
  r.hauteur = twipshonneur(img_->height());
  r.haut = twipshonneur(img_->y());
  r.gauche = twipshonneur(img_->x());
  ecrireenr(numero::photos, fichephotohonneur, r);
}

bool honneur::sourisimage(QObject* o, QEvent* e) {
  Globales& g = G();
  const QEvent::Type t = e->type();
  if (o == img_ && (t == QEvent::MouseButtonPress || t == QEvent::MouseMove || t == QEvent::MouseButtonRelease)) {
    const auto* s = static_cast<QMouseEvent*>(e);
    if (t == QEvent::MouseButtonPress && s->button() == Qt::RightButton) {
      redimension_ = true;
      // The pointer is sent to the bottom right corner, so that its position inside the picture
      // equals the picture's size when the resizing starts.
      const QPoint coin = img_->mapTo(this, QPoint(img_->width(), img_->height()));
      int64_t x = entwips(coin.x()), y = entwips(coin.y());
      deveniractive();
      placercurseur(img_, x, y);
    } else if (t == QEvent::MouseButtonPress) {
      chargericone(2, img_, QStringLiteral("move.ico"));
      // The grabbed point is kept before the drag starts, because the drop needs it to place the
      // picture.
      g.sourisx = twipshonneur(int(std::lround(s->position().x())));
      g.sourisy = twipshonneur(int(std::lround(s->position().y())));
      glisser::demarrer(img_);
    } else if (t == QEvent::MouseMove) {
      // The pointer's position is the new size: at (120, 90) the picture becomes 120 by 90 pixels.
      // Zero or negative positions are ignored.
      if (redimension_ && s->buttons() == Qt::RightButton && s->position().x() > 0 && s->position().y() > 0)
        img_->resize(int(s->position().x()), int(s->position().y()));
    } else if (s->button() == Qt::RightButton && redimension_) {
      redimension_ = false;
      chargericone(2, img_, QStringLiteral("main.ico"));
      // The size is saved once, on release, not at each move.
      puterimg();
    }
    return true;
  }
  if (t != QEvent::DragEnter && t != QEvent::DragMove && t != QEvent::Drop) return false;
  // Enter and move events derive from QDropEvent, so one cast serves all three types.
  auto* d = static_cast<QDropEvent*>(e);
  if (glisser::lire(d->mimeData()).etiquette != etiquetteimagehonneur) return false;
  d->acceptProposedAction();
  if (t != QEvent::Drop) return true;
  // The grabbed point lands under the pointer, on the board or on the picture itself.
  const QPoint lache = static_cast<QWidget*>(o)->mapTo(centr_, d->position().toPoint());
  // Dropped at (200, 150) after being grabbed at (30, 20) pixels, the picture goes to (170, 130).
  img_->move(lache.x() - int(enpixels(g.sourisx)), lache.y() - int(enpixels(g.sourisy)));
  chargericone(2, img_, QStringLiteral("main.ico"));
  puterimg();
  return true;
}

void honneur::op_Click(int i) {
  btim_->setEnabled(op_[1]->isChecked() && chkim_[1]->isChecked());
  ime_->setEnabled(btim_->isEnabled());
  // Not stored (said): the stored source stays chosen.
  if (!ecrireparametre(tableauhonneur::slotsource, int16_t(i))) {
    const int stockee = G().enrpara[tableauhonneur::slotsource].versentier();
    // The range test keeps an odd stored value from indexing outside op_.
    if (stockee >= 0 && stockee < int(op_.size())) op_[size_t(stockee)]->setChecked(true);
    return;
  }
  inscrph();
}

void honneur::chkim_Click(int i) {
  const int16_t v = chkim_[size_t(i)]->isChecked() ? 1 : 0;
  const int slot = i == 0 ? tableauhonneur::slotbordure : tableauhonneur::slotaffichage;
  // Not stored (said): the box shows the stored option again.
  if (!ecrireparametre(slot, v)) return chkim_[size_t(i)]->setChecked(G().enrpara[slot].versentier() == 1);
  if (i == 0) {
    img_->setFrameShape(v ? QFrame::Box : QFrame::NoFrame);
    puterimg();
  } else {
    // With the display box off, inscrph returns before its own call to voir, so this one is what
    // disables the options.
    voir();
  }
  inscrph();
}
