// The window of the planned line-ups: its controls, the creation panel, the
// file commands and the remembered plan.
#include "squad/previ.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QMimeData>
#include <QMouseEvent>
#include <QTableView>
#include <QToolBar>
#include <algorithm>

#include "core/attente.h"
#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/dossierscommuns.h"
#include "socle/chemins.h"
#include "socle/erreur.h"
#include "core/fenetrage.h"
#include "core/fenetres.h"
#include "core/fonds.h"
#include "core/globales.h"
#include "socle/horloge.h"
#include "core/messages.h"
#include "core/piege.h"
#include "core/pointeur.h"
#include "core/reglages.h"
#include "core/textes.h"
#include "core/textures.h"
#include "gridservices/grilles.h"
#include "platform/glisser/glisser.h"
#include "platform/grille/couleurs.h"
#include "platform/grille/fichiergrille.h"
#include "platform/grille/formatcellule.h"
#include "platform/grille/grille.h"
#include "platform/ui/barre.h"
#include "platform/ui/dialogues.h"
#include "squad/planprevi.h"

namespace {

constexpr int zoneprevi = 114, aideprevi = 116;
const QString libelleprevi = QStringLiteral("\"Bar\" du module Prévi");
const QString filtreprevi = QStringLiteral("BRALO-II (*.P~R *.p~r)");
const QString encreation = QStringLiteral("Fichier en création, pas de nom encore attribué.");

// The first number is the button's position, which is also the case that commande switches on.
// Positions left out, such as 3, 6 and 9, have no button, which is why voir tests each entry of
// bar_ before using it.
const BoutonBarre boutonsprevi[] = {
    {1, QStyle::SP_FileIcon, "Nouvelle grille"},
    {2, QStyle::SP_DialogOpenButton, "Ouvrir une grille existante"},
    {4, QStyle::SP_DialogSaveButton, "Enregistrer la grille affichée"},
    {5, QStyle::SP_DriveFDIcon, "Enregistrer la grille affichée sous..."},
    {7, QStyle::SP_BrowserReload, "Annuler les données non enregistrées"},
    {8, QStyle::SP_TrashIcon, "Supprimer la grille affichée"},
    {10, QStyle::SP_FileDialogContentsView, "Imprimer"},
    {12, QStyle::SP_FileDialogDetailedView, "Copier"},
    {13, QStyle::SP_FileDialogListView, "Coller"},
    {15, QStyle::SP_ArrowUp, "Tri ascendant  (voir aide)"},
    {16, QStyle::SP_ArrowDown, "Tri descendant  (Voir aide) "},
    {18, QStyle::SP_FileDialogNewFolder, "Insérer une ligne "},
    {19, QStyle::SP_DialogDiscardButton, "Supprimer les lignes sélectionnées"},
    {21, QStyle::SP_ToolBarHorizontalExtensionButton, "Insérer une colonne"},
    {22, QStyle::SP_DialogCancelButton, "Supprimer la colonne sélectionnée"},
    {24, QStyle::SP_DirHomeIcon, "Afficher la liste des joueurs"},
    {26, QStyle::SP_FileDialogInfoView, "Configuration de la grille"},
    {28, QStyle::SP_TitleBarNormalButton, "Centrer sur plusieurs colonnes"},
    {30, QStyle::SP_DialogHelpButton, "Aide"},
};

const char* const questionsprevi[5] = {
    "Titre de la grille, (exemple)",
    "Veuillez indiquer le nombre d'équipes par catégories pour cette journée Svp. (5 maximum)",
    "Nombre maximum de joueurs par équipe",
    "Cochez la case ci contre pour inscrire également le nom des encadrants de chaque équipe",
    "Nombre maximum de dirigeants ou (ou) d'accompagnateurs par équipe"};

QString titreexemple() {
  // The French locale is named outright so that the day and month come out in French whatever the
  // system's language. The line break makes a two-line title, which the multi-line title cell of
  // g2 can show.
  const QString jour = QLocale(QLocale::French, QLocale::France).toString(horloge::aujourdhui(), QStringLiteral("dddd dd MMMM yyyy"));
  return QStringLiteral("Catégorie des moins de 15 Ans") + QChar(10) + QStringLiteral("Equipes du ") +
         formatnompropre(jour.trimmed());
}

}  // namespace

