// The absences of the day: the panel cadabs with its grid g1, the record of
// the shown team and day read and written, and the long-absence warning of a
// player put on the sheet.
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>

#include "core/absentsrec.h"
#include "core/boutons.h"
#include "socle/chemins.h"
#include "core/enregistrements.h"
#include "core/fichiersdonnees.h"
#include "core/fonds.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/messages.h"
#include "core/piege.h"
#include "core/textes.h"
#include "gridservices/grilles.h"
#include "matchsheets/editionfeuille.h"
#include "matchsheets/absenceslongues.h"
#include "matchsheets/equi.h"
#include "platform/glisser/glisser.h"
#include "platform/grille/fichiergrille.h"
#include "platform/grille/formatcellule.h"
#include "platform/grille/grille.h"
#include "platform/grille/stockcellules.h"
#include "platform/ui/dialogues.h"

namespace {

// The panel is built once, hidden, by construireabsences; ouvrirabsences fills its grid through
// inscrabs, and closing it writes the grid back through puterabs. Both go to the data file by way
// of ouvrirabsencesmontrees, which lends the shown team's name to the shared context for the time
// of the call, and both use the record numbered by the shown day. While the code itself fills
// cells, affichage_ keeps the grid's Change event from marking the sheet modified. The
// long-absence check is separate: veriabs loads another file into memory and touches neither the
// panel nor the day's record.
const char* const motifsabsence[] = {"Non Convoqué", "Malade",         "Vacances",
                                     "Travail",      "Blessure",       "Suspension",
                                     "Absence excusée", "Absence injustifiée", "Equipe 1",
                                     "Equipe 2",     "Equipe 3",       "Equipe 4",
                                     "Divers"};
// Sets the grid's rows and both record loops alike, so the arrays absents and motifs of the record
// must hold at least this many entries.
constexpr int lignesabsences = 60;

// The long-absence grid file, read without any window: its rows as the check needs them.
std::vector<editionfeuille::LigneAbsence> lignesabsenceslongues(const QString& chemin) {
  std::vector<editionfeuille::LigneAbsence> lignes;
  QFile f(chemin);
  // A missing file, one that cannot be opened and one that does not parse give the same empty
  // list; the caller cannot tell them from a file without rows.
  if (chemins::fichierordinaire(chemin).isEmpty() || !f.open(QIODevice::ReadOnly)) return lignes;
  StockCellules s;
  if (fichiergrille::lire(f.readAll(), s) != fichiergrille::Lecture::lue) return lignes;
  // The store counts header rows and columns as cells, so data cell (r, c) sits at (h + r - 1, k +
  // c - 1): with one header row and one header column, data cell (1, 1) is stored at (1, 1).
  const int h = s.nbEntetesLignes(), k = s.nbEntetesColonnes();
  // Two column layouts are read: with exactly 10 columns the event is in 4 and the return in 9,
  // with any other count they are in 3 and 8.
  const int evenement = s.maxColonnes() == 10 ? 4 : 3, retour = s.maxColonnes() == 10 ? 9 : 8;
  // A column beyond the file's last one reads as empty text: in a 7-column file the return, looked
  // for in column 8, comes back blank.
  auto texte = [&](int r, int c) { return c <= s.maxColonnes() ? s.cellule(h + r - 1, k + c - 1).texte : QString(); };
  for (int r = 1; r <= s.maxLignes(); ++r) lignes.push_back({texte(r, 1), texte(r, evenement), texte(r, retour)});
  return lignes;
}

}  // namespace

// Number 19 on the absences file of the team the grids show; the shared team
// and its number stay as they were.
bool equi::ouvrirabsencesmontrees(int mode) {
  Globales& g = G();
  const QString nom = g.nomequipe;
  const int16_t numero = g.numequipe;
  // ouvrirabsents receives no team, only the mode, so the shown team is passed through the shared
  // name. With no sheet shown, the current shared team is used.
  if (montree_.valide) g.nomequipe = montree_.nomequipe;
  const bool ouvert = ouvrirabsents(mode);
  // Put back whether or not the file opened. The number was not set here, but it is restored too
  // in case the opening changed it.
  g.nomequipe = nom;
  g.numequipe = numero;
  return ouvert;
}

