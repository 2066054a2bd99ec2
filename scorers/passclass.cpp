/*
 * Counts the current team's goals from day 1 to the last one and shows them in a single grid, as a
 * ranking of passers or of scorers. The constructor builds the controls and then loads them; after
 * that classpass does the main work, reading the goals, tallying them, filling one row per entry,
 * then totalling, sorting and centring. The view is held by toolbar button 10 and read back
 * through mode(), which keeps the commands, the check box and the column tips in step. The grid is
 * measured in twips, 15 to the pixel, so window sizes are converted before they reach it.
 */
#include "scorers/passclass.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QToolBar>

#include "core/attente.h"
#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/buteurs.h"
#include "core/fenetres.h"
#include "core/fonds.h"
#include "core/globales.h"
#include "core/piege.h"
#include "core/pointeur.h"
#include "core/textes.h"
#include "core/textures.h"
#include "gridservices/grilles.h"
#include "gridservices/grilles_outils.h"
#include "platform/grille/fichiergrille.h"
#include "platform/grille/grille.h"
#include "platform/ui/barre.h"
#include "platform/ui/dialogues.h"
#include "scorers/classementpasseurs.h"

namespace {

const QString libellepassclass = QStringLiteral("\"Classpass\" du module Classement des passeurs");
const QString dispositionpassclass = QStringLiteral("classpass.V07");
constexpr int totauxpassclass = -999;  // the second column-header row
constexpr int hautbarrepassclass = 40;  // toolbar and own-goal strip, pixels

// The first number is both the index in bar_ and the case in commande. bar_ has 15 slots, so 14 is
// the highest number that fits. Button 10 carries the extra true, and its checked state is what
// mode() reads.
const BoutonBarre boutonspassclass[] = {{1, QStyle::SP_DialogSaveButton, "Enregistrer"},
                                        {2, QStyle::SP_DialogCancelButton, "Annuler"},
                                        {3, QStyle::SP_DialogResetButton, "Afficher la grille d'origine "},
                                        {5, QStyle::SP_FileIcon, "Imprimer"},
                                        {7, QStyle::SP_ArrowDown, "Tris sur les en-tête de colonne"},
                                        {8, QStyle::SP_FileDialogListView, "Fusionner les données identiques"},
                                        {10, QStyle::SP_BrowserReload, "Bascule Passeurs/Buteurs ", true},
                                        {12, QStyle::SP_FileDialogDetailedView, "Configuration de la grille"},
                                        {14, QStyle::SP_MessageBoxQuestion, "Aide"}};

// Column tips, columns 2 to 5, passers then scorers.
const std::array<std::array<const char*, 4>, 2> bullespassclass{{
    {"Nombre de passes décisives effectuées ", "Passes décisives à domicile ", "Passes décisives à l'extérieur ",
     "% des passes décisives par rapport au nombre de buts marqués "},
    {"Nombre de buts marqués ", "Nombre de passes décisives reçues ", "",
     "% des passes décisives par rapport au nombre de buts marqués "},
}};

}  // namespace

// construire has to come first, since g1_ is null until then. charger comes last because classpass
// needs the grid, the check box and the toolbar.
passclass::passclass() : FenetreGrille<FenetreDialogue>(QStringLiteral("passclass")) {
  setWindowTitle(QStringLiteral("Classement des passeurs "));
  setModal(true);
  setMouseTracking(true);
  resize(620, 560);
  construire();
  grille(g1_);
  zonetexture(this, 110, 1);
  souspiege(QStringLiteral("\"Load\" de passclass."), [this] { charger(); });
}

