/*
 * Shows one championship's standings in three overlapping grids: overall, home matches and away
 * matches. The constructor builds the controls, then charger() runs the standings computation once
 * per grid with the global home/away option changed, and remplirtableau() copies the result before
 * the next run replaces it. Afterwards the grids are kept in step: a team chosen or a column
 * sorted in one is followed in the other two, and the penalties box acts on the three. active_ is
 * the grid that the width, merge and chart commands work on.
 */
#include "standings/classmult.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <QPrinter>
#include <QToolBar>

#include "core/attente.h"
#include "core/defilement.h"
#include "core/fenetrage.h"
#include "core/fenetres.h"
#include "core/fonds.h"
#include "core/journees.h"
#include "core/piege.h"
#include "core/rencontres.h"
#include "core/textures.h"
#include "gridservices/graphi2.h"
#include "gridservices/grilles.h"
#include "platform/grille/imprimante.h"
#include "platform/graphique/graphique.h"
#include "platform/grille/grille.h"
#include "platform/grille/impressiongrille.h"
#include "platform/grille/presentation.h"
#include "platform/grille/reglagesimpression.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/ecran.h"
#include "standings/calculclassement.h"
#include "standings/equipes.h"
#include "standings/fclass.h"
#include "standings/tableclassement.h"
#include "standings/outilsfenetres.h"
#include "standings/triclassement.h"

namespace {

const QString libelleclassmult = QStringLiteral("\"Classements simultanés\" de classmult.");
constexpr uint32_t rouge = 0x0000FF, blancclassmult = 0xFFFFFF, noirclassmult = 0;
// Column c takes entry c - 1, so "PP" at index 9 heads column 10, the one that penalites() hides.
// The first entry is blank because column 1 gets its heading from tables. The order has to follow
// the fields that lignesimultanee() returns.
const std::array<const char*, 20> entetes{"",   "Pts", "J",  "G",  "N",  "P",   "BP",  "BC",  "Diff", "PP",
                                          "VE", "VD",  "NE", "ND", "DE", "DD",  "BME", "BMD", "BEE",  "BED"};
// The index is the grid number and also the value given to modedomext, so this order cannot change
// on its own.
const std::array<const char*, 3> tables{"Totalité", "Domicile", "Extérieur"};

// The numbers are the cases of commande(); a number without a case there does nothing.
const BoutonBarre boutonsclassmult[] = {{1, QStyle::SP_TitleBarMaxButton, "Affichage total ou partiel ", true},
                          {3, QStyle::SP_FileIcon, "Imprimer "},
                          {5, QStyle::SP_ArrowDown, "Tri sur les en-têtes de colonne"},
                          {6, QStyle::SP_FileDialogListView, "Fusion des données identiques "},
                          {8, QStyle::SP_BrowserReload, "Réorganisation des grilles"},
                          {10, QStyle::SP_ComputerIcon, "Graphiques"},
                          {12, QStyle::SP_MessageBoxQuestion, "Aide"}};

// There are 15 twips to a pixel, and the fraction is dropped: 70 twips give 4 pixels, not 5.
int pxclassmult(double twips) { return int(twips / 15.0); }

}  // namespace

