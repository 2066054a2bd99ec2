/*
 * Builds the championship chooser window and turns its clicks, keys and menu choices into
 * commands. The constructor lays out the widgets, then installs an event filter on the
 * application, then loads the saved selection and colours. A button release goes through
 * bt_MouseUp, which runs the command inside commande so that errors are reported in one place; Alt
 * with a letter, Enter and a double click arrive there through appuyer. The filter shares the
 * window's keys between these commands and the creation wizard. Settings come from the shared G()
 * record, and closing writes back the last folder and championship.
 */
#include "championships/frmform.h"

#include "championships/dossierchampionnat.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QMovie>
#include <QScreen>
#include <QTimer>
#include <QTreeWidget>

#include "core/attente.h"
#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/fenetres.h"
#include "core/finsession.h"
#include "core/fonds.h"
#include "core/pointeur.h"
#include "core/textures.h"
#include "socle/erreur.h"
#include "core/globales.h"
#include "core/piege.h"
#include "core/reglages.h"
#include "core/textes.h"
#include "platform/fichiers/listedossiers.h"
#include "platform/fichiers/listelecteurs.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/gardeliste.h"
#include "platform/grille/couleurs.h"
#include "platform/ui/imagesmots.h"
#include "platform/session/signauxfin.h"

namespace {

// Twips to pixels (15 twips a pixel).


// The command buttons: their word and where they stand.
struct Commande {
  const char* mot;
  // The tooltip; nullptr leaves the button without one.
  const char* bulle;
};
// The position in this table is the button's number throughout: bt_[i], the object names bt0 to
// bt8 and the cases of bt_MouseUp. Reordering the rows would put one button's word on another's
// action.
const Commande commandes[9] = {
    {"Ouvrir", "Ouvrir le championnat sélectionné "},
    {"Créer", "Création d'un nouveau championnat"},
    {"Renommer", "Renommer le championnat sélectionné"},
    {"Supprimer", "Supprimer le championnat sélectionné"},
    {"Aide", nullptr},
    {"Quitter", nullptr},
    {"Protéger", "Mot de passe "},
    {"Copier", "Copier un championnat d'un endroit à un autre"},
    {"Dossier", "Dossier Commun  (Voir aide fournie) "},
};
// The column, top to bottom: Créer, Renommer, Copier, Protéger, Supprimer, Dossier, Aide, Quitter.
constexpr int colonne[8] = {1, 2, 7, 6, 3, 8, 4, 5};

}  // namespace

// construire has to run first, because fichier_ is null until then and both zonetexture and the
// event filter use it. charger comes last, as it fills the finished widgets.
frmForm::frmForm(QWidget* parent) : FenetreWidget(QStringLiteral("frmForm"), parent) {
  garderafermeture();
  construire();
  zonetexture(this, 57, 1);
  zonetexture(fichier_, 61);
  qApp->installEventFilter(this);
  charger();
}

// The filter compares events with the child widgets, so it is taken off before they are destroyed.
frmForm::~frmForm() { qApp->removeEventFilter(this); }

