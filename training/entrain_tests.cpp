// The tests panel: the list of defined tests g2 ("Test.V07", saved whole at
// every edit) and the chooser that puts tests into the open session.
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QToolBar>
#include <algorithm>

#include "core/attente.h"
#include "core/boutonimage.h"
#include "core/globales.h"
#include "core/piege.h"
#include "gridservices/grilles.h"
#include "platform/grille/formatcellule.h"
#include "platform/grille/grille.h"
#include "platform/ui/barre.h"
#include "platform/ui/dialogues.h"
#include "training/cellulesgrille.h"
#include "training/entrain.h"
#include "training/reglesseance.h"

namespace rs = reglesseance;

namespace {

// The number that opens each entry is the one bar3_ButtonClick switches on, so a button added or
// renumbered here needs the matching case there.
const BoutonBarre boutonstests[] = {
    {1, QStyle::SP_FileDialogNewFolder, "Ajouter un test"},
    {3, QStyle::SP_ArrowDown, "Insérer une ligne"},
    {4, QStyle::SP_DialogCancelButton, "Supprimer la ligne sélectionnée "},
    {6, QStyle::SP_TrashIcon, "Supprimer le fichier"},
    {8, QStyle::SP_FileIcon, "Imprimer"},
    {10, QStyle::SP_MessageBoxQuestion, "Aide"},
};

const QString refussens = QStringLiteral("Tapez + ou - dans cette colonne svp. (Voir aide)");

// Headings for columns 1 to 5, read as entetestests[c - 1]. The first is blank because column 1
// holds the chooser's ticks.
const char* const entetestests[5] = {" ", "Tests", "Base de la notation", "Moyenne définie", "T"};

// An empty message shows nothing. The help file is passed only when the message has a non-zero
// help context.
void montrertests(const rs::Message& m) {
  if (!m.vide()) ui::msgbox(m.texte, m.style, m.titre, m.contexte ? G().fichieraide : QString(), m.contexte);
}

}  // namespace

// Builds the panel hidden and in its editing state: toolbar shown, "Appliquer" and its hint
// hidden. The grid's signals are connected last, so the headings and column settings written here
// cannot reach the handler that saves the list.
void entrain::construiretests() {
  cadt_ = new QFrame(this);
  cadt_->setObjectName(QStringLiteral("cadt"));
  cadt_->setFrameShape(QFrame::Box);
  cadt_->setAutoFillBackground(true);
  cadt_->setGeometry(150, 20, 760, 640);
  bougt_ = new QLabel(QStringLiteral(" Liste des tests"), cadt_);
  bougt_->setObjectName(QStringLiteral("bougt"));
  bougt_->setGeometry(0, 0, 760, 22);
  bougt_->setStyleSheet(QStringLiteral("background: #000080; color: white; font-weight: bold;"));
  bougt_->installEventFilter(this);
  cmd_ = new BoutonImage(QStringLiteral("X"), cadt_);
  cmd_->setObjectName(QStringLiteral("cmd"));
  cmd_->setGeometry(734, 0, 24, 22);
  cmd_->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
  connect(cmd_, &BoutonImage::clic, this,
          [this] { souspiege(QStringLiteral("\"cmd_Click\" de entrain"), [this] { cmd_Click(); }); });
  bar3_ = new QToolBar(cadt_);
  bar3_->setObjectName(QStringLiteral("bar3"));
  remplirbarre(bar3_, boutonstests, boutons3_, [this](int n) {
    souspiege(QStringLiteral("\"bar3_ButtonClick\" de entrain"), [this, n] { bar3_ButtonClick(n); });
  });
  bar3_->setGeometry(4, 26, 400, 30);
  btst_ = new BoutonImage(QStringLiteral("Appliquer"), cadt_);
  btst_->setObjectName(QStringLiteral("btst"));
  btst_->setFrameShape(QFrame::Panel);
  btst_->setFrameShadow(QFrame::Raised);
  btst_->setAlignment(Qt::AlignCenter);
  btst_->setGeometry(620, 30, 110, 30);
  btst_->setVisible(false);
  connect(btst_, &BoutonImage::clic, this,
          [this] { souspiege(QStringLiteral("\"btst_MouseUp\" de entrain"), [this] { btst_Click(); }); });
  lbtst_ = new QLabel(QStringLiteral("Cochez le (ou les) test(s) à insérer pour cette séance puis appuyez sur le "
                                     "bouton \"Appliquer\""),
                      cadt_);
  lbtst_->setObjectName(QStringLiteral("lbtst"));
  lbtst_->setWordWrap(true);
  lbtst_->setGeometry(10, 26, 600, 40);
  lbtst_->setVisible(false);
  g2_ = new Grille(cadt_);
  g2_->setObjectName(QStringLiteral("g2"));
  g2_->setGeometry(10, 66, 740, 560);
  g2_->setMaxCols(5);
  g2_->setMaxRows(1);
  for (int c = 1; c <= 5; ++c) g2_->SetText(c, 0, QString::fromUtf8(entetestests[c - 1]));
  g2_->setCol(1);
  // Row -1 addresses the column as a whole, so the cell type set next is not limited to one row.
  g2_->setRow(-1);
  g2_->setCellType(typecellule::caseacocher);
  g2_->setColWidth(1, 400);
  g2_->setColWidth(2, 4000);
  g2_->setColWidth(3, 1800);
  g2_->setColWidth(4, 1600);
  g2_->setColWidth(5, 500);
  // Ticks serve only while choosing tests for a session; choisirtests shows this column and
  // cmd_Click hides it again.
  g2_->setColHidden(true);
  for (int c = 3; c <= 4; ++c) {
    g2_->setCol(c);
    g2_->setRow(-1);
    g2_->setCellType(typecellule::reel);
    g2_->setTypeNumberDecPlaces(2);
    g2_->setTypeHAlign(alignement::centre);
  }
  // The row is still -1 from the loop above, so the centring covers the whole of column 5.
  g2_->setCol(5);
  g2_->setTypeHAlign(alignement::centre);
  cadt_->setVisible(false);
  connectertests();
}