classmult::classmult() : FenetreDialogue(QStringLiteral("classmult")) {
  setWindowTitle(QStringLiteral("Classements simultanés"));
  zonetexture(this, 34, 1);
  // Escape puts the grids back in their cascade.
  echapferme(false);
  // Qt holds back the resize event of a hidden widget until it is shown. resizeEvent() uses barre_
  // and the three grids, which are created only further down.
  resize(1000, 640);
  barre_ = new QToolBar(this);
  barre_->setObjectName(QStringLiteral("bar"));
  remplirbarre(barre_, boutonsclassmult, bar_, [this](int n) { commande(n); });
  barre_->adjustSize();
  chkp_ = new QCheckBox(QStringLiteral("Pénalités"), this);
  chkp_->setObjectName(QStringLiteral("chkp"));
  chkp_->setToolTip(QStringLiteral("Affiche ou masque la colonne \"PP\"  (Pénalités)  "));
  chkp_->move(8, 6);
  connect(chkp_, &QCheckBox::clicked, this, [this] { souspiege(libelleclassmult, [this] { penalites(); }); });
  for (int k = 0; k < 3; ++k) {
    auto* g = new Grille(this);
    g->setObjectName(QStringLiteral("g1%1").arg(k));
    g->setMaxCols(colonnesclassement);
    g->setMaxRows(std::max<int>(1, G().nbequipes));
    g->SetText(1, 0, QString::fromUtf8(tables[size_t(k)]));
    for (int c = 2; c <= colonnesclassement; ++c) g->SetText(c, 0, QString::fromUtf8(entetes[size_t(c - 1)]));
    g->setColWidth(1, 2400);
    for (int c = 2; c <= colonnesclassement; ++c) g->setColWidth(c, 520);
    g->setCol(-1);
    g->setRow(-1);
    g->setLock(true);
    g->setTypeHAlign(2);
    // Column 1, the team names, gets its own alignment over the one just set with Col at -1, so
    // this pair has to come second.
    g->setCol(1);
    g->setTypeHAlign(0);
    g->setScrollBars(1);
    connect(g, &Grille::MouseDown, this, [this, k](int, int, double, double) {
      activer(k);
    });
    activerdeplacement(*g);
    connect(g, &Grille::LeaveCell, this, [this, k](int, int row, int, int nouvelle, bool&) {
      // A move along the same row, or to a row below 1 such as the headings, leaves the
      // highlighted team as it is.
      if (nouvelle >= 1 && nouvelle != row)
        souspiege(libelleclassmult, [=, this] { surligner(k, g1_[size_t(k)]->GetText(1, nouvelle)); });
    });
    connect(g, &Grille::AfterUserSort, this, [this, k](int col) {
      souspiege(libelleclassmult, [=, this] { trieeparutilisateur(k, col); });
    });
    g1_[size_t(k)] = g;
  }
  souspiege(libelleclassmult, [this] { charger(); });
}

// Computes and fills the three grids, borrowing the globals modedomext and journee and putting
// them back at the end. The teams file is not put back: after a computed last pass it holds the
// away counts, under a stamp taken while modedomext was 2.
void classmult::charger() {
  Globales& g = G();
  deveniractive();
  // The screen, less its margins, on every screen: it always holds the window so placed.
  const QRect r = ui::zoneecran(this);
  // With the truncation of pxclassmult() this leaves 2 pixels at the left, 2 at the right and 4 at
  // the bottom.
  placercadre(this, QRect(r.x() + pxclassmult(30), r.y(), r.width() - pxclassmult(60), r.height() - pxclassmult(70)));
  for (int k = 0; k < 3; ++k) {
    Grille* gr = g1_[size_t(k)];
    // The plain background is read from cell (1, 1) before remplirtableau() paints a row red;
    // surligner() needs it to clear a highlight.
    gr->setCol(1);
    gr->setRow(1);
    fonds_[size_t(k)] = gr->BackColor();
    gr->setRow(0);
    gr->setFontName(QStringLiteral("Times"));
    gr->setFontBold(true);
    gr->setFontItalic(true);
    gr->setFontSize(14);
    gr->setCol(2);
    gr->setFontBold(false);
    gr->setMaxRows(std::max<int>(1, g.nbequipes));
    gr->setVisibleRows(std::min(20, gr->MaxRows()));
  }
  // The range of the general standings window.
  premier_ = 1;
  dernier_ = std::max<int>(1, g.journee);
  if (auto* f = qobject_cast<FCLASS*>(fenetres::trouver(QStringLiteral("FCLASS")))) {
    premier_ = f->cb(0)->currentText().toInt();
    dernier_ = f->cb(1)->currentText().toInt();
  }
  // Saved because the loop below changes the option and calculclassement() moves journee to each
  // day it computes.
  const int16_t jour = g.journee, domext = g.modedomext;
  attente* a = afficherattente();
  if (a) a->ecrire(QString(), 10);
  static const std::array<const char*, 3> sousTitres{"total", " à domicile", " à l'extérieur"};
  for (int j = 0; j < 3; ++j) {
    if (a) a->ecrire(QStringLiteral("Classement général\n") + QString::fromUtf8(sousTitres[size_t(j)]));
    // 0 counts both sides, 1 only the home matches and 2 only the away matches of a team.
    g.modedomext = int16_t(j);
    // calculclassement() takes its first day by reference and may raise it, so it gets a copy and
    // premier_ stays as read.
    int16_t p = int16_t(premier_);
    // toInt() gives 0 for a text that is not a number, and such a range, or a reversed one like 5
    // to 3, is not computed. The grid is then filled from the teams file as it stands. Mode 0
    // sends no progress, since the waiting window is handled here.
    if (premier_ >= 1 && dernier_ >= premier_) calculclassement(p, int16_t(dernier_), 0);
    remplirtableau(j);
    // PP starts hidden, in agreement with the unchecked box and the 9 visible columns that
    // recentr() sets.
    g1_[size_t(j)]->setCol(10);
    g1_[size_t(j)]->setColHidden(true);
  }
  // The home/away option and the championship window's day as they were.
  g.modedomext = domext;
  g.journee = jour;
  // Each computed pass ended with this call on its own last day, so it is repeated once journee
  // has its former value.
  consulterjournee();
  retenircontexte(contexte::nomequipe);
  fermerattente();
  setWindowTitle(titreclassmult(premier_, dernier_, g.classmitemps == -1));
  recentr();
}

