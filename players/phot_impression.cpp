// The print panel cadimg: a view's picture alone on one page of the default
// printer, the group photo's caption under it.
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QRadioButton>
#include <QStyle>
#include <array>
#include <cmath>
#include <memory>

#include "core/boutonimage.h"
#include "core/boutons.h"
#include "socle/erreur.h"
#include "core/globales.h"
#include "core/messages.h"
#include "core/photos.h"
#include "core/piege.h"
#include "core/twips.h"
#include "platform/grille/imprimante.h"
#include "players/pagesimages.h"
#include "players/phot.h"

// The arrays built here are read by index elsewhere: opi_ 0 is portrait and 1 landscape, chki_
// holds the two centrings and then the automatic size, and lbl_ 0 to 3 stand for left margin, top
// margin, height and width. chki_Click and imprimer count on this order, so a list reordered here
// must be followed there.
void Phot::construirecadimg() {
  cadimg_ = panneau(1, QStringLiteral("Imprimer    "), 280, 290);
  cadimg_->setObjectName(QStringLiteral("cadimg"));
  const char* orientations[] = {"Portrait", "Paysage"};
  for (int i = 0; i < 2; ++i) {
    auto* o = new QRadioButton(QString::fromUtf8(orientations[i]), cadimg_);
    o->setObjectName(QStringLiteral("Opi%1").arg(i));
    o->setGeometry(12 + 110 * i, 30, 100, 20);
    opi_[size_t(i)] = o;
  }
  opi_[0]->setChecked(true);
  const char* cases[] = {"Centrer horizontalement", "Centrer verticalement", "Dimensions automatiques"};
  for (int i = 0; i < 3; ++i) {
    auto* c = new QCheckBox(QString::fromUtf8(cases[i]), cadimg_);
    c->setObjectName(QStringLiteral("chki%1").arg(i));
    c->setGeometry(12, 56 + 22 * i, 230, 20);
    // Only vertical centring starts unticked, so of the four number boxes only the top margin can
    // be typed in at first.
    c->setChecked(i != 1);
    // setChecked does not emit clicked, so the ticks set by code take effect only through the
    // direct calls to chki_Click further down.
    connect(c, &QCheckBox::clicked, this,
            [this, i] { souspiege(QStringLiteral("\"chki_Click\" de Phot"), [this, i] { chki_Click(i); }); });
    chki_[size_t(i)] = c;
  }
  chki_[2]->setToolTip(QStringLiteral("Imprime l'image avec les dimensions visibles à l'écran "));
  const char* legendes[] = {"Marge de gauche", "Marge du haut", "Hauteur de l'image", "Largeur de l'image"};
  const char* valeurs[] = {"1000", "800", "2500", "2000"};
  const char* noms[] = {"mgimg", "mhimg", "htimg", "lgimg"};
  // The members' addresses follow the order of legendes, valeurs and noms, so one loop can fill
  // all four: i = 2 gives htimg_ the height label and the value 2500.
  std::array<QLineEdit**, 4> boites = {&mgimg_, &mhimg_, &htimg_, &lgimg_};
  for (int i = 0; i < 4; ++i) {
    auto* e = new QLabel(QString::fromUtf8(legendes[i]), cadimg_);
    e->setObjectName(QStringLiteral("lbl%1").arg(i));
    e->setGeometry(12, 130 + 26 * i, 140, 22);
    lbl_[size_t(i)] = e;
    auto* t = new QLineEdit(QString::fromLatin1(valeurs[i]), cadimg_);
    t->setObjectName(QString::fromLatin1(noms[i]));
    t->setGeometry(180, 130 + 26 * i, 70, 22);
    *boites[size_t(i)] = t;
  }
  // This must wait until the labels and number boxes exist, because chki_Click uses their
  // pointers.
  for (int i = 0; i < 3; ++i) chki_Click(i);
  imcmd_ = new QLabel(cadimg_);
  imcmd_->setObjectName(QStringLiteral("imcmd"));
  imcmd_->setPixmap(style()->standardIcon(QStyle::SP_FileIcon).pixmap(20, 20));
  imcmd_->setGeometry(12, 242, 24, 24);
  auto* v = new BoutonImage(QStringLiteral("Cliquez ici pour lancer l'impression"), cadimg_);
  v->setObjectName(QStringLiteral("valid3"));
  v->setGeometry(40, 244, 236, 22);
  connect(v, &BoutonImage::appuye, this, [this] { effetbouton(imcmd_, 1); });
  connect(v, &BoutonImage::relache, this, [this] { effetbouton(imcmd_, -1); });
  connect(v, &BoutonImage::clic, this,
          [this] { souspiege(QStringLiteral("\"valid_MouseUp\" de Phot"), [this] { valid_MouseUp(3); }); });
  valid_[3] = v;
}

