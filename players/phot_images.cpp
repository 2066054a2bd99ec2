// The two picture views: the group photo with its caption and the article
// pictures with the list of their folder; the picture panel inimag; moving
// and resizing a picture or the caption with the mouse.
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QStyle>
#include <cmath>

#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/enregistrements.h"
#include "socle/erreur.h"
#include "core/fenetrage.h"
#include "core/globales.h"
#include "core/messages.h"
#include "core/photos.h"
#include "core/piege.h"
#include "core/textes.h"
#include "core/twips.h"
#include "core/verifsaisie.h"
#include "platform/grille/couleurs.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/gardeliste.h"
#include "players/pagesimages.h"
#include "players/phot.h"

namespace {

// Records and frames hold places and sizes in twips while the widgets want pixels; this and
// twimages are the two directions of that conversion.
int pximages(int twips) { return int(enpixels(twips)); }
int twimages(double pixels) { return int(std::lround(pixels * twipsparpixel)); }
// The record's fields are 16-bit, so a place dragged too far is held at the limit: 40000 is stored
// as 32767 instead of wrapping round to -25536.
int16_t entierimages(int v) { return int16_t(std::clamp(v, -32768, 32767)); }

const QString titreimages = QStringLiteral("BRALO-II");

// Windows' filter for the picture files, as the program gives it.
const QString filtreimages =
    QStringLiteral("Images (*.bmp;*.ico;*.wmf;*jpg;*.gif)|*.bmp;*.ico;*wmf;*.jpg;*.gif|Tous fichiers (*.*)|*.*|");

}  // namespace

// Builds the three view panels and the contents of the first two. The pictures and the caption get
// no geometry here: cadrer and placerlegende place them from the stored record.
void Phot::construirevues() {
  for (int i = 0; i < 3; ++i) {
    auto* v = new QWidget(this);
    v->setObjectName(QStringLiteral("mh%1").arg(i));
    v->setAutoFillBackground(true);
    v->installEventFilter(this);
    mh_[size_t(i)] = v;
  }
  for (int i = 0; i < 2; ++i) {
    // The picture is a child of its view, so its frame is measured from the view's corner, not
    // from the window's.
    auto* im = new QLabel(mh_[size_t(i)]);
    im->setObjectName(QStringLiteral("im%1").arg(i));
    im->setProperty("tag", QStringLiteral("im"));
    im->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    im->installEventFilter(this);
    im_[size_t(i)] = im;
  }
  lbtx_ = new QLabel(mh_[0]);
  lbtx_->setObjectName(QStringLiteral("lbtx"));
  lbtx_->setProperty("tag", QStringLiteral("lbtx"));
  lbtx_->setToolTip(QStringLiteral("Inscrivez ou modifiez ici la légende désirée (Voir aide) "));
  lbtx_->installEventFilter(this);
  l_ = new QListWidget(mh_[1]);
  l_->setObjectName(QStringLiteral("l"));
  l_->setGeometry(700, 10, pximages(2600), 400);
  // A list widget receives its mouse events on its viewport, so a filter set on the list itself
  // would miss them.
  l_->viewport()->installEventFilter(this);
  connect(new GardeListe(l_), &GardeListe::choix, this,
          [this] { souspiege(QStringLiteral("\"l_ItemClick\" de Phot"), [this] { l_ItemClick(); }); });
  chrep_ = new QLabel(mh_[1]);
  chrep_->setObjectName(QStringLiteral("chrep"));
  chrep_->setGeometry(pximages(400), 500, 900, 20);
}

