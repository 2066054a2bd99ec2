// The six themes written into their grids, their charts and explanations.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QScrollBar>

#include "core/attente.h"
#include "core/boutons.h"
#include "core/enregistrements.h"
#include "core/fichiersdonnees.h"
#include "core/globales.h"
#include "core/lecturesprivees.h"
#include "core/textes.h"
#include "core/pointeur.h"
#include "core/twips.h"
#include "gridservices/graphi2.h"
#include "gridservices/grilles.h"
#include "gridservices/remisegraphique.h"
#include "platform/graphique/graphique.h"
#include "platform/graphique/modelegraphique.h"
#include "platform/grille/couleurs.h"
#include "platform/grille/formatcellule.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"
#include "standings/calculclassement.h"
#include "teamstats/statequipe.h"

namespace {

constexpr uint32_t rougeclair = couleurs::rgb(255, 0, 0), bleuclair = couleurs::rgb(0, 0, 255),
                   grisclair = couleurs::rgb(192, 192, 192), grisfonce = couleurs::rgb(128, 128, 128);

// The wait window with its text, painted at once.
void attentestatequipe(const QString& texte, int taille) {
  // The wait window may be unavailable; the computation then goes on without a message.
  if (attente* a = afficherattente()) a->ecrire(texte, taille);
}

// The double parameter makes counts and fractional notes take the same SetText overload, so both
// are stored as numbers.
void nombrestatequipe(Grille* g, int c, int r, double v) { g->SetText(c, r, v); }

// Sums and shares are the grid's own formulas, so that a cell edited before
// printing is followed by its totals; an empty formula takes one away.
void formulestatequipe(Grille* g, int c, int r, const QString& f) {
  // setFormula acts on the current cell, which stays moved afterwards. Code that sets a cell
  // property next must give its own column and row first.
  g->setCol(c);
  g->setRow(r);
  g->setFormula(f);
}

}  // namespace

// Built anew from the team's name at each call, for pardossard and total to pass to their
// computations.
themesequipe::Resultats statequipe::resultats() const { return themesequipe::resultatsprives(equipe_.nom); }

// --- Theme 0

void statequipe::divstats2(int exclureentres) {
  // The computation is done by themesequipe::divstats2; this method sizes the grid, writes one row
  // per player and updates the championship text. The grid's redraw stays off until the zero pass
  // and the centring are done.
  const Globales& gl = G();
  curseurattente();
  Grille* g = g1_[0];
  g->setReDraw(false);
  attentestatequipe(formatnompropre(equipe_.nom), 14);
  const auto lignes = themesequipe::divstats2(equipe_, plage(), exclureentres != 0, chkrien_->isChecked());
  g->setMaxRows(int(lignes.size()));
  // Cleared after the resize, so that rows kept from the previous run hold no old values when the
  // new ones are written.
  g->ClearRange(-1, -1, -1, -1, true);
  for (int r = 1; r <= lignes.size(); ++r) {
    const themesequipe::LigneGenerale& l = lignes[r - 1];
    g->SetText(1, r, formatnompropre(l.cle));
    // The order here is the column order, since column c takes v[c - 2]: minutes go to column 2
    // and injuries to column 10. Adding a field means moving the notes from column 11 as well.
    const int v[] = {l.minutes, l.joues, l.titulaires, l.bancs, l.entrees, l.sorties, l.jaunes, l.rouges, l.blessures};
    for (int c = 2; c <= 10; ++c) nombrestatequipe(g, c, r, v[c - 2]);
    nombrestatequipe(g, 11, r, l.notes);
  }
  curseurnormal();
  // Entries of zero or less are not days and are left out of the count.
  const int nonjoues = int(std::count_if(equipe_.joursnonjoues.begin(), equipe_.joursnonjoues.end(),
                                         [](int16_t j) { return j > 0; }));
  lbm_->setText(themesequipe::textechampionnat(gl.nbjournees, gl.derjournee, nonjoues, equipe_.nom));
  fermerattente();
  effazero(1);
  centrer(0, 100);
  g->setReDraw(true);
}

