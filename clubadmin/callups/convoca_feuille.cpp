// The sheet grid and the header grid: the built-in sheet, the fill
// operations (letterhead, name block, team of the day, match lists), the
// seven options, and how the sheet answers editing, drops and keys.
#include <QCheckBox>
#include <QDate>
#include <QFrame>
#include <QListWidget>
#include <QLocale>
#include <QMimeData>

#include "clubadmin/callups/convoca.h"
#include "clubadmin/callups/convocation.h"
#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/globales.h"
#include "core/lecturesprivees.h"
#include "core/piege.h"
#include "core/recherches.h"
#include "gridservices/grilles.h"
#include "platform/glisser/glisser.h"
#include "platform/grille/couleurs.h"
#include "platform/grille/grille.h"
#include "platform/ui/clavier.h"
#include "socle/horloge.h"

namespace {

// DragOver and DragDrop both compare the dragged contents with this tag, so a drag that carries
// another tag is refused on the way and ignored if it is dropped.
const QString etiquettel2 = QStringLiteral("l2");

QString libellefeuille(const char* quoi) { return QStringLiteral("\"%1\" de Convoca.").arg(QString::fromUtf8(quoi)); }


// The styler() calls fill this by position: font, size, bold, italic, underline, colour. Moving a
// field would change the look of the sheet without an error. Flags left out are false and the
// colour is black, so {"Arial", 12, true} is bold black.
struct Style {
  const char* police;
  double taille;
  bool gras = false, italique = false, souligne = false;
  uint32_t couleur = couleurs::rgb(0, 0, 0);
};

// The look of cells col..col2 by row..row2.
void styler(Grille& g, int col, int row, int col2, int row2, const Style& s) {
  g.setCol(col);
  g.setRow(row);
  g.setCol2(col2);
  g.setRow2(row2);
  // The corners are set first, then block mode makes the setters that follow act on the whole
  // rectangle. It goes off at the end so that later settings touch a single cell again.
  g.setBlockMode(true);
  g.setFontName(QString::fromUtf8(s.police));
  g.setFontSize(s.taille);
  g.setFontBold(s.gras);
  g.setFontItalic(s.italique);
  g.setFontUnderline(s.souligne);
  g.setForeColor(s.couleur);
  g.setBlockMode(false);
}

// The elements are one string with tabs between the entries. An empty string still makes a
// drop-down cell, which liste() can find by its type and fill later.
void celluleliste(Grille& g, int col, int row, const QString& elements = {}) {
  g.setCol(col);
  g.setRow(row);
  g.setCellType(typecellule::liste);
  g.setTypeComboBoxEditable(true);
  g.setTypeComboBoxList(elements);
}

}  // namespace

