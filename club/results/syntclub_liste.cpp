// The list of club teams g2: gathering, ticking, picking a day, moving rows
// with the right button, and its toolbar bar1.
#include <QAction>
#include <QLabel>
#include <QStyle>
#include <QToolBar>

#include "championships/balayage.h"
#include "club/results/syntclub.h"
#include "core/attente.h"
#include "core/boutons.h"
#include "core/boutonimage.h"
#include "core/globales.h"
#include "core/piege.h"
#include "gridservices/grilles.h"
#include "platform/grille/formatcellule.h"
#include "platform/grille/grille.h"
#include "platform/ui/barre.h"
#include "platform/ui/dialogues.h"

namespace {

const QString libelleliste = QStringLiteral("\"g2\" de SYNTCLUB.");
constexpr int codeappelsyntclub = 137;

const BoutonBarre boutonsliste[] = {{1, QStyle::SP_DialogCancelButton, "Annuler "},
                                    {3, QStyle::SP_FileIcon, "Imprimer"},
                                    {5, QStyle::SP_TitleBarShadeButton, "Tri sur les en-têtes de colonnes "},
                                    {6, QStyle::SP_TitleBarUnshadeButton, "Fusion des données identiques "},
                                    {8, QStyle::SP_ToolBarHorizontalExtensionButton, "Ajuster la largeur des colonnes "},
                                    {10, QStyle::SP_MessageBoxQuestion, "Aide"}};

// An item of the days list, or -1.
int indexdate(Grille& g, int row) {
  // The list and the text both belong to the grid's current cell logic, so the cell is made
  // current first; the call leaves the current cell on column 5 of the row. When two days bear the
  // same date, the first one is returned.
  g.setCol(5);
  g.setRow(row);
  const QStringList l = g.TypeComboBoxList().split(QLatin1Char('\t'));
  return int(l.indexOf(g.GetText(5, row)));
}

}  // namespace

void Syntclub::construireliste() {
  bar1_ = new QToolBar(cad_);
  bar1_->setObjectName(QStringLiteral("bar1"));
  // The number of the button clicked, as given in the table above, is what bar1_ButtonClick
  // switches on.
  remplirbarre(bar1_, boutonsliste, bar1act_, [this](int n) { souspiege(libelleliste, [=, this] { bar1_ButtonClick(n); }); });
  // Button 1 takes the list back to its file, so it starts disabled. Edits, width changes, row
  // moves and sorts enable it, and a reload disables it again.
  bar1act_[1]->setEnabled(false);

  g2_ = new Grille(cad_);
  g2_->setObjectName(QStringLiteral("g2"));
  Grille& g = *g2_;
  g.setMaxCols(5);
  g.setMaxRows(0);
  g.setRowHeadersShow(false);
  g.setScrollBars(2);
  g.setRowHeight(0, 570);
  // Widths in the grid's units, 15 to a pixel as in centra(). They add up to 8835, and the grid is
  // made 300 wider, 9135.
  const std::array<int, 5> largeurs{420, 2700, 2745, 600, 2370};
  const std::array<const char*, 5> entetes{" ", "Equipes", "Championnats", "Nb Journ",
                                           "Dernière journée jouée\n(Journée à afficher)"};
  double total = 0;
  for (int c = 1; c <= 5; ++c) {
    g.setColWidth(c, largeurs[size_t(c - 1)]);
    g.SetText(c, 0, QString::fromUtf8(entetes[size_t(c - 1)]));
    total += largeurs[size_t(c - 1)];
  }
  // Column -1 stands for the whole row: the heading row must accept several lines because the
  // fifth heading holds a line break.
  g.setRow(0);
  g.setCol(-1);
  g.setTypeEditMultiLine(true);
  g.setWidth(total + 300);
  // Row -1 stands for whole columns, so the formats below also hold for the rows that initf() adds
  // later, the grid having none yet.
  g.setRow(-1);
  g.setCol(1);
  g.setCellType(typecellule::caseacocher);
  g.setTypeHAlign(alignement::centre);
  for (int c : {2, 3}) {
    g.setCol(c);
    g.setLock(true);
  }
  g.setCol(4);
  g.setCellType(typecellule::entier);
  g.setTypeHAlign(alignement::centre);
  g.setCol(5);
  g.setCellType(typecellule::liste);
  g.setProtect(true);
  g.setTextTip(1);
  activersautsdepage(g);
  connect(g2_, &Grille::ButtonClicked, this, [this](int c, int r, int enfonce) {
    souspiege(libelleliste, [=, this] { g2_ButtonClicked(c, r, enfonce); });
  });
  connect(g2_, &Grille::Change, this, [this](int c, int r) { souspiege(libelleliste, [=, this] { g2_Change(c, r); }); });
  connect(g2_, &Grille::ColWidthChange, this, [this](int, int) {
    souspiege(libelleliste, [this] {
      bar1act_[1]->setEnabled(true);
      centra();
    });
  });
  connect(g2_, &Grille::TextTipFetch, this, [](int c, int, QString& texte, bool& montrer) {
    montrer = c == 1 || c == 4;
    if (c == 1) texte = QStringLiteral("  Cochez si besoin  ");
    if (c == 4) texte = QStringLiteral("  Nombre de journées jouées  ");
  });
  connect(g2_, &Grille::MouseDown, this, [this](int b, int, double x, double y) {
    souspiege(libelleliste, [=, this] { g2_MouseDown(b, x, y); });
  });
  connect(g2_, &Grille::MouseUp, this, [this](int b, int, double x, double y) {
    souspiege(libelleliste, [=, this] { g2_MouseUp(b, x, y); });
  });
}