// The widgets are built before anything else because the texture, the icons and the file loading
// all use them.
previ::previ(QWidget* parent) : FenetreGrille<FenetreWidget>(QStringLiteral("previ"), parent) {
  setWindowTitle(QStringLiteral("Composition des équipes des journées suivantes par catégories "));
  construire();
  zonetexture(this, zoneprevi, 1);
  resize(1100, 720);
  souspiege(QStringLiteral("\"Form_Load\" de previ"), [this] {
    deveniractive();
    chargericone(2, boug_, QStringLiteral("Main.ico"));
    chargericone(2, cmd_[0], QStringLiteral("H_Arrow.cur"));
    chargericone(2, cmd_[1], QStringLiteral("H_Arrow.cur"));
    chargerfichiers();
    optionsfeuille(*g1_);
  });
}

void previ::construire() {
  barre_ = new QToolBar(this);
  barre_->setObjectName(QStringLiteral("bar"));
  remplirbarre(barre_, boutonsprevi, bar_, [this](int n) { commande(n); });

  g1_ = new Grille(this);
  g1_->setObjectName(QStringLiteral("g1"));
  g1_->setTextTip(1);
  // Drag events reach the view's viewport, not the grid itself, so the filter has to sit there for
  // eventFilter to see DragLeave.
  g1_->vue()->viewport()->installEventFilter(this);

  lb_ = new QLabel(this);
  lb_->setObjectName(QStringLiteral("lb"));
  lb_->setAlignment(Qt::AlignCenter);
  QFont f = lb_->font();
  f.setPointSize(12);
  f.setBold(true);
  lb_->setFont(f);
  lbl_ = new QLabel(this);
  lbl_->setObjectName(QStringLiteral("lbl"));
  construirepanneau();
  connecter();
}