void passclass::construire() {
  barre_ = new QToolBar(this);
  barre_->setObjectName(QStringLiteral("bar"));
  remplirbarre(barre_, boutonspassclass, bar_, [this](int n) { commande(n); });
  barre_->move(4, 0);
  barre_->adjustSize();

  picture1_ = new QFrame(this);
  picture1_->setObjectName(QStringLiteral("Picture1"));
  // Placed from the toolbar's width, which is why adjustSize has to run before this line.
  picture1_->setGeometry(barre_->width() + 16, 4, 240, 28);
  chk_ = new QCheckBox(picture1_);
  chk_->setObjectName(QStringLiteral("chk"));
  chk_->setGeometry(4, 4, 20, 20);
  lb_ = new BoutonImage(QStringLiteral("Buteurs contre leur camp"), picture1_);
  lb_->setObjectName(QStringLiteral("lb"));
  lb_->setToolTip(QStringLiteral("Inclure ou non les buteurs contre leur camp "));
  lb_->setGeometry(26, 4, 200, 20);
  // Qt emits clicked after the box has changed state, for a mouse click as well as for
  // chk_->click(), so classpass reads the new value. setChecked would not emit it.
  connect(chk_, &QCheckBox::clicked, this, [this] {
    souspiege(libellepassclass, [this] { classpass(mode()); });
  });
  // Pressing the label gives the box a pressed look, so the two behave as one control. chkenfonce_
  // remembers that the look was given, and the release takes it back only in that case.
  connect(lb_, &BoutonImage::appuye, this, [this] {
    if (G().dblclic == -1) return;
    effetbouton(chk_, 1);
    chkenfonce_ = true;
  });
  // click() toggles the box and emits clicked, so the recount goes through the same path as a
  // click on the box itself.
  connect(lb_, &BoutonImage::relache, this, [this] {
    if (chkenfonce_) effetbouton(chk_, -1);
    chkenfonce_ = false;
    chk_->click();
  });

  leg_ = new QLabel(QStringLiteral("    "), this);
  leg_->setObjectName(QStringLiteral("leg"));
  leg_->setAutoFillBackground(true);

  g1_ = new Grille(this);
  g1_->setObjectName(QStringLiteral("g1"));
  g1_->setMaxCols(5);
  // Row 0 holds the titles and row -999 the totals. Being header rows, the totals stay out of the
  // data rows that are sorted.
  g1_->setColHeaderRows(2);
  const std::array<const char*, 5> entetes{"Passeurs", "Nb", "D", "E", "%"};
  const std::array<int, 5> largeurs{2355, 450, 450, 450, 945};
  for (int c = 1; c <= 5; ++c) {
    g1_->SetText(c, 0, QString::fromUtf8(entetes[size_t(c - 1)]));
    g1_->setColWidth(c, largeurs[size_t(c - 1)]);
    g1_->setCol(c);
    // Row -1 with a given column addresses the whole column, so the types set below apply to rows
    // that are added later.
    g1_->setRow(-1);
    if (c >= 2 && c <= 4) {
      g1_->setCellType(typecellule::entier);
      g1_->setTypeHAlign(alignement::centre);
    } else if (c == 5) {
      g1_->setCellType(typecellule::nombre);
      g1_->setTypeNumberDecPlaces(2);
      // The decimal sign follows the user's locale, here and again for the totals cell in
      // classpass.
      g1_->setTypeNumberDecimal(QString(QLocale().decimalPoint()));
      g1_->setTypeHAlign(alignement::droite);
    }
  }
  g1_->setCol(-1);
  g1_->setRow(-1);
  g1_->setLock(true);
  g1_->setMaxRows(1);
  g1_->setVisibleCols(4);
  g1_->setAutoSize(true);
  g1_->setScrollBars(2);
  // The grid starts 48 pixels down, that is (40 + 8) * 15 = 720 twips, just under the strip.
  g1_->setTop((hautbarrepassclass + 8) * 15.0);
  g1_->setMouseTracking(true);
  activersautsdepage(*g1_);
  activerdeplacement(*g1_);
  connect(g1_, &Grille::MouseMove, this, [this](int, int, double x, double y) {
    souspiege(QStringLiteral("\"g1_MouseMove\" de passclass."), [=, this] { g1_MouseMove(x, y); });
  });
  connect(g1_, &Grille::RightClick, this, [this](int, int c, int r, int, int) {
    souspiege(QStringLiteral("\"g1_RightClick\" de passclass."), [=, this] { modifierentete(*g1_, c, r); });
  });
  // A new column width changes the width of the grid as well, hence the centring at the end.
  connect(g1_, &Grille::ColWidthChange, this, [this](int c, int) {
    grilles::marquerModifiee();
    // The grid takes the new width, so that no column is cut at its edge.
    g1_->setReDraw(false);
    g1_->setColWidth(c, g1_->ColWidth(c));
    g1_->setReDraw(true);
    centrergrille();
  });
  connect(g1_, &Grille::RowHeightChange, this, [this](int, int) {
    grilles::marquerModifiee();
    souspiege(QStringLiteral("\"g1_RowHeightChange\" de passclass."), [this] { ajusterlignesfenetre(); });
  });
}

