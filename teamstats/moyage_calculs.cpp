// The computations of moyage: the ages table of a day, the per-day table,
// the selection's average, the date boxes and the reference date.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QScrollBar>

#include "core/boutonimage.h"
#include "core/dates.h"
#include "core/globales.h"
#include "core/lecturesprivees.h"
#include "core/messages.h"
#include "core/recherches.h"
#include "core/textes.h"
#include "platform/grille/formatcellule.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"
#include "teamstats/ages.h"
#include "teamstats/moyage.h"

namespace {

// graphi reads this same row through the literal -999, so a new value here has to be carried over
// there as well.
constexpr int sommairemoyage = -999;  // the second heading row
constexpr uint32_t fondsommairemoyage = 0xC0FFFF, cadresommairemoyage = 0xC0C0;
constexpr uint32_t bleufoncemoyage = couleurs::rgb(0, 0, 0x80), rougeclairmoyage = couleurs::rgb(0xFF, 0, 0);

// The date refused is the box's being left.
void messagedatemoyage() {
  ui::refuser(nullptr, -1, QStringLiteral("La date inscrite n'est pas valable"), ui::style::OK | ui::style::Critique,
              QStringLiteral("Modifier la date de référence"));
}

}  // namespace

// The date depends on the team held in G().nomequipe as well as on the day. An empty string means
// no date: agesjour shows lberr_ in that case.
QString moyage::datejour(int jour) const { return ages::datedujour(lecturesprivees::journee(jour), G().nomequipe); }

void moyage::moyenage(int mode) {
  if (mode == 0) agesjour();
  else agesplage();
}

// Equal bounds are accepted, since 5 to 5 is a table of one day. agesplage makes no such check
// itself: with the last day below the first its loop does not run and the table ends up with no
// rows.
bool moyage::plageinvalide() {
  if (lcb_[1]->value() >= lcb_[0]->value()) return false;
  erreurjournees(lcb_[0]);
  return true;
}

void moyage::formatersommaire(Grille* g, bool joindre) {
  // Both computations call this again on a grid already formatted, so the former span goes before
  // a new one is laid.
  g->RemoveCellSpan(1, sommairemoyage);
  if (joindre) g->AddCellSpan(1, sommairemoyage, 2, 1);
  // setCol and setRow choose the cell the setters below act on, so they must come first in each
  // pass. Column 1, the label, is dark blue and columns 2 to 4 light red; the later columns of the
  // per-day table are left as they are.
  for (int c = 1; c <= 4; ++c) {
    g->setCol(c);
    g->setRow(sommairemoyage);
    g->setTypeHAlign(alignement::centre);
    g->setTypeVAlign(alignement::milieu);
    g->setBackColor(fondsommairemoyage);
    g->setForeColor(c == 1 ? bleufoncemoyage : rougeclairmoyage);
  }
  g->SetCellBorder(1, sommairemoyage, 4, sommairemoyage, bordure::gauche | bordure::droite | bordure::haut | bordure::bas,
                   cadresommairemoyage, bordure::pleine);
}

// Fills grid 0 for journeechoisie_ in a fixed order: clear, make room, write the rows, write the
// summary row, then cut the grid to the number of players. Drawing stays off from the clearing to
// the end, so the half-filled table is not shown.
void moyage::agesjour() {
  lberr_->hide();
  appl_->hide();
  const QString d = datejour(journeechoisie_);
  Grille* g = g1_[0];
  g->setReDraw(false);
  g->ClearRange(1, 1, g->MaxCols(), g->MaxRows(), true);
  g->setMaxRows(65);
  g->SetText(4, 0, QStringLiteral("Age au ") + CRLF + datereference_);
  g->SetText(3, 0, QStringLiteral("Age au ") + CRLF + d);
  const ages::Jour j = ages::agesdujour(equipe_.feuille(journeechoisie_), equipe_.enregistrements, d, datereference_,
                                        chk_->isChecked());
  // Lines count from 0 but grid row 0 is the heading, hence r + 1: the first player goes to row 1.
  for (int r = 0; r < j.lignes.size(); ++r) {
    const ages::LigneAge& l = j.lignes[r];
    const QStringList cellules{l.nom, l.naissance, l.agedate, l.ageref};
    for (int c = 1; c <= 4; ++c) g->SetText(c, r + 1, cellules[c - 1]);
  }
  // ClearRange started at row 1 and so did not reach the summary row, which would otherwise keep
  // texts of the previous day.
  for (int c = 1; c <= 4; ++c) g->SetText(c, sommairemoyage, QString());
  g->SetText(1, sommairemoyage, ages::libellemoyenne(j.adate.nombre));
  g->SetText(3, sommairemoyage, j.moyennedate());
  g->SetText(4, sommairemoyage, j.moyenneref());
  formatersommaire(g, true);
  const QString t = ages::textetitulaires(j.titulaires, j.remplacants);
  lbr_->setText(t);
  lbr_->setVisible(!t.isEmpty());
  lberr_->setVisible(d.isEmpty());
  // Names not found in the players file leave empty lines at the end.
  g->setMaxRows(j.titulaires + j.remplacants);
  pgbar_->hide();
  g->setReDraw(true);
}