void entrain::connectertests() {
  activersautsdepage(*g2_);
  connect(g2_, &Grille::Advance, this, [this](bool) {
    souspiege(QStringLiteral("\"g2_Advance\" de entrain"), [this] { ajoutertest(); });
  });
  // A right click on the chooser ticks the first fourteen tests.
  connect(g2_, &Grille::RightClick, this, [this](int, int, int, int, int) {
    // Outside the chooser a right click does nothing here. A list of 6 tests gets rows 1 to 6
    // ticked, one of 20 gets rows 1 to 14; ticks already set further down stay.
    if (!choixtests_) return;
    for (int r = 1; r <= std::min(14, g2_->MaxRows()); ++r) g2_->SetText(1, r, QStringLiteral("1"));
  });
  connect(g2_, &Grille::KeyPress, this, [this](int& k) {
    if (k == 0 || g2_->ActiveCol() != 5 || k == '+' || k == '-') return;
    // The key arrives by reference, so setting it to 0 cancels it before the message is shown.
    k = 0;
    ui::msgbox(refussens, ui::style::Critique, QStringLiteral("Tests"));
  });
  // A direction pasted or imported meets its keys' rule: nothing but "+" and "-".
  g2_->setControleSaisie([](int c, int, const QString& t) {
    // all_of is true for an empty text, so clearing the cell passes. In column 5 "+-" is accepted
    // and "+1" gets the refusal text; other columns return an empty string whatever they hold.
    const bool signes = std::all_of(t.begin(), t.end(), [](QChar k) { return k == u'+' || k == u'-'; });
    return c == 5 && !signes ? refussens : QString();
  });
  connect(g2_, &Grille::Change, this, [this](int c, int r) {
    souspiege(QStringLiteral("\"g2_Change\" de entrain"), [&] {
      if (c < 2) return;  // a tick of the chooser is no edit of the list
      // The row follows its text with a floor of 300 and a margin of 100: a text height of 250
      // gives 400, one of 520 gives 620.
      g2_->setRowHeight(r, std::max(300.0, g2_->MaxTextRowHeight(r)) + 100);
      enregistrertests();
    });
  });
}