// Builds the sheet that stands in when the default sheet file cannot be read. Other methods write
// at fixed places in it: the letterhead in rows 1 to 5, name and address in rows 7 to 10, the team
// in rows 24 to 38. A change of layout here has to be followed there and in the convocation
// functions.
void Convoca::construirefeuille() {
  g1_ = new Grille(this);
  g1_->setObjectName(QStringLiteral("g1"));
  Grille& g = *g1_;
  g.setReDraw(false);
  g.setMaxCols(7);
  g.setMaxRows(41);
  // The opponent, the players and substitutes, the coach and those who go with the team.
  g.setCellulesNom([](int c, int r) {
    return (c == 3 && r == 14) || ((c == 2 || c == 4) && r >= 26 && r <= 38) || (c >= 2 && r >= 40);
  });
  const int largeurs[] = {690, 2190, 540, 2235, 1845, 360, 2000};
  for (int c = 1; c <= 7; ++c) g.setColWidth(c, largeurs[c - 1]);
  g.setCol(-1);
  g.setRow(-1);
  g.setBackColor(couleurs::rgb(255, 255, 255));
  for (int r = 1; r <= 41; ++r) g.setRowHeight(r, 285);
  // These rows differ from the common height, so they must come after the loop above, which would
  // set them back to 285.
  for (auto [r, h] : std::initializer_list<std::pair<int, int>>{{1, 555}, {12, 855}, {14, 420}, {16, 390}})
    g.setRowHeight(r, h);
  styler(g, 1, 1, 1, 1, {"Times New Roman", 24, true, true, false, couleurs::rgb(128, 128, 0)});
  styler(g, 1, 2, 1, 4, {"Times New Roman", 12, true});
  styler(g, 1, 5, 1, 6, {"Times New Roman", 12, true, false, false, couleurs::rgb(0, 0, 160)});
  styler(g, 6, 3, 6, 3, {"MS Sans Serif", 8.25, true});
  styler(g, 1, 7, 7, 8, {"Times New Roman", 12, true, false, false, couleurs::rgb(0, 0, 255)});
  styler(g, 1, 9, 4, 10, {"Times New Roman", 12});
  styler(g, 5, 9, 7, 10, {"Times New Roman", 12, true});
  styler(g, 1, 12, 1, 12, {"Times New Roman", 36, true, false, true, couleurs::rgb(255, 0, 0)});
  // The last two arguments are counts, not a corner: the title covers columns 1 to 7 of row 12.
  // effacer() takes two corners instead.
  g.AddCellSpan(1, 12, 7, 1);
  g.setCol(1);
  g.setRow(12);
  g.setTypeHAlign(alignement::centre);
  g.SetText(1, 12, QStringLiteral("Convocation"));
  styler(g, 1, 14, 1, 14, {"Arial", 12, true});
  g.SetText(1, 14, QStringLiteral("Pour le match contre :"));
  styler(g, 3, 14, 5, 14, {"Times New Roman", 15.75, true, false, false, couleurs::rgb(0, 0, 255)});
  styler(g, 6, 14, 7, 14, {"Times New Roman", 12, true});
  styler(g, 2, 16, 4, 16, {"Times New Roman", 14.25, true, false, false, couleurs::rgb(255, 0, 0)});
  styler(g, 5, 16, 6, 16, {"Times New Roman", 12, true});
  styler(g, 1, 18, 2, 18, {"Times New Roman", 12, true, false, false, couleurs::rgb(0, 0, 255)});
  styler(g, 4, 18, 4, 18, {"Times New Roman", 12, true});
  styler(g, 1, 20, 2, 20, {"Times New Roman", 12, true, false, false, couleurs::rgb(0, 0, 160)});
  styler(g, 1, 22, 1, 22, {"MS Sans Serif", 9.75, true});
  styler(g, 1, 24, 4, 24, {"Times New Roman", 12, true, false, true, couleurs::rgb(255, 0, 128)});
  styler(g, 1, 26, 4, 38, {"MS Sans Serif", 8.25});
  styler(g, 1, 40, 1, 41, {"MS Sans Serif", 9.75, true});
  // The drop-down cells, anchors and the cells their spans cover.
  celluleliste(g, 3, 14);
  celluleliste(g, 6, 14, convocation::listelieux());
  celluleliste(g, 2, 16);
  celluleliste(g, 5, 16, convocation::listematchs());
  celluleliste(g, 1, 18, convocation::listerendezvous());
  celluleliste(g, 1, 20,
        QStringLiteral("Transport par Autocar\tTransport par Avion\tTransport par Train\tTransport par Voiture"));
  for (auto [c, r] : std::initializer_list<std::pair<int, int>>{{4, 14}, {5, 14}, {7, 14}, {3, 16}, {4, 16}, {6, 16}, {2, 18}, {2, 20}})
    celluleliste(g, c, r);
  // The span covers columns 3 to 5, which is why (4, 14) and (5, 14) were made lists above.
  g.AddCellSpan(3, 14, 3, 1);
  g.AddCellSpan(6, 14, 2, 1);
  g.AddCellSpan(2, 16, 3, 1);
  g.AddCellSpan(5, 16, 2, 1);
  g.AddCellSpan(1, 18, 2, 1);
  g.AddCellSpan(1, 20, 2, 1);
  g.SetText(5, 16, QStringLiteral("Match à 15h00"));
  g.SetText(4, 18, QStringLiteral("Parking du stade"));
  g.SetText(1, 22, QStringLiteral("En cas d'absence, prévenir le responsable de l'équipe par téléphone avant "
                                   "jeudi 19h00."));
  g.SetText(1, 40, QStringLiteral("Entraîneur :"));
  g.SetText(1, 41, QStringLiteral("Accompagnateurs :"));
  // The option flags are stored as text in the letterhead's own column, option 0 in row 1 down to
  // option 6 in row 7. ouvr() must therefore read them before entete() writes over rows 1 to 5.
  for (int r = 1; r <= 7; ++r)
    g.SetText(1, r, convocation::optionsdefaut[size_t(r - 1)] ? QStringLiteral("1") : QStringLiteral("0"));
  g.setAllowCellOverflow(true);
  g.setScrollBars(2);
  // A letter: neither heads nor grid lines, on screen or printed, until buttons 14 and 15 show them.
  g.setColHeadersShow(false);
  g.setRowHeadersShow(false);
  g.setGridShowHoriz(false);
  g.setGridShowVert(false);
  activersautsdepage(g);
  g.setReDraw(true);
  // Taken last, so that the copy holds the layout, the texts and the flags together. ouvr() puts
  // it back when a sheet whose name ends in .SS6 cannot be read.
  feuilleinterne_ = g.stock();
}