// Must run after construirecadre, which creates bt_[0]; that button is used below without a null
// test.
void equi::construireabsences() {
  cadabs_ = new QFrame(this);
  cadabs_->setObjectName(QStringLiteral("cadabs"));
  cadabs_->setFrameShape(QFrame::Panel);
  cadabs_->setFrameShadow(QFrame::Raised);
  cadabs_->setAutoFillBackground(true);
  cadabs_->installEventFilter(this);
  boug_ = new QLabel(QStringLiteral("Absents de la journée  "), cadabs_);
  boug_->setObjectName(QStringLiteral("boug"));
  boug_->setAutoFillBackground(true);
  {
    QPalette p = boug_->palette();
    p.setColor(QPalette::Window, QColor(0, 0, 128));
    p.setColor(QPalette::WindowText, Qt::white);
    boug_->setPalette(p);
    QFont f = boug_->font();
    f.setBold(true);
    boug_->setFont(f);
  }
  chargericone(2, boug_, QStringLiteral("main.ico"));
  // The title bar is the drag handle: eventFilter moves the panel on a left or other button press
  // here and sets its "deplace" property, which ouvrirabsences reads.
  boug_->installEventFilter(this);
  g1_ = new Grille(cadabs_);
  g1_->setObjectName(QStringLiteral("g1"));
  g1_->setMaxCols(2);
  g1_->setMaxRows(lignesabsences);
  g1_->SetText(1, 0, QStringLiteral("Noms"));
  g1_->SetText(2, 0, QStringLiteral("Motif"));
  g1_->setColWidth(1, 2800);
  g1_->setColWidth(2, 2600);
  g1_->setScrollBars(2);
  QString liste;
  for (const char* m : motifsabsence) liste += QString::fromUtf8(m) + QLatin1Char('\t');
  // The names come from the picker only: their cells open no editor.
  g1_->setCol(1);
  // Row -1 applies the cell type to the whole column rather than to one cell.
  g1_->setRow(-1);
  g1_->setCellType(typecellule::statique);
  g1_->setCol(2);
  g1_->setRow(-1);
  g1_->setCellType(typecellule::liste);
  g1_->setTypeComboBoxList(liste);
  g1_->setVisibleRows(10);
  // Header row plus ten rows, in twips, to match setVisibleRows(10); the division by 15 below
  // turns twips into pixels.
  double hauteur = g1_->RowHeight(0);
  for (int r = 1; r <= 10; ++r) hauteur += g1_->RowHeight(r);
  // 5400 is the sum of the two column widths, 2800 + 2600, and must follow them if they change.
  // With a row header of 600 twips this gives 6000 / 15 + 22 = 422 pixels.
  const int largeur = int((g1_->ColWidth(0) + 5400) / 15) + 22;
  g1_->setGeometry(6, 28, largeur, int(hauteur / 15) + 4);
  boug_->setGeometry(2, 2, largeur + 8, 22);
  bt_[1] = new QPushButton(QStringLiteral("Quitter "), cadabs_);
  bt_[1]->setObjectName(QStringLiteral("bt1"));
  bt_[1]->setGeometry(6, g1_->y() + g1_->height() + 6, 90, 26);
  // Tracking makes the buttons send mouse moves with no button held, which eventFilter uses to
  // empty the status text.
  bt_[0]->setMouseTracking(true);
  bt_[1]->setMouseTracking(true);
  bt_[0]->installEventFilter(this);
  bt_[1]->installEventFilter(this);
  // Leaving the panel stores the absences at once, without waiting for the sheet's own save; Esc
  // does the same in toucheEchap.
  connect(bt_[1], &QPushButton::clicked, this, [this] {
    souspiege(QStringLiteral("bt_Click de Equi"), [this] {
      cadabs_->hide();
      puterabs();
    });
  });
  cadabs_->resize(largeur + 12, bt_[1]->y() + bt_[1]->height() + 8);
  cadabs_->move(560, 90);
  cadabs_->hide();

  connect(g1_, &Grille::Change, this, [this](int, int) {
    if (!affichage_) feuillemodifiee_ = true;
  });
  connect(g1_, &Grille::KeyPress, this, [this](int& c) {
    souspiege(QStringLiteral("g1_KeyPress de Equi"), [&] { g1_KeyPress(c); });
  });
  connect(g1_, &Grille::DblClick, this, [this](int col, int row) {
    if (col == 1 && row >= 1) souspiege(QStringLiteral("g1_DblClick de Equi"), [this] { aideabsences(1); });
  });
  connect(g1_, &Grille::KeyDown, this, [this](int& code, int) {
    // 46 is the Delete key. Zeroing the code keeps the grid from handling it again after the
    // selected cells are cleared.
    if (code != 46) return;
    code = 0;
    g1_->ClearSelectedCells();
    feuillemodifiee_ = true;
  });
  connect(g1_, &Grille::KeyUp, this, [this](int&, int) {
    g1_->setBlockMode(false);
    G().controleactif = nullptr;
  });
  connect(g1_, &Grille::DragOver, this, [this](double x, double y, const QMimeData* m, bool& accepter) {
    souspiege(QStringLiteral("g1_DragOver de Equi"), [&] { g1_DragOver(x, y, m, accepter); });
  });
  connect(g1_, &Grille::DragDrop, this, [this](double x, double y, const QMimeData* m) {
    souspiege(QStringLiteral("g1_DragDrop de Equi"), [&] { g1_DragDrop(x, y, m); });
  });
}