// Readies the rows already in the grid for editing: heights are refitted, and a blank base or mean
// becomes 20 or 10. Values already entered are kept.
void entrain::initg2() {
  Grille& g = *g2_;
  for (int r = 1; r <= g.MaxRows(); ++r) {
    g.setRowHeight(r, std::max(300.0, g.MaxTextRowHeight(r)) + 200);
    if (g.GetText(3, r).trimmed().isEmpty()) g.SetText(3, r, 20.0);
    if (g.GetText(4, r).trimmed().isEmpty()) g.SetText(4, r, 10.0);
  }
  g.setCol(1);
  g.setRow(-1);
  g.setColHidden(true);
}

// True means the list was written. Without a folder nothing is tried, a failed save shows its
// reason, and any other outcome returns false without a message.
bool entrain::enregistrertests() {
  if (dossiertests_.isEmpty()) return false;
  QString raison;
  const Sauvegarde s = exportergrillelue(*g2_, dossiertests_ + QStringLiteral("/Test.V07"), testslus_, &raison);
  if (s != Sauvegarde::manquee) return s == Sauvegarde::faite;
  ui::msgbox(QStringLiteral("La liste des tests n'a pas été enregistrée.\r\n\r\n") + raison, ui::style::Exclamation,
             QStringLiteral("Tests"));
  return false;
}

void entrain::ajoutertest() {
  Grille& g = *g2_;
  // A row is added only once the last one has a name, so repeated clicks or advances do not pile
  // up blank rows. The heights are adjusted in either case.
  if (!g.GetText(2, g.MaxRows()).trimmed().isEmpty()) {
    g.setMaxRows(g.MaxRows() + 1);
    g.SetText(3, g.MaxRows(), 20.0);
    g.SetText(4, g.MaxRows(), 10.0);
    g.setRowHeight(g.MaxRows(), 400);
    g.SetActiveCell(2, g.MaxRows());
    g.setFocus();
  }
  ajusterlignes(g, int(g.Height()), 200, 0);
}

void entrain::bar3_ButtonClick(int bouton) {
  Grille& g = *g2_;
  // The cell being edited must be accepted first; otherwise the command is dropped before it can
  // move or delete rows.
  if (!g.validerEdition()) return;
  switch (bouton) {
    case 1: ajoutertest(); break;
    case 3: {
      const int r = std::max(1, g.ActiveRow());
      // The grid grows before the insertion so that the last row has somewhere to go: with 5 rows
      // and an insertion at 2, old row 5 ends up in row 6.
      g.setMaxRows(g.MaxRows() + 1);
      g.InsertRows(r, 1);
      g.SetText(3, r, 20.0);
      g.SetText(4, r, 10.0);
      g.setRowHeight(r, 500);
      enregistrertests();
      break;
    }
    case 4:
      // The second button, Cancel, is the default, so a hasty Enter deletes nothing.
      if (ui::msgbox(QStringLiteral("Attention, la ligne sélectionnée va être irrémédiablement supprimée."),
                     ui::style::OKAnnuler | ui::style::Exclamation | ui::style::DefautBouton2,
                     QStringLiteral("Supprimer")) != ui::reponse::OK)
        break;
      // The grid keeps at least one row. After a deletion the rows below have moved up, and
      // lowering MaxRows drops the spare one left at the bottom.
      if (g.MaxRows() > 1) {
        g.DeleteRows(std::max(1, g.ActiveRow()), 1);
        g.setMaxRows(g.MaxRows() - 1);
      }
      enregistrertests();
      break;
    case 6: {
      const QString liste = dossiertests_ + QStringLiteral("/Test.V07");
      // With no saved list there is nothing to delete, and the grid is left as it is.
      if (!QFileInfo::exists(liste)) break;
      ui::bip();
      if (ui::msgbox(QStringLiteral("Attention, tout le fichier va être irrémédiablement supprimé."),
                     ui::style::OKAnnuler | ui::style::Exclamation | ui::style::DefautBouton2,
                     QStringLiteral("Supprimer")) != ui::reponse::OK)
        break;
      QFile::remove(liste);
      g.ClearRange(1, 1, g.MaxCols(), g.MaxRows(), true);
      g.setMaxRows(1);
      break;
    }
    case 8: {
      imprimergrille(g2_, {.titre = QStringLiteral("Liste des Tests")});
      break;
    }
    case 10: afficheraide(174); break;
    default: break;
  }
}

