#include "players/jox.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QShortcut>
#include <QToolBar>
#include <QVBoxLayout>

#include "core/boutonimage.h"
#include "core/boutons.h"
#include "socle/chemins.h"
#include "core/enregistrements.h"
#include "core/fenetrage.h"
#include "core/fenetres.h"
#include "core/fichiersdonnees.h"
#include "core/fonds.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/parametres.h"
#include "core/piege.h"
#include "core/pointeur.h"
#include "core/textes.h"
#include "core/textures.h"
#include "platform/grille/grille.h"
#include "platform/ui/textesurfond.h"
#include "platform/ui/gardeliste.h"

namespace {

const QString libellejox = QStringLiteral("\"Load\" de jox");
constexpr uint32_t rougejox = 0x000000FF, grisjox = 0x00808080;

QColor couleurjox(uint32_t c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

}  // namespace

jox::jox(QWidget* parent) : FenetreGrille<FenetreWidget>(QStringLiteral("jox"), parent) {
  setWindowTitle(QStringLiteral("Fichier des joueurs"));
  construire();
  Globales& g = G();
  // Each step on its own: one that fails leaves the others to run.
  souspiege(libellejox, [this] { inscrcopi(); });
  // Closing gives back the team shown before, its players' file and the day's file.
  retenircontexte(contexte::nomequipe | contexte::equipe | contexte::fichierjoueurs | contexte::fichierjournee);
  souspiege(libellejox, [this] { remplirequipes(); });
  souspiege(libellejox, [this] {
    const ParaRec r2 = enregistrementparametres(2);
    section_ = r2[48].versentier() == 1 ? 1 : 0;
    const int ligne = r2[47].versentier() + 1;
    agencer();
    g3_->SetActiveCell(1, std::clamp(ligne, 1, g3_->MaxRows()));
  });
  modifie_ = false;
  souspiege(libellejox, [this, &g] {
    int p = std::clamp(int(g.enrpara[3].versentier()), 0, 2);
    affich(p);
  });
  souspiege(libellejox, [this] { listes(); });
  resize(1000, 640);
}

void jox::construire() {
  auto* principal = new QVBoxLayout(this);
  principal->setContentsMargins(0, 0, 0, 0);
  construirebarre();
  principal->addWidget(barre_);

  cach_ = new QWidget(this);
  cach_->setObjectName(QStringLiteral("cach"));
  cach_->setFixedSize(900, 560);
  auto* centre = new QGridLayout;
  centre->addWidget(cach_, 0, 0, Qt::AlignCenter);
  principal->addLayout(centre, 1);

  lcl_ = new QComboBox(cach_);
  lcl_->setObjectName(QStringLiteral("lcl"));
  gardelcl_ = new GardeListe(lcl_);
  lcl_->setGeometry(10, 8, 260, 24);
  connect(gardelcl_, &GardeListe::choix, this,
          [this] { souspiege(QStringLiteral("\"lcl_Click\" de jox"), [this] { choixequipe(); }); });

  for (int i = 0; i < 7; ++i) {
    auto* b = new BoutonImage(cach_);
    b->setObjectName(QStringLiteral("bt%1").arg(i));
    b->setFrameShape(QFrame::Panel);
    b->setFrameShadow(QFrame::Raised);
    b->setAlignment(Qt::AlignCenter);
    bt_[size_t(i)] = b;
  }
  connect(bt_[0], &BoutonImage::relache, this,
          [this] { souspiege(QStringLiteral("\"bt_MouseUp\" de jox"), [this] { basculersection(); }); });
  bt_[0]->setFocusPolicy(Qt::TabFocus);  // Space or Enter switches the section from the keyboard

  const char* onglets[] = {"Données générales", "Autres informations", "Photos"};
  for (int i = 0; i < 3; ++i) {
    auto* fond = new QLabel(cach_);
    fond->setObjectName(QStringLiteral("imv%1").arg(i));
    fond->setFrameShape(QFrame::Panel);
    fond->setFrameShadow(QFrame::Raised);
    fond->setGeometry(290 + 200 * i, 40, 190, 26);
    fondsimple({fond});  // the tab's picture: the zone's texture never shows through it
    imv_[size_t(i)] = fond;
    auto* o = new BoutonImage(QString::fromUtf8(onglets[i]), cach_);
    o->setObjectName(QStringLiteral("lbop%1").arg(i));
    o->setAlignment(Qt::AlignCenter);
    o->setGeometry(fond->geometry());
    lbop_[size_t(i)] = o;
    o->setFocusPolicy(Qt::TabFocus);  // Space or Enter shows the tab from the keyboard
    connect(o, &BoutonImage::relache, this,
            [this, i] { souspiege(QStringLiteral("\"lbop_MouseUp\" de jox"), [this, i] { onglet(i); }); });
  }

  leno_ = new QLabel(cach_);
  leno_->setObjectName(QStringLiteral("leno"));
  leno_->setGeometry(290, 8, 590, 26);
  QFont f = leno_->font();
  f.setBold(true);
  f.setPointSize(f.pointSize() + 3);
  leno_->setFont(f);
  fondsimple({imv_[0], imv_[1], imv_[2], leno_, bt_[0], bt_[1], bt_[2], bt_[3], bt_[4], bt_[5], bt_[6]});

  construiregrilles();

  photos_ = new QWidget(cach_);
  photos_->setObjectName(QStringLiteral("photos"));
  photos_->setGeometry(g2_[0]->geometry());
  photos_->hide();
  construirephoto();
  construirecarte();
  construireinfos();
  construirecopie();

  // The window sees these keys before its controls. Alt+F4 reaches the program as a close request.
  auto* supprimer = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete), this);
  supprimer->setContext(Qt::WindowShortcut);
  connect(supprimer, &QShortcut::activated, this,
          [this] { souspiege(QStringLiteral("\"Form_KeyDown\" de jox"), [this] { supprimerfichier(); }); });
  auto* maj = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F6), this);
  maj->setContext(Qt::WindowShortcut);
  connect(maj, &QShortcut::activated, this,
          [this] { souspiege(QStringLiteral("\"Form_KeyDown\" de jox"), [this] { categories(); }); });
}

