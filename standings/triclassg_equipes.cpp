/*
 * Runs the team grid of the settings window: followed team, club teams, names and six adjustments.
 * chargerg1 fills one row per team record and keeps the record number in hidden column 10;
 * enregistrerg1 uses that number to write marks and adjustments back. Mouse and key handlers lead
 * to equsuiv, which keeps at most one followed team, while ticks lead to clubs; both also refresh
 * summary cells in g4_, so that grid must exist before they or chargerg1 run. Names take another
 * path: a changed name goes straight to renommer, and enregistrerg1 does not write it.
 */
#include <QLabel>

#include "core/boutons.h"
#include "core/classemrec.h"
#include "core/enregistrements.h"
#include "core/globales.h"
#include "core/messages.h"
#include "core/textes.h"
#include "core/piege.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"
#include "standings/reglestriclassg.h"
#include "standings/triclassg.h"

namespace {

constexpr uint32_t blancequipes = 0xFFFFFF, noirequipes = 0, vertclairequipes = 0xD7FFD7;
constexpr uint32_t rougeclairequipes = 0x0000FF, grisequipes = 0x808080;  // palette colours 12 and 7
const QString marquesuivie = QStringLiteral("XXX");
const QString refussuivie =
    QStringLiteral("Tapez \"XXX\" dans cette colonne. (ou click avec le bouton Droit de la souris)");

// Entry i belongs to column i + 1, here as in the widths and the legends; a column moved in one
// table must move in all of them.
const std::array<const char*, 9> tetesequipes{"Equipe suivie", "Equipes du club", "Equipes", "PP -", "PB +",
                                               "BPP -", "BPB +", "BCP -", "BCB +"};
const std::array<const char*, 9> legendesequipes{
    "Equipe suivie (une seule équipe), Clic Droit pour sélectionner ou annuler.",
    "Equipes du club (plusieurs équipes possibles), Cliquez pour sélectionner ou annuler.",
    "Nom des équipes que vous pouvez modifier ou supprimer. (touche Suppr)",
    "Points de Pénalités ",
    "Points de Bonus ",
    "\"Buts Pour\" de Pénalités",
    "\"Buts Pour\" de Bonus ",
    "\"Buts Contre\" de Pénalités ",
    "\"Buts Contre\" de Bonus "};

// The six adjustments, columns 4 to 9.
const std::array<int16_t ClassemRec::*, 6> ajustementsequipes{
    &ClassemRec::penalites,    &ClassemRec::bonus,          &ClassemRec::butspourmoins,
    &ClassemRec::butspourplus, &ClassemRec::butscontreplus, &ClassemRec::butscontremoins};

// Leaves the grid's current cell on (c, r), so a caller that sets further properties must select
// its own cell again.
void couleursequipes(Grille* g, int c, int r, uint32_t fond, uint32_t texte, bool gras) {
  g->setCol(c);
  g->setRow(r);
  g->setBackColor(fond);
  g->setForeColor(texte);
  g->setFontBold(gras);
}

}  // namespace

void triclassg::construireg1() {
  g1_ = new Grille(mh3_[2]);
  g1_->setObjectName(QStringLiteral("g1"));
  g1_->setMaxCols(10);
  g1_->setRowHeadersShow(false);
  g1_->setGeometry(10, 30, 784, 470);
  g1_->setMouseTracking(true);
  const std::array<double, 9> largeurs{1100, 1300, 3000, 800, 800, 800, 800, 800, 800};
  for (int c = 1; c <= 9; ++c) {
    g1_->setColWidth(c, largeurs[size_t(c - 1)]);
    g1_->SetText(c, 0, QString::fromUtf8(tetesequipes[size_t(c - 1)]));
  }
  g1_->setRow(-1);
  g1_->setCol(1);
  g1_->setLock(true);
  g1_->setTypeHAlign(alignement::centre);
  g1_->setCol(2);
  g1_->setCellType(typecellule::caseacocher);
  for (int c = 4; c <= 9; ++c) {
    g1_->setCol(c);
    g1_->setTypeHAlign(alignement::centre);
  }
  connect(g1_, &Grille::MouseDown, this, [this](int bouton, int, double x, double y) {
    souspiege(libelletriclassg, [=, this] { g1_MouseDown(bouton, x, y); });
  });
  // The key is captured by reference because the handlers set it to 0 when they deal with it; a
  // copy would lose that.
  connect(g1_, &Grille::KeyPress, this, [this](int& k) { souspiege(libelletriclassg, [&k, this] { g1_KeyPress(k); }); });
  connect(g1_, &Grille::KeyDown, this, [this](int& k, int) { souspiege(libelletriclassg, [&k, this] { g1_KeyDown(k); }); });
  connect(g1_, &Grille::ButtonClicked, this, [this](int c, int, int) {
    if (c == 2) clubs();
  });
  g1_->setControleSaisie([this](int c, int r, const QString& t) {
    // The followed team's mark is set by its keys and the right click, never given as a text:
    // a paste or an import may only leave it as it is.
    if (c == 1) return t == g1_->GetText(1, r) ? QString() : refussuivie;
    if (c != 3) return QString();
    const QString m = refusnom(t);
    // The name's own refusal sounds, as it does wherever a team is named.
    if (!m.isEmpty() && m == motifnomequipe(t)) jouerson(1);
    return m;
  });
  connect(g1_, &Grille::Change, this, [this](int c, int r) {
    if (c >= 4 && c <= 9) colorerajustement(c, r);
    if (c == 3) souspiege(libelletriclassg, [this, r] { renommer(r); });
  });
  connect(g1_, &Grille::MouseMove, this, [this](int, int, double x, double y) { g1_MouseMove(x, y); });
}

