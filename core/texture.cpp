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

namespace {

const QString libelletexture = QStringLiteral("\"Click\" de texture.");
const QString systeme = QStringLiteral("\"Système\"");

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
  for (int i = 0; i < 4; ++i) p.fillRect((i % 2) * 15 + 1, (i / 2) * 15 + 1, 14, 14, c[i]);
  p.setPen(Qt::black);
  p.drawRect(0, 0, 31, 31);
  return pm;
}

}  // namespace

texture::texture() : QDialog(QApplication::activeWindow()) {
  setObjectName(QStringLiteral("texture"));
  setWindowTitle(QStringLiteral("Textures et couleurs"));
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(420, 300);
  curseurattente();
  sanserreur([] { lireenr(numero::textures, 1, G().enrtextures); });

  l = new QListWidget(this);
  l->setGeometry(10, 10, 110, 280);
  for (int k = 1; k <= 74; ++k) l->addItem(QStringLiteral("Fond-%1").arg(k, 2, 10, QLatin1Char('0')));
  connect(l, &QListWidget::itemClicked, this, [this] { choisirimage(); });

  cad = new QFrame(this);
  cad->setFrameShape(QFrame::StyledPanel);
  cad->setGeometry(130, 10, 210, 280);
  Label1 = new BoutonImage(QStringLiteral("Dégradés"), cad);
  QFont gras = Label1->font();
  gras.setBold(true);
  Label1->setFont(gras);
  Label1->setAlignment(Qt::AlignCenter);
  Label1->setGeometry(10, 8, 190, 22);
  connect(Label1, &BoutonImage::relache, this, [this] { infozone(); });
  const QColor couleurs[] = {Qt::blue, Qt::green, Qt::red, Qt::cyan, Qt::magenta, Qt::yellow};
  for (int k = 0; k < 6; ++k) {
    auto* b = new BoutonImage(cad);
    b->setGeometry(14 + (k % 3) * 64, 38 + (k / 3) * 32, 52, 24);
    b->setAutoFillBackground(true);
    b->setFrameShape(QFrame::Panel);
    b->setFrameShadow(QFrame::Raised);
    QPalette p = b->palette();
    p.setColor(QPalette::Window, couleurs[k]);
    b->setPalette(p);
    connect(b, &BoutonImage::relache, this, [this, k] { choisirmode(k); });
    lblCol[size_t(k)] = b;
  }
  for (int i = 0; i < 2; ++i) {
    auto* s = new QScrollBar(Qt::Vertical, cad);
    s->setRange(0, 255);
    s->setGeometry(30 + i * 44, 112, 18, 150);
    connect(s, &QScrollBar::valueChanged, this, [this] { changerdefilement(); });
    sch[size_t(i)] = s;
  }
  chkh = new QCheckBox(QStringLiteral("Verticale"), cad);
  chkh->setToolTip(QStringLiteral("Trame verticale ou horizontale"));
  chkh->setGeometry(110, 140, 95, 24);
  chk = new QCheckBox(QStringLiteral("Inverser"), cad);
  chk->setToolTip(QStringLiteral("Modifie le sens de la trame "));
  chk->setGeometry(110, 180, 95, 24);
  for (QCheckBox* c : {chkh, chk})
    connect(c, &QCheckBox::clicked, this, [this] { inscrgr(); });

  const QString bulles[] = {
      QStringLiteral(" Choisir une couleur du fond pour la zone voulue à la place d'une texture "),
      QStringLiteral(" Modifier la couleur ") + systeme + QStringLiteral("   "), QStringLiteral("Quitter "),
      QStringLiteral(" Aide  ")};
  const int hauts[] = {14, 64, 246, 196};
  for (int k = 0; k < 4; ++k) {
    auto* b = new BoutonImage(this);
    b->setGeometry(362, hauts[k], 40, 40);
    b->setAlignment(Qt::AlignCenter);
    b->setToolTip(bulles[k]);
    connect(b, &BoutonImage::relache, this, [this, k] { relacheCf(k); });
    cf[size_t(k)] = b;
  }
  cf[0]->setPixmap(imagepalette());
  cf[1]->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(32, 32));
  cf[3]->setPixmap(style()->standardIcon(QStyle::SP_DialogHelpButton).pixmap(32, 32));
  chargericone(0, cf[2], QStringLiteral("Portefer.ico"));
  connect(cf[2], &BoutonImage::appuye, this, [this] { chargericone(0, cf[2], QStringLiteral("Portouv.ico")); });

  im = new BoutonImage(this);
  im->setGeometry(362, 120, 40, 40);
  im->setFrameShape(QFrame::Panel);
  im->setFrameShadow(QFrame::Sunken);
  im->setAutoFillBackground(true);
  QPalette p = im->palette();
  p.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
  im->setPalette(p);
  im->setToolTip(QStringLiteral("Couleur ") + systeme + QStringLiteral(" de Windows "));
  connect(im, &BoutonImage::relache, this, [this] { couleursysteme(); });

  QList<QWidget*> boutons{im, Label1};
  for (auto* b : lblCol) boutons << b;
  for (auto* b : cf) boutons << b;
  for (QWidget* b : boutons) chargericone(2, b, QStringLiteral("H_Arrow.Cur"));
}