void jox::remplirequipes() {
  Globales& g = G();
  lcl_->clear();
  for (int i = 1; i <= g.nbequipes; ++i) {
    ClassemRec e;
    lireenr(numero::classem, i, e);
    if (chemins::existe(g.repertoirecourant, nomFichierNumerote("J", i)))
      lcl_->addItem(formatnompropre(e.nomequipe.trimmed()));
  }
  lcl_->setCurrentText(formatnompropre(g.nomequipe.trimmed()));
}

void jox::agencer() {
  const bool dirigeants = section_ == 1;
  premierenr_ = dirigeants ? fichejoueurs::premierdirigeant : fichejoueurs::premierjoueur;
  dernierenr_ = dirigeants ? fichejoueurs::dernierdirigeant : fichejoueurs::dernierjoueur;
  g3_->setMaxRows(dernierenr_ - premierenr_ + 1);
  g3_->setCol(1);
  g3_->setRow(-1);
  g3_->setBackColor(dirigeants ? couleurs::rgb(255, 255, 223) : couleurs::systeme(5));
  bt_[0]->setText(dirigeants ? QStringLiteral("Joueurs") : QStringLiteral("Dirigeants"));
  bt_[0]->setToolTip(QStringLiteral("Cliquez pour afficher la liste des ") + bt_[0]->text().toLower() +
                     QLatin1Char(' '));
  liste2();
  g2_[0]->SetText(1, 5, dirigeants ? QStringLiteral("Statut") : QStringLiteral("Poste principal"));
  g2_[0]->setRow(6);
  g2_[0]->setRowHidden(dirigeants);
  g2_[1]->setRow(1);
  g2_[1]->setRowHidden(dirigeants);
  g2_[1]->setTopRow(1);
}

void jox::affich(int& p) {
  Globales& g = G();
  volet_ = p;  // the photo shown below goes on the panel chosen
  for (int i = 0; i < 3; ++i) {
    QPalette pal = lbop_[size_t(i)]->palette();
    pal.setColor(QPalette::WindowText, couleurjox(i == p ? rougejox : grisjox));
    lbop_[size_t(i)]->setPalette(pal);
  }
  if (p == 0 || p == 1) {
    g2_[size_t(p)]->show();
    g2_[size_t(1 - p)]->hide();
    photos_->hide();
    imgj_->hide();
  } else {
    g2_[0]->hide();
    g2_[1]->hide();
    photos_->show();
    imgj_->setVisible(!imageenpanne_);
    imgj_->raise();
    if (numenr() > 0 && p != g.enrpara[3].versentier()) affichphoto();
  }
  cach_->setToolTip(p == 2 ? QStringLiteral("Click droit = configuration des photos") : QString());
  // The panel chosen shows even when it cannot be stored (said); one already stored is not written again.
  if (g.enrpara[3].versentier() != p) modifierparametres(1, [p](ParaRec& r1) { r1[3] = Valeur::entier(int16_t(p)); });
  volet_ = p;
  bt_[5]->setVisible(p == 2);
}