// Loads the club teams and puts one per row. Row r matches equipes_[r - 1] at this moment only:
// right-button moves and sorts change the grid and not the vector, so what must follow a row is
// written in its cells.
void Syntclub::initf() {
  attente* a = afficherattente();
  Grille& g = *g2_;
  g.setReDraw(false);
  // The waiting window may be null, hence the test before it is told which championship is being
  // read.
  equipes_ = syntheseclub::equipesduclub(balayage::dossierdeschampionnats(), [a](const QString& nom) {
    if (a) a->ecrire(QStringLiteral("Traitement de ") + nom, 10);
  });
  g.setMaxRows(int(equipes_.size()));
  for (int r = 1; r <= int(equipes_.size()); ++r) {
    const syntheseclub::LigneEquipe& l = equipes_[r - 1];
    g.setCol(5);
    g.setRow(r);
    // The items stand in day order, which g2_Change relies on: item i (from 0) is day i + 1. The
    // list is set on the current cell, so column and row are chosen just before.
    g.setTypeComboBoxList(l.dates.join(QLatin1Char('\t')));
    g.SetText(1, r, l.coche ? QStringLiteral("1") : QStringLiteral("0"));
    g.SetText(2, r, l.equipe);
    g.SetText(3, r, l.championnat);
    // Two folders may bear one name: the row keeps its own with its cells (moves, sorts, saved layout).
    g.setCol(3);
    g.setCellTag(l.dossier);
    g.SetText(4, r, QString::number(l.jour));
    g.SetText(5, r, l.date);
    g.setRowHeight(r, 350);
  }
  // The default width of the dates was drawn for narrower fonts than this
  // system's: widened, never narrowed, so that no date shown is cut.
  const double dates = g.MaxTextColWidth(5), avant = g.ColWidth(5);
  // With dates needing 2600 and a column of 2370, the column becomes 2600 and the grid grows by
  // the same 230, so the other columns keep their place in view.
  if (dates > avant) {
    g.setColWidth(5, dates);
    g.setWidth(g.Width() + dates - avant);
  }
  g.setReDraw(true);
  img_->setVisible(!equipes_.isEmpty());
  lbs_->setVisible(!equipes_.isEmpty());
  Label1_->setVisible(equipes_.isEmpty());
  fermerattente();
}

// Lays the grid out between the label above and the image below, converting pixels to grid units
// by 15. A grid 9135 wide in a window of 800 pixels (12000 units) gets a left edge of 1432.5; a
// grid wider than the window stays at 0. The height does not go under 600.
void Syntclub::centra() {
  ajustercolonnes(*g2_, width() * 15, 600);
  g2_->setLeft(0);
  g2_->setLeft(std::max(0.0, (width() * 15 - g2_->Width()) / 2));
  g2_->setTop((lab_->y() + lab_->height() + 6) * 15.0);
  g2_->setHeight(std::max(600.0, (img_->y() - 10) * 15.0 - g2_->Top()));
}

void Syntclub::g2_ButtonClicked(int col, int row, int enfonce) {
  // While the list is being reloaded or printed, bar1_ButtonClick sets codeappel to this value, so
  // ticks put in by the program raise no message. Unticking needs no check either, which also
  // stops the "0" written below from asking again.
  if (col != 1 || !enfonce || G().codeappel == codeappelsyntclub) return;
  if (!g2_->GetText(5, row).isEmpty()) return;
  ui::msgbox(QStringLiteral("Aucune journée jouée."), ui::style::Critique, QStringLiteral("Résultats"));
  g2_->SetText(1, row, QStringLiteral("0"));
}