void frmForm::construire() {
  setWindowTitle(QStringLiteral("BRALO-II, version 7.01"));
  setMinimumSize(pxfrm(9195) + 20, pxfrm(5445) + 110);
  // The panel is 613 by 363 pixels (9195 and 5445 twips), so the window opens at 753 by 533 and
  // shrinks to 633 by 473 at the least. Qt holds back the resize event of a hidden window until it
  // is shown, by which time the widgets that resizeEvent moves exist.
  resize(pxfrm(9195) + 140, pxfrm(5445) + 170);

  mlog_ = new QLabel(QStringLiteral("Gestion des Championnats de Football"), this);
  QFont titre = mlog_->font();
  titre.setPixelSize(24);
  titre.setBold(true);
  titre.setItalic(true);
  mlog_->setFont(titre);
  mlog_->setStyleSheet(QStringLiteral("color: #1d5c1d;"));
  mlog_->adjustSize();

  cadr_[0] = new QFrame(this);
  cadr_[0]->setFixedSize(pxfrm(9195), pxfrm(5445));
  cadr_[0]->setFrameShape(QFrame::Panel);
  cadr_[0]->setFrameShadow(QFrame::Raised);
  cadr_[0]->setAutoFillBackground(true);

  Image3_ = new QLabel(QStringLiteral("BRALO-II"), cadr_[0]);
  QFont nom = Image3_->font();
  nom.setPixelSize(30);
  nom.setBold(true);
  Image3_->setFont(nom);
  Image3_->setStyleSheet(QStringLiteral("color: #8b0000;"));
  Image3_->adjustSize();
  Image3_->move(14, 12);
  Image2_ = new QLabel(cadr_[0]);
  Image2_->setFrameShape(QFrame::HLine);
  Image2_->setStyleSheet(QStringLiteral("color: #1d5c1d;"));
  Image2_->setGeometry(14, 60, pxfrm(7620) - 40, 3);
  ani_ = new QLabel(cadr_[0]);
  ani_->setGeometry(pxfrm(7620) - 70, 6, 48, 48);
  ani_->setScaledContents(true);

  const char* legendes[3] = {"Championnats", "Dossiers", "Lecteurs"};
  const QPoint places[3] = {{pxfrm(210), pxfrm(1200)}, {pxfrm(4860), pxfrm(1200)}, {pxfrm(4800), pxfrm(4500)}};
  for (size_t i = 0; i < 3; ++i) {
    lab_[i] = new QLabel(QString::fromUtf8(legendes[i]), cadr_[0]);
    QFont gras = lab_[i]->font();
    gras.setBold(true);
    lab_[i]->setFont(gras);
    legende(lab_[i], "#404040");
    // legende adds 3 pixels of padding on the left; moving back by as much puts the text itself on
    // the designed position.
    lab_[i]->move(places[i] - QPoint(3, 0));
  }

  // This label has the same rectangle as fichier_ and is created before it, so it lies underneath:
  // when voir hides the list, the message shows in its place.
  lbnon_ = new QLabel(cadr_[0]);
  lbnon_->setWordWrap(true);
  lbnon_->setAlignment(Qt::AlignCenter);
  lbnon_->setMargin(12);
  lbnon_->setGeometry(pxfrm(180), pxfrm(1470), pxfrm(4455), pxfrm(3765));
  lbnon_->setStyleSheet(QStringLiteral("background: rgba(255,255,255,190); border: 1px solid #808080;"));

  fichier_ = new QTreeWidget(cadr_[0]);
  fichier_->setColumnCount(1);
  fichier_->setHeaderLabels({QStringLiteral("Championnats")});
  fichier_->setRootIsDecorated(false);
  fichier_->setGeometry(pxfrm(180), pxfrm(1470), pxfrm(4455), pxfrm(3765));
  fichier_->header()->setSectionResizeMode(QHeaderView::Stretch);
  chargericone(2, fichier_, QStringLiteral("h_arrow.cur"));

  Dirdirs_ = new fichiers::ListeDossiers(&championnat::sousdossiers, cadr_[0]);
  Dirdirs_->setObjectName(QStringLiteral("Dirdirs"));
  Dirdirs_->setGeometry(pxfrm(4800), pxfrm(1470), pxfrm(2715), pxfrm(2885));
  drvdrives_ = new fichiers::ListeLecteurs(cadr_[0]);
  drvdrives_->setObjectName(QStringLiteral("drvdrives"));
  // The width is 404 - 318 - 6 = 80 pixels, which stops the drive list 6 pixels short of the
  // Ouvrir button placed at pxfrm(6060).
  drvdrives_->setGeometry(pxfrm(4770), pxfrm(4770), pxfrm(6060) - pxfrm(4770) - 6, 24);

  construirecommandes();
  construirecopie();
  construiremenu();

  // A key that moves the highlight chooses as a click does: the commands act on the row shown.
  connect(new GardeListe(fichier_), &GardeListe::choix, this, [this] { fichier_ItemClick(); });
  connect(fichier_, &QTreeWidget::itemDoubleClicked, this, [this] { appuyer(0); });
  connect(Dirdirs_, &fichiers::ListeDossiers::cheminchange, this, [this] { Dirdirs_Change(); });
  connect(Dirdirs_, &fichiers::ListeDossiers::relache, this,
          [this](Qt::MouseButton b, Qt::KeyboardModifiers t) { Dirdirs_MouseUp(b, t); });
  connect(Dirdirs_, &fichiers::ListeDossiers::entree, this, [this] { Dirdirs_->entrersurbrillance(); });
  connect(Dirdirs_, &fichiers::ListeDossiers::depose, this, [this](const QString& e) { Dirdirs_DragDrop(e); });
  connect(drvdrives_, &fichiers::ListeLecteurs::lecteurchange, this,
          [this](const QString& r) { drvdrives_Change(r); });

  minu_ = new QTimer(this);
  minu_->setInterval(500);
  connect(minu_, &QTimer::timeout, this, [this] { minu_Timer(); });
  minu_->start();
}