// Works in two passes: the first reads each day of the range into p, the second writes p to grid
// 1. The row count and the general averages are therefore known before anything is written under
// the headings.
void moyage::agesplage() {
  lberr_->hide();
  appl_->hide();
  Grille* g = g1_[1];
  const int premier = lcb_[0]->value(), dernier = lcb_[1]->value();
  g->setReDraw(false);
  g->ClearRange(1, 1, g->MaxCols(), g->MaxRows(), true);
  g->setMaxRows(65);
  g->SetText(4, 0, QStringLiteral("Moyenne au ") + CRLF + datereference_);
  // A range ending at day 1 has a single day to read, so the bar stays hidden.
  if (dernier > 1) {
    pgbar_->setRange(premier, dernier);
    pgbar_->show();
  }
  ages::Plage p;
  for (int i = premier; i <= dernier; ++i) {
    pgbar_->setValue(i);
    ages::LigneJour l;
    l.jour = i;
    l.date = datejour(i);
    // datereference_ is the same for each day of the loop while l.date changes, which is what sets
    // column 4 apart from column 3.
    const ages::Jour j = ages::agesdujour(equipe_.feuille(i), equipe_.enregistrements, l.date, datereference_,
                                          chk_->isChecked());
    const ResultatEquipe r = resultatequipe(G().nomequipe, i);
    l.moyennedate = j.moyennedate();
    l.moyenneref = j.moyenneref();
    l.issue = r.resissue;
    l.score = r.resscore;
    l.lieu = r.reslieu;
    p.ajouter(l);
  }
  // Sized on the lines p really holds, not on the width of the range. With 80 lines the grid grows
  // from 65 to 80 before the writing; with 40 it stays at 65 and is cut to 40 at the end.
  if (g->MaxRows() < p.lignes.size()) g->setMaxRows(int(p.lignes.size()));
  for (int k = 0; k < p.lignes.size(); ++k) {
    const ages::LigneJour& l = p.lignes[k];
    const QStringList cellules{QString::number(l.jour), l.date, l.moyennedate, l.moyenneref, l.issue, l.score, l.lieu};
    for (int c = 1; c <= 7; ++c) g->SetText(c, k + 1, cellules[c - 1]);
  }
  // Emptied before the test, so that a range giving no lines does not go on showing the averages
  // of the one before.
  for (int c = 1; c <= 4; ++c) g->SetText(c, sommairemoyage, QString());
  if (!p.lignes.isEmpty()) {
    g->SetText(1, sommairemoyage, QStringLiteral("Moyenne générale  >>>"));
    g->SetText(3, sommairemoyage, p.adate.moyenne());
    g->SetText(4, sommairemoyage, p.aref.moyenne());
    // Joined with the empty date cell, so that the label reads whole over the narrow day column.
    formatersommaire(g, true);
  }
  lberr_->setVisible(p.sansdate > 0);
  // With no lines this leaves 0 rows, the case in which graphi returns without opening a chart.
  g->setMaxRows(int(p.lignes.size()));
  pgbar_->hide();
  g->setReDraw(true);
}

// lb_ is emptied first, so a selection that gives no average leaves it blank and tx_[0] untouched.
// The date used is dateselection_, not the text in the box, which is only rewritten to match once
// there is an average.
void moyage::parjou() {
  lb_->clear();
  QStringList cles;
  for (int k = 0; k < l_->count(); ++k)
    if (l_->item(k)->isSelected()) cles << l_->item(k)->text();
  const QString m = ages::moyenneselection(cles, equipe_.enregistrements, dateselection_);
  if (m.isEmpty()) return;
  lb_->setText(m);
  tx_[0]->setText(dateselection_);
}

// Goes through tx_LostFocus as if the date had been typed, so that dateselection_ and the average
// follow the box.
void moyage::Label2_Click() {
  tx_[0]->setText(G().datejourus);
  tx_LostFocus(0);
}

void moyage::tx_LostFocus(int i) {
  QLineEdit* t = tx_[size_t(i)];
  // The second box may be left empty without a message; the first has no such exemption.
  if (i == 1 && t->text().trimmed().isEmpty()) return;
  QString d = t->text();
  normaliserdate(d, 0);
  t->setText(d);
  if (!ages::datevalable(d)) {
    messagedatemoyage();
    // Both boxes go back to the dates held in the members, whichever of the two was refused.
    tx_[0]->setText(dateselection_);
    tx_[1]->setText(datereference_);
    return;
  }
  if (i == 0) {
    // Stored before the call because parjou reads dateselection_, not the box.
    dateselection_ = d;
    parjou();
    return;
  }
  // Box 1 only feeds this difference: datereference_ does not change here. An empty result leaves
  // the previous text in lbag_.
  const QString e = ages::difference(tx_[0]->text(), d);
  if (!e.isEmpty()) lbag_->setText(e);
}

void moyage::modifierreference() {
  const QString invite = QStringLiteral("Tapez la date sous la forme JJMMAAAA ") + CRLF +
                         QStringLiteral(" ATTENTION !!  il faut Toujours 8 Chiffres sans espace.") + CRLF + CRLF +
                         QStringLiteral("Exemple 26042004 = Samedi 26 Avril 2004");
  // A text that is no date would turn every age into 00 a 00 m 00 j: refused in the box.
  QString r = ui::inputbox(invite, QStringLiteral("Modifier la date"), datereference_,
                           [](QString t) -> std::optional<ui::Refus> {
                             // An empty text is let through because it means no change, handled
                             // after the box closes. t is a copy, so normalising it here does not
                             // alter what the box returns, and r has to be normalised again below.
                             if (t.trimmed().isEmpty() || ages::datevalable(normaliserdate(t, 0))) return std::nullopt;
                             ui::Refus refus;
                             refus.message = QStringLiteral("La date inscrite n'est pas valable");
                             refus.titre = QStringLiteral("Modifier la date de référence");
                             return refus;
                           });
  if (r.trimmed().isEmpty()) return;
  normaliserdate(r, 0);
  // Must be set before the table is computed, since both tables read it for the heading of column
  // 4 and for the ages. Only the table moyg_ points to is recomputed here.
  datereference_ = r;
  moyenage(moyg_->isChecked() ? 1 : 0);
}