// Turns the list into a chooser: ticks and names stay visible, columns 3 to 5 and the toolbar go,
// and tests already in the session come up ticked. A session holding more than 14 tests gets a
// message instead. cmd_Click undoes all of this.
void entrain::choisirtests() {
  const CellulesGrille cellules(*g1_);
  const int n = rs::nbtests(cellules);
  if (n > 14) return montrertests(rs::maximumatteint());
  Grille& g = *g2_;
  choixtests_ = true;
  g.setCol(1);
  g.setRow(-1);
  g.setColHidden(false);
  for (int c = 3; c <= 5; ++c) {
    g.setCol(c);
    g.setColHidden(true);
  }
  for (int r = 1; r <= g.MaxRows(); ++r) g.SetText(1, r, QString());
  // In the session grid each test's number heads an even column from 4 on: 3 tests are read from
  // columns 4, 6 and 8. That number is the test's row in this list, and one outside the list is
  // skipped.
  for (int c = 4; c <= 2 * n + 2; c += 2) {
    const int k = rs::numerotest(g1_->GetText(c, 0));
    if (k > 0 && k <= g.MaxRows()) g.SetText(1, k, QStringLiteral("1"));
  }
  btst_->setVisible(true);
  lbtst_->setVisible(true);
  bar3_->setVisible(false);
  cadt_->move((width() - cadt_->width()) / 2, 20);
  cadt_->setVisible(true);
  cadt_->raise();
  centra();
}

// Inserts the newly ticked tests into the session, then closes through cmd_Click. A refusal
// returns early, leaving the chooser open with its ticks.
void entrain::btst_Click() {
  Grille& g = *g2_;
  if (!g.validerEdition()) return;
  QVector<int> coches;
  for (int r = 1; r <= g.MaxRows(); ++r) {
    const QString t = g.GetText(1, r).trimmed();
    // A cleared tick may read as "0" as well as empty; both count as not chosen.
    if (!t.isEmpty() && t != QLatin1String("0")) coches << r;
  }
  const CellulesGrille cellules(*g1_);
  rs::Message refus;
  const QVector<int> nouveaux = rs::testsainserer(cellules, coches, refus);
  if (!refus.vide()) return montrertests(refus);
  for (int k : nouveaux) {
    insertest();
    centra();
    // Worked out after each insertest, so the positions follow the grid's current width: with
    // MaxCols at 10, the number goes above column 8 and the name above column 7. choisirtests
    // later reads that number back to tick the row.
    const int note = g1_->MaxCols() - 2, perf = note - 1;
    g1_->SetText(note, 0, QString::number(k));
    g1_->SetText(perf, 0, g.GetText(2, k).trimmed());
    g1_->SetActiveCell(perf, 1);
  }
  entetesentieres();
  centra();
  if (!coches.isEmpty()) label3_->setVisible(false);
  for (int k = 0; k < 4; ++k) masquer(k);
  marquergrille(true);
  cmd_Click();
}

// Closes the panel and puts the grid back in its editing layout, both for the X button and after
// btst_Click.
void entrain::cmd_Click() {
  Grille& g = *g2_;
  cadt_->setVisible(false);
  g.setCol(1);
  g.setRow(-1);
  g.setColHidden(true);
  for (int c = 3; c <= 5; ++c) {
    g.setCol(c);
    g.setColHidden(false);
  }
  // The Change handler ignores column 1, so wiping the ticks does not save the list.
  for (int r = 1; r <= g.MaxRows(); ++r) g.SetText(1, r, QString());
  btst_->setVisible(false);
  lbtst_->setVisible(false);
  bar3_->setVisible(true);
  cadg_->setEnabled(true);
  // Back where the panel was opened from: the statistics, the session, or the file view.
  if (G().codeactivation == 4647) {
    confi(false);
    cadg_->setVisible(false);
    cad_->setVisible(true);
    cad_->raise();
  } else if (choixtests_ || retourseance_) {
    confi(true);
  }
  // Cleared only now, because the branch above needs both flags to know where to return.
  choixtests_ = false;
  retourseance_ = false;
  G().codeactivation = 0;
  ajusterlignes(g, int(g.Height()), 200, 0);
}