void frmForm::construirecommandes() {
  cadr_[2] = new QFrame(cadr_[0]);
  cadr_[2]->setGeometry(pxfrm(7620), 0, pxfrm(1575), pxfrm(5445));
  cadr_[2]->setFrameShape(QFrame::StyledPanel);
  cadr_[2]->setObjectName(QStringLiteral("cadr2"));
  cadr_[2]->setStyleSheet(QStringLiteral("QFrame#cadr2 { background: rgba(20,60,20,50); }"));
  const QSize taille(pxfrm(1575) - 14, 36);
  for (int i = 0; i < 9; ++i) {
    // Ouvrir stands in the main panel and the other eight in the right-hand column, so their
    // positions are relative to different parents.
    auto* b = new BoutonImage(i == 0 ? cadr_[0] : cadr_[2]);
    bt_[size_t(i)] = b;
    b->setPixmap(ui::imagemot(QString::fromUtf8(commandes[i].mot), taille));
    b->setFixedSize(taille);
    b->setObjectName(QStringLiteral("bt%1").arg(i));
    if (commandes[i].bulle) b->setToolTip(QString::fromUtf8(commandes[i].bulle));
    chargericone(2, b, QStringLiteral("h_arrow.cur"));
    connect(b, &BoutonImage::relache, this,
            [this, i](Qt::MouseButton bouton, Qt::KeyboardModifiers t) { bt_MouseUp(i, bouton, t); });
  }
  // The step is (363 - 12) / 8 = 43 pixels for buttons 36 high: the first stands at 8, the last at
  // 309 and ends at 345, inside the 363 of the column.
  const int pas = (pxfrm(5445) - 12) / 8;
  for (int k = 0; k < 8; ++k) bt_[size_t(colonne[k])]->move(6, 8 + k * pas);
  bt_[0]->move(pxfrm(6060), pxfrm(4710));
  // The no-entry signs over Renommer, Supprimer, Ouvrir and Créer.
  const int sur[4] = {2, 3, 0, 1};
  // Sign k belongs to button sur[k], not to button k, and voir relies on this order. Each sign
  // shares its button's parent, so the button's geometry can be used directly to place it.
  for (int k = 0; k < 4; ++k) {
    imgint_[size_t(k)] = new QLabel(bt_[size_t(sur[k])]->parentWidget());
    imgint_[size_t(k)]->setPixmap(ui::imageinterdit(18));
    imgint_[size_t(k)]->setFixedSize(18, 18);
    // A click on the sign goes through to the button beneath it.
    imgint_[size_t(k)]->setAttribute(Qt::WA_TransparentForMouseEvents);
    // On the corner, clear of the word.
    const QRect r = bt_[size_t(sur[k])]->geometry();
    imgint_[size_t(k)]->move(r.right() - 13, r.top() - 5);
    imgint_[size_t(k)]->hide();
  }
}