QWidget* texture::cible() const { return G().typezone == 1 ? G().feuilleactive.data() : G().controleactif.data(); }

void texture::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (!active_) {
    active_ = true;
    activer();
  }
}

void texture::activer() {
  if (G().typezone == 2) {
    sanserreur([this] {
      QWidget* c = G().controleactif;
      const bool liste = c && (c->inherits("QListView") || c->inherits("QTreeView"));
      cad->setVisible(!liste);
      cf[1]->setVisible(!liste);
      im->setVisible(!liste);
      if (!liste) cf[0]->setVisible(true);
    });
  }
  sanserreur([this] {
    const QString entree = entreetexture(G().numzone);
    if (entree.contains(QLatin1String(".JPG"))) {
      const int k = entree.left(2).toInt();
      if (k >= 0 && k < l->count()) {
        l->setCurrentRow(k);
        choisirimage();
      }
    } else {
      l->setCurrentRow(-1);
    }
  });
  curseurnormal();
}

void texture::choisirimage() {
  souspiege(libelletexture, [this] {
    const int k = l->currentRow();
    if (k < 0) return;
    const QString nom = QStringLiteral("%1.JPG").arg(k, 2, 10, QLatin1Char('0'));
    poserimagetexture(cible(), nom);
    inscrireentreetexture(G().numzone, nom);
  });
}

void texture::choisirmode(int k) {
  souspiege(libelletexture, [this, k] {
    mode_ = k;
    for (QScrollBar* s : sch) s->setValue(0);
    sch[1]->setVisible(k <= 2);
    degradecouleurs(int16_t(k), 0, 0);
    inscrgr();
  });
}

void texture::changerdefilement() {
  souspiege(libelletexture, [this] {
    degradecouleurs(int16_t(mode_), int16_t(sch[0]->value()), int16_t(sch[1]->value()));
    inscrgr();
  });
}

void texture::inscrgr() {
  sanserreur([this] {
    const int direction = chkh->isChecked() ? 1 : 0, sens = chk->isChecked() ? 1 : 0;
    sanserreur([&] { peindredegrade(int16_t(direction), cible(), int16_t(sens)); });
    inscrireentreetexture(G().numzone, codedegrade(mode_, sch[0]->value(), sch[1]->value(), direction, sens));
  });
}

void texture::couleurunie() {
  QWidget* c = cible();
  const auto choix = ui::choisirCouleur(fond::couleur(c));
  if (!choix) return;  // cancelled: the zone keeps its entry
  inscrireentreetexture(G().numzone, QString::number(couleurs::depuisQColor(*choix)));
  poserimagetexture(c, QString());
  appliquertexture(c, G().numzone);
}

void texture::couleursysteme() {
  souspiege(libelletexture, [this] {
    QWidget* c = cible();
    if (c) fond::couleur(c, im->palette().color(QPalette::Window));
    poserimagetexture(c, QString());
    inscrireentreetexture(G().numzone, QString());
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
        chargericone(0, cf[2], QStringLiteral("Portefer.ico"));
        close();
        break;
      case 3: afficheraide(127); break;
    }
  } catch (const std::exception&) {
    // These buttons stop at their first error.
  }
}

void texture::done(int r) {
  G().controleactif = nullptr;
  QDialog::done(r);
}