// Each row pairs a tick box in column 1 with its text in column 2, the two values entete() reads
// back. Ticked is the text "1".
void Convoca::construireentete() {
  g2_ = new Grille(confi_);
  g2_->setObjectName(QStringLiteral("g2"));
  Grille& g = *g2_;
  g.setMaxCols(2);
  g.setMaxRows(5);
  g.setColWidth(0, 0);
  g.setColWidth(1, 1500);
  g.setColWidth(2, 4500);
  g.SetText(1, 0, QStringLiteral("Lignes"));
  g.SetText(2, 0, QStringLiteral("Texte"));
  const char* const lignes[] = {"Titre (Club)", "Ligne 2", "Ligne 3", "Ligne 4", "Ligne 5"};
  const char* const exemples[] = {"", "12, rue du Stade", "Stade municipal", "00000  Ville", ""};
  for (int r = 1; r <= 5; ++r) {
    g.setCol(1);
    g.setRow(r);
    g.setCellType(typecellule::caseacocher);
    g.setTypeCheckText(QString::fromUtf8(lignes[r - 1]));
    g.SetText(1, r, QStringLiteral("1"));
    g.SetText(2, r, QString::fromUtf8(exemples[r - 1]));
  }
  g.setRowHeadersShow(false);
  g.setVisibleRows(5);
  g.setVisibleCols(2);
  g.setAutoSize(true);
  g.setScrollBars(0);
  // Positions are pixels times 15, the same scale as in the centring of g1_ below.
  g.setLeft(10 * 15.0);
  g.setTop(222 * 15.0);
}

void Convoca::connecterfeuille() {
  Grille* g = g1_;
  connect(g, &Grille::Change, this, [this](int, int) { marquer(); });
  connect(g, &Grille::ColWidthChange, this, [this](int, int) {
    marquer();
    // Half of the free width goes to the left: a grid 9000 wide in a window of 800 pixels gives
    // (12000 - 9000) / 2 = 1500. The floor of 0 keeps the left edge in view when the grid is wider
    // than the window.
    g1_->setLeft(std::max(0.0, (width() * 15.0 - g1_->Width()) / 2));
  });
  connect(g, &Grille::RowHeightChange, this, [this](int, int) {
    marquer();
    centrer();
  });
  connect(g, &Grille::DblClick, this, [this, g](int c, int r) {
    // Column 0 and row 0 are the heads; a double click on an ordinary cell is left alone here.
    if (c != 0 && r != 0) return;
    souspiege(libellefeuille("g1_DblClick"), [&] {
      modifierentete(*g, c, r);
      marquer();
    });
  });
  connect(g, &Grille::KeyDown, this, [this, g](int& touche, int etat) {
    // 46 is the Delete key, taken without a modifier. touche is a reference, and setting it to 0
    // marks the key as used.
    if (touche == 46 && etat == 0) {
      g->ClearSelectedCells();
      marquer();
      touche = 0;
    }
  });
  connect(g, &Grille::DragOver, this, [this, g](double x, double y, const QMimeData* m, bool& accepter) {
    accepter = glisser::lire(m).etiquette == etiquettel2;
    if (accepter) souspiege(libellefeuille("g1_DragOver"), [&] {
      curseurglisser(1, g);
      cellulesouris(*g, x, y, 0);
    });
  });
  connect(g, &Grille::DragDrop, this, [this, g](double, double, const QMimeData* m) {
    const glisser::Contenu c = glisser::lire(m);
    if (c.etiquette != etiquettel2) return;
    souspiege(libellefeuille("g1_DragDrop"), [&] {
      // The drop's own coordinates are ignored and the text goes into the active cell. The test
      // keeps it out of the heads.
      if (g->ActiveCol() >= 1 && g->ActiveRow() >= 1) g->SetText(g->ActiveCol(), g->ActiveRow(), c.texte);
      marquer();
      g->setFocus();
    });
  });
  // A header line typed or ticked is part of what the closing question saves.
  connect(g2_, &Grille::Change, this, [this](int, int) {
    souspiege(libellefeuille("g2_Change"), [this] {
      // The whole letterhead is composed again, not just the changed line, because a line unticked
      // or emptied moves those below it up.
      entete();
      marquer();
    });
  });
}

