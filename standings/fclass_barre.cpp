// The toolbar of the general standings, its views, printing and the grid's
// reactions to the mouse and the keyboard.
#include <QCheckBox>
#include <QEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <cmath>
#include <QRadioButton>
#include <QToolBar>
#include <QToolTip>

#include "core/attente.h"
#include "core/boutons.h"
#include "core/buteurs.h"
#include "core/fenetrage.h"
#include "core/fenetres.h"
#include "core/journees.h"
#include "core/marquesecran.h"
#include "core/piege.h"
#include "core/textes.h"
#include "core/textures.h"
#include "core/verifsaisie.h"
#include "gridservices/grilles.h"
#include "gridservices/grilles_outils.h"
#include "platform/grille/fichiergrille.h"
#include "platform/grille/grille.h"
#include "standings/classmult.h"
#include "standings/fclass.h"
#include "standings/fclass_outils.h"
#include "standings/outilsfenetres.h"
#include "standings/tableclassement.h"

using fclass::ecrireslot;
using fclass::entierslot;
using fclass::libelle;

namespace {

// The buttons in order; the numbers missing are separators.
const BoutonBarre boutons[] = {
    {1, QStyle::SP_DialogSaveButton, "Enregistrer le tableau", false},
    {2, QStyle::SP_DialogCancelButton, "Annuler", false},
    {3, QStyle::SP_DialogResetButton, "Afficher la grille par défaut", false},
    {5, QStyle::SP_DriveHDIcon, "Enregistrer la grille comme modèle", false},
    {6, QStyle::SP_DirOpenIcon, "Afficher le tableau modèle", false},
    {8, QStyle::SP_FileIcon, "Imprimer", false},
    {10, QStyle::SP_FileDialogDetailedView, "Configuration de la grille", false},
    {12, QStyle::SP_ArrowDown, "Tris sur les en-têtes de colonnes ", false},
    {13, QStyle::SP_FileDialogListView, "Fusion des données identiques ", false},
    {14, QStyle::SP_ToolBarHorizontalExtensionButton, "Traits de séparation", false},
    {15, QStyle::SP_TitleBarNormalButton, "Centrage du tableau", false},
    {17, QStyle::SP_FileDialogInfoView, "Paramètres généraux du classement", false},
    {19, QStyle::SP_ArrowLeft, "Classement avec matchs à domicile", true},
    {20, QStyle::SP_ArrowRight, "Classement avec matchs à l'extérieur", true},
    {21, QStyle::SP_FileDialogContentsView, "Classements totaux (Dom et Ext)", false},
    {23, QStyle::SP_ComputerIcon, "Statistiques et graphiques", false},
    {24, QStyle::SP_MessageBoxInformation, "Affiche des statistiques supplémentaires", false},
    {26, QStyle::SP_MediaPause, "Classement à la mi-temps (Voir aide) ", true},
    {28, QStyle::SP_TitleBarMaxButton, "Vue Totale ou partielle ", true},
    {30, QStyle::SP_MessageBoxQuestion, "Aide", false},
};

}  // namespace

// bar_ is indexed by the numbers in boutons, which are also the cases of commande: renumbering a
// button means changing the table, the cases and each direct use of bar_. The event filter lets
// the toolbar clear the hint above the grid.
void FCLASS::construirebarre() {
  barre_ = new QToolBar;
  barre_->setObjectName(QStringLiteral("bar"));
  barre_->installEventFilter(this);
  remplirbarre(barre_, boutons, bar_, [this](int n) { commande(n); });
}