void previ::construirepanneau() {
  cad_ = new QFrame(this);
  cad_->setObjectName(QStringLiteral("cad"));
  cad_->setFrameShape(QFrame::Box);
  cad_->setAutoFillBackground(true);
  QPalette p = cad_->palette();
  p.setColor(QPalette::Window, QColor(225, 240, 240));
  cad_->setPalette(p);
  cad_->resize(720, 330);
  cad_->setVisible(false);
  boug_ = new QLabel(QStringLiteral("  Nouveau fichier"), cad_);
  boug_->setObjectName(QStringLiteral("boug"));
  boug_->setGeometry(0, 0, 720, 24);
  boug_->setAutoFillBackground(true);
  QPalette pb = boug_->palette();
  pb.setColor(QPalette::Window, QColor(0, 0, 128));
  pb.setColor(QPalette::WindowText, Qt::white);
  boug_->setPalette(pb);
  // The label serves as the panel's title bar: eventFilter turns a press on it into a move of the
  // panel.
  boug_->installEventFilter(this);

  g2_ = new Grille(cad_);
  g2_->setObjectName(QStringLiteral("g2"));
  Grille& g = *g2_;
  g.setMaxCols(3);
  g.setMaxRows(5);
  g.setColHeadersShow(false);
  g.setRowHeadersShow(false);
  g.setColWidth(1, 5200);
  g.setColWidth(2, 3800);
  g.setColWidth(3, 900);
  for (int r = 1; r <= 5; ++r) {
    g.SetText(1, r, QString::fromUtf8(questionsprevi[r - 1]));
    g.setRowHeight(r, r == 1 ? 700 : 520);
    g.setCol(1);
    g.setRow(r);
    g.setTypeEditMultiLine(true);
    g.setLock(true);
    g.setBackColor(couleurs::rgb(225, 240, 240));
  }
  // The title needs room, so its answer takes column 2 merged with 3, while the other answers sit
  // in column 3 alone. Hence creation reads the title at (2, 1) and the rest at (3, 2) to (3, 5).
  g.AddCellSpan(2, 1, 2, 1);
  g.setCol(2);
  g.setRow(1);
  g.setTypeEditMultiLine(true);
  for (int r = 2; r <= 5; ++r) {
    g.setCol(2);
    g.setRow(r);
    g.setLock(true);
    g.setBackColor(couleurs::rgb(225, 240, 240));
    g.setCol(3);
    g.setCellType(r == 4 ? typecellule::caseacocher : typecellule::entier);
  }
  // Starting answers: 3 teams, 20 players, no officials, and 6 of them should the box be ticked.
  // The box's state is the text "1" or "0", as reglerg2 and creation compare it.
  g.SetText(3, 2, QStringLiteral("3"));
  g.SetText(3, 3, QStringLiteral("20"));
  g.SetText(3, 4, QStringLiteral("0"));
  g.SetText(3, 5, QStringLiteral("6"));
  g.setProtect(true);
  g.setAutoSize(true);
  g.move(10, 32);
  connect(g2_, &Grille::ButtonClicked, this, [this](int, int, int) { reglerg2(); });
  connect(g2_, &Grille::Change, this, [this](int, int) { reglerg2(); });

  label1_ = new QLabel(
      QStringLiteral("Par la suite, vous pourrez modifier le titre, ajouter ou supprimer des joueurs ou dirigeants."), cad_);
  label1_->setObjectName(QStringLiteral("Label1"));
  label1_->setWordWrap(true);
  label1_->setGeometry(10, 240, 560, 40);
  for (int i = 0; i < 2; ++i) {
    auto* b = new BoutonImage(cad_);
    b->setObjectName(QStringLiteral("cmd%1").arg(i));
    b->setGeometry(590 + 64 * i, 240, 48, 48);
    b->setAlignment(Qt::AlignCenter);
    cmd_[size_t(i)] = b;
    connect(b, &BoutonImage::appuye, this, [this, i](Qt::MouseButton, Qt::KeyboardModifiers) {
      if (i == 1) chargericone(0, cmd_[1], QStringLiteral("Portouv.ico"));
    });
    // Both buttons act on release and close the panel; button 0 builds the plan first. voir then
    // follows whether g1 shows, which undoes the voir(false) of nouveau when a plan is on screen.
    connect(b, &BoutonImage::relache, this, [this, i](Qt::MouseButton, Qt::KeyboardModifiers) {
      souspiege(QStringLiteral("\"cmd_MouseUp\" de previ"), [this, i] {
        if (i == 1) chargericone(0, cmd_[1], QStringLiteral("Portefer.ico"));
        if (i == 0) creation();
        cad_->setVisible(false);
        voir(g1_->isVisible());
      });
    });
  }
  cmd_[0]->setText(QStringLiteral("OK"));
  cmd_[0]->setToolTip(QStringLiteral("Valider"));
  cmd_[0]->setFrameShape(QFrame::Panel);
  cmd_[0]->setFrameShadow(QFrame::Raised);
  chargericone(0, cmd_[1], QStringLiteral("Portefer.ico"));
  cmd_[1]->setToolTip(QStringLiteral("Fermer"));
}

// The number of officials is asked only while the box above it is ticked. The hidden row still
// holds its number, which the build uses only when officials are wanted.
void previ::reglerg2() {
  g2_->setRow(5);
  g2_->setRowHidden(g2_->GetText(3, 4) != QStringLiteral("1"));
}

QString previ::modele() const { return chemins::resoudre(dossierdivers_, planprevi::nommodele); }

