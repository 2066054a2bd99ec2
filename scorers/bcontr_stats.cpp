// The analyses over the goals conceded: the counts by nature with their
// chart and print, the detail of one nature by precision and origin, and the
// searches that narrow the grid.
#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTimer>

#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/fenetres.h"
#include "core/fonds.h"
#include "core/globales.h"
#include "core/pointeur.h"
#include "core/textes.h"
#include "core/twips.h"
#include "gridservices/graphi2.h"
#include "gridservices/grilles.h"
#include "gridservices/remisegraphique.h"
#include "platform/graphique/graphique.h"
#include "platform/graphique/modelegraphique.h"
#include "platform/grille/formatcellule.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/gardeliste.h"
#include "scorers/bcontr.h"
#include "scorers/butsencaisses.h"

namespace {

// The analyses all start from the rows g1_ holds at that moment, so after a filter or a search
// they cover the remaining rows only. statistiques has the counts by nature made into ls_, and the
// chart, the print and the choice of a nature read them from there, so it has to come first. natur
// goes through g1_ again for one nature and fills g2_, whose formulas do the totals and
// percentages. The searches work the other way round: rech deletes rows from g1_ itself, which is
// why lancer offers to save beforehand.
constexpr int colonnenaturebcontr = 3;

}  // namespace

// The layout is fixed: headings in rows 1 and 2, the three precisions in rows 3 to 5, the total in
// row 7, the legends in rows 9 and 10. natur and the formulas address cells by these positions, so
// moving a row means changing all three.
void bcontr::construiredetail() {
  QFrame* c2 = cad_[2];
  l_ = new QListWidget(c2);
  l_->setObjectName(QStringLiteral("l"));
  l_->setGeometry(8, 30, 170, 330);
  l_->viewport()->installEventFilter(this);
  connect(new GardeListe(l_), &GardeListe::choix, this, [this] { l_Click(); });

  g2_ = new Grille(c2);
  g2_->setObjectName(QStringLiteral("g2"));
  Grille& g = *g2_;
  g.setMaxCols(7);
  g.setMaxRows(10);
  g.setColHeadersShow(false);
  g.setRowHeadersShow(false);
  const double largeurs[7] = {1900, 600, 800, 800, 1300, 1300, 1150};
  for (int c = 1; c <= 7; ++c) g.setColWidth(c, largeurs[c - 1]);
  g.setCol(-1);
  g.setRow(-1);
  g.setLock(true);
  g.setFontName(QStringLiteral("Arial"));
  g.setFontSize(9);
  g.setRowHeight(-1, 285);
  // A1 is made a number cell because the second percentage divides by it.
  blocnombres(g, 1, 1, 1, 1, 0);
  g.SetText(5, 1, QStringLiteral("Origine des buts encaissés"));
  g.AddCellSpan(5, 1, 3, 1);
  const char* entetes[7] = {"", "Nb", "% (1)", "% (2)", "de la gauche", "de la droite", "du centre"};
  for (int c = 2; c <= 7; ++c) g.SetText(c, 2, QString::fromUtf8(entetes[c - 1]));
  for (int k = 0; k < 3; ++k) g.SetText(1, 3 + k, butsencaisses::complements()[k]);
  g.SetText(1, 7, QStringLiteral("Total"));
  for (int r : {1, 2, 7}) {
    g.setBlockMode(true);
    g.setCol(1);
    g.setRow(r);
    g.setCol2(7);
    g.setRow2(r);
    g.setFontBold(true);
    g.setBackColor(r == 7 ? 0xE1E4FF : 0xF0E0C0);
    g.setBlockMode(false);
  }
  blocnombres(g, 2, 3, 2, 7, 0);
  blocnombres(g, 5, 3, 7, 7, 0);
  blocnombres(g, 3, 3, 4, 7, 2);
  // The totals and the two percentages are the grid's own formulas.
  for (int r = 3; r <= 5; ++r) {
    const QString b = QStringLiteral("B%1").arg(r);
    g.setCol(3);
    g.setRow(r);
    // Column 3 is the share within the nature and column 4 the share of the figure in A1. With 4
    // goals in B3, 10 in B7 and 40 in A1, they show 40 and 10.
    g.setFormula(b + QStringLiteral("*100/B7"));
    g.setCol(4);
    g.setFormula(b + QStringLiteral("*100/A1"));
  }
  for (int c = 2; c <= 7; ++c) {
    // Column 2 is B, so its total reads SUM(B3:B5).
    const QChar lettre = QChar(u'A' + c - 1);
    g.setCol(c);
    g.setRow(7);
    g.setFormula(QStringLiteral("SUM(") + lettre + QStringLiteral("3:") + lettre + QStringLiteral("5)"));
  }
  for (int r : {9, 10}) {
    g.AddCellSpan(1, r, 7, 1);
    g.setCol(1);
    g.setRow(r);
    g.setFontItalic(true);
  }
  g.move(186, 30);
  g.setAutoSize(true);
  g.setVisibleRows(10);
  g.setVisibleCols(7);

  Picture2_ = new QFrame(c2);
  Picture2_->setObjectName(QStringLiteral("Picture2"));
  Picture2_->setGeometry(640, 334, 50, 32);
  BoutonImage* b = new BoutonImage(Picture2_);
  b->setObjectName(QStringLiteral("bt5"));
  b->setToolTip(QStringLiteral("Imprimer "));
  b->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(28, 28));
  b->setGeometry(10, 0, 32, 32);
  chargericone(2, b, QStringLiteral("h_arrow.cur"));
  bt_[5] = b;
}

