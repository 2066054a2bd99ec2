/*
 * Runs the pitch booking window: one grid file per day, picked from a list, edited in g1_ and
 * saved, with one panel that creates a day cut into time slots and another for searching a name.
 * The constructor builds the widgets, then charger() fills them from the saved settings.
 * fichierjournee_ is the path of the open day, empty when there is none, and journeelue_ is the
 * reading of its file that the saves compare with. The save question for the open day has to come
 * before its path or its grid is replaced. chargement_ is raised while code fills the grid, so
 * that marquer() ignores those changes.
 */
#include "clubadmin/pitches/gesterrain.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QToolButton>
#include <vector>

#include "clubadmin/pitches/journeesterrain.h"
#include "core/attente.h"
#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/dates.h"
#include "core/dossierscommuns.h"
#include "core/fenetrage.h"
#include "core/fenetres.h"
#include "core/fonds.h"
#include "core/globales.h"
#include "core/parametres.h"
#include "core/piege.h"
#include "core/reglages.h"
#include "core/textes.h"
#include "gridservices/grilles.h"
#include "platform/grille/couleurs.h"
#include "platform/grille/grille.h"
#include "platform/ui/barre.h"
#include "platform/ui/dialogues.h"
#include "socle/chemins.h"
#include "socle/horloge.h"
#include "platform/ui/gardeliste.h"

namespace {

const QString titreterrains = QStringLiteral("Occupation des terrains");
// Title shown while no day is open: at the start and after a deletion.
const QString sansjour = QStringLiteral("Ouvrez (liste déroulante) ou créez un nouveau fichier");
constexpr int hautbarreterrain = 34;  // pixels

// The number identifies the button: commande() switches on it, and confibar() and charger() use it
// as an index into bar_. Renumbering an entry means changing all three.
const BoutonBarre boutonsterrain[] = {
    {1, QStyle::SP_FileDialogNewFolder, "Création d'un fichier (d'une journée)"},
    {2, QStyle::SP_DialogSaveButton, "Enregistrer la grille"},
    {3, QStyle::SP_DialogCancelButton, "Annuler les derniéres modifications"},
    {4, QStyle::SP_FileDialogDetailedView, "Renommer la grille affichée"},
    {5, QStyle::SP_TrashIcon, "Supprimer le fichier affiché"},
    {6, QStyle::SP_FileIcon, "Imprimer"},
    {7, QStyle::SP_ArrowDown, "Tri sur les en-têtes de colonne "},
    {8, QStyle::SP_FileDialogListView, "Fusion des données identiques "},
    {9, QStyle::SP_FileDialogContentsView, "Recherches"},
    {10, QStyle::SP_ArrowRight, "Insérer une colonne"},
    {11, QStyle::SP_ArrowLeft, "Supprimer la colonne sélectionnée"},
    {12, QStyle::SP_ArrowUp, "Insérer une ligne"},
    {13, QStyle::SP_ArrowBack, "Supprimer une ligne"},
    {14, QStyle::SP_ComputerIcon, "Configuration de la grille"},
    {15, QStyle::SP_DesktopIcon, "Centrer le tableau"},
    {16, QStyle::SP_DirHomeIcon, "Liste des dirigeants"},
    {17, QStyle::SP_MessageBoxQuestion, "Aide"}};

// Names the handler for souspiege(): "Form_Load" gives « "Form_Load" de gesterrain. ».
QString libelleterrain(const char* quoi) {
  return QStringLiteral("\"%1\" de gesterrain.").arg(QString::fromUtf8(quoi));
}

void messageterrain(const QString& texte) { ui::msgbox(texte, ui::style::Critique, titreterrains); }

}  // namespace

gesterrain::gesterrain() : FenetreGrille<FenetreWidget>(QStringLiteral("gesterrain")) {
  setWindowTitle(QStringLiteral("Gestion des terrains"));
  resize(1100, 700);
  construire();
  // After construire(), which creates the cad_ and cach_ panels used here.
  zonetexture(this, 66, 1);
  zonetexture(cad_, 67);
  zonetexture(cach_, 68);
  souspiege(libelleterrain("Form_Load"), [this] { charger(); });
}

// Form 0 gives the path of the day's file, empty when there is no folder for it; form 2 gives the
// date text that datelongue() takes and that the rename box proposes.
QString gesterrain::tra(const QString& date, int forme) const {
  return journeesterrain::tra(dossierjournees_, date, forme);
}