// --- Theme 1

void statequipe::rechvict() {
  // The team's record comes from the standings engine and the players' rows from
  // themesequipe::rechvict. Values are written first and formulas laid over them afterwards, so
  // the order of the blocks below matters.
  Grille* g = g1_[1];
  g->ClearRange(1, 1, 15, -1, true);
  const themesequipe::Plage p = plage();
  int16_t premier = int16_t(p.premier);
  // The same engine call as every standings computation: its stamp names the range.
  calculclassement(premier, int16_t(p.dernier), 2);
  // The record is read after the engine has run, since it must describe the chosen range. It goes
  // into a local copy before remettrecontexte puts the shared context back, so the rest of the
  // method does not depend on the shared buffers.
  ouvrirequip(int16_t(equipe_.numero), 0);
  ClassemRec equipe;
  lireenr(numero::classem, equipe_.numero, equipe);
  remettrecontexte();
  attentestatequipe(formatnompropre(equipe_.nom), 14);
  g->setReDraw(false);
  const QString nom = equipe_.nom;
  const themesequipe::Ossature o = themesequipe::rechvict(
      equipe_, p, chkm_->isChecked(),
      [&nom](int d) { return themesequipe::issuejour(lecturesprivees::journee(d), nom); }, equipe);
  const int j = int(o.joueurs.size()), k = int(o.sansmatch.size());
  // Three independent lists share the rows: players with matches, players without, and the team
  // block, which needs 11. With 9 and 3 players the grid has 11 rows; with 20 and 4 it has 20.
  g->setMaxRows(std::max({j, k, 11}));
  g->ClearRange(-1, -1, -1, -1, true);
  for (int r = 1; r <= j; ++r) {
    const themesequipe::LigneOssature& l = o.joueurs[r - 1];
    g->SetText(1, r, formatnompropre(l.cle));
    // The zeros hold the places of the share columns 5, 9 and 13, which the loop skips. They keep
    // the rule v[c - 2] valid for the columns after them.
    const int v[] = {l.n[themesequipe::VD], l.n[themesequipe::VE], l.victoires(), 0,
                     l.n[themesequipe::ND], l.n[themesequipe::NE], l.nuls(), 0,
                     l.n[themesequipe::DD], l.n[themesequipe::DE], l.defaites(), 0, l.joues()};
    for (int c = 2; c <= 14; ++c)
      if (c != 5 && c != 9 && c != 13) nombrestatequipe(g, c, r, v[c - 2]);
  }
  const std::array<int, 6>& b = o.equipe;
  bilan_ = b;
  // The order is wins, draws, losses, because the share columns find their total with (c - 5) / 4:
  // column 5 gives 0, column 9 gives 1 and column 13 gives 2.
  const int totaux[] = {b[themesequipe::VD] + b[themesequipe::VE], b[themesequipe::ND] + b[themesequipe::NE],
                        b[themesequipe::DD] + b[themesequipe::DE]};
  for (int r = 1; r <= g->MaxRows(); ++r)
    for (int c : {5, 9, 13, 17}) {
      // A share of nothing, and the team block's blank rows, are no numbers: the zero pass leaves them empty.
      const bool nombre = c == 17 ? (r <= 11 && r != 4 && r != 8) : totaux[(c - 5) / 4] != 0;
      g->setCol(c);
      g->setRow(r);
      // The type is set before the shares are written below, so that each text arrives in a cell
      // already prepared for it. Shares take two decimals, the team's counts none.
      g->setCellType(nombre ? typecellule::nombre : typecellule::texte);
      if (nombre) g->setTypeNumberDecPlaces(c == 17 ? 0 : 2);
      g->setTypeHAlign(alignement::centre);
    }
  for (int r = 1; r <= j; ++r) {
    const themesequipe::LigneOssature& l = o.joueurs[r - 1];
    // A share is measured against the team's results, not the player's own matches: 6 wins out of
    // the team's 8 give 75.
    g->SetText(5, r, themesequipe::part(l.victoires(), totaux[0]));
    g->SetText(9, r, themesequipe::part(l.nuls(), totaux[1]));
    g->SetText(13, r, themesequipe::part(l.defaites(), totaux[2]));
  }
  for (int r = 1; r <= g->MaxRows(); ++r) {
    g->setCol(15);
    g->setRow(r);
    // White marks the rows holding a player without a match; the grey ones below show where that
    // list ends.
    g->setBackColor(r <= k ? couleurs::blanc : couleurs::rgb(242, 242, 242));
    if (r <= k) g->SetText(15, r, o.sansmatch[r - 1]);
  }
  const struct {
    int ligne;
    const char* libelle;
    int valeur;
  } bloc[] = {{1, "VD", b[themesequipe::VD]}, {2, "VE", b[themesequipe::VE]}, {3, "V", totaux[0]},
              {5, "ND", b[themesequipe::ND]}, {6, "NE", b[themesequipe::NE]}, {7, "N", totaux[1]},
              {9, "DD", b[themesequipe::DD]}, {10, "DE", b[themesequipe::DE]}, {11, "D", totaux[2]}};
  // Each group takes home, away and total rows, with rows 4 and 8 left blank between groups. The
  // formulas and the legend reads rely on these positions.
  for (const auto& x : bloc) {
    g->SetText(16, x.ligne, QString::fromLatin1(x.libelle));
    nombrestatequipe(g, 17, x.ligne, x.valeur);
    g->SetCellBorder(16, x.ligne, 16, x.ligne, bordure::droite, grisclair, bordure::pleine);
  }
  for (int r : {3, 7, 11}) g->SetCellBorder(16, r, 17, r, bordure::haut, rougeclair, bordure::pleine);
  g->SetCellBorder(16, 12, 17, 12, bordure::haut, bleuclair, bordure::pleine);
  for (int r : {4, 5, 8, 9}) g->SetCellBorder(16, r, 17, r, bordure::haut, grisclair, bordure::pleine);
  fermerattente();
  for (int r = 1; r <= g->MaxRows(); ++r) {
    // Rows can outnumber the players: with 8 players on 11 rows, rows 9 to 11 get an empty
    // formula, so they do not show sums of blank cells.
    const bool joueur = r <= j;
    const struct {
      int colonne;
      const char* formule;
    } sommes[] = {{4, "RC2+RC3"},          {5, "RC4*100/R3C17"}, {8, "RC6+RC7"},        {9, "RC8*100/R7C17"},
                  {12, "RC10+RC11"},       {13, "RC12*100/R11C17"}, {14, "RC4+RC8+RC12"}};
    // RC2 means column 2 of the same row, while R3C17 is one fixed cell. A head sort can therefore
    // move the players' rows without breaking the shares, because column 17 does not take part in
    // it.
    for (const auto& x : sommes) formulestatequipe(g, x.colonne, r, joueur ? QString::fromLatin1(x.formule) : QString());
  }
  formulestatequipe(g, 17, 3, QStringLiteral("R1C17+R2C17"));
  formulestatequipe(g, 17, 7, QStringLiteral("R5C17+R6C17"));
  formulestatequipe(g, 17, 11, QStringLiteral("R9C17+R10C17"));
  g->SetText(1, 0, QStringLiteral("Noms") + CRLF + QStringLiteral("(") + QString::number(j) + QStringLiteral(" joueurs)"));
  g->SetCellBorder(16, 1, 16, 11, bordure::gauche, bleuclair, bordure::pleine);
  effazero(0);
  g->setReDraw(true);
  centrer(1, 0);
  const int n = g->MaxRows();
  // Blue edges close the groups of names, wins, draws, losses and matches; the grey ones set the
  // totals apart inside a group. They are drawn over the full row count, blank rows included.
  for (int c : {1, 5, 9, 13, 14}) g->SetCellBorder(c, 1, c, n, bordure::droite, bleuclair, bordure::pleine);
  for (int c : {3, 4, 7, 8, 11, 12}) g->SetCellBorder(c, 1, c, n, bordure::droite, grisfonce, bordure::pleine);
  for (int c : {4, 8, 12, 14}) g->SetCellBorder(c, 1, c, n, bordure::haut, grisclair, bordure::pleine);
}