// Fills grid j from the teams file, so it must run right after the computation for j. Row r shows
// the team whose record number is clescriteres(0, r), or record r when there is no such entry: an
// entry of 7 at rank 1 puts eq.equipes[6] on row 1. A number outside the teams read leaves its row
// untouched.
void classmult::remplirtableau(int j) {
  Globales& g = G();
  Grille* gr = g1_[size_t(j)];
  triclassement(g.confrontdirecte);
  gr->setReDraw(false);
  const EquipesLues eq = lireequipes();
  const QString courant = nomcompare(g.nomequipe);
  int trouve = 0;
  for (int r = 1; r <= eq.nombre(); ++r) {
    const int k = g.clescriteres.existe(0, r) ? g.clescriteres(0, r) : r;
    if (k < 1 || k > eq.nombre()) continue;
    if (eq.noms[size_t(k - 1)] == courant) trouve = r;
    const auto l = lignesimultanee(eq.equipes[size_t(k - 1)]);
    QStringList champs(l.begin(), l.end());
    gr->setCol(1);
    gr->setRow(r);
    gr->setCol2(colonnesclassement);
    gr->setRow2(r);
    // One tab-separated text fills the whole row in block mode. The mode is switched off again so
    // that later setCol() and setRow() calls address a single cell.
    gr->setBlockMode(true);
    gr->setClip(champs.join(QLatin1Char('\t')));
    gr->setBlockMode(false);
  }
  // When the current team is not among those read, no row is painted and selection_ keeps its
  // value.
  if (trouve > 0) {
    gr->SetActiveCell(1, trouve);
    gr->setCol(1);
    gr->setRow(trouve);
    gr->setBackColor(rouge);
    gr->setForeColor(blancclassmult);
    selection_ = gr->GetText(1, trouve);
  }
  gr->setReDraw(true);
}

// Rebuilds the cascade and undoes any widening. Each grid is placed from the one before it, one
// heading row lower and to the right of its first two columns, so names and points stay in view.
// The loop order therefore matters, and it also leaves the last grid on top, hence active_ = 2.
void classmult::recentr() {
  const int visibles = chkp_->isChecked() ? 10 : 9;
  for (int k = 0; k < 3; ++k) {
    Grille* gr = g1_[size_t(k)];
    if (k == 0) {
      gr->setTop(500);
      gr->setLeft(80);
    } else {
      const Grille* p = g1_[size_t(k - 1)];
      gr->setTop(p->Top() + p->RowHeight(0) + 50);
      gr->setLeft(p->Left() + p->ColWidth(0) + p->ColWidth(1) + p->ColWidth(2) + 100);
    }
    gr->setVisibleCols(visibles);
    gr->setScrollBars(1);
    taille(gr);
    gr->raise();
    gr->update();
  }
  bar_[1]->setChecked(false);
  active_ = 2;
}