void gesterrain::construire() {
  barre_ = new QToolBar(this);
  barre_->setObjectName(QStringLiteral("bar"));
  remplirbarre(barre_, boutonsterrain, bar_, [this](int n) { commande(n); });
  barre_->move(4, 0);
  barre_->adjustSize();

  picture1_ = new QFrame(this);
  picture1_->setObjectName(QStringLiteral("Picture1"));
  // Placed from the toolbar's width, hence after its adjustSize().
  picture1_->setGeometry(barre_->width() + 10, 2, 420, 30);
  cb_ = new QComboBox(picture1_);
  cb_->setObjectName(QStringLiteral("cb"));
  cb_->setToolTip(QStringLiteral("Liste des fichiers disponibles "));
  cb_->setGeometry(0, 2, 140, 24);
  connect(new GardeListe(cb_), &GardeListe::choix, this, [this] { souspiege(libelleterrain("cb_Click"), [this] { cb_Click(); }); });
  const char* const pas[] = {"Journée suivante ", "Journée précédente "};
  for (int i = 0; i < 2; ++i) {
    auto* b = new BoutonImage(QString::fromUtf8(i == 0 ? ">" : "<"), picture1_);
    b->setObjectName(QStringLiteral("cmd%1").arg(i));
    b->setToolTip(QString::fromUtf8(pas[i]));
    b->setAlignment(Qt::AlignCenter);
    // Index 0 is the next day and stands on the right, at 172; index 1, the previous day, stands
    // at 146. cmd_Click() relies on these indexes for its direction.
    b->setGeometry(i == 0 ? 172 : 146, 2, 22, 24);
    connect(b, &BoutonImage::clic, this, [this, i] { souspiege(libelleterrain("cmd_MouseUp"), [this, i] { cmd_Click(i); }); });
    cmd_[size_t(i)] = b;
  }
  const char* const lettres[] = {"F", "T", "G", "+", "-"};
  const char* const bulles[] = {"Couleur du fond de la zone sélectionnée ", "Couleur du texte de la zone sélectionnée ",
                                "Attribut Gras ou normal pour la zone sélectionnée ",
                                "Augmente la taille du texte de la zone sélectionnée ",
                                "Diminue la taille du texte de la zone sélectionnée "};
  for (int i = 0; i < 5; ++i) {
    auto* b = new BoutonImage(QString::fromUtf8(lettres[i]), picture1_);
    b->setObjectName(QStringLiteral("lbch%1").arg(i));
    b->setToolTip(QString::fromUtf8(bulles[i]));
    b->setAlignment(Qt::AlignCenter);
    b->setFrameShape(QFrame::Panel);
    // Left edges at 210, 238, 266, 294 and 322: the last button ends at 346, inside the 420 pixels
    // of the frame.
    b->setGeometry(210 + 28 * i, 2, 24, 24);
    connect(b, &BoutonImage::clic, this, [this, i] { souspiege(libelleterrain("lbch_MouseUp"), [this, i] { lbch_Click(i); }); });
    lbch_[size_t(i)] = b;
  }
  lb_ = new QLabel(sansjour, this);
  lb_->setObjectName(QStringLiteral("lb"));
  QFont f = lb_->font();
  f.setBold(true);
  f.setPointSize(12);
  lb_->setFont(f);
  lb_->setAlignment(Qt::AlignCenter);
  lb_->installEventFilter(this);

  // construirepanneaux() moves g2_ into the search panel, so the grids come first.
  construiregrilles();
  construirepanneaux();
}