// --- Theme 2

void statequipe::pardossard() {
  const QString p = joueurtheme_[0];
  // Without a chosen player the method leaves before touching the grid, so the previous result
  // stays in view.
  if (p.isEmpty()) return;
  Grille* g = g1_[2];
  attentestatequipe(QStringLiteral("Journée n° ") + QString::number(plage().premier), 16);
  const auto t = themesequipe::pardossard(equipe_, plage(), p, chkm_->isChecked(), resultats());
  // Sixteen rows before the totals, more when more numbers were worn.
  const int lignes = std::max(16, int(t.size()));
  // The extra row is for the totals, which stay at the bottom even when fewer numbers were worn: 5
  // numbers give rows 1 to 5, blanks to 16 and totals in row 17.
  g->setMaxRows(lignes + 1);
  g->ClearRange(-1, -1, -1, -1, true);
  // Indexed by column number, so places 0 and 1 are unused and 15 is the last.
  std::array<double, 16> sommes{};
  int r = 0;
  for (const auto& [numero, d] : t) {
    ++r;
    // The shirt number comes first here, so column c takes v[c - 1], unlike in the other themes.
    // graph2 reads wins, draws and losses back from columns 5, 8 and 11.
    const int v[] = {numero,          d.joues(),        d.n[themesequipe::VD], d.n[themesequipe::VE],
                     d.n[themesequipe::VD] + d.n[themesequipe::VE], d.n[themesequipe::ND], d.n[themesequipe::NE],
                     d.n[themesequipe::ND] + d.n[themesequipe::NE], d.n[themesequipe::DD], d.n[themesequipe::DE],
                     d.n[themesequipe::DD] + d.n[themesequipe::DE], d.butsdom, d.butsext, d.butsdom + d.butsext,
                     d.passes};
    g->SetText(1, r, QString::number(numero));
    for (int c = 2; c <= 15; ++c) {
      nombrestatequipe(g, c, r, v[c - 1]);
      sommes[size_t(c)] += v[c - 1];
    }
  }
  g->SetText(1, lignes + 1, QStringLiteral("Tot."));
  for (int c = 2; c <= 15; ++c) {
    nombrestatequipe(g, c, lignes + 1, sommes[size_t(c)]);
    // The column number becomes a letter: column 5 gives E, and with 16 rows the formula is
    // SUM(E1:E16). This works with single letters, which is enough for the 15 columns.
    const QChar x(u'A' + c - 1);
    formulestatequipe(g, c, lignes + 1, QStringLiteral("SUM(") + x + QStringLiteral("1:") + x + QString::number(lignes) + QStringLiteral(")"));
  }
  centrer(2, 100);
  fermerattente();
  effazero(0);
}