void frmForm::construiremenu() {
  a_ = new QMenu(this);
  const char* textes[8] = {"Couleur du texte de la liste des championnats",
                           "-",
                           "Couleur de fond de la liste des dossiers",
                           "Couleur du texte de la liste des dossiers",
                           "-",
                           "Comment modifier les textures    (Aide)",
                           "-",
                           "Afficher l'animation"};
  // An entry's place in textes is its index in m_, separators included. Inserting a line shifts
  // the connections below and the m_[7] used by charger and animation.
  for (int i = 0; i < 8; ++i) {
    m_[size_t(i)] = a_->addAction(QString::fromUtf8(textes[i]));
    if (QString::fromUtf8(textes[i]) == QLatin1String("-")) m_[size_t(i)]->setSeparator(true);
  }
  m_[7]->setCheckable(true);
  // The argument is the index in the settings' couleurs array, not the menu position.
  connect(m_[0], &QAction::triggered, this, [this] { couleur(1); });
  connect(m_[2], &QAction::triggered, this, [this] { couleur(2); });
  connect(m_[3], &QAction::triggered, this, [this] { couleur(3); });
  connect(m_[5], &QAction::triggered, this, [] { afficheraide(127); });
  connect(m_[7], &QAction::triggered, this, [this] { animation(); });
}

// The order of the steps counts: the folder must be listed by pointerdossier before selectionner
// can find the last championship in it.
void frmForm::charger() {
  const QString libelle = QStringLiteral("\"load\" de frmform");
  Globales& g = G();
  deveniractive();
  souspiege(libelle, [&] {
    lbnon_->setText(QStringLiteral("Aucun championnat ne se trouve dans ce répertoire. (ce dossier)\n\n"
                                  "Utilisez le sélecteur de répertoires (ci-contre à droite) pour rechercher vos "
                                  "championnats ou cliquez sur \"Créer\" pour créer un nouveau championnat dans "
                                  "ce répertoire."));
  });
  souspiege(libelle, [&] { vimg(); });
  souspiege(libelle, [&] {
    // When the current folder is no longer a directory, the browsing starts from the user's home.
    const QString depart = QFileInfo(g.repertoirecourant).isDir() ? g.repertoirecourant : QDir::homePath();
    pointerdossier(depart);
  });
  souspiege(libelle, [&] {
    // This is the name fermeture stored. Empty means nothing to reselect.
    const QString dernier = enleverblancs(lirereglage(champs::dernierchampionnat)).toUpper();
    if (!dernier.isEmpty()) selectionner(dernier);
  });
  souspiege(libelle, [&] {
    Label8_->setText(QStringLiteral("Pour masquer le sélecteur de copie, appuyez à nouveau sur le bouton \"Copier\" "
                                   "ou sur la touche \"Echap\"."));
  });
  souspiege(libelle, [&] {
    m_[7]->setChecked(g.enrreglages.animation() != 0);
    ani_->setVisible(g.enrreglages.animation() != 0);
    const QString gif = QDir(g.dossierimages).filePath(QStringLiteral("balle.gif"));
    // An empty folder name would make QDir look in the working directory, hence the first test.
    // Without the file balle_ stays null, which is why activation and changeEvent test it.
    if (!g.dossierimages.isEmpty() && QFileInfo(gif).isFile()) {
      balle_ = new QMovie(gif, QByteArray(), this);
      ani_->setMovie(balle_);
      balle_->start();
    }
  });
}

// Reads the settings afresh on each call, so couleur only has to store a new value and call this
// again to show it.
void frmForm::vimg() {
  appliquertexture(this, 57);
  appliquertexture(fichier_, 61);
  appliquertexture(cadr_[1], 58);
  poserimagetexture(cadr_[0], QStringLiteral("13.JPG"));
  poserimagetexture(cachc_, QStringLiteral("13.JPG"));
  const ReglagesRec& r = G().enrreglages;
  QPalette p = fichier_->palette();
  p.setColor(QPalette::Text, couleurs::versQColor(uint32_t(r.couleurtextechampionnats())));
  fichier_->setPalette(p);
  // The Button roles get the same colours as Base and Text, so that the two lists look alike
  // whichever role their style paints with.
  for (QWidget* w : std::initializer_list<QWidget*>{Dirdirs_, drvdrives_}) {
    QPalette q = w->palette();
    q.setColor(QPalette::Base, couleurs::versQColor(uint32_t(r.couleurfonddossiers())));
    q.setColor(QPalette::Button, couleurs::versQColor(uint32_t(r.couleurfonddossiers())));
    q.setColor(QPalette::Text, couleurs::versQColor(uint32_t(r.couleurtextedossiers())));
    q.setColor(QPalette::ButtonText, couleurs::versQColor(uint32_t(r.couleurtextedossiers())));
    w->setPalette(q);
  }
}