// Index i is tick box i, label i of libellesoptions and, in a saved sheet, the flag in row i + 1.
convocation::Options Convoca::options() const {
  convocation::Options o{};
  for (int i = 0; i < 7; ++i) o[size_t(i)] = chke_[size_t(i)]->isChecked();
  return o;
}

// The former value of chargement_ is put back instead of false, since ouvr(), remettreentete() and
// imprimerfeuilles() get here with it already raised and still need it afterwards.
void Convoca::ecrire(const QVector<convocation::Cellule>& cellules) {
  const bool avant = chargement_;
  chargement_ = true;
  for (const convocation::Cellule& c : cellules) g1_->SetText(c.col, c.row, c.texte);
  chargement_ = avant;
}

void Convoca::effacer(int col, int row, int col2, int row2) { g1_->ClearRange(col, row, col2, row2, true); }

// Both areas are cleared first because the new letterhead may have fewer lines than the old one.
// This also wipes the flags of rows 1 to 5, so a caller that needs them reads them beforehand.
void Convoca::entete() {
  effacer(1, 1, 5, 5);
  effacer(6, 3, 7, 3);
  QVector<std::pair<bool, QString>> lignes;
  for (int r = 1; r <= 5; ++r) lignes.push_back({g2_->GetText(1, r) == QLatin1String("1"), g2_->GetText(2, r)});
  ecrire(convocation::entete(lignes));
  // The date is worked out at each call, so a sheet reopened on another day shows that day and not
  // the one of its saving.
  if (chke_[6]->isChecked())
    ecrire({{6, 3, QStringLiteral("Le ") + QLocale().toString(horloge::aujourdhui(), QLocale::ShortFormat)}});
}

// position counts from 1; callers pass currentRow() + 1, so no current line gives 0 and the block
// keeps its text. Placing the address on the right (option 4) depends on addresses being printed
// (option 2), and its box is enabled to match before that early return.
void Convoca::adresse(int position) {
  chke_[4]->setEnabled(chke_[2]->isChecked());
  lbchk_[4]->setEnabled(chke_[2]->isChecked());
  if (position <= 0) return;
  // Columns 1 to 7 take in both layouts, left and right, so switching option 4 leaves no remains
  // of the other one.
  effacer(1, 7, 7, 10);
  // "Néant" (no players file) and a position past the list write nothing.
  if (position > entrees_.size()) return;
  // The list line and entrees_ are read at the same index, so whoever fills one must fill the
  // other in the same order.
  const convocation::Entree& e = entrees_[position - 1];
  ecrire(convocation::blocadresse(l2_->item(position - 1)->text(), e.joueur, options()));
}

// Clears nothing itself: chke_Click(), cbj_Click() and cbn_Click() empty rows 24 to 38 first, or a
// shorter team would leave names of the previous one. Without a team sheet for the day, nothing is
// written.
void Convoca::equipe() {
  const Globales& g = G();
  const std::optional<EquipRec> f = lecturesprivees::feuille(g.numequipe, g.journee);
  if (!f) return;
  ecrire(convocation::equipedujour(*f));
}