void statequipe::graph2() {
  Grille* s = g1_[2];
  // The chart is read from the grid as it stands, so it shows what pardossard last wrote, with any
  // cell edited since.
  if (s->MaxRows() <= 1) return;
  Globales& g = G();
  int d = 0;
  while (d + 1 < s->MaxRows() && !s->GetText(1, d + 1).isEmpty()) ++d;
  // The count stops at the first blank number and before the totals row. Below three it is raised
  // to three, so a player with a single number gets two blank points after it.
  d = std::max(d, 3);
  dimensionnergraph(d, 4);
  g.textesgraph = QStringList(6, QString());
  for (int f = 1; f <= d; ++f) {
    // Number 10 worn in 4 matches gives the label "10- (4 fois)".
    g.textesgraph2[f] = s->GetText(1, f) + QStringLiteral("- (") + s->GetText(2, f) + QStringLiteral(" fois)");
    g.valeursgraph[f][1] = themesequipe::valeur(s->GetText(5, f));
    g.valeursgraph[f][2] = themesequipe::valeur(s->GetText(8, f));
    g.valeursgraph[f][3] = themesequipe::valeur(s->GetText(11, f));
  }
  g.textesgraph[1] = QStringLiteral("Victoires");
  g.textesgraph[2] = QStringLiteral("Matchs nuls");
  g.textesgraph[3] = QStringLiteral("Défaites");
  graphi2* f = graphi2::fenetre();
  ModeleGraphique& m = f->graph1()->modele();
  m.fixerTitre(QStringLiteral("Etude par n° de dossard - (") + cb_->currentText() + QStringLiteral(")"));
  m.fixerType(graphique::type::barresrelief);
  m.fixerStyle(0);
  m.fixerNombrePoints(d);
  m.fixerNombreEnsembles(3);
  for (int i = 1; i <= d; ++i) {
    for (int j = 1; j <= 3; ++j) {
      // The model writes to its current set and point, so both are chosen before the value is
      // given.
      m.fixerEnsembleCourant(j);
      m.fixerPointCourant(i);
      m.fixerValeurCourante(g.valeursgraph[i][j]);
    }
    m.fixerEtiquette(i, g.textesgraph2[i]);
  }
  const int couleursseries[] = {14, 11, 10};
  for (int j = 1; j <= 3; ++j) {
    m.fixerCouleur(j, couleursseries[j - 1]);
    m.fixerLegende(j, g.textesgraph[j]);
  }
  m.fixerTitreBas(QStringLiteral("Numéros des dossards"));
  f->graph1()->dessiner();
  ui::executerModal(f);
}