void bcontr::bt_Click(int i) {
  G().dblclic = 0;
  switch (i) {
    case 0: graphique(); break;
    case 1: ouvrirdetail(); break;
    case 2: imprimerstats(); break;
    case 5: imprimerdetail(); break;
    default: break;
  }
}

// --- the counts by nature

void bcontr::statistiques() {
  // A cell still being typed is settled first, otherwise its goal would be missing from the
  // counts.
  if (!g1_->validerEdition()) return;
  clignoter(true);
  deveniractive();
  int colonne = colonnenaturebcontr;
  statsgenresbuts(colonne);
  montrerpanneau(0, true);
}

void bcontr::graphique() {
  Globales& g = G();
  // The arrays are sized for all 17 natures before being filled; n then says how many points are
  // really used.
  dimensionnergraph(17, 2);
  int n = 0;
  for (int i = 1; i <= 17; ++i) {
    const QString v = ls_->GetText(2, i);
    // Natures without a count are skipped and the others packed: if only rows 1 and 4 are filled,
    // they become points 1 and 2.
    if (v.trimmed().isEmpty()) continue;
    ++n;
    g.valeursgraph[n][0] = v.toDouble();
    g.valeursgraph[n][1] = -1;
    g.textesgraph2[n] = v;
    g.textesgraph[n] = ls_->GetText(1, i);
  }
  g.paramgraph = {2, 0, int16_t(n), 1, 0, 0};
  graphi2* f = graphi2::fenetre();
  f->graph1()->modele().fixerTitre(QStringLiteral("Statistiques sur les buts encaissés"));
  f->graph1()->dessiner();
  ui::executerModal(f);
}

void bcontr::imprimerstats() {
  imprimergrille(ls_, {.titre = QStringLiteral("Nature des buts encaissés par ") + formatnompropre(nomequipe_, 0)});
}

// --- the detail of one nature

void bcontr::ouvrirdetail() {
  clignoter(false);
  const QString demandee = ls_->GetText(1, std::max(1, ls_->ActiveRow())).trimmed();
  l_->clear();
  for (int i = 1; i <= 17; ++i) l_->addItem(ls_->GetText(1, i));
  // Without a match the first nature of the list is selected.
  int choisi = 0;
  for (int i = 0; i < l_->count(); ++i)
    if (l_->item(i)->text().trimmed() == demandee) {
      choisi = i;
      break;
    }
  l_->setCurrentRow(choisi);
  // A copy is needed because natur may empty the string it is given.
  QString nature = demandee;
  natur(nature);
}

void bcontr::l_Click() {
  if (!l_->currentItem()) return;
  QString nature = l_->currentItem()->text().trimmed();
  natur(nature);
}