// With fl false, Ouvrir, Renommer and Supprimer are disabled and signs 2, 0 and 1 appear over
// them. The message under the list then shows through.
void frmForm::voir(bool fl) {
  fichier_->setVisible(fl);
  lab_[0]->setVisible(fl);
  for (int i : {0, 2, 3}) bt_[size_t(i)]->setEnabled(fl);
  imgint_[2]->setVisible(!fl);
  imgint_[0]->setVisible(!fl);
  imgint_[1]->setVisible(!fl);
  // Créer needs no championship in the list, so fl has no say here: only an open copy panel blocks
  // it.
  bt_[1]->setEnabled(!copievisible());
  imgint_[3]->setVisible(copievisible());
}

// Shows the button pressed, then released, and runs the command as a plain left click, the default
// arguments of bt_MouseUp.
void frmForm::appuyer(int index) {
  effetbouton(bt_[size_t(index)], 1);
  effetbouton(bt_[size_t(index)], -1);
  G().dblclic = 0;
  bt_MouseUp(index);
}

void frmForm::bt_MouseUp(int index, Qt::MouseButton bouton, Qt::KeyboardModifiers touches) {
  G().codeactivation = 0;
  // Drops flags such as the keypad's or Meta, so that they do not count as a modifier in the tests
  // below.
  const Qt::KeyboardModifiers modificateurs = touches & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  // popup returns at once; the chosen entry acts later through the connections made in
  // construiremenu.
  if (bouton == Qt::RightButton && modificateurs == Qt::NoModifier) {
    a_->popup(QCursor::pos());
    return;
  }
  if (bouton != Qt::LeftButton && modificateurs == Qt::NoModifier) return;
  switch (index) {
    case 0: commande([this] { ouvrir(); }); break;
    case 1: commande([this] { creer(); }); break;
    case 2: commande([this] { renommer(); }); break;
    case 3: commande([this] { supprimer(); }); break;
    case 4:
      commande([this] {
        afficheraide(4);
        // The list is hidden when the folder holds no championship, and a hidden widget should not
        // be given the focus.
        if (fichier_->isVisible()) fichier_->setFocus();
      });
      break;
    case 5: commande([this] { quitter(); }); break;
    case 6:
      commande([this] {
        fenetres::affichermodal(QStringLiteral("sesam"));
        // Lets the events left by the closed dialog be handled before the focus goes back to the
        // list.
        QCoreApplication::processEvents();
        if (fichier_->isVisible()) fichier_->setFocus();
      });
      break;
    case 7: commande([this] { basculercopie(); }); break;
    case 8: commande([] { fenetres::affichermodal(QStringLiteral("paraclub")); }); break;
    default: break;
  }
}

// Commands are started from Qt signals and events, through which an exception must not travel, so
// it ends here. Both handlers restore the normal cursor before any message, in case the command
// stopped while a waiting one was on.
void frmForm::commande(const std::function<void()>& f) {
  try {
    f();
    return;
  } catch (const ErreurExecution& e) {
    curseurnormal();
    // fichierDejaOuvert is the one error that ends the command without a message.
    if (e.numero() != erreurs::fichierDejaOuvert) erreurprocedure(QStringLiteral("\"Bt_MouseUp\" de Frmform."), e);
  } catch (const std::exception& e) {
    curseurnormal();
    erreurprocedure(QStringLiteral("\"Bt_MouseUp\" de Frmform."), e);
  }
}

void frmForm::quitter() {
  Globales& g = G();
  // Saved first, because the current folder is changed before finsession::quitter is asked and has
  // to come back if it returns false.
  const QString avant = g.repertoirecourant;
  g.repertoirecourant = g.dossierappli;
  // A window stayed: the chooser stays with it, on its folder.
  if (!finsession::quitter()) g.repertoirecourant = avant;
}