// --- Theme 3

void statequipe::total() {
  Grille* g = g1_[3];
  g->setReDraw(false);
  // chkv_Click turns automatic sizing off and hides rows, so the sizing, the hidden rows and the
  // box are all reset before new days are written.
  g->setAutoSize(true);
  effahide();
  chkv_->setChecked(false);
  const themesequipe::Plage p = plage();
  // Both ends of the range count: days 5 to 12 need 8 rows.
  g->setMaxRows(p.dernier - p.premier + 1);
  g->ClearRange(-1, -1, -1, -1, true);
  attentestatequipe(QStringLiteral("Journée n° ") + QString::number(p.premier), 16);
  const auto lignes = themesequipe::total(equipe_, p, joueurtheme_[1], resultats());
  for (int r = 1; r <= lignes.size(); ++r) {
    const themesequipe::LigneTotal& l = lignes[r - 1];
    g->SetText(1, r, QString::number(l.jour));
    g->SetText(2, r, l.marque);
    g->SetText(3, r, l.date);
    g->SetText(4, r, l.lieu);
    g->SetText(5, r, l.issue);
    g->SetText(6, r, l.score);
    // Column c takes v[c - 7]. chkv_Click filters on the shirt number in column 8 and legend
    // treats column 14, the note, apart, so a change in this order reaches both.
    const double v[] = {double(l.duree), double(l.dossard), double(l.minutes), double(l.remplacant), double(l.entree),
                        double(l.sortie), double(l.blessures), l.note, double(l.jaune), double(l.rouge)};
    for (int c = 7; c <= 16; ++c) nombrestatequipe(g, c, r, v[c - 7]);
    g->SetText(17, r, l.capitaine ? QStringLiteral("X") : QString());
    nombrestatequipe(g, 18, r, l.buts);
    nombrestatequipe(g, 19, r, l.passes);
  }
  if (!lignes.isEmpty()) {
    // The shared entry and exit values take those of the last day listed; with no day they keep
    // what they had.
    G().nbentre = int16_t(lignes.back().entree);
    G().nbsorti = int16_t(lignes.back().sortie);
  }
  // From here the horizontal sort of trig_Click works on this grid.
  themecourant_ = 3;
  lbb_->setText(QString::number(lignes.size()));
  // Brings back the general instruction in place of a column legend shown for the previous result.
  lbmj_->setText(themesequipe::consignetotal);
  effazero(1);
  centrer(3, 100);
  g->setReDraw(true);
  fermerattente();
}