void FCLASS::commande(int bouton) {
  // A penalty still in its cell's editor is part of the table the command reads. The table
  // refilled for it puts the cursor on the current team: the command acts on the team typed
  // on, wherever it ranks now.
  const int colonne = g1_->ActiveCol();
  // The name is noted before validation, which may store the penalty and rank the teams again. If
  // the team typed on goes from row 4 to row 9, the loop below finds it at 9. Outside editing the
  // name is empty and the cursor stays put.
  const QString tapee = g1_->EditMode() ? g1_->GetText(1, g1_->ActiveRow()) : QString();
  if (!g1_->validerEdition()) return;
  for (int r = 1; !tapee.isEmpty() && r <= g1_->MaxRows(); ++r)
    if (g1_->GetText(1, r) == tapee) {
      g1_->SetActiveCell(colonne, r);
      break;
    }
  g1_->setFocus();
  const int col = g1_->ActiveCol(), row = g1_->ActiveRow();
  souspiege(libelle, [&] {
    Globales& g = G();
    const QString fichier = chemin(QStringLiteral("Class.V07"));
    const QString modele = g.dossierappli + QStringLiteral("/Class.V07");
    auto inchangee = [this] { marquergrille(false); };
    switch (bouton) {
      case 1:
        // The layout is saved without team data, name colours or borders, so the file holds only
        // the grid's form; mode 1 then fills the table again. Button 5 does the same for the model
        // kept in the application folder.
        blanchir(0);
        trigrille(*g1_, 0);
        fichiergrille::enregistrer(*g1_, fichier);
        remplirclassement(1);
        inchangee();
        break;
      case 2:
        chargergrille(*g1_, fichier);
        g1_->setMaxRows(std::max<int>(1, g.nbequipes));
        bar_[28]->setChecked(false);
        ajuster();
        inchangee();
        break;
      case 3: grilledefaut(*this, fichier); break;
      case 5:
        trigrille(*g1_, 0);
        blanchir(0);
        fichiergrille::enregistrer(*g1_, modele);
        g1_->setMaxRows(std::max<int>(1, g.nbequipes));
        remplirclassement(1);
        inchangee();
        break;
      case 6:
        // The unchanged mark is not set here: the model is on screen, but the window's own layout
        // file has not been written.
        chargergrille(*g1_, modele);
        g1_->setMaxRows(std::max<int>(1, g.nbequipes));
        remplirclassement(1);
        break;
      case 8: imprimer(); break;
      case 10:
        g1_->setFocus();
        configurergrille(g1_);
        break;
      case 12: trigrille(*g1_, 2); break;
      case 13: basculergrille(*g1_); break;
      case 14:
        voir();
        cadt_->show();
        cadt_->raise();
        break;
      case 15: centrer(); break;
      case 17: affichtri(); break;
      case 19:
      case 20: domext(bouton); break;
      case 21:
        // The 12 records that the three tables were opened. Button 23 looks for it, and closing
        // this window clears it.
        g.codeappel = 12;
        fenetres::afficher(QStringLiteral("classmult"));
        break;
      case 23:
        // The three tables make their own home and away computations, so the general one is made
        // again before percentages are taken from it. The code is cleared so that this happens
        // once.
        if (g.codeappel == 12) {
          g.codeappel = 0;
          actu();
        }
        modestats_ = 0;
        pourcent(row, col);
        break;
      case 24: statistiquessupplementaires(); break;
      case 26: mitemps(); break;
      case 28: ajuster(); break;
      case 30: afficheraide(8); break;
      default: break;
    }
  });
}

void FCLASS::ajusterlignesfenetre() { ajusterlignes(*g1_, int(height() * 15.0), 350, 0); }

void FCLASS::ajuster() {
  const bool etendue = bar_[28]->isChecked();
  // The choice is stored before the grid is touched; a failed write turns the button back and
  // leaves the view as it was.
  if (!ecrireslot(2, 41, Valeur::entier(etendue ? 1 : 0))) {
    bar_[28]->setChecked(!etendue);
    return;
  }
  g1_->hide();
  g1_->setLeft(0);
  const bool penalites = chkp_->isChecked();
  g1_->setCol(10);
  g1_->setColHidden(!penalites);
  if (etendue) {
    // The grid is kept whole before its columns are widened, so that the normal view can return
    // with its own widths.
    vuenormale_ = g1_->stock();
    g1_->setVisibleCols(penalites ? 20 : 19);
    const int marge = G().petitecran == 1 ? 0 : 100;
    for (int c = 1; c <= g1_->MaxCols(); ++c) g1_->setColWidth(c, g1_->MaxTextColWidth(c) + marge);
  } else {
    // Nothing has been kept if the extended view was not shown before, and the grid stays as it
    // is. A kept copy dates from before the switch, so the row count, column 10 and the figures
    // are set again after it.
    if (vuenormale_) g1_->remplacerStock(*vuenormale_);
    g1_->setMaxRows(std::max<int>(1, G().nbequipes));
    g1_->setCol(10);
    g1_->setColHidden(!penalites);
    g1_->setVisibleCols(penalites ? 10 : 9);
    remplirclassement(3);
    mh_->hide();
    modestats_ = 0;
  }
  g1_->setLeftCol(1);
  ajusterlignesfenetre();
  // Centred last, once the columns and rows have their final size; a grid wider than the window
  // gets a negative left.
  g1_->setLeft((width() * 15.0 - g1_->Width()) / 2);
  g1_->show();
  // These buttons save, replace or configure the layout, so they are off while the widths on
  // screen belong to the extended view.
  for (int b : {1, 5, 6, 10}) bar_[size_t(b)]->setEnabled(!etendue);
}

void FCLASS::centrer() {
  g1_->hide();
  g1_->setLeft(0);
  ajusterlignesfenetre();
  g1_->setLeft((width() * 15.0 - g1_->Width()) / 2);
  // Adding the band's height centres the grid in the space below it. With a window of 680 pixels
  // and a band of 56, a grid 6000 high gets (10200 + 840 - 6000) / 2 = 2520; one 9000 high would
  // get 1020 and is held at 1100.
  g1_->setTop(std::max(1100.0, std::floor((height() * 15.0 + cad_->height() * 15.0 - g1_->Height()) / 2)));
  g1_->show();
}

