/*
 * Creates the call-up letter window, fills its lists and letterhead, and sends toolbar clicks,
 * closing and drag gestures to the methods that carry them out. The constructor puts the shared
 * team and day aside before a chooser can move them, builds the controls, then runs charger, which
 * ends with ouvr once the paths and lists are ready. Handlers that do real work run under
 * souspiege with a label naming them. While charger writes to the controls, chargement_ is up and
 * marquer ignores the changes, so loading does not count as an edit. At closing, fermetureacceptee
 * decides first, then fermeture stores the sheet's path in the settings.
 */
#include "clubadmin/callups/convoca.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QToolBar>
#include <QToolButton>

#include "core/attente.h"
#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/classemrec.h"
#include "core/dossierscommuns.h"
#include "core/fenetrage.h"
#include "core/fenetres.h"
#include "core/fonds.h"
#include "core/globales.h"
#include "core/lectureunique.h"
#include "core/lecturesprivees.h"
#include "core/listescombinees.h"
#include "core/logo.h"
#include "core/messages.h"
#include "core/piege.h"
#include "core/pointeur.h"
#include "core/reglages.h"
#include "core/textes.h"
#include "gridservices/grilles.h"
#include "platform/glisser/glisser.h"
#include "platform/grille/grille.h"
#include "platform/grille/impressiongrille.h"
#include "platform/ui/barre.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/gardeliste.h"
#include "socle/chemins.h"

namespace {

// Height kept free above the sheet. centrer multiplies it by 15, because the grid's Top, Left and
// Width count 15 units to the pixel.
constexpr int hautbarreconvoc = 34;  // pixels

// The leading number of an entry is the value commande receives in its switch, so renumbering a
// button here means changing its case there as well. bar_ has 21 slots, which makes 20 the highest
// usable number.
const BoutonBarre boutonsconvoc[] = {
    {1, QStyle::SP_DialogOpenButton, "Ouvrir une convocation"},
    {3, QStyle::SP_DialogSaveButton, "Enregistrer"},
    {4, QStyle::SP_DriveFDIcon, "Enregister sous..."},
    {6, QStyle::SP_BrowserReload, "Annuler les dernières modifications "},
    {8, QStyle::SP_FileIcon, "Afficher le tableau par défaut"},
    {10, QStyle::SP_TrashIcon, "Supprimer le fichier"},
    {12, QStyle::SP_ComputerIcon, "Configuration de la grille active "},
    {14, QStyle::SP_TitleBarNormalButton, "Affiche ou masque la bordure"},
    {15, QStyle::SP_FileDialogDetailedView, "Affiche ou masque la grille"},
    {17, QStyle::SP_FileDialogContentsView, "Aperçu avant impression"},
    {18, QStyle::SP_DesktopIcon, "Configuration de l'imprimante"},
    {20, QStyle::SP_MessageBoxQuestion, "Aide"}};

// The label handed to the error trap: libelleconvoc("Form_Load") gives "Form_Load" de Convoca.
// with the quotes and the final full stop.
QString libelleconvoc(const char* quoi) { return QStringLiteral("\"%1\" de Convoca.").arg(QString::fromUtf8(quoi)); }

}  // namespace

Convoca::Convoca() : FenetreGrille<FenetreWidget>(QStringLiteral("Convoca")) {
  setWindowTitle(QStringLiteral("Convocation"));
  // Qt holds back the resize event of a widget that is not shown yet, so this can come before
  // construire although resizeEvent uses confi_ and the sheet.
  resize(1200, 900);
  // The choosers move the shared team and day: they come back at closing.
  retenircontexte(contexte::nomequipe | contexte::numequipe | contexte::journee | contexte::fichierjournee);
  construire();
  zonetexture(this, 187, 1);
  // confi_ is null until construire has run, so the panel's texture can only be registered after
  // it.
  zonetexture(confi_, 132);
  souspiege(libelleconvoc("Form_Load"), [this] { charger(); });
}

void Convoca::construire() {
  barre_ = new QToolBar(this);
  barre_->setObjectName(QStringLiteral("bar"));
  remplirbarre(barre_, boutonsconvoc, bar_, [this](int n) { commande(n); });
  barre_->addSeparator();
  cbj_ = new QComboBox(barre_);
  cbj_->setObjectName(QStringLiteral("cbj"));
  cbj_->setMinimumWidth(120);
  barre_->addWidget(cbj_);
  cbn_ = new QComboBox(barre_);
  cbn_->setObjectName(QStringLiteral("cbn"));
  cbn_->setMinimumWidth(160);
  barre_->addWidget(cbn_);
  imv_ = new BoutonImage(QStringLiteral(" Options "), barre_);
  imv_->setObjectName(QStringLiteral("imv"));
  imv_->setToolTip(QStringLiteral("Options et impression"));
  imv_->setFrameShape(QFrame::Panel);
  barre_->addWidget(imv_);
  barre_->move(0, 0);
  // The bar is placed by hand, with no layout to size it, so its size is computed once its last
  // widget has been added.
  barre_->adjustSize();
  connect(new GardeListe(cbj_), &GardeListe::choix, this, [this] { souspiege(libelleconvoc("cbj_Click"), [this] { cbj_Click(); }); });
  connect(new GardeListe(cbn_), &GardeListe::choix, this, [this] { souspiege(libelleconvoc("cbn_Click"), [this] { cbn_Click(); }); });
  connect(imv_, &BoutonImage::clic, this, [this] {
    confi_->show();
    confi_->raise();
  });

  construirefeuille();
  construirepanneau();
  construireentete();
  connecterfeuille();
}