// Builds the picture panel: two buttons, load and erase, that go to lbo_MouseUp, and two boxes,
// border and fit, that go to chkim_Click. The index i given to those handlers is the row built
// here.
void Phot::construireinimag() {
  inimag_ = panneau(0, QStringLiteral("BRALO-II   "), 220, 150);
  inimag_->setObjectName(QStringLiteral("inimag"));
  const char* textes[] = {"Charger une image", "Effacer l'image"};
  const QStyle::StandardPixmap icones[] = {QStyle::SP_DialogOpenButton, QStyle::SP_TrashIcon};
  for (int i = 0; i < 2; ++i) {
    auto* ime = new QLabel(inimag_);
    ime->setObjectName(QStringLiteral("ime%1").arg(i));
    ime->setPixmap(style()->standardIcon(icones[i]).pixmap(18, 18));
    ime->setGeometry(10, 32 + 28 * i, 20, 20);
    ime_[size_t(i)] = ime;
    auto* b = new BoutonImage(QString::fromUtf8(textes[i]), inimag_);
    b->setObjectName(QStringLiteral("lbo%1").arg(i));
    b->setGeometry(36, 32 + 28 * i, 170, 22);
    // Press and release send opposite values, so the effect on the icon is undone when the button
    // comes up.
    connect(b, &BoutonImage::appuye, this, [this, i] { effetbouton(ime_[size_t(i)], 1); });
    connect(b, &BoutonImage::relache, this, [this, i] { effetbouton(ime_[size_t(i)], -1); });
    connect(b, &BoutonImage::clic, this,
            [this, i] { souspiege(QStringLiteral("\"lbo_MouseUp\" de Phot"), [this, i] { lbo_MouseUp(i); }); });
    lbo_[size_t(i)] = b;
  }
  const char* cases[] = {" Bordure", " Ajuster l'image"};
  for (int i = 0; i < 2; ++i) {
    auto* c = new QCheckBox(inimag_);
    c->setObjectName(QStringLiteral("chkim%1").arg(i));
    c->setGeometry(12, 92 + 24 * i, 18, 20);
    // The clicked signal comes from a user's click or from click(), not from setChecked. That lets
    // ouvririnimag set the boxes without writing the record; toggled would start a write each time
    // the panel opens.
    connect(c, &QCheckBox::clicked, this,
            [this, i] { souspiege(QStringLiteral("\"chkim_Click\" de Phot"), [this, i] { chkim_Click(i); }); });
    chkim_[size_t(i)] = c;
    auto* b = new BoutonImage(QString::fromUtf8(cases[i]), inimag_);
    b->setObjectName(QStringLiteral("lbchk%1").arg(i));
    b->setGeometry(36, 92 + 24 * i, 170, 20);
    // The caption goes through click(), which both flips the box and emits clicked, so chkim_Click
    // runs just as if the box itself had been hit.
    connect(b, &BoutonImage::clic, c, &QCheckBox::click);
    lbchk_[size_t(i)] = b;
  }
}

// The reference returned is the program-wide buffer, not a private copy. The next lirepage
// overwrites it, so a change must be followed by ecrirepage before another record is read.
ReliqRec& Phot::lirepage(int n) {
  FichierAleatoire& f = fichier(numero::reliq);
  // Another window may have moved number 22 to another team's file.
  if (!f.estOuvert() || f.chemin() != fichierpages_) {
    f.fermer();
    f.ouvrir(fichierpages_, ReliqRec::longueur);
  }
  lireenr(numero::reliq, n, G().enrreliq);
  return G().enrreliq;
}

void Phot::ecrirepage(int n) {
  // The buffer is copied before the file is checked or reopened, so what gets written is the
  // record as it stood on entry.
  const ReliqRec r = G().enrreliq;
  FichierAleatoire& f = fichier(numero::reliq);
  if (!f.estOuvert() || f.chemin() != fichierpages_) {
    f.fermer();
    f.ouvrir(fichierpages_, ReliqRec::longueur);
  }
  ecrireenr(numero::reliq, n, r);
}

