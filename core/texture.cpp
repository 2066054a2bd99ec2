/*
 * Lets the user pick the background of one zone: an image, a gradient, a plain colour or the
 * system colour. The globals numzone and typezone must be set before the window shows: the
 * constructor builds the controls, then the first show event runs activer, which fits them to the
 * zone. The handlers that make a choice find the widget through cible, write the zone's entry to
 * the table and update the widget. Gradients share mode_, the two bars and the two check boxes,
 * which inscrgr reads together.
 */
#include "core/texture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

#include "core/attente.h"
#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/enregistrements.h"
#include "core/entreetexture.h"
#include "core/fonds.h"
#include "core/globales.h"
#include "core/piege.h"
#include "core/pointeur.h"
#include "core/textures.h"
#include "platform/grille/couleurs.h"
#include "platform/shell/programmes.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/gardeliste.h"

namespace {

const QString libelletexture = QStringLiteral("\"Click\" de texture.");
const QString systeme = QStringLiteral("\"Système\"");

// For steps whose failure must not stop the ones after them: a std::exception ends f early and is
// dropped, any other thrown type passes through.
void sanserreur(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception&) {
  }
}

QPixmap imagepalette() {
  QPixmap pm(32, 32);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  const QColor c[] = {Qt::red, Qt::yellow, Qt::green, Qt::blue};
  // Squares start at 1 or 16: i = 3 gives x = y = 16 and covers 16 to 29, inside the frame drawn
  // at 0 and 31.
  for (int i = 0; i < 4; ++i) p.fillRect((i % 2) * 15 + 1, (i / 2) * 15 + 1, 14, 14, c[i]);
  p.setPen(Qt::black);
  p.drawRect(0, 0, 31, 31);
  return pm;
}

}  // namespace