void Convoca::construirepanneau() {
  confi_ = new QFrame(this);
  confi_->setObjectName(QStringLiteral("confi"));
  confi_->setFrameShape(QFrame::Box);
  confi_->setAutoFillBackground(true);
  confi_->setGeometry(750, 40, 440, 640);
  nmj_ = new QLabel(QStringLiteral(" Options et Impression"), confi_);
  nmj_->setObjectName(QStringLiteral("nmj"));
  nmj_->setGeometry(0, 0, 416, 22);
  nmj_->setStyleSheet(QStringLiteral("background: #000080; color: white; font-weight: bold;"));
  // The caption serves as the panel's title bar: eventFilter catches the press on it and moves the
  // panel.
  nmj_->installEventFilter(this);
  quit_ = new QToolButton(confi_);
  quit_->setObjectName(QStringLiteral("quit"));
  quit_->setText(QStringLiteral("X"));
  quit_->setGeometry(417, 0, 22, 22);
  connect(quit_, &QToolButton::clicked, confi_, &QWidget::hide);
  // The index i ties a box to its caption, its default and its text, so optionsdefaut and
  // libellesoptions need seven entries in the same order. Rows are 24 pixels apart: the last, i =
  // 6, starts at 30 + 144 = 174 and ends at 196, just above the heading at 200.
  for (int i = 0; i < 7; ++i) {
    auto* c = new QCheckBox(confi_);
    c->setObjectName(QStringLiteral("chke%1").arg(i));
    c->setGeometry(10, 30 + 24 * i, 20, 22);
    c->setChecked(convocation::optionsdefaut[size_t(i)]);
    // clicked is sent for a user's click but not for setChecked or toggle, so setting a box from
    // code does not run chke_Click. That is why the caption's handler below calls it itself after
    // toggling.
    connect(c, &QCheckBox::clicked, this, [this, i] { souspiege(libelleconvoc("chke_Click"), [this, i] { chke_Click(i); }); });
    chke_[size_t(i)] = c;
    auto* l = new BoutonImage(QString::fromUtf8(convocation::libellesoptions[size_t(i)]), confi_);
    l->setObjectName(QStringLiteral("lbchk%1").arg(i));
    l->setGeometry(32, 30 + 24 * i, 400, 22);
    // The caption toggles its box, then acts as a click on it.
    connect(l, &BoutonImage::clic, this, [this, i] {
      // A caption must not change a box the user could not click. isHidden is true for a box
      // hidden on its own.
      if (!chke_[size_t(i)]->isEnabled() || chke_[size_t(i)]->isHidden()) return;
      chke_[size_t(i)]->toggle();
      souspiege(libelleconvoc("lbchk_MouseUp"), [this, i] { chke_Click(i); });
    });
    lbchk_[size_t(i)] = l;
  }
  auto* titreentete = new QLabel(QStringLiteral("En tête de la convocation"), confi_);
  titreentete->setGeometry(10, 200, 300, 20);
  auto* invite = new QLabel(
      QStringLiteral("Sélectionnez le ou les joueurs convoqués puis appuyez sur l'icône \"Imprimer\""), confi_);
  invite->setWordWrap(true);
  invite->setGeometry(10, 366, 420, 34);
  cbl_ = new QComboBox(confi_);
  cbl_->setObjectName(QStringLiteral("cbl"));
  cbl_->setGeometry(10, 404, 250, 24);
  connect(new GardeListe(cbl_), &GardeListe::choix, this, [this] { souspiege(libelleconvoc("cbl_Click"), [this] { cbl_Click(); }); });
  reto_ = new BoutonImage(QStringLiteral("<<"), confi_);
  reto_->setObjectName(QStringLiteral("reto"));
  reto_->setToolTip(QStringLiteral("Liste des joueurs de l'équipe "));
  reto_->setFrameShape(QFrame::Panel);
  reto_->setAlignment(Qt::AlignCenter);
  reto_->setGeometry(266, 404, 30, 24);
  reto_->hide();
  connect(reto_, &BoutonImage::clic, this, [this] { souspiege(libelleconvoc("reto_MouseUp"), [this] { reto_Click(); }); });
  l2_ = new QListWidget(confi_);
  l2_->setObjectName(QStringLiteral("l2"));
  l2_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  l2_->setGeometry(10, 432, 286, 196);
  // Mouse presses on a list reach its viewport and not the list widget, so the filter has to sit
  // there for the right-button drag to be seen.
  l2_->viewport()->installEventFilter(this);
  connect(new GardeListe(l2_), &GardeListe::choix, this, [this] { souspiege(libelleconvoc("l2_Click"), [this] { l2_Click(); }); });
  lnn_ = new QLabel(confi_);
  lnn_->setObjectName(QStringLiteral("lnn"));
  lnn_->setGeometry(304, 432, 130, 40);
  lnn_->setWordWrap(true);
  const char* const bulles[] = {"Lancer l'impression", "Aperçu avant impression ", "Configuration de l'imprimante "};
  const char* const textes[] = {"Imprimer", "Aperçu", "Imprimante"};
  // The index is the action given to btc_Click: 0 prints, 1 previews, 2 sets up the printer.
  // Toolbar buttons 17 and 18 reuse 1 and 2, so this order is shared with commande.
  for (int i = 0; i < 3; ++i) {
    auto* b = new BoutonImage(QString::fromUtf8(textes[i]), confi_);
    b->setObjectName(QStringLiteral("btc%1").arg(i));
    b->setToolTip(QString::fromUtf8(bulles[i]));
    b->setFrameShape(QFrame::Panel);
    b->setAlignment(Qt::AlignCenter);
    b->setGeometry(304, 480 + 40 * i, 120, 32);
    connect(b, &BoutonImage::clic, this, [this, i] { souspiege(libelleconvoc("btc_MouseUp"), [this, i] { btc_Click(i); }); });
    btc_[size_t(i)] = b;
  }
}

