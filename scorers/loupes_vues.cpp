/*
 * Fills the window's grids from private reads of the team's numbered missed-chance file and turns
 * the synthesis into a chart. Opening a team resolves the number that the file reads depend on,
 * blanks what the former team left, then fills the team column and the ranking. The ranking reads
 * days up to nbjournees, whereas the team column and both player views stop at derjournee. Both
 * player views end in one shared step that passes the season counts to the synthesis. The chart
 * takes its figures and labels from the synthesis cells, not from the file, so it shows what was
 * last written there.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QScreen>

#include "core/boutonimage.h"
#include "core/buteurs.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/joueursrec.h"
#include "core/lectureprivee.h"
#include "core/recherches.h"
#include "core/textes.h"
#include "gridservices/graphi2.h"
#include "gridservices/grilles.h"
#include "gridservices/remisegraphique.h"
#include "platform/graphique/graphique.h"
#include "platform/graphique/modelegraphique.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"
#include "scorers/loupes.h"

namespace {

constexpr int totauxvues = -999;  // the second column-header row
// Packed as blue, green, red: 0xFF0000 is the blue and 0x0000FF the red.
constexpr uint32_t entetevues = 0xEEE6D5, fondtotauxvues = 0xE8FFFF, bleuvues = 0xFF0000, rougevues = 0x0000FF;
// Palette colours of the chart's points 1 to 7.
constexpr std::array<int, 7> couleursvues{12, 11, 14, 9, 7, 10, 13};

QString cheminloupes(int equipe) { return cheminCourant(nomFichierNumerote("LOUPES", equipe)); }

}  // namespace

// The guard avoids building a path from number 0, the value for a team that was not found. On
// nullopt the callers return before touching their grid, so what it displays stays as it was.
std::optional<QVector<LoupesRec>> Loupes::lireloupes(int dernier) const {
  if (numero_ <= 0) return std::nullopt;
  return lireprive<LoupesRec>(cheminloupes(numero_), 1, dernier);
}

bool Loupes::loupesexistent() const { return numero_ > 0 && QFileInfo(cheminloupes(numero_)).isFile(); }

QString Loupes::nomaffiche() const { return formatnompropre(equipe_); }

// Leaves a single empty row, made visible again in case it had been hidden.
void Loupes::viderlignes(Grille* g) {
  g->ClearRange(-1, -1, -1, -1, true);
  g->setMaxRows(1);
  g->setCol(-1);
  g->setRow(1);
  g->setRowHidden(false);
}

// Order matters here: numero_ must be known before any file name is built, and the filled flags
// must drop before the synthesis is rewritten. Grid 2 is left out of the clearing because its
// column 2 holds the row labels that graph2 reads back; remplirsynthese blanks its figures
// instead.
void Loupes::ouvrir() {
  for (int k : {0, 1, 3}) viderlignes(g1_[size_t(k)]);
  lignetotaux(*g1_[1], 7, 15, 1, 2, 1, 0, entetevues, fondtotauxvues, bleuvues);
  // The label is wider than the day column: it spans the match columns, which hold no totals.
  g1_[1]->AddCellSpan(1, totauxvues, 6, 1);
  agencer();
  numero_ = numeroequipe(equipe_);
  cb_->clear();
  if (numero_ > 0) {
    if (const auto joueurs = lireprive<JoueursRec>(cheminCourant(nomFichierNumerote("J", numero_)), 1, 65))
      for (const JoueursRec& j : *joueurs)
        // Records past the file's end read as NUL bytes: blank slots too.
        if (!nettoyerchaine(j.nom).trimmed().isEmpty()) cb_->addItem(formatnompropre(nomjoueur(j)));
  }
  // Qt selects the first item added to an empty combo box, so the selection is undone to show that
  // no player is chosen yet.
  cb_->setCurrentIndex(-1);
  // The player belonged to the team shown before.
  joueurchoisi_.clear();
  bar_[13]->setEnabled(false);
  chki_->setEnabled(false);
  // With both flags down, remplirsynthese writes empty cells in the team, player and share
  // columns.
  equiperemplie_ = joueurrempli_ = false;
  equipecompteurs_ = joueurcompteurs_ = {};
  // finjoueur had put the former player's name in this cell.
  g1_[2]->SetText(1, 1, QString());
  remplirsynthese();
  if (!loupesexistent()) return;
  toteqloup();
  // With an empty player list and a player view current, the ranking is not built; in view 0 it is
  // built even if the list is empty.
  if (!(cb_->count() == 0 && (vue_ == 1 || vue_ == 3))) classpass();
}

// Formats the totals row that classpass later fills with values only. From column 2 to 13 each
// count is followed by its share; 14, 15 and 17 are whole numbers and 16 is a share.
void Loupes::agencer() {
  Grille* g = g1_[0];
  g->setShadowColor(entetevues);
  g->setCol(-1);
  g->setRow(totauxvues);
  g->setBackColor(fondtotauxvues);
  for (int c : {2, 4, 6, 8, 10, 12, 14, 15, 17}) {
    g->setCol(c);
    g->setCellType(typecellule::entier);
    g->setTypeHAlign(alignement::centre);
    g->setFontBold(true);
    g->setForeColor(rougevues);
  }
  for (int c : {1, 3, 5, 7, 9, 11, 13, 16}) {
    g->setCol(c);
    g->setCellType(typecellule::nombre);
    g->setTypeNumberDecPlaces(2);
    g->setTypeNumberDecimal(QString(QLocale().decimalPoint()));
    g->setTypeHAlign(alignement::centre);
    g->setFontBold(false);
    g->setForeColor(bleuvues);
  }
  // Must follow the loop above, which has just given column 1 the number format of the shares; the
  // label needs a text cell.
  g->setCol(1);
  g->setCellType(typecellule::texte);
  g->setFontSize(11);
  g->setForeColor(rougevues);
  g->SetText(1, totauxvues, QStringLiteral("Totaux >>"));
}

void Loupes::classpass() {
  Grille* g = g1_[0];
  const auto jours = lireloupes(G().nbjournees);
  if (!jours) return;
  const statsloupes::Classement cl = statsloupes::classer(*jours);
  g->setReDraw(false);
  g->ClearRange(-1, -1, -1, -1, true);
  const int n = int(cl.joueurs.size());
  g->setMaxRows(n);
  const auto& e = cl.equipe;
  for (int r = 1; r <= n; ++r) {
    const statsloupes::Joueur& j = cl.joueurs[r - 1];
    // The row is built as 17 fields in column order: the name, six pairs of count and share, the
    // missed sum, the code 7 count and its share, then the total. One field more or less would
    // shift all those after it.
    QStringList cellules{formatnompropre(j.nom)};
    for (int code = 1; code <= 6; ++code)
      cellules << nombreouvide(j.c[size_t(code)]) << statsloupes::textepart(j.c[size_t(code)], e[size_t(code)]);
    // The two totals read 0 where the other counts stay blank (a player with duels won only).
    cellules << QString::number(statsloupes::manques(j.c)) << nombreouvide(j.c[7])
             << statsloupes::textepart(j.c[7], e[7]) << QString::number(statsloupes::total(j.c));
    // The block spans columns 1 to 17 of row r, so the tab-separated text is written in one go.
    g->setCol(1);
    g->setRow(r);
    g->setCol2(17);
    g->setRow2(r);
    g->setBlockMode(true);
    g->setClip(cellules.join(QLatin1Char('\t')));
    g->setBlockMode(false);
  }
  // Code n sits in column 2n with its share in 2n + 1: code 3 fills columns 6 and 7.
  for (int code = 1; code <= 6; ++code) {
    g->SetText(2 * code, totauxvues, QString::number(e[size_t(code)]));
    g->SetText(2 * code + 1, totauxvues, 100.0);
  }
  g->SetText(14, totauxvues, QString::number(statsloupes::manques(e)));
  g->SetText(15, totauxvues, QString::number(e[7]));
  g->SetText(16, totauxvues, 100.0);
  g->SetText(17, totauxvues, QString::number(statsloupes::total(e)));
  g->setRowHeight(-1, 300);
  g->setReDraw(true);
  centrergrille();
  ajusterlignes(*g, int(height() * 15.0), 0, 0);
}

// If the file cannot be read, the flag is left alone, so after ouvrir the team column stays blank
// instead of showing zeros.
void Loupes::toteqloup() {
  const auto jours = lireloupes(G().derjournee);
  if (!jours) return;
  equipecompteurs_ = statsloupes::compterequipe(*jours);
  equiperemplie_ = true;
  remplirsynthese();
}

// Rows 2 to 10 of the team and player columns, with the shares; a column not
// filled yet for this team stays empty.
void Loupes::remplirsynthese() {
  Grille* s = g1_[2];
  // Codes 1 to 6 go to rows 2 to 7 and code 7 to row 9, because row 8 takes the missed sum; row 10
  // is the total. graph2 relies on this same layout.
  auto ecrire = [s](int col, bool rempli, const statsloupes::Compteurs& c) {
    for (int code = 1; code <= 6; ++code) s->SetText(col, code + 1, rempli ? QString::number(c[size_t(code)]) : QString());
    s->SetText(col, 8, rempli ? QString::number(statsloupes::manques(c)) : QString());
    s->SetText(col, 9, rempli ? QString::number(c[7]) : QString());
    s->SetText(col, 10, rempli ? QString::number(statsloupes::total(c)) : QString());
  };
  ecrire(3, equiperemplie_, equipecompteurs_);
  ecrire(4, joueurrempli_, joueurcompteurs_);
  for (int r = 2; r <= 10; ++r) {
    // Reads back the cells just written; an empty one converts to 0. A player with 12 against 48
    // for the team gets 25.
    const double equipe = s->GetText(3, r).toDouble(), joueur = s->GetText(4, r).toDouble();
    // A share of nothing is no share: the cell stays empty.
    if (equiperemplie_ && joueurrempli_ && equipe != 0)
      s->SetText(5, r, joueur * 100.0 / equipe);
    else
      s->SetText(5, r, QString());
  }
}

void Loupes::parjoueur() {
  if (joueurchoisi_.isEmpty()) return;
  const auto jours = lireloupes(G().derjournee);
  if (!jours) return;
  Grille* g = g1_[1];
  g->setReDraw(false);
  g->ClearRange(-1, -1, -1, -1, true);
  const QVector<statsloupes::JourJoueur> t = statsloupes::parjoueur(*jours, joueurchoisi_);
  // One row more than the days found; the last one stays blank, as the totals go to the header
  // row.
  g->setMaxRows(int(t.size()) + 1);
  statsloupes::Compteurs saison{};
  // Indexed by grid column, hence 16 entries to reach column 15.
  std::array<int, 16> totaux{};
  for (int r = 1; r <= int(t.size()); ++r) {
    const statsloupes::JourJoueur& j = t[r - 1];
    const ResultatEquipe res = resultatequipe(equipe_, j.jour);
    const statsloupes::DateStatut ds = statsloupes::datejour(res.match);
    QStringList cellules{QString::number(j.jour), ds.statut, ds.date, res.reslieu, res.resissue, res.resscore};
    for (int code = 1; code <= 6; ++code) cellules << nombreouvide(j.c[size_t(code)]);
    cellules << nombreouvide(statsloupes::manques(j.c)) << nombreouvide(j.c[7]) << nombreouvide(statsloupes::total(j.c));
    // Two sums are kept: saison by code, for the synthesis, and totaux by displayed column, for
    // the totals row.
    for (int code = 1; code <= 7; ++code) saison[size_t(code)] += j.c[size_t(code)];
    // The list starts at 0, so column 7 is cellules[6]. A blank cell converts to 0 and adds
    // nothing.
    for (int c = 7; c <= 15; ++c) totaux[size_t(c)] += cellules[c - 1].toInt();
    g->setCol(1);
    g->setRow(r);
    g->setCol2(15);
    g->setRow2(r);
    g->setBlockMode(true);
    g->setClip(cellules.join(QLatin1Char('\t')));
    g->setBlockMode(false);
  }
  g->setRowHeight(-1, 350);
  for (int c = 7; c <= 15; ++c) g->SetText(c, totauxvues, QString::number(totaux[size_t(c)]));
  g->setReDraw(true);
  centrergrille();
  finjoueur(g, saison);
}

// Writes one row per action, so a day with three actions takes three rows. The season counts are
// built by adding one per action, where parjoueur adds up daily counts.
void Loupes::parjourn() {
  if (joueurchoisi_.isEmpty()) return;
  const auto jours = lireloupes(G().derjournee);
  if (!jours) return;
  Grille* g = g1_[3];
  g->setReDraw(false);
  g->ClearRange(-1, -1, -1, -1, true);
  const QVector<statsloupes::Action> t = statsloupes::parjourn(*jours, joueurchoisi_);
  g->setMaxRows(int(t.size()));
  statsloupes::Compteurs saison{};
  int jour = 0;
  ResultatEquipe res;
  statsloupes::DateStatut ds;
  for (int r = 1; r <= int(t.size()); ++r) {
    const statsloupes::Action& a = t[r - 1];
    // The match is looked up only when the day changes, and its result serves the following rows
    // of that day. Starting from 0 forces the lookup on the first row, since days are read from 1.
    if (a.jour != jour) {
      jour = a.jour;
      res = resultatequipe(equipe_, jour);
      ds = statsloupes::datejour(res.match);
    }
    ++saison[size_t(a.code)];
    const QStringList cellules{QString::number(a.jour), ds.statut,          ds.date, res.reslieu, res.resissue,
                               statsloupes::detail(a.code), QString::number(a.minute)};
    g->setCol(1);
    g->setRow(r);
    g->setCol2(7);
    g->setRow2(r);
    g->setBlockMode(true);
    g->setClip(cellules.join(QLatin1Char('\t')));
    g->setBlockMode(false);
  }
  g->setRowHeight(-1, 350);
  g->setReDraw(true);
  centrergrille();
  finjoueur(g, saison);
}

// Common end of both player views. The name shown comes from the combo box while the rows were
// selected by joueurchoisi_, so the two must designate the same player when this runs.
void Loupes::finjoueur(Grille* g, const statsloupes::Compteurs& saison) {
  boug_->setText(QStringLiteral("  Equipe ") + articlede(nomaffiche()));
  g1_[2]->SetText(1, 1, formatnompropre(cb_->currentText()));
  joueurcompteurs_ = saison;
  joueurrempli_ = true;
  remplirsynthese();
  ajusterlignes(*g, int(height() * 15.0), 0, 0);
  for (QWidget* w : {static_cast<QWidget*>(synt_), static_cast<QWidget*>(chk_[1]), static_cast<QWidget*>(lbchk_[1])})
    w->show();
}

void Loupes::graph2() {
  // The ranking view charts the team alone and needs no player; the other views compare team and
  // player.
  if (joueurchoisi_.isEmpty() && vue_ != 0) return;
  Globales& g = G();
  const int series = vue_ == 0 ? 1 : 2;
  const QString nom = vue_ == 0 ? nomaffiche() : formatnompropre(cb_->currentText());
  dimensionnergraph(7, 4);
  Grille* s = g1_[2];
  const int points = chki_->isChecked() ? 7 : 6;
  int totalequipe = 0, totaljoueur = 0;
  for (int p = 1; p <= points; ++p) {
    // Points 1 to 6 read rows 2 to 7. The optional seventh jumps to row 9, since row 8 is a sum of
    // other rows and not a category.
    const int ligne = p <= 6 ? p + 1 : 9;
    const int equipe = s->GetText(3, ligne).toInt(), joueur = series == 2 ? s->GetText(4, ligne).toInt() : 0;
    g.textesgraph2[p] = s->GetText(2, ligne);
    g.valeursgraph[p][1] = equipe;
    if (series == 2) g.valeursgraph[p][2] = joueur;
    totalequipe += equipe;
    totaljoueur += joueur;
  }
  graphi2* f = graphi2::fenetre();
  ModeleGraphique& m = f->graph1()->modele();
  m.fixerTitre(QStringLiteral("Loupés de ") + nom);
  m.fixerType(graphique::type::barresrelief);
  m.fixerStyle(0);
  m.fixerNombrePoints(points);
  m.fixerNombreEnsembles(series);
  for (int p = 1; p <= points; ++p) {
    const int equipe = int(g.valeursgraph[p][1]), joueur = int(g.valeursgraph[p][2]);
    // The model writes a value at its current set and point, so both are chosen before each value.
    for (int e = 1; e <= series; ++e) {
      m.fixerEnsembleCourant(e);
      m.fixerPointCourant(p);
      m.fixerValeurCourante(e == 1 ? equipe : joueur);
    }
    // The label carries the figures: 12 for the team and 3 for the player give "(12 et 3)" after
    // the row's name.
    QString valeurs = QString::number(equipe);
    if (series == 2) valeurs += QStringLiteral(" et ") + QString::number(joueur);
    m.fixerEtiquette(p, g.textesgraph2[p] + QStringLiteral("  (") + valeurs + QLatin1Char(')'));
    m.fixerCouleur(p, couleursvues[size_t(p - 1)]);
  }
  if (series == 2) {
    g.textesgraph[1] = QStringLiteral("L'équipe  (") + QString::number(totalequipe) + QLatin1Char(')');
    g.textesgraph[2] = QStringLiteral("Le joueur  (") + QString::number(totaljoueur) + QLatin1Char(')');
    m.fixerLegende(1, g.textesgraph[1]);
    m.fixerLegende(2, g.textesgraph[2]);
  } else {
    // The window may keep the legends of a chart drawn before.
    m.fixerLegende(1, QString());
    m.fixerLegende(2, QString());
  }
  // Room for the long point labels, which the chart would otherwise cut.
  if (const QScreen* ecran = f->screen()) {
    const QRect libre = ecran->availableGeometry();
    // Widens the window to at least 1180 by 660 without exceeding the free screen area: a width of
    // 900 becomes 1180, or 1024 where only 1024 is available.
    f->resize(std::min(std::max(f->width(), 1180), libre.width()), std::min(std::max(f->height(), 660), libre.height()));
  }
  // Drawn once the model and the window size are final, and before the modal call, which returns
  // only when the window closes.
  f->graph1()->dessiner();
  ui::executerModal(f);
}