void frmForm::legende(QLabel* l, const char* couleur) {
  l->setStyleSheet(QStringLiteral("color: %1; background: rgba(255,255,255,170); padding: 0 3px;")
                       .arg(QLatin1String(couleur)));
  // The size is taken after the style sheet is set, since the padding and the label's text decide
  // the width.
  l->adjustSize();
}

void frmForm::couleur(int indice) {
  souspiege(QStringLiteral("\"m_Click\" de Frmform."), [&] {
    const int32_t c = G().enrreglages->couleurs[size_t(indice)];
    const std::optional<QColor> choisie = ui::choisirCouleur(couleurs::versQColor(uint32_t(c)));
    // Cancelling the colour dialog leaves the settings and the display untouched.
    if (!choisie) return;
    modifierreglages(
        [&](ReglagesRec& r) { r.couleurs[size_t(indice)] = int32_t(couleurs::depuisQColor(*choisie)); });
    vimg();
  });
}

void frmForm::animation() {
  // Memory only: the settings' next write stores it.
  int16_t& anim = G().enrreglages.memoireseule().animation();
  // The stored value decides, not the tick Qt has just toggled: from 0 the entry is ticked, the
  // value becomes -1 and the picture shows; from -1 it is unticked, the value becomes 0 and the
  // picture hides.
  m_[7]->setChecked(anim != -1);
  anim = m_[7]->isChecked() ? -1 : 0;
  ani_->setVisible(anim != 0);
}

// Returns true when the key is used up, and eventFilter then lets it go no further. The modifiers
// must match exactly: Ctrl+Alt+O does not open a championship.
bool frmForm::touche(int cle, Qt::KeyboardModifiers touches) {
  const Qt::KeyboardModifiers t = touches & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  if (t == Qt::AltModifier) {
    static const QHash<int, int> boutons = {{Qt::Key_O, 0}, {Qt::Key_C, 1}, {Qt::Key_R, 2}, {Qt::Key_S, 3},
                                            {Qt::Key_A, 4}, {Qt::Key_Q, 5}, {Qt::Key_P, 6}, {Qt::Key_E, 7}};
    static const QHash<int, int> etapes = {{Qt::Key_N, 0}, {Qt::Key_I, 1}, {Qt::Key_T, 2}, {Qt::Key_D, 3}};
    // The chooser's commands stay behind the wizard; its steps only act while it is on show.
    if (boutons.contains(cle)) {
      // While the wizard is on show the key is swallowed without effect. For example, Alt+E
      // toggles the copy panel (button 7) in the chooser and does nothing in the wizard.
      if (!assistantvisible()) appuyer(boutons.value(cle));
      return true;
    }
    if (etapes.contains(cle) && assistantvisible()) {
      appuyerok(etapes.value(cle));
      return true;
    }
    return false;
  }
  if (cle == Qt::Key_Escape && t == Qt::NoModifier) {
    // A bare Esc is used up here whether or not the copy panel is open, so it does not reach
    // filtreassistant.
    fermercopie();
    return true;
  }
  if (cle == Qt::Key_F12 && t == (Qt::ControlModifier | Qt::ShiftModifier)) {
    reinitialiser();
    return true;
  }
  return false;
}

// Handles a button release on the window's own surfaces; true stops the event. With Ctrl+Shift,
// only the two frames without a texture get an answer here, and false passes the other zones on to
// the base class.
bool frmForm::souris(QObject* objet, Qt::MouseButton bouton, Qt::KeyboardModifiers touches) {
  const Qt::KeyboardModifiers t = touches & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  if (t == (Qt::ControlModifier | Qt::ShiftModifier)) {
    // The zones' own textures are the base's; these two have none.
    if (objet == cadr_[0] || objet == cadr_[2])
      ui::msgbox(QStringLiteral("Modification de texture impossible sur cette zone."), ui::style::Critique,
                 QStringLiteral("BRALO-II"));
    else return false;
    return true;
  }
  const bool surfenetre = objet == this || objet == mlog_;
  // On the window background and the title, the menu opens only while the chooser's panel has not
  // been hidden.
  if (bouton == Qt::RightButton && t == Qt::NoModifier &&
      (objet == fichier_->viewport() || objet == cadr_[0] || (surfenetre && !cadr_[0]->isHidden()))) {
    a_->popup(QCursor::pos());
    return true;
  }
  return false;
}