// Fills the detail panel for one nature and shows it. The caption and the first legend take their
// wording from the current item of the list, so that item must be selected before the call.
void bcontr::natur(QString& nature) {
  // The caller's string comes back empty for goals without a mention; the label is put back below
  // for the computation.
  if (nature == QLatin1String("Pas de mention")) nature.clear();
  QVector<butsencaisses::Ligne> lignes;
  for (int i = 1; i <= g1_->MaxRows(); ++i) {
    QString jour;
    // The first field is the result of GetText, whether the row has a day, and not the day itself.
    lignes.push_back({g1_->GetText(1, i, jour), g1_->GetText(3, i), g1_->GetText(4, i), g1_->GetText(5, i)});
  }
  const butsencaisses::Detail d =
      butsencaisses::detail(lignes, nature.isEmpty() ? QStringLiteral("Pas de mention") : nature);
  const QString element = l_->currentItem() ? l_->currentItem()->text().trimmed() : QString();
  Grille& g = *g2_;
  g.setReDraw(false);
  g.SetText(1, 1, nbut_->text());
  for (int p = 0; p < 3; ++p) {
    // Precision p goes to row 3 + p and origin o to column 5 + o: p = 1 and o = 2 land in row 4,
    // column 7.
    g.SetText(2, 3 + p, double(d.precisions[size_t(p)]));
    for (int o = 0; o < 3; ++o) g.SetText(5 + o, 3 + p, double(d.origines[size_t(p)][size_t(o)]));
  }
  g.SetText(1, 9, butsencaisses::legende1(d, element));
  g.SetText(1, 10, butsencaisses::legende2(nbut_->text()));
  // The formulas are recalculated once all the figures are in and before drawing resumes, so no
  // half-updated percentage appears.
  g.Recalc();
  g.setReDraw(true);
  boug_[2]->setText(QStringLiteral("Pour la mention : ") + element);
  montrerpanneau(2, true);
}

void bcontr::imprimerdetail() {
  imprimergrille(g2_, {.titre = boug_[2]->text().trimmed()});
}

// --- the searches

void bcontr::op_Click(int k) {
  // Choices 3 and 4 compare with two bounds and need the second box. The boxes follow the chosen
  // button down the panel.
  const bool deux = k >= 3;
  tx_[1]->setVisible(deux);
  const int haut = op_[size_t(k)]->y() + 40;
  const int gauche = 110;
  tx_[0]->setGeometry(gauche, haut, deux ? 60 : 90, 24);
  // The first box is 60 wide in this case, from 110 to 170, so the second starts at 176, leaving a
  // gap of 6.
  tx_[1]->setGeometry(gauche + 66, haut, 60, 24);
  const int largeur = int(enpixels(deux ? 2175 : 1665));
  Shape1_->setGeometry(gauche - 8, haut - 6, largeur, 36);
}

void bcontr::lancer() {
  int code = 0;
  for (int k = 0; k < 5; ++k)
    if (op_[size_t(k)]->isChecked()) code = k;
  // The save question must come before rech, which deletes rows from the grid and not from a copy.
  if (!g1_->validerEdition() || !avantvuepartielle()) return;
  rech(code);
  montrerpanneau(1, false);
}

void bcontr::rech(int& operateur) {
  curseurattente();
  Grille& g = *g1_;
  g.setReDraw(false);
  // The search bears on the minute when opr(1) is checked, on the day otherwise.
  const int col = opr_[1]->isChecked() ? 2 : 1;
  const int a = butsencaisses::valeurrecherche(tx_[0]->text());
  const int b = butsencaisses::valeurrecherche(tx_[1]->text());
  const int n = g.MaxRows();
  int gardees = 0;
  int j = 1;
  // Rows deleted here only leave the view: they must not mark the grid as modified.
  affichage_ = true;
  while (j <= n) {
    QString t;
    // The first empty cell ends the search; it is not skipped.
    if (!g.GetText(col, j, t) || t.trimmed().isEmpty()) break;
    const double v = QString(t.trimmed()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    // j moves on only past a kept row, since a deletion brings the next one up to j. With 3, 7, 5
    // and only 3 refused, row 1 is tested twice, then row 2, and gardees ends at 2.
    if (butsencaisses::garder(operateur, v, a, b)) {
      ++gardees;
      ++j;
    } else {
      g.DeleteRows(j, 1);
    }
  }
  affichage_ = false;
  // The rows from the first empty searched cell on leave the view as well.
  g.setMaxRows(gardees);
  grillefiltree_ = true;
  g.setReDraw(true);
  curseurnormal();
  // The active row may lie beyond the rows kept, so it is brought back to the last of them, or to
  // row 1 when none is left.
  vericompo(std::max(1, std::min(g.ActiveRow(), std::max(1, gardees))));
}