// Reports a failed read itself, so callers need only stop or go on. On failure the image is null,
// which montrerimage takes as "show nothing".
bool Phot::chargerimage(const QString& chemin, QPixmap& image) {
  try {
    image = QPixmap::fromImage(photos::lire(pagesimages::cheminexistant(chemin)));
    return true;
  } catch (const ErreurExecution& e) {
    image = QPixmap();
    erreurimage(chemin.toUpper(), e.numero());
    return false;
  }
}

// Keeps the picture beside its label. A null picture clears the label, so the previous one does
// not stay on screen.
void Phot::montrerimage(int index, const QPixmap& image) {
  images_[size_t(index)] = image;
  if (image.isNull()) im_[size_t(index)]->clear();
  else im_[size_t(index)]->setPixmap(image);
}

// Puts a record's frame on the screen and keeps it in twips in cadres_. puterimg stores from there
// and not from the widget's pixels, so a frame that was not moved goes back without conversion
// loss.
void Phot::cadrer(int index, const ReliqRec& r0) {
  ReliqRec r = r0;
  Cadre& c = cadres_[size_t(index)];
  c.gauche = r.gaucheimage();
  c.haut = r.hautimage();
  // Width and height are raised to the minimum, so a blank record with zero sizes still gives a
  // frame that can be seen and caught with the mouse.
  c.largeur = std::max<int>(r.largeurimage(), pagesimages::tailleminimum);
  c.hauteur = std::max<int>(r.hauteurimage(), pagesimages::tailleminimum);
  QLabel* im = im_[size_t(index)];
  im->setFrameShape(r.bordureimage() != 0 ? QFrame::Box : QFrame::NoFrame);
  im->setLineWidth(1);
  // Non-zero stretches the picture to the frame; zero leaves it at its own size, cut by the frame
  // from the top left corner.
  im->setScaledContents(r.ajusterimage() != 0);
  im->setGeometry(pximages(c.gauche), pximages(c.haut), pximages(c.largeur), pximages(c.hauteur));
}

void Phot::activerbtim1(const ReliqRec& r) { btim_[1]->setEnabled(!r.fichierimage().trimmed().isEmpty()); }

// Redraws the current picture view from its stored record, so handlers call it after a write to
// bring the screen into line. Record 4 uses picture 0 and record 5 picture 1; the third view is
// left alone.
void Phot::inscr() {
  Globales& g = G();
  if (vueactive_ != 4 && vueactive_ != 5) return;
  // A copy, not the shared buffer: the rest of the method keeps working on this record even if
  // something called below reads another.
  const ReliqRec r = lirepage(vueactive_);
  activerbtim1(r);
  const QString p = r.fichierimage().trimmed();
  const int index = vueactive_ - 4;
  QPixmap image;
  if (vueactive_ == 5 && pagesimages::estarticle(p)) {
    QStringList elements;
    // The stored path is looked up among the names now in the list, so remplir must have filled it
    // first; with an empty list no article is found and the picture stays blank.
    for (int k = 0; k < l_->count(); ++k) elements << l_->item(k)->text();
    const int k = pagesimages::articlede(elements, p);
    // A stored path that no listed file ends shows no picture.
    if (k >= 0) {
      l_->setCurrentRow(k);
      // The file is read from the current article folder with the listed name, not from the path
      // as stored.
      chargerimage(dossierarticles_ + elements[k], image);
    }
  } else if (!p.isEmpty()) {
    chargerimage(p, image);
  }
  // Also reached with a null image, when there is no path, no match or a failed read; the old
  // picture is then removed.
  montrerimage(index, image);
  cadrer(index, r);
  if (vueactive_ == 5) {
    l_->setVisible(pagesimages::estarticle(p));
    chrep_->setText(p);
    chrep_->adjustSize();
  } else {
    montrerlegende(r);
  }
  g.reponseimage = 0;
}