void equi::ouvrirabsences() {
  souspiege(QStringLiteral("Absences de la journée de Equi"), [this] {
    // The panel shows the absences of the sheet the grids show.
    if (!ouvrirabsencesmontrees(0)) return;
    inscrabs();
    // Where the grids leave room: under the yellow cards on a large screen.
    const QWidget* cartons = ge(2);
    const int sous = cartons->y() + cartons->height() + 40;
    // The panel moves only if the user has not dragged it and more than 30 pixels stay free below.
    // With sous at 540 and a panel 300 high, the window must be over 870 high; otherwise the panel
    // stays where it was.
    if (!cadabs_->property("deplace").toBool() && sous + cadabs_->height() < height() - 30)
      cadabs_->move(8, sous);
    appliquertexture(cadabs_, 53);
    cadabs_->show();
    cadabs_->raise();
    g1_->vue()->setFocus();
  });
}

void equi::inscrabs() {
  Globales& g = G();
  if (!montree_.valide || !ouvrirabsencesmontrees(1)) return;
  lireenr(numero::absents, montree_.journee, g.enrabsents);
  // Without this flag, filling the cells would mark a sheet modified that the user has only
  // opened.
  affichage_ = true;
  g1_->setMaxRows(lignesabsences);
  g1_->setVisibleRows(10);
  // Grid rows start at 1 and the record's arrays at 0: row 1 takes entry 0, row 60 entry 59.
  for (int i = 1; i <= lignesabsences; ++i) {
    g1_->SetText(1, i, enleverblancs(g.enrabsents.absents[size_t(i - 1)]));
    g1_->SetText(2, i, enleverblancs(g.enrabsents.motifs[size_t(i - 1)]));
  }
  affichage_ = false;
}