void statequipe::legend(int colonne) {
  Grille* g = g1_[3];
  g->setCol(colonne);
  QFont f = lbmj_->font();
  QVector<QStringList> lignes;
  for (int r = 1; r <= g->MaxRows(); ++r) {
    g->setRow(r);
    // Hidden rows are left out, so the legend follows the filter of chkv_Click and describes the
    // days on screen.
    if (g->RowHidden()) continue;
    QStringList l;
    for (int c = 1; c <= 19; ++c) l.push_back(g->GetText(c, r));
    lignes.push_back(l);
  }
  const QString s = themesequipe::legend(colonne, lignes);
  f.setBold(colonne >= 9);
  lbmj_->setFont(f);
  // The label sits higher for the note column and returns to 13 for the others, so the position
  // must be set on each call.
  lbmj_->move(lbmj_->x(), colonne == 14 ? 4 : 13);
  lbmj_->setText(s);
}

// --- Theme 4

void statequipe::presence() {
  curseurattente();
  attentestatequipe(formatnompropre(equipe_.nom), 14);
  Grille* g = g1_[4];
  const themesequipe::Plage p = plage();
  g->setReDraw(false);
  const themesequipe::Presence t = themesequipe::presence(equipe_, p);
  g->setMaxRows(int(t.cles.size()));
  // One column for the names and one for each day, both ends included: days 5 to 8 give 5 columns,
  // with day 5 in column 2.
  g->setMaxCols(p.dernier - p.premier + 2);
  g->ClearRange(-1, -1, -1, -1, true);
  // The value -1 addresses the whole grid. Colours and bold are reset here because the loop below
  // formats only the cells that hold a letter, and a blank cell would otherwise keep the look of
  // an earlier run.
  g->setCol(-1);
  g->setRow(-1);
  g->setFontBold(false);
  g->setForeColor(couleurs::noir);
  g->setBackColor(couleurs::blanc);
  g->setTypeHAlign(alignement::centre);
  for (int c = 3; c <= g->MaxCols(); ++c) g->setColWidth(c, 300);
  for (int c = 2; c <= g->MaxCols(); ++c) {
    const int jour = t.jours[c - 2];
    // A day left out keeps its column but has an empty head, which g1_MouseMove and detailpresence
    // take as no day.
    g->SetText(c, 0, jour > 0 ? QString::number(jour) : QString());
  }
  for (int k = 1; k <= t.cles.size(); ++k) {
    g->SetText(1, k, formatnompropre(t.cles[k - 1]));
    g->setCol(1);
    g->setRow(k);
    g->setTypeHAlign(alignement::gauche);
    for (int c = 2; c <= g->MaxCols(); ++c) {
      const QString lettre = t.lettres[k - 1][c - 2];
      if (lettre.isEmpty()) continue;
      g->setCol(c);
      g->setRow(k);
      // The letters T, R, S and E each have a colour; "x" and anything else are black on grey. All
      // but "x" are bold.
      uint32_t couleur = couleurs::noir;
      if (lettre == QLatin1String("T")) couleur = couleurs::rgb(255, 0, 0);
      else if (lettre == QLatin1String("R")) couleur = couleurs::rgb(0, 128, 0);
      else if (lettre == QLatin1String("S")) couleur = couleurs::rgb(0, 0, 255);
      else if (lettre == QLatin1String("E")) couleur = couleurs::rgb(255, 0, 255);
      else g->setBackColor(couleurs::rgb(224, 224, 224));
      g->setForeColor(couleur);
      g->setFontBold(lettre != QLatin1String("x"));
      g->SetText(c, k, lettre);
    }
  }
  fermerattente();
  g->setRowHeight(-1, 260);
  g->setReDraw(true);
  centrer(4, 100);
  // Column 1 stands for no particular day, so this shows the first player's summary without a
  // day's detail.
  detailpresence(1, 1);
  curseurnormal();
  // The message comes last, once the wait window is closed and the grid is drawn, because it holds
  // up the code until answered.
  if (!t.avertissements.isEmpty())
    ui::msgbox(themesequipe::messageavertissement(t.avertissements), ui::style::Exclamation,
               QStringLiteral("Statistiques"));
}