texture::texture() : FenetreDialogue(QStringLiteral("texture"), QApplication::activeWindow()) {
  setWindowTitle(QStringLiteral("Textures et couleurs"));
  // The zone painted is the active window's: it stays the active one.
  fenetreoutil();
  setFixedSize(420, 300);
  // Lasts until activer ends with curseurnormal, at the first show.
  curseurattente();
  sanserreur([] { relireenrtextures(); });

  l_ = new QListWidget(this);
  l_->setGeometry(10, 10, 110, 280);
  // Labels count from 1 but image files from 0: row 0 is "Fond-01" and stands for 00.JPG, row 73
  // is "Fond-74" and stands for 73.JPG.
  for (int k = 1; k <= 74; ++k) l_->addItem(QStringLiteral("Fond-%1").arg(k, 2, 10, QLatin1Char('0')));
  connect(new GardeListe(l_), &GardeListe::choix, this, [this] { choisirimage(); });

  cad_ = new QFrame(this);
  cad_->setFrameShape(QFrame::StyledPanel);
  cad_->setGeometry(130, 10, 210, 280);
  Label1_ = new BoutonImage(QStringLiteral("Dégradés"), cad_);
  QFont gras = Label1_->font();
  gras.setBold(true);
  Label1_->setFont(gras);
  Label1_->setAlignment(Qt::AlignCenter);
  Label1_->setGeometry(10, 8, 190, 22);
  connect(Label1_, &BoutonImage::relache, this, [this] { infozone(); });
  // The place in this array is the mode handed to choisirmode, 0 for blue up to 5 for yellow, so
  // the order must not change.
  const QColor couleurs[] = {Qt::blue, Qt::green, Qt::red, Qt::cyan, Qt::magenta, Qt::yellow};
  for (int k = 0; k < 6; ++k) {
    auto* b = new BoutonImage(cad_);
    b->setGeometry(14 + (k % 3) * 64, 38 + (k / 3) * 32, 52, 24);
    b->setAutoFillBackground(true);
    b->setFrameShape(QFrame::Panel);
    b->setFrameShadow(QFrame::Raised);
    QPalette p = b->palette();
    p.setColor(QPalette::Window, couleurs[k]);
    b->setPalette(p);
    connect(b, &BoutonImage::relache, this, [this, k] { choisirmode(k); });
    lblCol_[size_t(k)] = b;
  }
  for (int i = 0; i < 2; ++i) {
    auto* s = new QScrollBar(Qt::Vertical, cad_);
    s->setRange(0, 255);
    s->setGeometry(30 + i * 44, 112, 18, 150);
    connect(s, &QScrollBar::valueChanged, this, [this] { changerdefilement(); });
    sch_[size_t(i)] = s;
  }
  chkh_ = new QCheckBox(QStringLiteral("Verticale"), cad_);
  chkh_->setToolTip(QStringLiteral("Trame verticale ou horizontale"));
  chkh_->setGeometry(110, 140, 95, 24);
  chk_ = new QCheckBox(QStringLiteral("Inverser"), cad_);
  chk_->setToolTip(QStringLiteral("Modifie le sens de la trame "));
  chk_->setGeometry(110, 180, 95, 24);
  for (QCheckBox* c : {chkh_, chk_})
    connect(c, &QCheckBox::clicked, this, [this] { inscrgr(); });

  const QString bulles[] = {
      QStringLiteral(" Choisir une couleur du fond pour la zone voulue à la place d'une texture "),
      QStringLiteral(" Modifier la couleur ") + systeme + QStringLiteral("   "), QStringLiteral("Quitter "),
      QStringLiteral(" Aide  ")};
  // Indexed by k like bulles, cf_ and the switch in relacheCf: 2, the quit button, sits at 246,
  // below 3, the help button, at 196.
  const int hauts[] = {14, 64, 246, 196};
  for (int k = 0; k < 4; ++k) {
    auto* b = new BoutonImage(this);
    b->setGeometry(362, hauts[k], 40, 40);
    b->setAlignment(Qt::AlignCenter);
    b->setToolTip(bulles[k]);
    connect(b, &BoutonImage::relache, this, [this, k] { relacheCf(k); });
    cf_[size_t(k)] = b;
  }
  cf_[0]->setPixmap(imagepalette());
  cf_[1]->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(32, 32));
  cf_[3]->setPixmap(style()->standardIcon(QStyle::SP_DialogHelpButton).pixmap(32, 32));
  chargericone(0, cf_[2], QStringLiteral("Portefer.ico"));
  connect(cf_[2], &BoutonImage::appuye, this, [this] { chargericone(0, cf_[2], QStringLiteral("Portouv.ico")); });

  im_ = new BoutonImage(this);
  im_->setGeometry(362, 120, 40, 40);
  im_->setFrameShape(QFrame::Panel);
  im_->setFrameShadow(QFrame::Sunken);
  im_->setAutoFillBackground(true);
  QPalette p = im_->palette();
  // couleursysteme reads this palette entry back to colour the zone, so the swatch shows exactly
  // what a click applies.
  p.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
  im_->setPalette(p);
  im_->setToolTip(QStringLiteral("Couleur ") + systeme + QStringLiteral(" de Windows "));
  connect(im_, &BoutonImage::relache, this, [this] { couleursysteme(); });

  QList<QWidget*> boutons{im_, Label1_};
  for (auto* b : lblCol_) boutons << b;
  for (auto* b : cf_) boutons << b;
  for (QWidget* b : boutons) chargericone(2, b, QStringLiteral("H_Arrow.Cur"));
}

QWidget* texture::cible() const { return G().typezone == 1 ? G().feuilleactive.data() : G().controleactif.data(); }

void texture::showEvent(QShowEvent* e) {
  FenetreDialogue::showEvent(e);
  // Qt sends a show event each time the window is shown; a second activer would store and apply
  // the entry again.
  if (!active_) {
    active_ = true;
    activer();
  }
}

void texture::activer() {
  if (G().typezone == 2) {
    sanserreur([this] {
      QWidget* c = G().controleactif;
      // Lists and trees keep the image list and the plain colour button, but lose the gradients
      // and both system colour buttons.
      const bool liste = c && (c->inherits("QListView") || c->inherits("QTreeView"));
      cad_->setVisible(!liste);
      cf_[1]->setVisible(!liste);
      im_->setVisible(!liste);
      if (!liste) cf_[0]->setVisible(true);
    });
  }
  sanserreur([this] {
    const QString entree = entreetexture(G().numzone);
    if (entree.contains(QLatin1String(".JPG"))) {
      // The first two characters are the row: "09.JPG" selects row 9, and choisirimage then writes
      // the same name back and shows it.
      const int k = entree.left(2).toInt();
      if (k >= 0 && k < l_->count()) {
        l_->setCurrentRow(k);
        choisirimage();
      }
    } else {
      l_->setCurrentRow(-1);
    }
  });
  curseurnormal();
}