int jox::numenr() const {
  const int ligne = g3_->ActiveRow();
  return ligne > 0 ? ligne + (section_ == 1 ? 65 : 0) : 0;
}

// What is still in an editor of the list or of the card goes in first, to the line it was typed
// on: a command that takes no focus would otherwise run without it, and the editor closing after
// a sort or a deletion would write it on the player then at that line.
bool jox::validersaisies() {
  if (!g3_->validerEdition()) return false;
  for (Grille* g : g2_)
    if (!g->validerEdition()) return false;
  return true;
}

void jox::choixequipe() {
  Globales& g = G();
  if (!validersaisies()) {
    // The team typed in stays on screen, and the list names it.
    gardelcl_->remettre();
    return;
  }
  verifenr();
  g.nomequipe = lcl_->currentText().trimmed().toUpper();
  chercherequipe();
  autrelist_ = true;
  ouvr();
}

void jox::basculersection() {
  if (!validersaisies()) return;
  verifenr();
  section_ = 1 - section_;
  agencer();
  ecri();
}

void jox::onglet(int i) {
  G().dblclic = 0;
  QFont f = lbop_[size_t(volet_)]->font();
  f.setBold(false);
  lbop_[size_t(volet_)]->setFont(f);
  int p = i;
  affich(p);
}

void jox::quitter() {
  close();
}

void jox::resizeEvent(QResizeEvent* e) {
  FenetreGrille<FenetreWidget>::resizeEvent(e);
  // cach stays centred by its layout; the print panel covers it; the panels take their backgrounds.
  souspiege(QStringLiteral("\"Form_Resize\" de jox"), [this] {
    cad_->setGeometry(cach_->geometry());
    appliquertexture(this, 80);
    appliquertexture(cach_, 80);
    appliquertexture(cadr_, 81);
    appliquertexture(cad_, 82);
    appliquertexture(lij_, 83);
  });
}

void jox::mouseReleaseEvent(QMouseEvent* e) {
  FenetreGrille<FenetreWidget>::mouseReleaseEvent(e);
  if ((e->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier)) != (Qt::ControlModifier | Qt::ShiftModifier))
    return;
  souspiege(QStringLiteral("\"Form_MouseUp\" de jox"), [this] {
    changertexture(80, 1, this);
    appliquertexture(cach_, 80);
  });
}

bool jox::eventFilter(QObject* objet, QEvent* e) {
  if (evenementphoto(objet, e)) return true;
  if (objet == boug_ && e->type() == QEvent::MouseButtonPress) {
    deplacerfenetre(cadr_, boug_);
    return true;
  }
  // Shift and Ctrl held on a panel: its background.
  if (e->type() == QEvent::MouseButtonRelease) {
    const auto* souris = static_cast<QMouseEvent*>(e);
    const Qt::KeyboardModifiers deux = Qt::ControlModifier | Qt::ShiftModifier;
    if ((souris->modifiers() & deux) == deux) {
      QWidget* controle = objet == cadr_ ? cadr_ : objet == cad_ ? cad_ : objet == lij_->viewport() ? lij_ : nullptr;
      if (controle) {
        const int16_t zone = controle == cadr_ ? 81 : controle == cad_ ? 82 : 83;
        souspiege(QStringLiteral("\"MouseUp\" de jox"), [controle, zone] {
          changertexture(zone, 2, controle);
          appliquertexture(controle, zone);
        });
        return true;
      }
    }
  }
  return FenetreGrille<FenetreWidget>::eventFilter(objet, e);
}

void jox::activation() {
  // Every activation reads the list and the card again from the file.
  if (!enlecture_) souspiege(QStringLiteral("\"Form_Activate\" de jox"), [this] { ouvr(); });
}

bool jox::fermetureacceptee() { return validersaisies(); }

void jox::fermeture() {
  const QString libelle = QStringLiteral("\"Unload\" de jox");
  // Every way of closing saves a typed surname first: Alt+F4 and the close box
  // cannot be told apart here.
  souspiege(libelle, [this] {
    validersaisies();
    verifenr();
  });
  souspiege(libelle, [this] {
    modifierparametres(2, [this](ParaRec& r2) {
      r2[47] = Valeur::entier(int16_t(std::max(g3_->ActiveRow(), 1) - 1));
      r2[48] = Valeur::entier(int16_t(section_));
    });
  });
  souspiege(libelle, [] { fenetres::decharger(QStringLiteral("config2")); });
}