// dossierdivers_ has to be set first, since modele builds its path from it. The steps after it
// make sure that a template file exists, bring back the remembered plan if it still qualifies, and
// last make the visible controls match the outcome.
void previ::chargerfichiers() {
  Globales& g = G();
  dossierdivers_ = dossierscommuns::divers(g.dossiercommun, true);
  lb_->setText(QStringLiteral("Aucun fichier n'est ouvert.") + CRLF + CRLF +
               QStringLiteral("Cliquez sur l'un des 2 boutons situés à gauche dans la barre d'outils pour initialiser ce module."));
  lb_->adjustSize();
  if (!QFileInfo(modele()).exists()) {
    // A missing template is drawn on a temporary grid and written out, which leaves g1 untouched.
    Grille dessin;
    planprevi::dessinermodele(dessin);
    fichiergrille::enregistrer(dessin, modele());
  }
  QString memoire;
  try {
    memoire = lirereglage(champs::fichiercompo);
  } catch (const ErreurExecution&) {
    memoire.clear();
  }
  fichieractif_ = memoire.trimmed();
  // The remembered path must still name an existing file with a plan's ending. Otherwise the
  // stored setting is emptied as well, unless it already was, so the same path is not tried at the
  // next opening.
  if (!QFileInfo(fichieractif_).isFile() || !planprevi::estplan(fichieractif_) || planprevi::estmodele(fichieractif_)) {
    if (!memoire.isEmpty()) {
      enregistrerreglage(champs::fichiercompo, QString());
    }
    fichieractif_.clear();
  }
  // The file exists but would not load: the window then opens as if no plan had been remembered.
  if (!fichieractif_.isEmpty() && !chargerplan(fichieractif_)) fichieractif_.clear();
  g1_->setVisible(!fichieractif_.isEmpty());
  lb_->setVisible(fichieractif_.isEmpty());
  voir(!fichieractif_.isEmpty());
  statut();
}

// fichieractif_ has three states: empty for no plan, the template's path for a new plan not saved
// yet, or the plan's own path. enregistrer, enregistrersous and recharger rely on the same
// convention.
void previ::statut() {
  lbl_->setText(fichieractif_.isEmpty()                  ? QStringLiteral("Aucun fichier actif")
                : planprevi::estmodele(fichieractif_) ? encreation
                                                        : fichieractif_);
  lbl_->adjustSize();
}

void previ::modifie() { marquergrille(true); }

void previ::voir(bool actif) {
  // Positions 1 and 2 (new, open) and 30 (help) lie outside the range, so they stay usable without
  // a plan.
  for (int p = 4; p <= 28; ++p)
    if (bar_[size_t(p)]) bar_[size_t(p)]->setEnabled(actif);
}

void previ::centrer() {
  Grille& g = *g1_;
  double w = 0;
  for (int c = 1; c <= g.MaxCols(); ++c) w += g.ColWidth(c);
  // All the columns centred where the window holds them; thirteen from the left where it does not.
  if (g.MaxCols() > 13 && width() * 15 < w + 500) {
    // Thirteen columns are the number column and four teams. A five-team plan with the designed
    // widths is 345 + 5 * 2150 = 11095 wide, so it comes here once the window is narrower than 773
    // pixels.
    g.setLeft(200);
    g.setVisibleCols(13);
  } else {
    // Window sizes are pixels, taken as 15 twips each. Three teams at the designed mark widths
    // make 345 + 3 * (2200 + 315 + 315) = 8835; in a window of 1100 pixels, 16500 twips, the left
    // edge is 7665 / 2 - 250 = 3582.5.
    g.setLeft(std::max(0.0, (width() * 15 - w) / 2 - 250));
    g.setVisibleCols(g.MaxCols());
  }
  g.setTop(barre_->height() * 15 + 150);
  ajusterlignes(g, (height() - lbl_->height() - 10) * 15, 600, 0);
}

void previ::activation() {
  souspiege(QStringLiteral("\"Form_Activate\" de previ"), [this] {
    voir(g1_->isVisible());
    // Cell (2, 7) is the first team's first name; the test keeps a grid too small to have it from
    // being asked for it.
    if (g1_->MaxRows() >= 7 && g1_->MaxCols() >= 2) g1_->SetActiveCell(2, 7);
    centrer();
  });
}

void previ::resizeEvent(QResizeEvent* e) {
  FenetreGrille<FenetreWidget>::resizeEvent(e);
  appliquertexture(this, zoneprevi);
  barre_->setGeometry(0, 0, width(), 34);
  lbl_->move(10, height() - lbl_->height() - 6);
  // Centred, or from the edge of a window too narrow for it, which then scrolls to the rest.
  lb_->move(std::max(0, (width() - lb_->width()) / 2), std::max(0, (height() - lb_->height()) / 2));
  // Centred across, but kept at the height where the user dragged it, and no higher than 40 so
  // that it clears the 34-pixel toolbar.
  cad_->move((width() - cad_->width()) / 2, std::max(40, cad_->y()));
  souspiege(QStringLiteral("\"Form_Resize\" de previ"), [this] { centrer(); });
}