void texture::choisirimage() {
  souspiege(libelletexture, [this] {
    const int k = l_->currentRow();
    if (k < 0) return;
    const QString nom = QStringLiteral("%1.JPG").arg(k, 2, 10, QLatin1Char('0'));
    // Stored first: an entry that cannot be stored (error thrown) is not shown.
    inscrireentreetexture(G().numzone, nom);
    poserimagetexture(cible(), nom);
  });
}

void texture::choisirmode(int k) {
  souspiege(libelletexture, [this, k] {
    // Set before the bars move: setValue emits valueChanged when the value changes, and
    // changerdefilement then paints and stores with mode_.
    mode_ = k;
    for (QScrollBar* s : sch_) s->setValue(0);
    // In modes 3 to 5 the second bar is hidden and stays at the 0 set above, which is what the
    // stored code then carries for it.
    sch_[1]->setVisible(k <= 2);
    // Still needed after the loop: bars already at 0 emit nothing, and the new mode would be
    // neither painted nor stored.
    degradecouleurs(int16_t(k), 0, 0);
    inscrgr();
  });
}

void texture::changerdefilement() {
  souspiege(libelletexture, [this] {
    // Comes before inscrgr because peindredegrade receives neither the mode nor the bar values.
    degradecouleurs(int16_t(mode_), int16_t(sch_[0]->value()), int16_t(sch_[1]->value()));
    inscrgr();
  });
}

void texture::inscrgr() {
  sanserreur([this] {
    const int direction = chkh_->isChecked() ? 1 : 0, sens = chk_->isChecked() ? 1 : 0;
    // Guarded on its own so that a painting error still lets the entry be stored below.
    sanserreur([&] { peindredegrade(int16_t(direction), cible(), int16_t(sens)); });
    inscrireentreetexture(G().numzone, codedegrade(mode_, sch_[0]->value(), sch_[1]->value(), direction, sens));
  });
}

void texture::couleurunie() {
  QWidget* c = cible();
  const auto choix = ui::choisirCouleur(fond::couleur(c));
  if (!choix) return;  // cancelled: the zone keeps its entry
  // A plain decimal number, stored before appliquertexture, which is given the zone number and not
  // the colour.
  inscrireentreetexture(G().numzone, QString::number(couleurs::depuisQColor(*choix)));
  poserimagetexture(c, QString());
  appliquertexture(c, G().numzone);
}

void texture::couleursysteme() {
  souspiege(libelletexture, [this] {
    QWidget* c = cible();
    inscrireentreetexture(G().numzone, QString());
    if (c) fond::couleur(c, im_->palette().color(QPalette::Window));
    poserimagetexture(c, QString());
  });
}

void texture::infozone() {
  ui::inputbox(QStringLiteral("Couleur ou texture de l'objet actif dont le numéro de texture est le numéro ") +
                   QString::number(G().numzone) + QStringLiteral("."),
               QStringLiteral("BRALO-II"), entreetexture(G().numzone));
}

void texture::relacheCf(int k) {
  try {
    switch (k) {
      case 0: couleurunie(); break;
      case 1:
        if (!shell::ouvrirreglagesaffichage(shell::PageAffichage::Apparence))
          ui::msgbox(QStringLiteral("Les réglages de l'affichage ne sont pas disponibles sur cet ordinateur."),
                     ui::style::OK | ui::style::Information, QStringLiteral("BRALO-II"));
        break;
      case 2:
        chargericone(0, cf_[2], QStringLiteral("Portefer.ico"));
        close();
        break;
      case 3: afficheraide(127); break;
    }
  } catch (const std::exception&) {
    // These buttons stop at their first error.
  }
}

// Ends the hand-over made by changertexture; from here cible gives null for a control until
// another one is handed over.
void texture::fermeture() { G().controleactif = nullptr; }