// Zero is shown in plain grey, other values in bold red. Text for which entier16 gives no value
// counts as non-zero through value_or(1), so it stands out too.
void triclassg::colorerajustement(int c, int r) {
  const bool nonnul = reglestriclassg::entier16(g1_->GetText(c, r)).value_or(1) != 0;
  g1_->setCol(c);
  g1_->setRow(r);
  g1_->setForeColor(nonnul ? rougeclairequipes : grisequipes);
  g1_->setFontBold(nonnul);
}

void triclassg::chargerg1() {
  Globales& g = G();
  g1_->setRow(0);
  g1_->setCol(-1);
  g1_->setFontBold(false);
  g1_->setFontSize(8);
  g1_->setMaxRows(g.nbequipes);
  g1_->setCol(10);
  g1_->setColHidden(true);  // the record number
  // Both summaries start as "Néant" and are replaced only if the records hold a followed team or a
  // club team.
  g4_->SetText(2, 8, QStringLiteral("Néant"));
  g4_->SetText(2, 9, QStringLiteral("Néant"));
  QStringList club;
  for (int i = 1; i <= g.nbequipes; ++i) {
    ClassemRec e;
    lireenr(numero::classem, i, e);
    const QString nom = formatnompropre(e.nomequipe.trimmed());
    const bool suivie = e.equipesuivie == 1;
    g1_->SetText(1, i, suivie ? marquesuivie : QString());
    g1_->SetText(2, i, e.equipeclub == 1 ? QStringLiteral("1") : QStringLiteral("0"));
    couleursequipes(g1_, 2, i, e.equipeclub == 1 ? vertclairequipes : blancequipes, noirequipes, e.equipeclub == 1);
    if (e.equipeclub == 1) club << nom;
    g1_->SetText(3, i, nom);
    couleursequipes(g1_, 3, i, suivie ? uint32_t(g.enrreglages.couleurfondsuivie()) : blancequipes,
                    suivie ? uint32_t(g.enrreglages.couleurtextesuivie()) : noirequipes, false);
    if (suivie) {
      g4_->SetText(2, 8, nom);
      couleursequipes(g4_, 2, 8, uint32_t(g.enrreglages.couleurfondsuivie()),
                      uint32_t(g.enrreglages.couleurtextesuivie()), true);
    }
    for (int c = 4; c <= 9; ++c) g1_->SetText(c, i, QString::number(e.*ajustementsequipes[size_t(c - 4)]));
    g1_->SetText(10, i, QString::number(i));
  }
  if (!club.isEmpty()) g4_->SetText(2, 9, club.join(QStringLiteral("\n")));
  for (int k = 1; k <= g.nbequipes; ++k) {
    if (g1_->GetText(3, k).trimmed().toUpper() == g.nomequipe) g1_->SetActiveCell(3, k);
    for (int c = 4; c <= 9; ++c) colorerajustement(c, k);
  }
}

void triclassg::enregistrerg1() {
  for (int c = 1; c <= g1_->MaxRows(); ++c) {
    // The record number comes from the row's own cell, not from its position; a row without a
    // number of at least 1 is skipped.
    const int n = g1_->GetText(10, c).toInt();
    if (n < 1) continue;
    ClassemRec e;
    // The record is read before it is changed, so the name and the other fields not set here
    // survive the write.
    lireenr(numero::classem, n, e);
    e.equipesuivie = g1_->GetText(1, c) == marquesuivie ? 1 : 0;
    e.equipeclub = g1_->GetText(2, c) == QLatin1String("1") ? 1 : 0;
    for (int k = 4; k <= 9; ++k)
      e.*ajustementsequipes[size_t(k - 4)] = reglestriclassg::entier16(g1_->GetText(k, c)).value_or(0);
    ecrireenr(numero::classem, n, e);
  }
}