void Convoca::charger() {
  Globales& g = G();
  deveniractive();
  chargement_ = true;
  souspiege(libelleconvoc("Form_Load"), [this] {
    for (int i = 0; i < 3; ++i) chargericone(2, btc_[size_t(i)], QStringLiteral("H_Arrow.cur"));
    for (BoutonImage* l : lbchk_) chargericone(2, l, QStringLiteral("H_Arrow.cur"));
    chargericone(2, imv_, QStringLiteral("H_Arrow.cur"));
    chargericone(2, reto_, QStringLiteral("H_Arrow.cur"));
    chargericone(2, nmj_, QStringLiteral("main.ico"));
  });
  divers_ = dossierscommuns::divers(false);
  fichierentete_ = divers_.isEmpty() ? QString() : divers_ + QStringLiteral("/Convoc.ADC");
  feuille_ = convocation::feuilleretenue(g.enrreglages.texte(champs::notesouconvocation));
  // Tested before the fallback below fills feuille_; afterwards it would read false even for the
  // default sheet.
  nomrequis_ = feuille_.isEmpty();
  if (nomrequis_)
    feuille_ = divers_.isEmpty() ? QStringLiteral("Convoc.ss6") : chemins::resoudre(divers_, QStringLiteral("Convoc.ss6"));
  inscrlistej();
  listercombinees(cbl_, 0);
  cbl_->setCurrentIndex(-1);
  // Entry 0 is day 1, so the index is the day less one: day 5 selects entry 4, and a day of 0
  // gives -1, which selects nothing. The team list follows the same rule with numequipe.
  for (int d = 1; d <= g.nbjournees; ++d) cbj_->addItem(QStringLiteral("Journée n° %1").arg(d));
  cbj_->setCurrentIndex(g.journee - 1);
  // A length of -1 would make mid return the whole list, so a negative count is raised to 0 and
  // lists no team. Entries stay in record order, as the selection by numequipe needs.
  for (const ClassemRec& e : lecturesprivees::equipes().mid(0, std::max<int>(g.nbequipes, 0)))
    cbn_->addItem(formatnompropre(nettoyerchaine(e.nomequipe).trimmed()));
  cbn_->setCurrentIndex(g.numequipe - 1);
  // The letterhead file, when readable; its empty first line takes the club title.
  if (!chemins::sansdossier(divers_)) {
    const QString chemin = chemins::resoudre(divers_, QStringLiteral("Convoc.ADC"));
    // Noted before the grid reads the file, so a write by another copy between the two still shows
    // as a change when saving.
    entetelu_ = modifieailleurs::lire(chemin);
    // exists() is false for a link whose target is gone. The second test lets such a link go on to
    // the read, which can report it, while a file that is simply absent is passed over in silence.
    if (QFileInfo(chemin).exists() || QFileInfo(chemin).isSymLink()) {
      fichierentete_ = chemin;
      const lectureunique::Etat e = lectureunique::grille(chemin, *g2_);
      if (lectureunique::illisible(e))
        ui::msgbox(lectureunique::message(e, QStringLiteral("Convoc.ADC")), ui::style::Exclamation,
                   QStringLiteral("Convocation"));
    }
  }
  // Also reached with no common folder or no letterhead file. chargement_ is still up, so this
  // title does not mark the sheet as changed.
  if (g2_->GetText(2, 1).isEmpty()) g2_->SetText(2, 1, intituleclub());
  chargement_ = false;
  ouvr();
}