void gesterrain::construirepanneaux() {
  cad_ = new QFrame(this);
  cad_->setObjectName(QStringLiteral("cad"));
  cad_->setFrameShape(QFrame::Box);
  cad_->setAutoFillBackground(true);
  cad_->setGeometry(200, 80, 420, 300);
  boug_ = new QLabel(QStringLiteral(" Nouvelle journée de réservation"), cad_);
  boug_->setObjectName(QStringLiteral("boug"));
  boug_->setGeometry(0, 0, 396, 22);
  boug_->setStyleSheet(QStringLiteral("background: #000080; color: white; font-weight: bold;"));
  boug_->installEventFilter(this);
  auto* titre = new QLabel(QStringLiteral("Date de la journée de réservation"), cad_);
  titre->setGeometry(10, 28, 300, 20);
  const char* const noms[] = {"Jour", "Mois", "Année"};
  for (int i = 0; i < 3; ++i) {
    auto* l = new QLabel(QString::fromUtf8(noms[i]), cad_);
    l->setGeometry(10 + 90 * i, 50, 80, 18);
    auto* c = new QComboBox(cad_);
    c->setObjectName(QStringLiteral("cbd%1").arg(i));
    c->setEditable(true);
    c->setGeometry(10 + 90 * i, 70, 80, 24);
    // Days 1 to 31, months 1 to 12, years 1997 to 2050. The boxes are editable, so other values
    // can be typed; bt_Click() checks the date as a whole.
    const int de = i == 2 ? 1997 : 1, a = i == 0 ? 31 : i == 1 ? 12 : 2050;
    // Days and months are padded to two digits because the three texts are joined into one date:
    // 05, 03 and 2024 make "05032024".
    for (int v = de; v <= a; ++v) c->addItem(i == 2 ? QString::number(v) : QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')));
    connect(new GardeListe(c), &GardeListe::choix, this, [this] {
      lbd_->setText(datelongue(cbd_[0]->currentText() + cbd_[1]->currentText() + cbd_[2]->currentText(), 0));
    });
    c->installEventFilter(this);
    cbd_[size_t(i)] = c;
  }
  lbd_ = new QLabel(cad_);
  lbd_->setObjectName(QStringLiteral("lbd"));
  lbd_->setGeometry(10, 100, 400, 20);
  const char* const heures[] = {"Heure de début", "Heure de fin"};
  const char* const defauts[] = {"08", "00", "22", "00"};
  // Boxes 0 and 1 are the start hour and minutes, 2 and 3 the end. The remainder by 2 gives the
  // column (x 126 or 176), the quotient the line (y 130 or 160). 08:00 to 22:00 stays unless
  // charger() finds saved hours.
  for (int i = 0; i < 4; ++i) {
    if (i % 2 == 0) {
      auto* l = new QLabel(QString::fromUtf8(heures[i / 2]), cad_);
      l->setGeometry(10, 130 + 30 * (i / 2), 110, 22);
      auto* h = new QLabel(QStringLiteral("h"), cad_);
      h->setGeometry(166, 130 + 30 * (i / 2), 10, 22);
    }
    auto* t = new QLineEdit(QString::fromUtf8(defauts[i]), cad_);
    t->setObjectName(QStringLiteral("tx%1").arg(i));
    t->setMaxLength(2);
    t->setGeometry(126 + 50 * (i % 2), 130 + 30 * (i / 2), 36, 22);
    t->installEventFilter(this);
    tx_[size_t(i)] = t;
  }
  auto* decoupe = new QLabel(QStringLiteral("Découpage par..."), cad_);
  decoupe->setGeometry(250, 124, 150, 20);
  const char* const pas[] = {"Heures", "1/2 Heures", "1/4 Heures"};
  for (int i = 0; i < 3; ++i) {
    auto* b = new BoutonImage(QString::fromUtf8(pas[i]), cad_);
    b->setObjectName(QStringLiteral("lab%1").arg(i));
    b->setGeometry(280, 146 + 24 * i, 110, 22);
    connect(b, &BoutonImage::clic, this, [this, i] { souspiege(libelleterrain("lab_MouseUp"), [this, i] { lab_Click(i); }); });
    lab_[size_t(i)] = b;
  }
  // Gets its position from lab_Click(), which sets it beside the chosen slicing.
  im_ = new QLabel(QStringLiteral("►"), cad_);
  im_->setObjectName(QStringLiteral("im"));
  bt_ = new BoutonImage(QStringLiteral("Créer la journée"), cad_);
  bt_->setObjectName(QStringLiteral("bt"));
  bt_->setFrameShape(QFrame::Panel);
  bt_->setAlignment(Qt::AlignCenter);
  bt_->setGeometry(130, 250, 160, 30);
  connect(bt_, &BoutonImage::clic, this, [this] { souspiege(libelleterrain("bt_MouseUp"), [this] { bt_Click(); }); });

  cach_ = new QFrame(this);
  cach_->setObjectName(QStringLiteral("cach"));
  cach_->setFrameShape(QFrame::Box);
  cach_->setAutoFillBackground(true);
  cach_->resize(480, 330);
  bougc_ = new QLabel(QStringLiteral("Réservations effectuées par "), cach_);
  bougc_->setObjectName(QStringLiteral("bougc"));
  bougc_->setGeometry(0, 0, 456, 22);
  bougc_->setStyleSheet(QStringLiteral("background: #000080; color: white; font-weight: bold;"));
  bougc_->installEventFilter(this);
  label1_ = new QLabel(QStringLiteral("Nom recherché"), cach_);
  label1_->setObjectName(QStringLiteral("Label1"));
  label1_->setGeometry(10, 28, 100, 22);
  txn_ = new QLineEdit(cach_);
  txn_->setObjectName(QStringLiteral("txn"));
  txn_->setGeometry(110, 28, 250, 22);
  txn_->setAcceptDrops(true);
  txn_->installEventFilter(this);
  g2_->setParent(cach_);
  // The grid is placed in fifteenths of a pixel: 10 pixels are 150.
  g2_->setLeft(10 * 15.0);
  g2_->setTop(56 * 15.0);
  for (int i = 0; i < 2; ++i) {
    auto* q = new QToolButton(i == 0 ? static_cast<QWidget*>(cad_) : static_cast<QWidget*>(cach_));
    q->setObjectName(QStringLiteral("quit%1").arg(i));
    q->setText(QStringLiteral("X"));
    q->setGeometry(i == 0 ? 397 : 457, 0, 22, 22);
    // Closing the search panel also gives the toolbar back its editing state; closing the new
    // day's panel has nothing to restore there.
    connect(q, &QToolButton::clicked, this, [this, i] {
      if (i == 0) {
        cad_->hide();
        return;
      }
      cach_->hide();
      confibar(true);
    });
    quit_[size_t(i)] = q;
  }
  cad_->hide();
  cach_->hide();
}

void gesterrain::charger() {
  Globales& g = G();
  deveniractive();
  chargement_ = true;
  dossierjournees_ = dossierscommuns::divers(g.dossiercommun, true);
  rempl();
  // A position in the list, saved by fermeture(), -1 when nothing was selected. It is checked
  // against the present count, as the folder may hold fewer days than at the last closing.
  const int i = g.enrreglages.choixterrain();
  if (i >= 0 && i < cb_->count()) {
    cb_->setCurrentIndex(i);
    ouvrirjour();
  }
  g1_->setVisible(i >= 0 && cb_->count() > 0);
  souspiege(libelleterrain("Form_Load"), [this] {
    chargericone(2, boug_, QStringLiteral("Main.ico"));
    chargericone(2, bougc_, QStringLiteral("Main.ico"));
    std::vector<QWidget*> fleches{bt_, cmd_[0], cmd_[1]};
    fleches.insert(fleches.end(), lbch_.begin(), lbch_.end());
    fleches.insert(fleches.end(), lab_.begin(), lab_.end());
    for (QWidget* w : fleches) chargericone(2, w, QStringLiteral("H_Arrow.cur"));
  });
  // Record 4 holds the new day's settings written by fermeture(): items 64 to 67 are the four hour
  // boxes, 68 the slicing. A blank item keeps the box's default.
  souspiege(libelleterrain("Form_Load"), [this] {
    if (!fichier(numero::para).estOuvert()) return;
    const ParaRec r4 = enregistrementparametres(4);
    for (int k = 0; k < 4; ++k) {
      const QString t = r4[64 + k].verstexte().trimmed();
      if (!t.isEmpty()) tx_[size_t(k)]->setText(t);
    }
    // Kept within 0 to 2, as lab_Click() uses it as an index into lab_.
    decoupage_ = std::clamp(int(r4[68].versentier()), 0, 2);
  });
  lab_Click(decoupage_);
  // Decided here once, by the presence of a file whose name starts with "dirigeants" in any case;
  // confibar() leaves this button alone.
  bar_[16]->setEnabled([&] {
    if (dossierjournees_.isEmpty()) return false;
    for (const QString& n : QDir(dossierjournees_).entryList(QDir::Files))
      if (n.startsWith(QLatin1String("dirigeants"), Qt::CaseInsensitive)) return true;
    return false;
  }());
  const QDate aujourdhui = horloge::aujourdhui();
  cbd_[0]->setCurrentText(QStringLiteral("%1").arg(aujourdhui.day(), 2, 10, QLatin1Char('0')));
  cbd_[1]->setCurrentText(QStringLiteral("%1").arg(aujourdhui.month(), 2, 10, QLatin1Char('0')));
  cbd_[2]->setCurrentText(QString::number(aujourdhui.year()));
  // Written here as well as in the boxes, so that the label agrees with the date from the start.
  lbd_->setText(datelongue(aujourdhui.toString(QStringLiteral("ddMMyyyy")), 0));
  chargement_ = false;
  confibar(true);
}

void gesterrain::activation() {
  // The shared grid services act on this window's screen while it is in front.
  G().numecran = ecran();
}

void gesterrain::rempl() {
  cb_->clear();
  cb_->addItems(journeesterrain::jours(dossierjournees_));
  // Filling an empty combo box selects its first item, which would name a day that is not open.
  // Callers select their own day afterwards.
  cb_->setCurrentIndex(-1);
}

// True means stop: no day is open and the user has just been told. Hence the callers' `if (aver())
// return`.
bool gesterrain::aver() {
  if (!cb_->currentText().isEmpty() && !fichierjournee_.isEmpty()) return false;
  messageterrain(QStringLiteral("Sélectionnez un fichier dans la liste (ou créez un nouveau fichier)"));
  return true;
}

// Two states: true for editing the day, false for working on the search results, where only the
// sort and the merge (7 and 8) are switched on. Printing, grid settings and help (6, 14 and 17)
// are not touched, as they serve both states.
void gesterrain::confibar(bool fl) {
  for (int n : {1, 2, 3, 4, 5, 9, 10, 11, 12, 13, 15}) bar_[size_t(n)]->setEnabled(fl);
  for (int n : {7, 8}) bar_[size_t(n)]->setEnabled(!fl);
  for (BoutonImage* b : lbch_) b->setEnabled(fl);
  for (BoutonImage* b : cmd_) b->setEnabled(fl);
  cb_->setEnabled(fl);
}

// Fits the rows and columns to the window, then centres the grid from the width this gives, so the
// fitting has to come first. In a window 1100 pixels wide (16500 units), a grid of 12000 starts at
// (16500 - 12000) / 2 - 100 = 2150; a grid wider than the window starts at 0. The top is 34 + 30 =
// 64 pixels, or 960 units, below the toolbar and the title.
void gesterrain::centra() {
  Grille* g = g1_;
  g->setReDraw(false);
  ajusterlignes(*g, int((height() - hautbarreterrain - 30) * 15.0), 500, 0);
  g->setLeft(0);
  ajustercolonnes(*g, int(width() * 15.0), 300);
  g->setReDraw(true);
  g->setLeft(std::max(0.0, (width() * 15.0 - g->Width()) / 2 - 100));
  g->setTop((hautbarreterrain + 30) * 15.0);
}

// Changes made while a file is loading, or with no day open, are not the user's edits.
void gesterrain::marquer() {
  if (!fichierjournee_.isEmpty() && !chargement_) marquergrille(true);
}

void gesterrain::cb_Click() {
  if (cb_->currentText().isEmpty()) return;
  ouvrirjour();
}

// The list already shows the new day here, while fichierjournee_ still names the one being left:
// the save question must be put before that path changes. The grid is shown before centra() fits
// it.
void gesterrain::ouvrirjour() {
  if (!fichierjournee_.isEmpty()) proposersauvegarde(*g1_, 9, 10, fichierjournee_, &journeelue_);
  const QString jour = cb_->currentText();
  lb_->setText(datelongue(tra(jour, 2), 0));
  fichierjournee_ = tra(jour, 0);
  chargerjour();
  g1_->show();
  centra();
}

// The reading is taken before the grid is loaded: if the file changes between the two, the
// difference shows at the next save instead of passing unnoticed. Cancelling the changes (button
// 3) comes here too, to take the day back from its file.
void gesterrain::chargerjour() {
  journeelue_ = modifieailleurs::lire(chemingrille(fichierjournee_));
  chargement_ = true;
  chargergrille(*g1_, fichierjournee_);
  chargement_ = false;
}

void gesterrain::cmd_Click(int index) {
  if (cb_->count() == 0) return;
  // The arrows take no focus: what is typed belongs to the day left, and to its save question.
  if (!editionsfinies()) return;
  int i = cb_->currentIndex();
  // With nothing selected, either arrow goes to the first day. At the ends the index stays put:
  // with 5 days, "next" on index 4 gives 4 again, and that day is reloaded.
  i = i < 0 ? 0 : std::clamp(i + (index == 0 ? 1 : -1), 0, int(cb_->count()) - 1);
  cb_->setCurrentIndex(i);
  // Called outright, not left to the change of index; charger() and renommer() do the same.
  ouvrirjour();
}

// Choice 0 is hours, 1 half hours, 2 quarter hours. bt_Click() passes it on to cut the day and
// fermeture() saves it. charger() calls this too, to show the saved choice.
void gesterrain::lab_Click(int index) {
  decoupage_ = index;
  for (int i = 0; i < 3; ++i) {
    QFont f = lab_[size_t(i)]->font();
    f.setBold(i == index);
    lab_[size_t(i)]->setFont(f);
    lab_[size_t(i)]->setStyleSheet(i == index ? QStringLiteral("color: #FF0000;") : QStringLiteral("color: #808080;"));
  }
  // The marker sits 2 pixels above the top of the chosen line: 168 for the half hours, whose label
  // is at 170.
  im_->setGeometry(262, lab_[size_t(index)]->y() - 2, 16, 22);
}

// Callers raise chargement_ around this, since the path of a day may still be set while another
// content goes into its grid.
void gesterrain::modelejour() {
  // The template gives the columns and formats; without it the grid shown serves.
  const QString modele = chemins::sansdossier(dossierjournees_) ? QString()
                                                                : chemins::resoudre(dossierjournees_, QStringLiteral("defaut.ss6"));
  if (!modele.isEmpty() && QFileInfo(modele).isFile()) chargergrille(*g1_, modele);
}

// The date, the hours, the folder and an existing file are all checked before the grid is touched,
// so a refusal leaves the day shown as it was and the panel open for correction.
void gesterrain::bt_Click() {
  if (!editionsfinies()) return;
  const std::optional<QDate> date =
      journeesterrain::datedesboites(cbd_[0]->currentText(), cbd_[1]->currentText(), cbd_[2]->currentText());
  if (!date) {
    messageterrain(QStringLiteral("La date de la journée n'existe pas.") + CRLF + CRLF +
                   QStringLiteral("Choisissez le jour, le mois et l'année (quatre chiffres) svp."));
    return;
  }
  const journeesterrain::Horaires h =
      journeesterrain::horaires(tx_[0]->text(), tx_[1]->text(), tx_[2]->text(), tx_[3]->text(), decoupage_);
  if (!h.erreur.isEmpty()) {
    messageterrain(h.erreur);
    return;
  }
  // This text, such as 26-04-1997, serves twice: tra() makes the path from it, and the list is
  // searched for it once refilled.
  const QString entree = date->toString(QStringLiteral("dd-MM-yyyy"));
  const QString chemin = tra(entree, 0);
  if (chemin.isEmpty()) {
    messageterrain(QStringLiteral("Le dossier \"Divers\" du dossier commun est introuvable."));
    return;
  }
  if (QFileInfo::exists(chemin)) {
    messageterrain(QStringLiteral("Ce fichier a déjà été créé."));
    return;
  }
  // What is typed in the day shown is offered for saving before the template replaces it.
  if (!fichierjournee_.isEmpty()) proposersauvegarde(*g1_, 9, 10, fichierjournee_, &journeelue_);
  chargement_ = true;
  modelejour();
  Grille* g = g1_;
  g->ClearRange(-1, -1, -1, -1, true);
  // One row for each slot, its label in column 1. Rows count from 1 and the slots from 0, hence r
  // - 1. A height of 330 units is 22 pixels.
  g->setMaxRows(int(h.lignes.size()));
  for (int r = 1; r <= h.lignes.size(); ++r) {
    g->SetText(1, r, h.lignes[r - 1]);
    g->setRowHeight(r, 330);
  }
  optionsfeuille(*g);
  chargement_ = false;
  // The prepared day is its file at once: leaving it without an edit keeps its slots.
  fichierjournee_ = chemin;
  // When the save fails, the list is not refilled and the panel stays open.
  if (!enregistrergrille(*g, 9, 10, chemin, &journeelue_)) return;
  rempl();
  // rempl() has dropped the selection. The grid already holds the new day, so ouvrirjour() is not
  // needed.
  cb_->setCurrentIndex(cb_->findText(entree));
  lb_->setText(datelongue(tra(entree, 2), 0));
  g->show();
  centra();
  cad_->hide();
}

void gesterrain::enregistrer() {
  // Otherwise the text still in the open cell editor would be missing from the file.
  if (!g1_->validerEdition()) return;
  enregistrergrille(*g1_, 9, 10, fichierjournee_, &journeelue_);
  centra();
}

void gesterrain::renommer() {
  const QString reponse = ui::inputbox(
      QStringLiteral("Tapez la date de la journée sous la forme JJMMAAAA ") + CRLF +
          QStringLiteral(" ATTENTION !!  il faut Toujours 8 Chiffres sans espace.") + CRLF + CRLF +
          QStringLiteral("Exemple 26041997 = Samedi 26 Avril 1997"),
      QStringLiteral("Renommer un fichier"), tra(cb_->currentText(), 2), [](const QString& t) -> std::optional<ui::Refus> {
        // A blank answer is let through the check, as it means giving up; the test after the box
        // ends the renaming.
        if (t.trimmed().isEmpty() || journeesterrain::datesaisie(t)) return std::nullopt;
        ui::Refus r;
        r.message = QStringLiteral("Cette date n'est pas valide.") + CRLF + CRLF +
                    QStringLiteral("Tapez 8 chiffres (26041997), 6 chiffres (260497) ou JJ/MM/AA(AA) svp.");
        r.titre = titreterrains;
        return r;
      });
  if (reponse.trimmed().isEmpty()) return;
  const std::optional<QDate> date = journeesterrain::datesaisie(reponse);
  if (!date) return;
  const QString entree = date->toString(QStringLiteral("dd-MM-yyyy"));
  const QString cible = tra(entree, 0);
  // Typing the day's present date ends here too, since its own file exists.
  if (QFileInfo::exists(cible)) {
    messageterrain(QStringLiteral("Ce fichier a déjà été créé."));
    return;
  }
  // What is typed goes into the day's file before it changes its name; unsaved, the day keeps its name.
  if (!proposersauvegarde(*g1_, 9, 10, fichierjournee_, &journeelue_)) return;
  if (!QFile::rename(fichierjournee_, cible)) {
    messageterrain(QStringLiteral("La journée n'a pas été renommée : le fichier ne peut pas être modifié."));
    return;
  }
  // Must follow the file at once: ouvrirjour() first puts the save question for this path, and
  // nothing is left under the old one.
  fichierjournee_ = cible;
  rempl();
  cb_->setCurrentIndex(cb_->findText(entree));
  ouvrirjour();
}

void gesterrain::supprimer() {
  const QString question = QStringLiteral("Voulez-vous vraiment supprimer la journée du") + CRLF +
                           datelongue(tra(cb_->currentText(), 2), 0) + QStringLiteral(" ?");
  // The second button, No, is the default, so a hasty Enter deletes nothing.
  if (ui::msgbox(question, ui::style::OuiNon + ui::style::Question + ui::style::DefautBouton2,
                 QStringLiteral("Supprimer")) != ui::reponse::Oui)
    return;
  if (!QFile::remove(fichierjournee_)) {
    messageterrain(QStringLiteral("La journée n'a pas été supprimée : le fichier ne peut pas être effacé."));
    return;
  }
  rempl();
  // fichierjournee_ still names the deleted file at this point; the flag keeps the template's
  // loading from being marked as an edit of it.
  chargement_ = true;
  modelejour();
  chargement_ = false;
  // From here on, marquer(), aver() and the closing question see that no day is open.
  fichierjournee_.clear();
  g1_->hide();
  lb_->setText(sansjour);
}

void gesterrain::imprimer() {
  // The open search panel decides: its results are printed under its own title bar text, otherwise
  // the day under its date.
  const bool recherche = !cach_->isHidden();
  imprimergrille(recherche ? g2_ : g1_, {.titre = titreterrains, .champ = recherche ? bougc_->text() : lb_->text()});
}

void gesterrain::commande(int bouton) {
  souspiege(libelleterrain("bar_ButtonClick"), [this, bouton] {
    // Creating a day (1) and the help (17) are the two commands that need no open day.
    if (bouton >= 2 && bouton <= 16 && aver()) return;
    // The toolbar takes no focus: what the open editor holds goes in before the day is read,
    // and the search, the rows and columns added or removed are where it was typed.
    if (bouton != 17 && !g1_->validerEdition()) return;
    switch (bouton) {
      case 1:
        cad_->show();
        cad_->raise();
        cbd_[0]->setFocus();
        optionsfeuille(*g1_);
        break;
      case 2: enregistrer(); break;
      case 3:
        chargerjour();
        centra();
        break;
      case 4: renommer(); break;
      case 5: supprimer(); break;
      case 6: imprimer(); break;
      // The sort and the merge work on the search results, never on the day's own grid.
      case 7: if (!cach_->isHidden()) trigrille(*g2_, 2); break;
      case 8: if (!cach_->isHidden()) basculergrille(*g2_); break;
      case 9: rechercher(); break;
      case 10: case 11: case 12: case 13: colonnesetlignes(bouton); break;
      // The settings apply to the grid in front: the results while the search panel is open,
      // otherwise the day.
      case 14:
        (cach_->isHidden() ? g1_ : g2_)->setFocus();
        configurergrille(cach_->isHidden() ? g1_ : g2_, false);
        break;
      case 15:
        centra();
        marquer();
        break;
      case 16: {
        G().codeactivation = 24647;
        QWidget* l = fenetres::afficher(QStringLiteral("listj"));
        // Lined up 20 pixels inside this window's right edge, without leaving the screen on the
        // left: at x 100 and 1100 wide, a list of 300 goes to 880.
        if (l) placerfenetre(l, QPoint(std::max(0, x() + width() - l->width() - 20), l->y()));
        break;
      }
      case 17: afficheraide(172); break;
      default: break;
    }
  });
}

void gesterrain::lbch_Click(int index) {
  if (!editionsfinies() || aver()) return;
  Grille* g = g1_;
  g->setReDraw(false);
  const bool bloc = g->IsBlockSelected();
  // The two colours need a block of cells; bold and size also accept the active cell alone.
  // Redrawing was already off, so it is turned on again before the message.
  if (index < 2 && !bloc) {
    g->setReDraw(true);
    messageterrain(QStringLiteral("Il faut que plusieurs cellules soient sélectionnées"));
    return;
  }
  // Goes to the first cell of the block and reads its bold, size and colour before block mode
  // starts. The new value comes from that cell and goes to the whole block: if it has 10 points,
  // "+" gives every cell 13, whatever size each had.
  g->setCol(bloc ? g->SelBlockCol() : g->ActiveCol());
  g->setRow(bloc ? g->SelBlockRow() : g->ActiveRow());
  const bool gras = g->FontBold();
  const double taille = g->FontSize();
  const uint32_t couleur = index == 0 ? g->BackColor() : g->ForeColor();
  // Without a block, the end is the start: a block of one cell.
  g->setCol2(bloc ? g->SelBlockCol2() : g->Col());
  g->setRow2(bloc ? g->SelBlockRow2() : g->Row());
  g->setBlockMode(true);
  switch (index) {
    case 0:
    case 1: {
      // A system colour starts the dialog on what the grid draws for it.
      if (const std::optional<QColor> c = ui::choisirCouleur(couleurs::versQColor(couleur, g->palette()))) {
        // A cancelled dialog returns no colour, so nothing changes and the day is not marked.
        const uint32_t bgr = couleurs::depuisQColor(*c);
        if (index == 0) g->setBackColor(bgr);
        else g->setForeColor(bgr);
        marquer();
      }
      break;
    }
    case 2: g->setFontBold(!gras); marquer(); break;
    // The text stays readable: never below 4 points.
    case 3: g->setFontSize(taille + 3); marquer(); break;
    // From 10 points: 7, then 4, then 4 again.
    case 4: g->setFontSize(std::max(4.0, taille - 3)); marquer(); break;
    default: break;
  }
  // Every case comes through here, a cancelled colour included, so that neither block mode nor the
  // suspended drawing outlasts the click.
  g->setBlockMode(false);
  g->setReDraw(true);
}

// The bookings' question comes first: a save that failed keeps the window with them.
bool gesterrain::fermetureacceptee() {
  // True lets the window close. With no day open there is nothing to ask; otherwise the save
  // question's result decides.
  return fermeturesouspiege(libelleterrain("Form_Unload"), [this] {
    return fichierjournee_.isEmpty() || proposersauvegarde(*g1_, 9, 10, fichierjournee_, &journeelue_);
  });
}

// Writes what charger() reads at the next opening: the position in the list, then the hours and
// the slicing in items 64 to 68 of record 4. Both sides must keep the same item numbers.
void gesterrain::fermeture() {
  souspiege(libelleterrain("Form_Unload"), [this] {
    modifierreglages([this](ReglagesRec& r) { r.choixterrain() = int16_t(cb_->currentIndex()); });
  });
  souspiege(libelleterrain("Form_Unload"), [this] {
    if (!fichier(numero::para).estOuvert()) return;
    // The boxes are put into two-digit form first, and it is this text that is saved.
    for (int k = 0; k < 4; ++k) tx_[size_t(k)]->setText(journeesterrain::deuxchiffres(tx_[size_t(k)]->text()));
    modifierparametres(4, [this](ParaRec& r4) {
      for (int k = 0; k < 4; ++k) r4[64 + k] = Valeur::texte(tx_[size_t(k)]->text());
      r4[68] = Valeur::entier(int16_t(decoupage_));
    });
  });
  // The leaders' list opened by button 16 is unloaded along with this window.
  fenetres::decharger(QStringLiteral("config2"));
  fenetres::decharger(QStringLiteral("listj"));
}

void gesterrain::resizeEvent(QResizeEvent* e) {
  FenetreGrille::resizeEvent(e);
  lb_->setGeometry(0, hautbarreterrain, width(), 26);
  // Centred across, but its height is kept once the user has dragged it below the toolbar; a panel
  // still at the top goes to 90.
  cach_->move((width() - cach_->width()) / 2, cach_->y() > hautbarreterrain ? cach_->y() : 90);
  appliquertexture(this, 66);
  appliquertexture(cad_, 67);
  appliquertexture(cach_, 68);
  // A hidden grid is left alone: ouvrirjour() centres it when it shows it.
  souspiege(libelleterrain("Form_Resize"), [this] { if (!g1_->isHidden()) centra(); });
}

bool gesterrain::eventFilter(QObject* o, QEvent* e) {
  // Enter steps through the new day's boxes, and from the name box to the results.
  if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Return) {
    // The order of the Enter key: day, month, year, start, end.
    const std::array<QWidget*, 7> ordre{cbd_[0], cbd_[1], cbd_[2], tx_[0], tx_[1], tx_[2], tx_[3]};
    for (size_t i = 0; i < ordre.size(); ++i)
      if (o == ordre[i]) {
        // After the last box comes the first again: (6 + 1) % 7 = 0.
        ordre[(i + 1) % ordre.size()]->setFocus();
        return true;
      }
    // Moving the focus to the results makes the name box lose it, and it is that loss, handled
    // further down, that starts the search.
    if (o == txn_) {
      g2_->setFocus();
      return true;
    }
  }
  // A box of the new day that the user enters has its whole text selected.
  for (QComboBox* c : cbd_)
    if (o == c) entreeDansBoite(o, e);
  for (QLineEdit* t : tx_)
    if (o == t) entreeDansBoite(o, e);
  if (o == txn_ && txn_Glisser(e)) return true;
  if (o == txn_)
    sortieDeBoite(o, e, [this] {
      // The name is trimmed and put in capitals before the search; leaving the box blank starts
      // none.
      if (!txn_->text().trimmed().isEmpty())
        souspiege(libelleterrain("txn_LostFocus"), [this] { rech(txn_->text().trimmed().toUpper()); });
    });
  if ((o == boug_ || o == bougc_) && e->type() == QEvent::MouseButtonPress)
    deplacerfenetre(o == boug_ ? cad_ : cach_, static_cast<QWidget*>(o));
  // The boxes' entry and exit handling and the dragging of a panel do not stop the event: it still
  // goes on to the base class.
  return FenetreGrille::eventFilter(o, e);
}