// Toggles the followed mark of a row. All marks are cleared first, which keeps at most one: with
// row 2 marked, a call on row 5 moves the mark there, and a second call on row 5 leaves no team
// followed. Only the grids and suivinouveau_ change; the records wait for enregistrerg1.
void triclassg::equsuiv(int& row) {
  const Globales& g = G();
  // Read before the loop below empties the column; afterwards a marked row could not be told from
  // an unmarked one.
  const QString t = g1_->GetText(1, row);
  for (int r = 1; r <= g1_->MaxRows(); ++r) {
    g1_->SetText(1, r, QString());
    couleursequipes(g1_, 3, r, blancequipes, noirequipes, false);
  }
  g4_->SetText(2, 8, QStringLiteral("Néant"));
  couleursequipes(g4_, 2, 8, blancequipes, noirequipes, true);
  if (t == marquesuivie) {
    suivinouveau_ = false;
    return;
  }
  g1_->SetText(1, row, marquesuivie);
  suivinouveau_ = true;
  const uint32_t fond = uint32_t(g.enrreglages.couleurfondsuivie()), texte = uint32_t(g.enrreglages.couleurtextesuivie());
  couleursequipes(g1_, 3, row, fond, texte, false);
  g4_->SetText(2, 8, formatnompropre(g1_->GetText(3, row).trimmed()));
  couleursequipes(g4_, 2, 8, fond, texte, true);
}

// Rebuilds the colours and the club list from all the ticks on each call, so the summary in g4_
// follows the boxes without tracking which one changed.
void triclassg::clubs() {
  QStringList club;
  for (int r = 1; r <= g1_->MaxRows(); ++r) {
    const bool coche = g1_->GetText(2, r) == QLatin1String("1");
    couleursequipes(g1_, 2, r, coche ? vertclairequipes : blancequipes, noirequipes, coche);
    if (coche) club << formatnompropre(g1_->GetText(3, r).trimmed());
  }
  g4_->SetText(2, 9, club.isEmpty() ? QStringLiteral("Néant") : club.join(QStringLiteral("\n")));
}

void triclassg::g1_MouseDown(int, double x, double y) {
  int c = 0, r = 0;
  g1_->GetCellFromScreenCoord(c, r, x, y);
  if (c == 1 && r >= 1) equsuiv(r);
}

void triclassg::g1_KeyPress(int& caractere) {
  if (g1_->ActiveCol() != 1) return;
  const int k = caractere;
  // Swallows every key typed in column 1, which holds only the mark: Enter, Space, full stop and X
  // toggle it, the others bring up the message.
  caractere = 0;
  if (k == 13 || k == 32 || k == '.' || k == 'X' || k == 'x') {
    int r = g1_->ActiveRow();
    equsuiv(r);
    return;
  }
  ui::msgbox(refussuivie, ui::style::Critique, QStringLiteral("Paramètres"));
}

void triclassg::g1_KeyDown(int& touche) {
  if (touche != 46) return;  // Delete
  const int c = g1_->ActiveCol();
  int r = g1_->ActiveRow();
  if (c == 1) {
    touche = 0;
    // The mark is put on the row first so that equsuiv takes it as already followed and clears it.
    // Delete thus ends with no followed team, even when another row had the mark.
    g1_->SetText(1, r, marquesuivie);
    equsuiv(r);
  } else if (c == 2 || c == 3) {
    // Delete on a tick or a name asks to remove the whole team instead of emptying the cell.
    touche = 0;
    supprimerequipe();
  } else if (c >= 4 && c <= 9) {
    touche = 0;
    g1_->ClipboardCut();
  }
}

void triclassg::g1_MouseMove(double x, double y) {
  // Legends show only while parameter 4 is on, the one that row 9 of g4_ stores.
  if (!G().enrpara[4].versbooleen()) return;
  int c = 0, r = 0;
  g1_->GetCellFromScreenCoord(c, r, x, y);
  const QString texte = c >= 1 && c <= 9 ? QString::fromUtf8(legendesequipes[size_t(c - 1)]) : QString();
  infobulle(leg_, texte, x / 15.0, g1_);
  leg_->setVisible(!texte.isEmpty());
}