void passclass::charger() {
  deveniractive();
  chargergrilles();
  chargericone(2, lb_, QStringLiteral("H_Arrow.cur"));
  classpass(0);
}

// The button is the one place where the view is stored. A caller that passes classpass another
// mode leaves the tips on the button's view.
int passclass::mode() const { return bar_[10]->isChecked() ? 1 : 0; }

// The order matters: read, clear, lay out the columns, fill, total, sort, then fit and centre once
// the final size is known.
void passclass::classpass(int mode) {
  souspiege(libellepassclass, [this, mode] {
    Globales& g = G();
    using namespace classementpasseurs;
    const int equipe = numeroequipe(g.nomequipe);
    const auto jours = equipe > 0 ? lirebutsequipe(equipe, 1, g.nbjournees) : std::nullopt;
    // Leaving here, before the grid is touched, keeps its previous content when there is no team
    // or no goals could be read.
    if (!jours) return;
    struct Redessin {  // drawing comes back however the run ends
      Grille* g;
      ~Redessin() { g->setReDraw(true); }
    } redessin{g1_};
    // Drawing stays off until redessin is destroyed, after the last statement of the lambda, so
    // the centring is not seen as a separate step.
    g1_->setReDraw(false);
    g1_->ClearRange(-1, -1, -1, -1, true);
    const bool buts = mode == buteurs;
    g1_->setCol(4);
    // Column 4 has no use in the scorers' view and is hidden there. The columns are still counted
    // up to 5 in that view, as the percentage sits in column 5; the passers' view stops at 4.
    g1_->setColHidden(buts);
    const int colonnes = buts ? 5 : 4;
    g1_->setVisibleCols(colonnes);
    picture1_->setVisible(buts);
    chk_->setVisible(buts);
    lb_->setVisible(buts);
    g1_->SetText(1, 0, buts ? QStringLiteral("Buteurs") : QStringLiteral("Passeurs"));
    g1_->SetText(3, 0, buts ? QStringLiteral("P") : QStringLiteral("D"));
    // Gives the away column the width of the home column, so a width the user chose for D also
    // applies to E.
    if (!buts) g1_->setColWidth(4, g1_->ColWidth(3));

    const Tableau t = compter(*jours, mode, chk_->isChecked());
    const int n = int(t.entrees.size());
    g1_->setMaxRows(n);
    // The sums are taken in the same loop as the rows. In the scorers' view col3 is shown under
    // the heading P.
    int nb = 0, col3 = 0, col4 = 0;
    for (int r = 1; r <= n; ++r) {
      const Entree& e = t.entrees[r - 1];
      nb += e.nombre;
      col3 += e.domicile;
      col4 += e.exterieur;
      g1_->setCol(1);
      g1_->setRow(r);
      // Each entry is written as one block, row r from column 1 to colonnes, from tab-separated
      // text. Block mode is switched off again so that later settings act on single cells.
      g1_->setCol2(colonnes);
      g1_->setRow2(r);
      g1_->setBlockMode(true);
      g1_->setClip(ligne(e, mode).join(QLatin1Char('\t')));
      g1_->setBlockMode(false);
    }
    lignetotaux(*g1_, 1, 5, 1, 2, 1, 0, 0xEEE6D5, 0xE8FFFF, 0xFF0000);
    g1_->setCol(5);
    g1_->setRow(totauxpassclass);
    g1_->setTypeNumberDecPlaces(2);
    g1_->setTypeNumberDecimal(QString(QLocale().decimalPoint()));
    g1_->SetText(2, totauxpassclass, QString::number(nb));
    g1_->SetText(3, totauxpassclass, QString::number(col3));
    // The scorers' view leaves this total blank because its column is hidden; the percentage total
    // is written in that view alone.
    g1_->SetText(4, totauxpassclass, buts ? QString() : nombreouvide(col4));
    g1_->SetText(5, totauxpassclass, buts ? parttotale(t) : QString());
    // Keys are the count, then column 4, then the name: two passers with 5 passes are separated by
    // E, and by name if E is equal too. With fewer than two rows there is nothing to order.
    if (n > 1) g1_->Sort(1, 1, colonnes, n, 0, {2, 4, 1}, {2, 2, 2});
    // 300 twips is 20 pixels. The height is set before the rows are fitted to the window, since
    // the fit depends on it.
    g1_->setRowHeight(-1, 300);
    ajusterlignesfenetre();
    // Shown above with the frame, the box and its label are hidden again when the count did not
    // report cscrencontre. The box keeps its checked state while hidden.
    if (buts && !t.cscrencontre) {
      chk_->hide();
      lb_->hide();
    }
    centrergrille();
  });
}