void FCLASS::imprimer() {
  Globales& g = G();
  const int p = premier(), d = dernier();
  const TextesImpression t{.titre = QStringLiteral("Classement Général"),
                           .champ = formatnompropre(g.nomchamp, 0),
                           .soustitre = soustitreclassement(p, d)};
  const bool etendue = bar_[28]->isChecked();
  auto colonnessuite = [this](bool cachees) {
    g1_->setCol(11);
    g1_->setCol2(colonnesclassement);
    g1_->setBlockMode(true);
    g1_->setColHidden(cachees);
    g1_->setBlockMode(false);
  };
  // The normal view limits the columns on screen without hiding them, so those from 11 on are
  // hidden for the print and shown again after it. Column 10 keeps the state its check box gave
  // it.
  if (!etendue) colonnessuite(true);
  // The print set-up's own controls, as the caller may set them before showing it.
  imprimergrille(g1_, t, [etendue](QWidget* imprit) {
    if (etendue)
      for (const char* nom : {"margh", "margB"})
        if (auto* m = imprit->findChild<QLineEdit*>(QString::fromLatin1(nom))) m->setText(QStringLiteral("50"));
    if (auto* o = imprit->findChild<QRadioButton*>(QStringLiteral("ori1"))) o->setChecked(etendue);
  });
  if (!etendue) colonnessuite(false);
}

void FCLASS::bouger(int32_t colonne, double x) {
  infobulle(leg_, explicationcolonne(g1_->GetText(colonne, 0), colonne), x, g1_);
}

void FCLASS::survolgrille(double x, double y) {
  // The hints are off only when the slot holds an explicit false; a slot not yet filled leaves
  // them on.
  if (!fclass::lireslot(1, 4).versbooleen() && !fclass::lireslot(1, 4).estvide()) return;
  int col = 0, row = 0;
  g1_->GetCellFromScreenCoord(col, row, x, y);
  if (col >= 1) bouger(col, x / 15.0);
}

void FCLASS::entreecellule(int col, int row) {
  if (col == -1 || row == -1) return;
  // The percentages panel follows the cursor from cell to cell. In mode 1 the panel is not tied to
  // a cell, so it is left alone.
  if (modestats_ != 1 && mh_->isVisible()) {
    g1_->SetActiveCell(col, row);
    pourcent(row, col);
  }
  lbsta_->clear();
  if (col > 1) {
    QStringList cellules;
    for (int r = 1; r <= g1_->MaxRows(); ++r) cellules << g1_->GetText(col, r);
    // The label was cleared first, so a column without a total shows nothing rather than the
    // previous column's figure.
    if (const auto t = totalcolonne(cellules)) lbsta_->setText(QString::number(*t));
  }
}

void FCLASS::clicdroit(int col, int row) {
  if (row < 1) {
    const QString avant = g1_->GetText(col, 0);
    // The heading is kept in the parameters file, one byte a character: the box refuses what it cannot hold.
    const bool gardee = col >= 2 && col <= 9;
    const int numecran = G().numecran;
    // Read before the heading is edited, so that a failed write can put back the earlier mark,
    // even if the layout was already modified.
    const bool marquee = ecran::modifiee(numecran);
    modifierentete(*g1_, col, row, gardee ? verificationtexte() : ui::Verification());
    const QString apres = g1_->GetText(col, 0);
    // A write that fails (said) leaves the heading and the layout's mark as they were.
    if (gardee && apres != avant && !ecrireslot(4, col + 6, Valeur::texte(apres))) {
      g1_->SetText(col, 0, avant);
      ecran::marquer(numecran, marquee);
    }
    return;
  }
  if (col == 1) {
    // The scorers' window takes its team from this shared name, so it is set before the call. The
    // next fill will also put the cursor on this team.
    G().nomequipe = g1_->GetText(1, row);
    buteursequipe();
    g1_->SetActiveCell(col, row);
  }
}

bool FCLASS::eventFilter(QObject* o, QEvent* e) {
  if (o == lbsta_ && e->type() == QEvent::ToolTip) {
    const int c = g1_->ActiveCol();
    const QString bulle = c > 1 ? QStringLiteral("Total de la colonne   (") + g1_->GetText(c, 0) + QStringLiteral(") ")
                                : QStringLiteral("Cliquez dans une colonne de chiffres pour afficher le total ici ");
    QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), bulle, lbsta_);
    // The text depends on the active column, so it is built on request, and the event stops here.
    return true;
  }
  if (o == barre_ && e->type() == QEvent::HoverMove) leg_->clear();
  // Moves that a child does not handle also reach the window; the childAt test keeps them from
  // wiping a hint while the pointer is over the grid.
  if (e->type() == QEvent::MouseMove && (o == cad_ || (o == this && !childAt(static_cast<QMouseEvent*>(e)->position().toPoint()))))
    leg_->clear();
  // Each label is the handle of its own panel: lb2_ drags the statistics, boug_ the line settings.
  if (e->type() == QEvent::MouseButtonPress && (o == lb2_ || o == boug_)) {
    deplacerfenetre(o == lb2_ ? static_cast<QWidget*>(mh_) : cadt_, static_cast<QWidget*>(o));
    return true;
  }
  return FenetreGrille::eventFilter(o, e);
}