// Gives the caption the record's font, colour, text, border and place. The order matters at the
// end: placerlegende sizes the label from the text and font, so both must be set before it.
void Phot::montrerlegende(const ReliqRec& r0) {
  ReliqRec r = r0;
  QFont f(r.policelegende().trimmed());
  // QFont refuses a point size of zero or less, so a blank record is given size 1.
  f.setPointSize(std::max<int>(r.taillelegende(), 1));
  f.setBold(r.graslegende() != 0);
  f.setItalic(r.italiquelegende() != 0);
  f.setUnderline(r.soulignelegende() != 0);
  lbtx_->setFont(f);
  QPalette pal = lbtx_->palette();
  pal.setColor(QPalette::WindowText, couleurs::versQColor(pagesimages::couleurlegende(r.couleurlegende())));
  lbtx_->setPalette(pal);
  const QString texte = pagesimages::legende(r);
  lbtx_->setText(texte);
  lbtx_->setFrameShape(r.bordurelegende() != 0 || pagesimages::bordureforcee(texte, r.bordurelegende())
                           ? QFrame::Box
                           : QFrame::NoFrame);
  gauchelegende_ = r.gauchelegende();
  hautlegende_ = r.hautlegende();
  placerlegende();
}

// Fits the label to its text, puts it at the kept place and raises it, so that the picture in the
// same view cannot cover it.
void Phot::placerlegende() {
  lbtx_->adjustSize();
  lbtx_->move(pximages(gauchelegende_), pximages(hautlegende_));
  lbtx_->raise();
}

// Expects the current view's record to be in the shared buffer already, as lbo_MouseUp arranges:
// the stored path is taken from there. Nothing is written until the choice has passed every check
// and the picture has been read.
void Phot::Imag() {
  Globales& g = G();
  ReliqRec& r = g.enrreliq;
  const bool articles = vueactive_ == 5;
  const QString depart = r.fichierimage().trimmed();
  ui::DialogueFichier d;
  d.titre = titreimages;
  d.filtre = pagesimages::filtreqt(filtreimages);
  d.nom = photos::cheminwindows(depart) ? QString() : depart;
  d.dossier = g.repertoirecourant;
  QString p = ui::fichierOuvrir(d).trimmed();
  // An empty answer from the dialog falls back on the stored path, which then goes through the
  // same checks and loading. p stays empty only if the record had no picture either.
  if (p.isEmpty()) p = depart;
  const auto fin = [&] {
    inimag_->hide();
    g.reponseimage = 0;
  };
  if (p.isEmpty() && ui::msgbox(QStringLiteral("Aucune image ne sera affichée."),
                                ui::style::OKAnnuler | ui::style::Information, titreimages) != ui::reponse::OK)
    return fin();
  // The text returned is the reason for refusal; an empty one lets the path through.
  const QString refus = pagesimages::refuschemin(p);
  if (!refus.isEmpty()) {
    ui::msgbox(refus, ui::style::Exclamation, titreimages);
    return fin();
  }
  // A warning, not a refusal: the picture is still loaded and stored, but the article list gives
  // way to the plain path.
  if (articles && !p.isEmpty() && !pagesimages::estarticle(p)) {
    ui::msgbox(QStringLiteral("Bien que vous puissiez afficher n'importe quelle image ici, il est conseillé de ne "
                              "charger que des fichiers de type \"ARTLxxx.yyy\".") +
                   QStringLiteral("\r\n\r\nVeuillez consulter l'aide fournie svp"),
               ui::style::OK | ui::style::Exclamation | ui::style::BoutonAide | ui::style::DefautBouton2,
               titreimages, g.fichieraide, 123);
    chrep_->setText(p);
    chrep_->adjustSize();
    l_->hide();
  }
  QPixmap image;
  // Reading comes before storing, so an unreadable file leaves the record as it was.
  if (!p.isEmpty() && !chargerimage(p, image)) return fin();
  montrerimage(vueactive_ - 4, image);
  // The record is read again after the dialogs, so only its path changes and the rest is what the
  // file holds now.
  lirepage(vueactive_).fichierimage() = p;
  ecrirepage(vueactive_);
  // The list follows the folder of every article chosen.
  if (articles && pagesimages::estarticle(p)) remplir();
  activerbtim1(g.enrreliq);
  fin();
}