// Half the free width, less 150 twips. For a 620 pixel window and a grid of 4200 twips: (9300 -
// 4200) / 2 - 150 = 2400, or 160 pixels.
void passclass::centrergrille() { g1_->setLeft((width() * 15.0 - g1_->Width()) / 2 - 150); }

void passclass::ajusterlignesfenetre() { ajusterlignes(*g1_, int(height() * 15.0), 300, 0); }

void passclass::g1_MouseMove(double x, double y) {
  const Valeur& v = G().enrpara[4];
  // An empty setting counts as on; the tips are turned off only by a value that is present and
  // false.
  if (!v.versbooleen() && !v.estvide()) {
    leg_->clear();
    return;
  }
  int c = 0, r = 0;
  g1_->GetCellFromScreenCoord(c, r, x, y);
  // The first index is the view and the second the column less 2: column 3 in the scorers' view
  // gives [1][1], the passes received. Other columns give an empty text, which keeps the index in
  // range.
  const QString texte = c >= 2 && c <= 5 ? QString::fromUtf8(bullespassclass[size_t(mode())][size_t(c - 2)]) : QString();
  infobulle(leg_, texte, x / 15.0, g1_);
}

void passclass::enregistrerdisposition() {
  QString raison;
  if (fichiergrille::enregistrer(*g1_, chemingrille(dispositionpassclass), &raison)) return;
  ui::msgbox(QStringLiteral("La disposition de la grille n'a pas été enregistrée.") + CRLF + CRLF + raison,
             ui::style::Exclamation, QStringLiteral("BRALO-II"));
}

void passclass::commande(int bouton) {
  souspiege(QStringLiteral("\"bar_ButtonClick\" de passclass."), [this, bouton] {
    g1_->ClearSelection();
    switch (bouton) {
      case 1:
        // A cell edit that cannot be validated stops the save, and the grid keeps its modified
        // mark.
        if (!g1_->validerEdition()) break;
        enregistrerdisposition();
        marquergrille(false);
        break;
      case 2:
        // The rows saved with the layout may be of the other view: they are counted again.
        chargergrille(*g1_, dispositionpassclass);
        marquergrille(false);
        classpass(mode());
        break;
      case 3: grilledefaut(*this, dispositionpassclass); break;
      case 5: imprimer(); break;
      case 7: trigrille(*g1_, 2); break;
      case 8: basculergrille(*g1_); break;
      // The button already holds its new state, so rebuilding for mode() is enough to switch
      // views.
      case 10: classpass(mode()); break;
      case 12:
        g1_->setFocus();
        configurergrille(g1_, true);
        break;
      case 14: afficheraide(90); break;
      default: break;
    }
  });
}

void passclass::imprimer() {
  Globales& g = G();
  imprimergrille(g1_, {.titre = QStringLiteral("Classement des passeurs de ") + formatnompropre(g.nomequipe, 0),
                       .champ = g.nomchamp});
}

void passclass::fermeture() { fenetres::decharger(QStringLiteral("config2")); }

// Qt holds back the resize event of a hidden widget until it is shown, so the resize made in the
// constructor before construire does not reach leg_ or g1_ while they are null.
void passclass::resizeEvent(QResizeEvent* e) {
  FenetreGrille::resizeEvent(e);
  appliquertexture(this, 110);
  leg_->setGeometry(leg_->x(), leg_->y(), std::max(leg_->width(), 40), 18);
  souspiege(QStringLiteral("\"Form_Resize\" de passclass."), [this] {
    ajusterlignesfenetre();
    centrergrille();
  });
}

// Mouse tracking makes these events arrive with no button pressed. One reaching the window means
// the pointer is off the grid, so the tip is cleared.
void passclass::mouseMoveEvent(QMouseEvent* e) {
  leg_->clear();
  FenetreGrille::mouseMoveEvent(e);
}