void statequipe::detailpresence(int colonne, int ligne) {
  Grille* g = g1_[4];
  if (g->MaxRows() == 0) {
    l7_[0]->clear();
    l7_[1]->clear();
    return;
  }
  // The cell shows a formatted name; trimming and upper case turn it back into the form used for
  // the search.
  const QString joueur = enleverblancs(g->GetText(1, ligne)).toUpper();
  if (joueur.isEmpty()) {
    for (QLabel* l : l7_) l->clear();
    return;
  }
  // Column 1 is the name column, so day and letter stay empty and only the summary is built.
  const int jour = colonne > 1 ? g->GetText(colonne, 0).toInt() : 0;
  const QString lettre = colonne > 1 ? g->GetText(colonne, ligne) : QString();
  QString detail;
  // A day left out (empty head) reads no sheet.
  if (jour > 0) {
    // The absence record is read for an "x" alone; for the other letters the day's sheet is
    // enough.
    const std::optional<AbsentsRec> absences =
        lettre == QLatin1String("x") ? lecturesprivees::absents(equipe_.numero, jour) : std::nullopt;
    detail = themesequipe::detailpresence(equipe_.feuille(jour), lettre, joueur, absences);
  }
  QStringList lettres;
  // The summary covers the whole row, so it does not depend on the column clicked.
  for (int c = 2; c <= g->MaxCols(); ++c) lettres.push_back(g->GetText(c, ligne));
  const auto resume = themesequipe::resumepresence(joueur, lettres);
  l7_[2]->setText(resume[0]);
  l7_[0]->setText(resume[1]);
  l7_[1]->setText(detail);
}

void statequipe::graph4() {
  Grille* s = g1_[4];
  // Two columns mean a single day, which is too little for this chart.
  if (s->MaxRows() == 0 || s->MaxCols() <= 2) return;
  Globales& g = G();
  dimensionnergraph(4, 2);
  // The chart is for the active row, or for the first player when the head is active.
  const int r = std::max(1, s->ActiveRow());
  const QString nom = s->GetText(1, r);
  g.textesgraph[1] = QStringLiteral("Totalité");
  g.textesgraph[2] = QStringLiteral("Entrées");
  g.textesgraph[3] = QStringLiteral("Sorties");
  g.textesgraph[4] = QStringLiteral("Absences");
  const struct {
    const char* lettre;
    int point, couleur;
  } sortes[] = {{"T", 1, 12}, {"E", 2, 9}, {"S", 3, 11}, {"x", 4, 14}};
  for (int c = 2; c <= s->MaxCols(); ++c)
    for (const auto& x : sortes)
      if (s->GetText(c, r) == QLatin1String(x.lettre)) {
        // Place 0 counts the letters and place 1 holds the slice's colour. A row T, T, E, x gives
        // 2, 1, 0 and 1; the letter R has no slice and is not counted.
        g.valeursgraph[x.point][0] += 1;
        g.valeursgraph[x.point][1] = x.couleur;
      }
  g.paramgraph = {2, 4, 4, 1, 0, 0};
  graphi2* f = graphi2::fenetre();
  ModeleGraphique& m = f->graph1()->modele();
  // A window still loaded from an earlier chart draws the hand-over again.
  chargertablesgraph(m, f->typecourant());
  // The first slice, set apart.
  if (!m.attribut(1, 1)) m.basculerAttribut(1, 1);
  m.fixerTitre(QStringLiteral("Présences aux matchs de ") + nom);
  f->graph1()->dessiner();
  ui::executerModal(f);
}