void Syntclub::g2_Change(int col, int row) {
  bar1act_[1]->setEnabled(true);
  if (col == 5) {
    // The chosen date gives the day number: the third item writes 3 in column 4. Typing a number
    // in column 4 leaves the date as it is, and demandes() reads the number, not the date.
    const int i = indexdate(*g2_, row);
    if (i >= 0) g2_->SetText(4, row, QString::number(i + 1));
  }
}

// Starts a row move with the right button: the row is remembered in lignedeplacee_ and painted
// until g2_MouseUp ends the move. Row 0 holds the headings and cannot be moved.
void Syntclub::g2_MouseDown(int bouton, double x, double y) {
  if (bouton != 2) return;
  int c = 0, r = 0;
  g2_->GetCellFromScreenCoord(c, r, x, y);
  if (r < 1) return;
  lignedeplacee_ = r;
  g2_->setBlockMode(true);
  g2_->setCol(1);
  g2_->setCol2(5);
  g2_->setRow(r);
  g2_->setRow2(r);
  g2_->setBackColor(0xA00000);  // RGB(0, 0, 160)
  g2_->setForeColor(couleurs::blanc);
  g2_->setBlockMode(false);
  chargericone(2, this, QStringLiteral("Move.ico"));
}

void Syntclub::g2_MouseUp(int bouton, double x, double y) {
  if (bouton != 2 || lignedeplacee_ < 1) return;
  chargericone(2, this, QString());
  const int depart = lignedeplacee_;
  // Cleared before the drop is examined, so that a release outside the rows, or on the starting
  // row, still ends the move. For the same reason the colours are restored before the target cell
  // is looked up.
  lignedeplacee_ = 0;
  g2_->setBlockMode(true);
  g2_->setCol(1);
  g2_->setCol2(5);
  g2_->setRow(depart);
  g2_->setRow2(depart);
  g2_->setBackColor(couleurs::blanc);
  g2_->setForeColor(couleurs::noir);
  g2_->setBlockMode(false);
  int c = 0, r = 0;
  g2_->GetCellFromScreenCoord(c, r, x, y);
  if (r < 1 || r == depart) return;
  // The day lists go with their rows: they are formats of column 5.
  g2_->SwapRange(1, r, 5, r, 1, depart);
  bar1act_[1]->setEnabled(true);
}

// Turns the grid, not equipes_, into the requests that composer() takes, since the user may have
// reordered, ticked or retyped rows. The folder comes from the tag of column 3, hence the current
// cell set for each row. A day that is not a number becomes 0, which ends composer()'s pass if the
// row is ticked.
QVector<syntheseclub::Demande> Syntclub::demandes() const {
  QVector<syntheseclub::Demande> r;
  for (int row = 1; row <= g2_->MaxRows(); ++row) {
    g2_->setCol(3);
    g2_->setRow(row);
    r.push_back({g2_->GetText(1, row) == QLatin1String("1"), g2_->GetText(2, row), g2_->GetText(3, row),
                 g2_->GetText(4, row).trimmed().toInt(), g2_->CellTag()});
  }
  return r;
}

void Syntclub::bar1_ButtonClick(int bouton) {
  Globales& g = G();
  // The toolbar takes no focus: what the open editor holds goes in before the list is read or reloaded.
  if (bouton != 10 && !g2_->validerEdition()) return;
  switch (bouton) {
    case 1:
      g.codeappel = codeappelsyntclub;
      importergrillefichier(*g2_, fichierliste());
      ajusterlignes(*g2_, height() * 15, 1500, 0);
      centra();
      // Kept after the import and the layout, because a column width that changes there can reach
      // the handler that enables this button.
      bar1act_[1]->setEnabled(false);
      g.codeappel = 0;
      break;
    case 3:
      g.codeappel = codeappelsyntclub;
      imprimergrille(g2_, {.titre = lab_->text(), .champ = QStringLiteral("Liste des équipes du club")});
      g.codeappel = 0;
      break;
    case 5:
      trigrille(*g2_, 2);
      bar1act_[1]->setEnabled(true);
      break;
    case 6: basculergrille(*g2_); break;
    case 8:
      largeurcolonnes(*g2_, 0, 200, 0);
      centra();
      break;
    case 10: afficheraide(184); break;
    default: break;
  }
}