// Takes the folder from the path in the shared buffer, so the article record must have been read
// or written just before.
void Phot::remplir() {
  const QString p = G().enrreliq.fichierimage().trimmed();
  dossierarticles_ = pagesimages::dossierde(p, dossierarticles_);
  // Cleared before the folder is read: if that fails, the list stays empty instead of offering
  // names from the former folder.
  l_->clear();
  const QString dossier = pagesimages::cheminexistant(dossierarticles_);
  const auto fichiers = pagesimages::articles(dossier);
  if (!fichiers) {
    erreurimage(dossierarticles_.toUpper(), erreurs::cheminIntrouvable);
    return;
  }
  // The names are appended directly to the folder in inscr and l_ItemClick, so it must end with a
  // slash: "/a/b" is kept as "/a/b/".
  if (dossier != dossierarticles_) dossierarticles_ = dossier.endsWith(QLatin1Char('/')) ? dossier : dossier + '/';
  l_->addItems(*fichiers);
}

// Loads the picture before storing its path, so a file that cannot be read changes neither screen
// nor record. The frame is left as it is, so articles follow one another in the same place.
void Phot::l_ItemClick() {
  QListWidgetItem* e = l_->currentItem();
  if (!e) return;
  const QString p = dossierarticles_ + e->text();
  QPixmap image;
  if (!chargerimage(p, image)) return;
  montrerimage(1, image);
  lirepage(vueactive_).fichierimage() = p;
  ecrirepage(vueactive_);
  chrep_->setText(p);
  chrep_->adjustSize();
  G().reponseimage = 0;
}

// The reverse of cadrer. The record is read first and only the frame, options and place are
// replaced, which keeps the path and the caption's text and font.
void Phot::puterimg() {
  if (vueactive_ != 4 && vueactive_ != 5) return;
  const int index = vueactive_ - 4;
  ReliqRec& r = lirepage(vueactive_);
  const QLabel* im = im_[size_t(index)];
  const Cadre& c = cadres_[size_t(index)];
  // Two forms of "yes" are stored: 1 for a border, -1 for the fit option. Readers test for
  // non-zero, so both work.
  r.bordureimage() = im->frameShape() == QFrame::NoFrame ? 0 : 1;
  r.gaucheimage() = entierimages(c.gauche);
  r.hautimage() = entierimages(c.haut);
  r.hauteurimage() = entierimages(c.hauteur);
  r.largeurimage() = entierimages(c.largeur);
  r.ajusterimage() = im->hasScaledContents() ? -1 : 0;
  if (vueactive_ == 4) {
    r.gauchelegende() = entierimages(gauchelegende_);
    r.hautlegende() = entierimages(hautlegende_);
  }
  ecrirepage(vueactive_);
}

void Phot::lbo_MouseUp(int i) {
  // Puts the view's record in the shared buffer, where Imag looks for the starting path.
  lirepage(vueactive_);
  if (i == 0) {
    Imag();
    // Run whatever Imag did: after a refusal or a failed read it brings back what the record
    // holds.
    inscr();
    return;
  }
  if (ui::msgbox(QStringLiteral("Effacer l'image ?"),
                 ui::style::OuiNon | ui::style::Information | ui::style::DefautBouton2, titreimages) !=
      ui::reponse::Oui)
    return;
  // Only the path is cleared; frame, border and fit remain for the next picture. The record is
  // read again because the shared buffer may have changed while the question was open.
  lirepage(vueactive_).fichierimage().clear();
  montrerimage(vueactive_ - 4, QPixmap());
  btim_[1]->setEnabled(false);
  ecrirepage(vueactive_);
  inscr();
}