// A plan the user asked to save and that was not written keeps the window open with it.
bool previ::fermetureacceptee() {
  if (G().codeappel == 623) return true;  // its file was just deleted: nothing left to save
  return fermeturesouspiege(QStringLiteral("\"Form_Unload\" de previ"), [this] { return verif(); });
}

void previ::fermeture() {
  Globales& g = G();
  // The picker it opened goes with the line-ups.
  fenetres::decharger(QStringLiteral("listj"));
  // supprimer sets this code before closing. It is put back to 0 for later closings, and the
  // setting is left alone because supprimer has already emptied it if it named the deleted file.
  if (g.codeappel == 623) {
    g.codeappel = 0;
    return;
  }
  souspiege(QStringLiteral("\"Form_Unload\" de previ"), [this] {
    const QString f = fichieractif_.trimmed();
    // Only a plan with a file of its own is remembered. A new one not yet saved still has the
    // template's path, so an empty text is stored.
    enregistrerreglage(champs::fichiercompo,
                       planprevi::estplan(f) && !planprevi::estmodele(f) && !f.isEmpty() ? f : QString());
  });
}

bool previ::eventFilter(QObject* o, QEvent* e) {
  if (o == boug_ && e->type() == QEvent::MouseButtonPress) {
    deplacerfenetre(cad_, boug_);
    return true;
  }
  if (g1_ && o == g1_->vue()->viewport() && e->type() == QEvent::DragLeave) {
    if (QWidget* l = sourceljo()) curseurglisser(1, l);
  }
  return FenetreGrille<FenetreWidget>::eventFilter(o, e);
}

// Null while the list window cannot be found, so callers test the result before using it.
QWidget* previ::sourceljo() const {
  QWidget* p = fenetres::trouver(QStringLiteral("listj"));
  return p ? p->findChild<QWidget*>(QStringLiteral("l")) : nullptr;
}

bool previ::verif() {
  // Reached by the toolbar and the title bar, which take no focus: the open editor's text counts as typed.
  if (!g1_->validerEdition()) return false;
  // True tells the caller to go on: either no save is called for, or the one asked for succeeded.
  if (!demandersauvergrille()) return true;
  if (enregistrer()) return true;
  modifie();  // still to save: asked again at the next question
  return false;
}

void previ::nouveau() {
  if (!verif()) return;  // the plan shown, not saved as asked, stays
  // Only the title is renewed; the other answers stay as last entered, so row 5 is brought in line
  // with the box before the panel shows.
  reglerg2();
  g2_->SetText(2, 1, titreexemple());
  cad_->raise();
  cad_->setVisible(true);
  voir(false);
}

void previ::creation() {
  Grille& q = *g2_;
  if (!q.validerEdition()) return;
  planprevi::Questions r;
  r.titre = q.GetText(2, 1);
  r.nbequipes = q.GetText(3, 2);
  // Text that is not a number becomes 0, which gives a plan with no lines of that kind.
  r.nbjoueurs = q.GetText(3, 3).toInt();
  r.encadrants = q.GetText(3, 4) == QStringLiteral("1");
  r.nbdirigeants = q.GetText(3, 5).toInt();
  if (r.titre.isEmpty()) return;
  bool ok = false;
  // The same test as in planprevi::creation, made here so that the user gets a message and the
  // count becomes the active cell. With it passed and the title filled in, the result of the build
  // below needs no check.
  const int n = r.nbequipes.trimmed().toInt(&ok);
  if (!ok || n < 1 || n > 5) {
    ui::bip();
    ui::msgbox(QStringLiteral("Inscrivez un chiffre entre 1 et 5 svp"), ui::style::Critique, QStringLiteral("Nouvelle grille"));
    q.SetActiveCell(3, 2);
    return;
  }
  g1_->setVisible(false);
  // Lets the hiding be painted before the build starts, while clicks and keys are held back so
  // that no command begins in between.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  planprevi::creation(*g1_, modele(), r);
  g1_->setVisible(true);
  voir(true);
  centrer();
  modifie();
  // The template's path marks the plan as not saved yet: enregistrer then asks for a name instead
  // of writing over the template.
  fichieractif_ = modele();
  lb_->setVisible(false);
  statut();
}