// Option 5 empties the lists and their cells, and is tested before option 3, which leaves the
// sheet as it stands. With neither, the lists are filled from the current team and day.
void Convoca::liste() {
  Grille& g = *g1_;
  const bool avant = chargement_;
  chargement_ = true;
  if (chke_[5]->isChecked()) {
    for (int r = 1; r <= g.MaxRows(); ++r)
      for (int c = 1; c <= g.MaxCols(); ++c) {
        g.setCol(c);
        g.setRow(r);
        // CellType() answers for the current cell, hence the setCol() and setRow() just before.
        if (g.CellType() != typecellule::liste) continue;
        g.setTypeComboBoxList(QString());
        g.SetText(c, r, QString());
      }
    chargement_ = avant;
    return;
  }
  if (chke_[3]->isChecked()) {
    chargement_ = avant;
    return;
  }
  const Globales& gl = G();
  // The day and the teams are read privately: journee and number 3 stay where they are.
  const ResultatEquipe match = resultatequipe(gl.nomequipe, gl.journee);
  // Searches by cell type, so a sheet with its lists on other rows still works. In the built-in
  // sheet column 3 gives row 14 and column 2 gives row 16; 0 means no list, and the filling is
  // skipped.
  const auto premiereliste = [&g](int col) {
    for (int r = 1; r <= g.MaxRows(); ++r) {
      g.setCol(col);
      g.setRow(r);
      if (g.CellType() == typecellule::liste) return r;
    }
    return 0;
  };
  // Without an entry to select, the cell keeps its text: what the user chose and saved stays.
  const auto remplir = [&g](int col, int row, const QString& elements, int choisi) {
    g.setCol(col);
    g.setRow(row);
    g.setTypeComboBoxList(elements);
    if (choisi >= 0) g.setTypeComboBoxCurSel(choisi);
  };
  if (const int r = premiereliste(3)) {
    QStringList noms;
    // mid() takes a negative length as "up to the end", so a negative count is brought to 0.
    for (const ClassemRec& e : lecturesprivees::equipes().mid(0, std::max<int>(gl.nbequipes, 0))) noms << e.nomequipe;
    int choisi = -1;
    const QString l = convocation::listeadversaires(noms, match.match ? match.resadversaire : QString(), choisi);
    // The item index counts only the names listed.
    int index = -1;
    if (choisi >= 0) {
      index = 0;
      // Applies the same blank test as listeadversaires(). With the names "A", "", "C" and choisi
      // 2, just "A" is counted and the item is 1.
      for (int k = 0; k < choisi; ++k)
        if (!nettoyerchaine(noms[k]).trimmed().isEmpty()) ++index;
    }
    remplir(3, r, l, index);
  }
  if (const int r = premiereliste(2)) {
    QStringList dates;
    for (int d = 1; d <= gl.nbjournees; ++d) {
      const std::vector<JournRec> jour = lecturesprivees::journee(d, 1);
      dates << (jour.empty() ? QString() : jour.front().datetexte);
    }
    remplir(2, r, convocation::listedates(dates), gl.journee - 1);
  }
  // "E" selects item 1, "A l'extérieur"; another value, or no match, selects item 0, "A domicile".
  remplir(6, 14, convocation::listelieux(), match.match && match.reslieu == QLatin1String("E") ? 1 : 0);
  remplir(1, 20, convocation::listetransports(), -1);
  remplir(1, 18, convocation::listerendezvous(), -1);
  remplir(5, 16, convocation::listematchs(), -1);
  chargement_ = avant;
}

// Turns the drop-down cells into plain text cells that keep their text. Neither the former types
// nor the spans are remembered, so nothing here can undo it.
void Convoca::sanslistes() {
  Grille& g = *g1_;
  g.setReDraw(false);
  const bool avant = chargement_;
  chargement_ = true;
  for (int r = 1; r <= g.MaxRows(); ++r)
    for (int c = 1; c <= g.MaxCols(); ++c) {
      g.setCol(c);
      g.setRow(r);
      if (g.CellType() != typecellule::liste) continue;
      int ac = 0, ar = 0, nc = 0, nr = 0;
      // A span is removed from its anchor, which the scan meets before the cells it covers; those
      // are then converted in their turn.
      if (g.GetCellSpan(c, r, ac, ar, nc, nr) && ac == c && ar == r) g.RemoveCellSpan(c, r);
      // Read before the type changes and written back after, so the user's choice does not depend
      // on what the change does to the contents.
      const QString texte = g.GetText(c, r);
      g.setCol(c);
      g.setRow(r);
      g.setCellType(typecellule::texte);
      g.SetText(c, r, texte);
    }
  chargement_ = avant;
  g.setReDraw(true);
}

void Convoca::chke_Click(int index) {
  const bool coche = chke_[size_t(index)]->isChecked();
  switch (index) {
    case 0:
      effacer(1, 24, 4, 38);
      if (coche) equipe();
      break;
    case 1:
    case 2:
    case 4: adresse(l2_->currentRow() + 1); break;
    case 3:
      if (coche) {
        sanslistes();
      } else {
        // The lists cannot be rebuilt from text cells, so the sheet is read again and ouvr() fills
        // them.
        ouvr();
        chke_[3]->setChecked(false);
      }
      break;
    case 5: liste(); break;
    case 6: entete(); break;
    default: break;
  }
  // Comes last because ouvr(), in case 3, has just marked the sheet as unmodified.
  marquergrille(true);
}