// A ticked box disables the value it replaces. Box 2 governs both height and width, so it also
// switches label 3, which has no box of its own. The text stays in a disabled field, and imprimer
// still reads it.
void Phot::chki_Click(int i) {
  const bool libre = !chki_[size_t(i)]->isChecked();
  lbl_[size_t(i)]->setEnabled(libre);
  if (i == 0) mgimg_->setEnabled(libre);
  if (i == 1) mhimg_->setEnabled(libre);
  if (i == 2) {
    htimg_->setEnabled(libre);
    lgimg_->setEnabled(libre);
    lbl_[3]->setEnabled(libre);
  }
}

void Phot::imprimer() {
  // Views 4 and 5 are the ones printed here. Their number less 4 is also the index into cadres_
  // below.
  if (vueactive_ != 4 && vueactive_ != 5) return;
  const QString p = lirepage(vueactive_).fichierimage().trimmed();
  if (p.isEmpty()) return;
  QImage image;
  // The picture is read before any printing starts, so a file that cannot be read gives a message
  // and no page.
  try {
    image = photos::lire(pagesimages::cheminexistant(p));
  } catch (const ErreurExecution& e) {
    erreurimage(p.toUpper(), e.numero());
    G().reponseimage = 0;
    return;
  }
  pagesimages::Options o;
  o.centrerh = chki_[0]->isChecked();
  o.centrerv = chki_[1]->isChecked();
  o.automatique = chki_[2]->isChecked();
  o.gauche = pagesimages::valeurtexte(mgimg_->text());
  o.haut = pagesimages::valeurtexte(mhimg_->text());
  o.hauteur = pagesimages::valeurtexte(htimg_->text());
  o.largeur = pagesimages::valeurtexte(lgimg_->text());
  const Cadre& c = cadres_[size_t(vueactive_ - 4)];
  const bool legende = vueactive_ == 4 && !lbtx_->text().trimmed().isEmpty();
  // This print's orientation is its own: the program's printer keeps the set-up's.
  impression::Travail t;
  t.orientation = opi_[0]->isChecked() ? QPageLayout::Portrait : QPageLayout::Landscape;
  t.fenetre = this;
  // The drawing function captures the options, the picture and the frame by reference, so it may
  // run only while this method is still active.
  impression::imprimer(
      [&](QPainter& peintre, QPagedPaintDevice& page, int dpi) {
        // The printable area is the page, for the picture and the caption alike.
        const QRect zone = page.pageLayout().paintRectPixels(dpi);
        // The layout is worked out in twips, 1440 to the inch, and turned back into device dots
        // only for drawing. At 600 dpi a zone 4800 dots wide is 11520 twips, and a margin of 1000
        // twips is about 416.7 dots.
        const auto entwipspage = [dpi](double points) { return int(std::lround(points * 1440.0 / dpi)); };
        const auto enpoints = [dpi](int twips) { return double(twips) * dpi / 1440.0; };
        const pagesimages::Place pl = pagesimages::placer(o, entwipspage(zone.width()), entwipspage(zone.height()),
                                                          c.largeur, c.hauteur, int(entwips(lbtx_->width())));
        peintre.drawImage(QRectF(enpoints(pl.x), enpoints(pl.y), enpoints(pl.l), enpoints(pl.h)), image);
        if (legende) {
          peintre.setFont(lbtx_->font());
          peintre.setPen(lbtx_->palette().color(QPalette::WindowText));
          // drawText takes the baseline at a point, while ylegende is used as the top of the
          // caption, so the font's ascent is added.
          peintre.drawText(QPointF(enpoints(pl.xlegende), enpoints(pl.ylegende) + peintre.fontMetrics().ascent()),
                           lbtx_->text());
        }
        return true;
      },
      t);
}