// --- Theme 5

void statequipe::tpj2() {
  attentestatequipe(formatnompropre(equipe_.nom), 14);
  Grille* g = g1_[5];
  g->setReDraw(false);
  const themesequipe::Temps t = themesequipe::tpj2(equipe_, plage(), chk_->isChecked());
  // The first row is for the totals, so player r - 2 of the list is written in row r.
  g->setMaxRows(int(t.joueurs.size()) + 1);
  g->ClearRange(-1, -1, -1, -1, true);
  g->setRowHeight(1, 448);
  g->setCol(-1);
  // With the column at -1, the background applies to the whole first row.
  g->setRow(1);
  g->setBackColor(couleurs::rgb(255, 255, 234));
  g->SetText(1, 1, QStringLiteral("Totaux"));
  nombrestatequipe(g, 2, 1, t.total);
  std::array<int, 8> sommes{};
  for (int r = 2; r <= t.joueurs.size() + 1; ++r) {
    const themesequipe::LigneTemps& l = t.joueurs[r - 2];
    g->SetText(1, r, formatnompropre(l.cle));
    nombrestatequipe(g, 2, r, l.minutes);
    // A total of zero would divide by zero, so no share is written then. Otherwise 90 minutes out
    // of 990 give about 9.09.
    if (t.total > 0) nombrestatequipe(g, 3, r, l.minutes * 100.0 / t.total);
    const int v[] = {l.entrees, l.sorties, l.blessures, l.rouges};
    for (int c = 4; c <= 7; ++c) {
      nombrestatequipe(g, c, r, v[c - 4]);
      sommes[size_t(c)] += v[c - 4];
    }
  }
  if (t.total > 0) nombrestatequipe(g, 3, 1, 100);
  for (int c = 4; c <= 7; ++c) {
    nombrestatequipe(g, c, 1, sommes[size_t(c)]);
    // The sum starts at row 2 to leave out the totals row that holds it: column 4 with 20 rows
    // gives SUM(D2:D20).
    const QChar x(u'A' + c - 1);
    formulestatequipe(g, c, 1, QStringLiteral("SUM(") + x + QStringLiteral("2:") + x + QString::number(g->MaxRows()) + QStringLiteral(")"));
  }
  // R1C2 is the fixed total in the first row, so the shares stay right when a head sort moves the
  // players, and the totals row works out to 100. Correcting a player's minutes changes his own
  // share, since column 2 of row 1 is a plain number.
  for (int r = 1; r <= g->MaxRows(); ++r) formulestatequipe(g, 3, r, QStringLiteral("RC2*100/R1C2"));
  centrer(5, 100);
  g->setReDraw(true);
  bar_[5]->setChecked(true);
  fermerattente();
}

void statequipe::tpj3(int colonne, int ligne) {
  Grille* g = g1_[5];
  // The test comes first because a blank cell has no matches behind it to list.
  if (g->GetText(colonne, ligne).isEmpty()) {
    ui::msgbox(QStringLiteral("Aucun chiffre n'est inscrit dans cette cellule."), ui::style::Critique,
               QStringLiteral("BRALO-II"));
    return;
  }
  // The name is put back in upper case and serves both for the search and as the title of the
  // message.
  const QString nom = enleverblancs(g->GetText(1, ligne)).toUpper();
  ui::msgbox(themesequipe::tpj3(equipe_, colonne, nom, G().nbjournees), ui::style::OK, nom);
}