// Reads VisibleCols and the hidden state, so both must be set before the call. Hidden columns use
// up no place in the count: with PP hidden, 19 visible columns are 1 to 9 and 11 to 20. The grid's
// current column is left changed.
void classmult::taille(Grille* gr) {
  // Heads, up to 20 rows and the horizontal scroll bar; the visible columns.
  double h = gr->RowHeight(0) + 330, l = gr->ColWidth(0) + 60;
  for (int r = 1; r <= std::min(20, gr->MaxRows()); ++r) h += gr->RowHeight(r);
  int vues = 0;
  for (int c = 1; c <= gr->MaxCols() && vues < gr->VisibleCols(); ++c) {
    gr->setCol(c);
    if (gr->ColHidden()) continue;
    l += gr->ColWidth(c);
    ++vues;
  }
  gr->setWidth(l);
  gr->setHeight(h);
}

void classmult::activer(int k) {
  active_ = k;
  g1_[size_t(k)]->raise();
  // A narrow grid shows 9 or 10 columns and a widened one 19 or 20, so 11 separates them and the
  // button follows the grid brought forward.
  bar_[1]->setChecked(g1_[size_t(k)]->VisibleCols() >= 11);
}

// The team is searched by name because its row differs from grid to grid. Grid k is the one the
// user is moving in, so its active cell is left alone.
void classmult::surligner(int k, const QString& nom) {
  selection_ = nom;
  const QString cherche = nomcompare(nom);
  for (int j = 0; j < 3; ++j) {
    Grille* gr = g1_[size_t(j)];
    gr->setReDraw(false);
    for (int r = 1; r <= gr->MaxRows(); ++r) {
      const bool choisie = nomcompare(gr->GetText(1, r)) == cherche;
      gr->setCol(1);
      gr->setRow(r);
      gr->setBackColor(choisie ? rouge : fonds_[size_t(j)]);
      gr->setForeColor(choisie ? blancclassmult : noirclassmult);
      if (choisie && j != k) gr->SetActiveCell(1, r);
    }
    gr->setReDraw(true);
  }
}

void classmult::trieeparutilisateur(int k, int col) {
  const Grille* source = g1_[size_t(k)];
  const int n = source->MaxRows();
  // The order the user's click gave: read from the sorted grid's first and last values.
  double premiere = 0, derniere = 0;
  const bool nombres = lireNombre(source->GetText(col, 1), premiere) && lireNombre(source->GetText(col, n), derniere);
  // A first value of 45 and a last of 12 mean descending, order 2. Equal ends count as ascending,
  // and if either end is not a number the two are compared as text without regard to case.
  const bool descendant = nombres ? premiere > derniere
                                  : source->GetText(col, 1).compare(source->GetText(col, n), Qt::CaseInsensitive) > 0;
  for (int j = 0; j < 3; ++j)
    if (j != k) g1_[size_t(j)]->Sort(-1, -1, -1, -1, 1, col, descendant ? 2 : 1);
}

void classmult::penalites() {
  for (Grille* gr : g1_) {
    gr->setCol(10);
    gr->setColHidden(!chkp_->isChecked());
    const int v = gr->VisibleCols();
    // The count moves by one with the PP column, so the other columns in view stay the same; 15
    // only tells a narrow grid from a widened one.
    if (v < 15) gr->setVisibleCols(chkp_->isChecked() ? 10 : 9);
    else if (v > 15) gr->setVisibleCols(chkp_->isChecked() ? 20 : 19);
    taille(gr);
  }
}