// Sees the events of the whole application. Keys are kept to widgets of this window, so those
// typed in a dialog pass untouched, and the widget test must precede the cast because other kinds
// of object come through too.
bool frmForm::eventFilter(QObject* objet, QEvent* e) {
  if (e->type() == QEvent::KeyPress && objet->isWidgetType() && static_cast<QWidget*>(objet)->window() == this) {
    auto* k = static_cast<QKeyEvent*>(e);
    // Esc gives up a team name the grid refused, in the cell's editor.
    if (k->key() == Qt::Key_Escape && g1_ && g1_->saisieRetenue()) return false;
    // Has to follow the test above, as touche would take the Esc meant for the cell's editor. The
    // wizard is asked next, and Enter opens the highlighted championship only if neither used the
    // key.
    if (touche(k->key(), k->modifiers())) return true;
    if (filtreassistant(objet, e)) return true;
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && objet == fichier_) {
      appuyer(0);
      return true;
    }
  }
  // Key presses are left out: those of this window have already been offered above, and those of
  // other windows are not the wizard's concern.
  if (e->type() != QEvent::KeyPress && filtreassistant(objet, e)) return true;
  // Item views receive the mouse on their viewport, so the list is recognised by that and not by
  // fichier_ itself.
  if (e->type() == QEvent::MouseButtonRelease &&
      (objet == this || objet == cadr_[0] || objet == cadr_[2] || objet == mlog_ || objet == fichier_->viewport())) {
    auto* s = static_cast<QMouseEvent*>(e);
    if (souris(objet, s->button(), s->modifiers())) return true;
  }
  return FenetreWidget::eventFilter(objet, e);
}

void frmForm::activation() {
  if (fichier_->isVisible()) fichier_->setFocus();
  if (balle_) balle_->start();
}

void frmForm::changeEvent(QEvent* e) {
  FenetreWidget::changeEvent(e);
  // The event comes both when the window gains and when it loses activation; only the loss stops
  // the animation, and activation starts it again.
  if (e->type() == QEvent::ActivationChange && !isActiveWindow() && balle_) balle_->stop();
}

// Returning false keeps the window open. The wizard is dealt with first, and cancelling it uses up
// an ordinary request to close, so a second one is needed to close the chooser.
bool frmForm::fermetureacceptee() {
  if (assistantvisible()) {
    finassistant(5);
    // The user's closing only puts the wizard away; the session's end goes on to the chooser's.
    if (!signauxfin::demandee()) return false;
  }
  // Behind an open championship the other windows are the championship window's: they stay
  // with it. Otherwise the chooser goes last: while another window stays, it stays to go back to.
  if (fenetres::estchargee(QStringLiteral("jx"))) return true;
  return fermerfenetres();
}

void frmForm::fermeture() {
  souspiege(QStringLiteral("\"QueryUnload\" de Frmform."), [&] {
    // Both values go into one change of the settings. charger reads the championship's name back
    // at the next start.
    modifierreglages([&](ReglagesRec& r) {
      ecrirereglage(r, champs::dernierdossier, Dirdirs_->chemin());
      ecrirereglage(r, champs::dernierchampionnat, G().nomchamp);
    });
  });
}

// Centres the fixed-size panel and keeps the title above it. At 753 by 533 the panel stands at
// (70, 85) and the title is wanted at y = 33, or 10 when petitecran is 1. If the panel's top
// leaves less room, the title moves up until it just touches it, but not above 0.
void frmForm::resizeEvent(QResizeEvent* e) {
  FenetreWidget::resizeEvent(e);
  const int w = width(), h = height();
  cadr_[0]->move((w - cadr_[0]->width()) / 2, (h - cadr_[0]->height()) / 2);
  const int haut = G().petitecran == 1 ? pxfrm(150) : pxfrm(500);
  mlog_->move((w - mlog_->width()) / 2, qMax(0, qMin(haut, cadr_[0]->y() - mlog_->height())));
  placerassistant();
}