void equi::puterabs() {
  Globales& g = G();
  // The tests run in this order: a cell still being edited must be accepted before the file is
  // opened, and a refusal leaves the stored record untouched.
  if (!montree_.valide || !g1_->validerEdition() || !ouvrirabsencesmontrees(1)) return;
  // The stored record first, so that its reserve keeps its values.
  lireenr(numero::absents, montree_.journee, g.enrabsents);
  // Empty rows are copied as well, so a name or reason cleared in the grid is also cleared in the
  // record.
  for (int i = 1; i <= lignesabsences; ++i) {
    g.enrabsents.absents[size_t(i - 1)] = g1_->GetText(1, i);
    g.enrabsents.motifs[size_t(i - 1)] = g1_->GetText(2, i);
  }
  ecrireenr(numero::absents, montree_.journee, g.enrabsents);
}

void equi::veriabs(QString& ng) {
  Globales& g = G();
  // The trimming is done on the caller's own string, which stays trimmed after the call.
  ng = ng.trimmed();
  const int16_t equipe = montree_.valide ? montree_.numequipe : g.numequipe;
  const QString chemin = cheminCourant(absenceslongues::fichierabs(equipe));
  if (!QFileInfo(chemin).isFile()) return;
  // A file that cannot be read, or one from another program, warns nothing:
  // the long-absences window is the one that says so.
  const QString texte = editionfeuille::avertissementabsence(lignesabsenceslongues(chemin), ng, montree_.valide ? montree_.journee : g.journee);
  if (texte.isEmpty()) return;
  // This is a warning and nothing more: the caller gets no result, and the name is neither refused
  // nor removed here.
  jouerson(1);
  ui::msgbox(texte, ui::style::Critique, QStringLiteral("BRALO-II"));
}

void equi::g1_KeyPress(int& caractere) {
  // 27 is Esc and passes through. Any other character is swallowed, and the help for the active
  // column is shown instead.
  if (caractere == 27) return;
  caractere = 0;
  aideabsences(g1_->ActiveCol());
}

void equi::aideabsences(int col) {
  const QString suite = CRLF + CRLF +
                        QStringLiteral("Pour effacer une zone, sélectionnez cette zone puis appuyez sur la touche \"Suppr\".");
  if (col == 1)
    ui::msgbox(QStringLiteral("Pour inscrire un joueur, cliquez sur le bouton \"J\" puis faites \"glisser\" le nom "
                              "d'un joueur sur l'emplacement voulu.") +
                   suite,
               ui::style::Information, QStringLiteral("Absences"));
  else if (col == 2)
    ui::msgbox(QStringLiteral("Pour inscrire un motif, utilisez la liste déroulante incorporée dans la cellule.") + suite,
               ui::style::Information, QStringLiteral("Absences"));
}

void equi::g1_DragOver(double x, double y, const QMimeData* m, bool& accepter) {
  // Only a drag labelled "ljo" is accepted; g1_DragDrop tests the label again for itself.
  accepter = glisser::lire(m).etiquette == QLatin1String("ljo");
  if (!accepter) return;
  int c = 0, r = 0;
  g1_->GetCellFromScreenCoord(c, r, x, y);
  // Over the header (row 0) the icon changes but the drag stays accepted; it is g1_DragDrop that
  // then ignores the drop.
  iconeverdict(nullptr, r > 0 ? QStringLiteral("Drop.Ico") : QStringLiteral("Drag.ico"));  // curseurglisser of a source in another window
  cellulesouris(*g1_, x, y, 1);
}

void equi::g1_DragDrop(double x, double y, const QMimeData* m) {
  const glisser::Contenu c = glisser::lire(m);
  if (c.etiquette != QLatin1String("ljo")) return;
  cellulesouris(*g1_, x, y, 1);
  // The row comes from the active cell, so cellulesouris has to run first. Whatever column is
  // under the mouse, the name goes into column 1 and the row's reason is kept.
  const int r = g1_->ActiveRow();
  if (r < 1) return;
  affichage_ = true;
  g1_->SetText(1, r, nomaffiche(c.texte));
  affichage_ = false;
  // Set by hand because affichage_ silenced the Change handler during the write.
  feuillemodifiee_ = true;
}