void Phot::chkim_Click(int i) {
  if (vueactive_ != 4 && vueactive_ != 5) return;
  ReliqRec& r = lirepage(vueactive_);
  if (i == 0) r.bordureimage() = chkim_[0]->isChecked() ? 1 : 0;
  else r.ajusterimage() = chkim_[1]->isChecked() ? -1 : 0;
  ecrirepage(vueactive_);
  inscr();
}

// The boxes are set from what the label shows, which inscr took from the record, and the panel is
// raised above the views.
void Phot::ouvririnimag() {
  if (vueactive_ != 4 && vueactive_ != 5) return;
  const QLabel* im = im_[size_t(vueactive_ - 4)];
  chkim_[0]->setChecked(im->frameShape() != QFrame::NoFrame);
  chkim_[1]->setChecked(im->hasScaledContents());
  activerbtim1(lirepage(vueactive_));
  inimag_->show();
  inimag_->raise();
}

// Handles a right click on the caption: alone it edits the text, with Ctrl the font, with Alt it
// switches the border. The keys must match exactly, so Ctrl with Shift is not taken as Ctrl.
void Phot::editerlegende(Qt::KeyboardModifiers touches) {
  // Drops other modifiers, such as the keypad flag, which would make the equality tests below
  // fail.
  touches &= Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
  if (touches == Qt::NoModifier) {
    const QString t = ui::inputbox(QStringLiteral("Tapez la légende voulue svp."), QStringLiteral("Image de l'équipe"),
                                   lbtx_->text(), verificationtexte(QStringLiteral("Image de l'équipe")));
    // An empty answer leaves the caption and its record unchanged.
    if (t.isEmpty()) return;
    lbtx_->setText(t);
    lbtx_->adjustSize();
    lirepage(4).textelegende() = t.trimmed();
    ecrirepage(4);
    return;
  }
  if (touches == Qt::ControlModifier) {
    ReliqRec& r = lirepage(4);
    ui::Police p;
    p.police = QFont(r.policelegende().trimmed());
    p.police.setPointSize(std::max<int>(r.taillelegende(), 1));
    p.police.setBold(r.graslegende() != 0);
    p.police.setItalic(r.italiquelegende() != 0);
    p.police.setUnderline(r.soulignelegende() != 0);
    p.couleur = couleurs::versQColor(pagesimages::couleurlegende(r.couleurlegende()));
    p.souligne = r.soulignelegende() != 0;
    // Without a choice the font built from the record is used again, so the same settings are
    // written back.
    const ui::Police choix = ui::choisirPolice(p).value_or(p);
    if (!veriftexte(choix.police.family(), QStringLiteral("Image de l'équipe"))) return;
    ReliqRec& w = lirepage(4);
    w.policelegende() = choix.police.family();
    w.couleurlegende() = float(couleurs::depuisQColor(choix.couleur));
    // The record holds whole points: 11.5 is stored as 12.
    w.taillelegende() = int16_t(std::lround(choix.police.pointSizeF()));
    w.graslegende() = choix.police.bold() ? -1 : 0;
    w.italiquelegende() = choix.police.italic() ? -1 : 0;
    w.soulignelegende() = choix.souligne || choix.police.underline() ? -1 : 0;
    ecrirepage(4);
    inscr();
    return;
  }
  if (touches == Qt::AltModifier) {
    ReliqRec& r = lirepage(4);
    const int16_t bordure = lbtx_->frameShape() == QFrame::NoFrame ? 1 : 0;
    lbtx_->setFrameShape(bordure ? QFrame::Box : QFrame::NoFrame);
    r.bordurelegende() = bordure;
    ecrirepage(4);
  }
  // Reached with Shift, with a combination of keys, or after Alt has switched the border: the
  // caption then follows the mouse until the button is released.
  souris_ = 1;
  chargericone(2, lbtx_, QStringLiteral("move.ico"));
}