void classmult::largeur() {
  Grille* gr = g1_[size_t(active_)];
  gr->setReDraw(false);
  if (bar_[1]->isChecked()) {
    // Only a grid still narrow has its left edge saved; saving again when already widened would
    // lose the place to return to.
    if (gr->VisibleCols() <= 11) {
      gauches_[size_t(active_)] = gr->Left();
      gr->setVisibleCols(chkp_->isChecked() ? 20 : 19);
      largeurcolonnes(*gr, 0, 0, 0);
      gr->setScrollBars(0);
      gr->setReDraw(true);
      taille(gr);
      // Centred, less 200 twips, using the width taille() has just set: a 1000-pixel window and a
      // 9000-twip grid give (15000 - 9000) / 2 - 200 = 2800.
      gr->setLeft((width() * 15.0 - gr->Width()) / 2 - 200);
    }
  } else if (gr->VisibleCols() > 10) {
    gr->setVisibleCols(chkp_->isChecked() ? 10 : 9);
    gr->setScrollBars(1);
    taille(gr);
    gr->setLeft(gauches_[size_t(active_)]);
  }
  gr->setReDraw(true);
}

void classmult::commande(int i) {
  souspiege(libelleclassmult, [this, i] {
    switch (i) {
      case 1: largeur(); break;
      case 3: imprimer(); break;
      case 5:
        for (Grille* gr : g1_) trigrille(*gr, 2);
        break;
      case 6: basculergrille(*g1_[size_t(active_)]); break;
      case 8: recentr(); break;
      case 10: grapht(); break;
      case 12: afficheraide(34); break;
      default: break;
    }
  });
}

// Charts home against away for the team on the active row of the active grid. Points 1 to 7 are
// columns 2 to 8, from Pts to BC. A team not found in a grid is drawn as zeros.
void classmult::grapht() {
  Globales& g = G();
  const Grille* actif = g1_[size_t(active_)];
  const QString nom = actif->GetText(1, actif->ActiveRow());
  graphi2* fenetre = graphi2::fenetre();
  ModeleGraphique& m = fenetre->graph1()->modele();
  m.reinitialiser(graphique::Donnees::tout);
  m.fixerType(graphique::type::barres);
  m.fixerNombreEnsembles(2);
  m.fixerNombrePoints(7);
  g.textesgraph = QStringList{QString(), QStringLiteral("Domicile"), QStringLiteral("Extérieur")};
  g.textesgraph2 = QStringList(8);
  for (int s = 1; s <= 2; ++s) {
    const Grille* gr = g1_[size_t(s)];
    int ligne = 0;
    for (int r = 1; r <= gr->MaxRows() && !ligne; ++r)
      if (nomcompare(gr->GetText(1, r)) == nomcompare(nom)) ligne = r;
    m.fixerEnsembleCourant(s);
    for (int p = 1; p <= 7; ++p) {
      m.fixerPointCourant(p);
      m.fixerValeurCourante(ligne ? gr->GetText(p + 1, ligne).toDouble() : 0.0);
    }
    m.fixerLegende(s, g.textesgraph[s]);
    m.fixerCouleur(s, s == 1 ? 12 : 11);
  }
  for (int p = 1; p <= 7; ++p) {
    g.textesgraph2[p] = actif->GetText(p + 1, 0);
    m.fixerEtiquette(p, g.textesgraph2[p]);
  }
  m.fixerTitre(QStringLiteral("Résultats à domicile et à l'extérieur de") + QLatin1Char('\n') + nom);
  fenetre->graph1()->dessiner();
  fenetre->show();
  fenetre->raise();
}