void Convoca::activation() { G().numecran = ecran(); }

void Convoca::marquer() {
  if (!chargement_) marquergrille(true);
}

void Convoca::centrer() {
  souspiege(libelleconvoc("Form_Resize"), [this] {
    // The whole width of the letter, as many rows as the window holds.
    g1_->setAutoSize(true);
    // The column count has to be set before Width() is read below. In a window 1200 pixels wide,
    // or 18000 units, a sheet of 15000 gets a left edge of 1500; a sheet wider than the window
    // gets 0, which keeps its first column in view.
    g1_->setVisibleCols(g1_->MaxCols());
    ajusterlignes(*g1_, int((height() - hautbarreconvoc) * 15.0), 300, 0);
    g1_->setTop((hautbarreconvoc + 4) * 15.0);
    g1_->setLeft(std::max(0.0, (width() * 15.0 - g1_->Width()) / 2));
  });
}

void Convoca::commande(int bouton) {
  souspiege(libelleconvoc("bar_ButtonClick"), [this, bouton] {
    // Text still being typed in a cell goes into its grid before any button acts, so a save
    // includes it. If either grid refuses its text, the button does nothing.
    if (!g1_->validerEdition() || !g2_->validerEdition()) return;
    switch (bouton) {
      case 1: ouvrirfeuille(); break;
      case 3: enregistrer(); break;
      case 4: enregistrersous(); break;
      case 6: ouvr(); break;
      case 8: parDefaut(); break;
      case 10: supprimer(); break;
      case 12:
        g1_->setFocus();
        configurergrille(g1_, false);
        break;
      // Both states are read first and each is reversed separately, so headings that differ swap
      // instead of aligning. Their room changes the sheet's width, hence the new centring.
      case 14: {
        const bool col = g1_->ColHeadersShow(), lig = g1_->RowHeadersShow();
        g1_->setColHeadersShow(!col);
        g1_->setRowHeadersShow(!lig);
        centrer();
        break;
      }
      case 15:
        g1_->setGridShowVert(!g1_->GridShowVert());
        g1_->setGridShowHoriz(!g1_->GridShowHoriz());
        break;
      case 17: btc_Click(1); break;
      case 18: btc_Click(2); break;
      case 20: afficheraide(114); break;
      default: break;
    }
  });
}

// A sheet the user asked to save and that was not written keeps the window open with it.
bool Convoca::fermetureacceptee() {
  return fermeturesouspiege(libelleconvoc("Form_Unload"), [this] { return proposerenregistrement(); });
}

void Convoca::fermeture() {
  souspiege(libelleconvoc("Form_Unload"), [this] {
    modifierreglages([this](ReglagesRec& r) {
      // The path is fitted to the width of the settings field; charger reads it back through
      // feuilleretenue at the next opening.
      r.texte(champs::notesouconvocation) =
          convocation::valeurretenue(feuille_, ReglagesRec::largeur(champs::notesouconvocation));
    });
  });
  marquergrille(false);
  fenetres::decharger(QStringLiteral("config2"));
}

void Convoca::resizeEvent(QResizeEvent* e) {
  FenetreGrille::resizeEvent(e);
  // Pulls the panel left only when it would pass the right edge: at a width of 1000 the limit is
  // 1000 - 440 = 560, so a panel at 750 moves to 560. Widening the window does not push it back,
  // and a window narrower than the panel puts it at 0.
  confi_->move(std::min(confi_->x(), std::max(0, width() - confi_->width())), confi_->y());
  appliquertexture(this, 187);
  appliquertexture(confi_, 132);
  centrer();
}

bool Convoca::eventFilter(QObject* o, QEvent* e) {
  // The press is not consumed here and still goes on to the base class.
  if (o == nmj_ && e->type() == QEvent::MouseButtonPress) deplacerfenetre(confi_, nmj_);
  // The right button drags the current entry onto the sheet.
  if (o == l2_->viewport() && e->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(e)->button() == Qt::RightButton && l2_->currentItem()) {
    chargericone(2, l2_, QStringLiteral("drag.ico"));
    glisser::demarrer(l2_, l2_->currentItem()->text());
    curseurnormal();
    // Swallows the press so that the list does not also handle it and alter the selection of
    // called players.
    return true;
  }
  return FenetreGrille::eventFilter(o, e);
}