// Turns mouse events on a picture or the caption into moves, resizes and edits: a press sets
// souris_, moves update the kept twips, the release stores them. True means the event is consumed;
// false leaves it to the caller. An index of -1 stands for the caption.
bool Phot::evenementimage(QObject* objet, QEvent* e) {
  Globales& g = G();
  int index = -1;
  if (objet == im_[0]) index = 0;
  else if (objet == im_[1]) index = 1;
  else if (objet != lbtx_) return false;
  auto* controle = static_cast<QLabel*>(objet);
  const auto t = e->type();
  if (t != QEvent::MouseButtonPress && t != QEvent::MouseMove && t != QEvent::MouseButtonRelease) return false;
  const auto* s = static_cast<QMouseEvent*>(e);
  const QPointF dans = s->position();
  // The pointer's place in the view, not in the label: the label moves under the mouse during a
  // drag, so its own coordinates would shift with it.
  const QPointF vue = QPointF(controle->pos()) + dans;
  if (t == QEvent::MouseButtonPress) {
    // Where the label was caught, in twips, kept in the shared globals for the moves that follow.
    g.sourisx = int16_t(twimages(dans.x()));
    g.sourisy = int16_t(twimages(dans.y()));
    if (index < 0) {
      if (s->button() == Qt::RightButton) {
        const Qt::KeyboardModifiers m = s->modifiers();
        souspiege(QStringLiteral("\"lbtx_MouseDown\" de Phot"), [this, m] { editerlegende(m); });
      } else {
        souris_ = 1;
        chargericone(2, lbtx_, QStringLiteral("move.ico"));
      }
      return true;
    }
    if (s->button() == Qt::RightButton) {
      souris_ = 2;
      const Cadre& c = cadres_[size_t(index)];
      QWidget* v = mh_[size_t(index)];
      // The frame's bottom right corner, with the view's own offset added. With the frame at 300,
      // a width of 3000 and a view at 0, x is 3300. The cursor is sent there so that resizing
      // starts from the present size.
      int64_t x = c.largeur + c.gauche + entwips(v->x());
      int64_t y = c.hauteur + c.haut + entwips(v->y());
      deveniractive();
      placercurseur(controle, x, y);
    } else {
      souris_ = 1;
      chargericone(2, controle, QStringLiteral("move.ico"));
    }
    return true;
  }
  if (t == QEvent::MouseMove) {
    if (souris_ == 1) {
      if (index < 0) {
        // Taking off the catch point keeps the same spot under the mouse: caught 150 twips in,
        // with the pointer at 1150 in the view, the left edge goes to 1000.
        gauchelegende_ = twimages(vue.x()) - g.sourisx;
        hautlegende_ = twimages(vue.y()) - g.sourisy;
        lbtx_->move(pximages(gauchelegende_), pximages(hautlegende_));
      } else {
        Cadre& c = cadres_[size_t(index)];
        c.gauche = twimages(vue.x()) - g.sourisx;
        c.haut = twimages(vue.y()) - g.sourisy;
        controle->move(pximages(c.gauche), pximages(c.haut));
      }
    } else if (souris_ == 2 && index >= 0 && dans.x() > 0 && dans.y() > 0) {
      Cadre& c = cadres_[size_t(index)];
      // The pointer's place inside the label is the new size itself; the test above skips
      // positions at or beyond the left and top edges, which would give a zero or negative size.
      c.largeur = twimages(dans.x());
      c.hauteur = twimages(dans.y());
      controle->resize(pximages(c.largeur), pximages(c.hauteur));
    }
    return true;
  }
  // Released: the place or size is stored at the drop.
  if (souris_ != 0) {
    // Cleared before storing, so the drag is over whatever puterimg meets. A release with no drag
    // under way, as after the caption's text dialog, writes nothing.
    souris_ = 0;
    chargericone(2, controle, QStringLiteral("main.ico"));
    souspiege(QStringLiteral("\"MouseUp\" de Phot"), [this] { puterimg(); });
  }
  return true;
}