// Measures the three tables, chooses the arrangement that needs the least reduction, then draws
// everything under one common scale. Positions are worked out in unreduced device units, with 1440
// twips to the inch.
void classmult::imprimer() {
  impression::imprimer([this](QPainter& p, QPagedPaintDevice& feuille, int resolution) {
    const double dpi = resolution;
    auto u = [dpi](double twips) { return twips * dpi / 1440.0; };
    const QRectF page = feuille.pageLayout().paintRectPixels(resolution);
    // Each grid's first page at its natural size, through the grid's own print: sharp text.
    auto taille = [](const Grille* gr) {
      // A sheet this large puts the whole grid on page 0, whose rows and columns then add up to
      // its natural size.
      const MiseEnPage m(gr->stock(), ReglagesImpression{}, QSizeF(1e7, 1e7));
      QSizeF t;
      for (int j : m.colonnes(0)) t.rwidth() += gr->stock().largeur(j);
      for (int i : m.lignes(0)) t.rheight() += gr->stock().hauteur(i);
      return t;
    };
    auto dessiner = [&p, dpi](const Grille* gr, QPointF coin, const QSizeF& t) {
      const double bord = MiseEnPage::bordpapier;
      // A little room over the natural size, so that rounding never sends a column to a second page.
      const MiseEnPage mise(gr->stock(), ReglagesImpression{}, t + QSizeF(2 * bord + 60, 2 * bord + 60));
      if (mise.nombrePages() == 0) return;
      p.save();
      // The page layout starts its grid inside a paper margin; stepping back by that margin puts
      // the grid's corner on coin.
      p.translate(coin - QPointF(bord * dpi / 1440.0, bord * dpi / 1440.0));
      mise.peindre(p, 0, dpi, true);
      p.restore();
    };
    const QSizeF t0 = taille(g1_[0]), t1 = taille(g1_[1]), t2 = taille(g1_[2]);
    QFont f = font();
    f.setPointSize(14);
    const QFontMetricsF mesure(f, &feuille);
    // The championship's name, then the overall table, then home and away side by side, or one under the
    // other when that prints them larger: all on the page, reduced when they would not fit.
    const double gauche = u(500), ecart = u(300);
    const double ynom = u(300), y0 = ynom + mesure.height() + u(200), y1 = y0 + u(t0.height()) + ecart;
    auto reduction = [&page](double largeur, double hauteur) {
      // The 1.0 prevents enlargement. A layout 8000 wide on a page 4800 wide gives 0.6; stacked at
      // 5000 wide it would give 0.96, if the height allows as much.
      return std::min({1.0, page.width() / largeur, page.height() / hauteur});
    };
    const double cote = reduction(gauche + std::max(u(t0.width()), u(t1.width()) + ecart + u(t2.width())),
                                  y1 + u(std::max(t1.height(), t2.height())));
    const double dessous = reduction(gauche + u(std::max({t0.width(), t1.width(), t2.width()})),
                                     y1 + u(t1.height()) + ecart + u(t2.height()));
    p.scale(std::max(cote, dessous), std::max(cote, dessous));
    p.setFont(f);
    p.drawText(QPointF(gauche, ynom + mesure.ascent()), G().nomchamp);
    dessiner(g1_[0], QPointF(gauche, y0), t0);
    dessiner(g1_[1], QPointF(gauche, y1), t1);
    // Must make the same choice as the scale above; on a tie the tables go side by side.
    if (cote >= dessous) dessiner(g1_[2], QPointF(gauche + u(t1.width()) + ecart, y1), t2);
    else dessiner(g1_[2], QPointF(gauche, y1 + u(t1.height()) + ecart), t2);
    return true;
  }, {.fenetre = this});
}

void classmult::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    recentr();
    return;
  }
  FenetreDialogue::keyPressEvent(e);
}

// Every resize goes through recentr(), so a widened grid returns to the cascade. The extent is
// measured after that, on the grids' new places.
void classmult::resizeEvent(QResizeEvent* e) {
  FenetreDialogue::resizeEvent(e);
  barre_->move(width() - barre_->width() - pxclassmult(100), 0);
  appliquertexture(this, 34);
  recentr();
  // The window takes the screen: on a narrow one the cascade runs past its edge, and scrolls.
  const QRect etendue = childrenRect();
  if (etendue.right() >= width() || etendue.bottom() >= height()) defilerfenetre(this);
}
