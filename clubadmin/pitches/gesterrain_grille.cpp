// The day grid and the results grid: their design, the names dropped from the
// player picker, columns and rows, and the booking search.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QComboBox>
#include <QMimeData>

#include "clubadmin/pitches/gesterrain.h"
#include "clubadmin/pitches/journeesterrain.h"
#include "core/boutons.h"
#include "core/piege.h"
#include "core/textes.h"
#include "gridservices/grilles.h"
#include "platform/glisser/glisser.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"

namespace {

// The label a drag must carry to be taken, by the day grid and by the name box alike; a drag with
// any other label is refused.
const QString etiquettepicker = QStringLiteral("ljo");

QString libellegrilleterrain(const char* quoi) {
  return QStringLiteral("\"%1\" de gesterrain.").arg(QString::fromUtf8(quoi));
}

}  // namespace

// Both grids are dressed before any signal is connected, so the titles and widths set here do not
// reach marquer() as if the user had changed the day.
void gesterrain::construiregrilles() {
  g1_ = new Grille(this);
  g1_->setObjectName(QStringLiteral("g1"));
  Grille* g = g1_;
  g->setMaxCols(6);
  g->setMaxRows(2);
  g->SetText(1, 0, QStringLiteral("Heures"));
  g->setColWidth(1, 720);
  for (int c = 2; c <= 6; ++c) {
    g->SetText(c, 0, QStringLiteral("Terrain %1").arg(c - 1));
    g->setColWidth(c, 1500);
  }
  g->setColWidth(0, 345);
  g->setRowHeight(0, 405);
  for (int r = 1; r <= 2; ++r) g->setRowHeight(r, 330);
  g->setCol(1);
  g->setRow(-1);
  g->setTypeHAlign(alignement::centre);
  g->setFontBold(true);
  g->setAutoSize(true);
  g->setScrollBars(3);
  g->setTop(64 * 15.0);
  activersautsdepage(*g);
  g->hide();

  g2_ = new Grille(this);
  g2_->setObjectName(QStringLiteral("g2"));
  Grille* r = g2_;
  r->setMaxCols(4);
  r->setMaxRows(12);
  const char* const tetes[] = {"Dates", "Jour", "Heures", "Terrains"};
  const int largeurs[] = {1545, 1275, 1035, 2265};
  for (int c = 1; c <= 4; ++c) {
    r->SetText(c, 0, QString::fromUtf8(tetes[c - 1]));
    r->setColWidth(c, largeurs[c - 1]);
  }
  r->setColWidth(0, 435);
  r->setRowHeight(0, 420);
  r->setCol(-1);
  r->setRow(-1);
  r->setLock(true);
  r->setVisibleRows(11);
  r->setVisibleCols(4);
  r->setAutoSize(true);
  r->setScrollBars(2);
  activersautsdepage(*r);

  connect(g, &Grille::Change, this, [this](int, int) { marquer(); });
  connect(g, &Grille::GotFocus, this, [this] { confibar(true); });
  connect(r, &Grille::GotFocus, this, [this] { confibar(false); });
  // touche comes by reference: the 0 written after the cut goes back to the sender, in place of
  // the key.
  connect(g, &Grille::KeyDown, this, [this, g](int& touche, int etat) {
    if (touche == 46 && etat == 0) {
      g->ClipboardCut();
      marquer();  // a cut changes the day as typing does
      touche = 0;
    }
  });
  // The drop handler ignores its own coordinates and deposer() writes to the active cell, so the
  // target has to be settled here, while the drag is still moving.
  connect(g, &Grille::DragOver, this, [this, g](double x, double y, const QMimeData* m, bool& accepter) {
    accepter = glisser::lire(m).etiquette == etiquettepicker;
    if (accepter) souspiege(libellegrilleterrain("g1_DragOver"), [&] { cellulesouris(*g, x, y, 0); });
  });
  connect(g, &Grille::DragDrop, this, [this](double, double, const QMimeData* m) {
    const glisser::Contenu c = glisser::lire(m);
    if (c.etiquette != etiquettepicker) return;
    souspiege(libellegrilleterrain("g1_DragDrop"), [&] { deposer(c.texte); });
  });
  connect(g, &Grille::MouseDown, this, [this, g](int, int etat, double, double) {
    souspiege(libellegrilleterrain("g1_MouseDown"), [&] {
      // The search compares in capitals, so the cell's text is put in capitals before rech(). An
      // empty cell starts no search.
      if (etat == 4) {
        const QString t = g->GetText(g->ActiveCol(), g->ActiveRow()).trimmed().toUpper();
        if (!t.isEmpty()) rech(t);
      }
    });
  });
  activerdeplacement(*g);
  connect(g, &Grille::DblClick, this, [this, g](int c, int r) {
    souspiege(libellegrilleterrain("g1_DblClick"), [&] { modifierentete(*g, c, r); });
  });
  // The two signals have the same signature, so one loop connects both. A new width or height
  // counts as a change of the day, and the layout is centred again.
  for (auto signal : {&Grille::ColWidthChange, &Grille::RowHeightChange})
    connect(g, signal, this, [this](int, int) {
      marquer();
      centra();
    });
}

// Writes a dropped name into the active cell. With no day shown there is no file to save it to, so
// nothing is written.
void gesterrain::deposer(const QString& texte) {
  if (fichierjournee_.isEmpty()) return;
  Grille* g = g1_;
  const int c = g->ActiveCol(), r = g->ActiveRow();
  // Row 0 holds the titles and column 0 the row headers: a name goes only into a cell from 1 on.
  if (c < 1 || r < 1) return;
  g->SetText(c, r, nomaffiche(texte).trimmed());
  const double largeur = g->MaxTextColWidth(c);
  // The column only grows: at 1500, a text of 1700 takes it to 1900, while one of 1400 leaves it
  // alone.
  if (largeur > g->ColWidth(c)) g->setColWidth(c, largeur + 200);
  marquergrille(true);
}

void gesterrain::colonnesetlignes(int bouton) {
  Grille* g = g1_;
  // With no active cell, or a header active, the work falls on the first column or row.
  const int c = std::max(1, g->ActiveCol()), r = std::max(1, g->ActiveRow());
  switch (bouton) {
    case 10:
      // The grid grows before the insertion, to leave room for the last column: with 6 columns and
      // column 3 active, the limit becomes 7 and the old 3 to 6 move to 4 to 7.
      g->setMaxCols(g->MaxCols() + 1);
      g->InsertCols(c, 1);
      break;
    case 11:
      g->DeleteCols(c, 1);
      // The limit drops after the deletion, which takes away the place left at the end, and stays
      // at 1 or more.
      g->setMaxCols(std::max(1, g->MaxCols() - 1));
      break;
    case 12:
      g->setMaxRows(g->MaxRows() + 1);
      g->InsertRows(r, 1);
      g->setRowHeight(r, 350);
      break;
    case 13:
      g->DeleteRows(r, 1);
      g->setMaxRows(std::max(1, g->MaxRows() - 1));
      break;
    default: return;
  }
  marquergrille(true);
}

void gesterrain::rechercher() {
  Grille* g = g1_;
  QString texte;
  // Column 1 holds the hours, so from there the search panel opens empty without a message. On an
  // empty booking cell the message comes first, and the panel still opens.
  if (g->ActiveCol() > 1) {
    texte = g->ActiveRow() >= 1 ? g->GetText(g->ActiveCol(), g->ActiveRow()) : QString();
    if (texte.trimmed().isEmpty())
      ui::msgbox(QStringLiteral("En cliquant sur un nom, vous auriez de suite la recherche souhaitée."),
                 ui::style::Critique, QStringLiteral("Recherches"));
  }
  confibar(false);
  rech(texte.trimmed().toUpper());
}

// nom must already be in capitals, since the cells are compared that way. An empty name clears the
// box and the results.
void gesterrain::rech(const QString& nom) {
  cach_->show();
  cach_->raise();
  Grille* r = g2_;
  // Drawing is off while the results are filled; each way out below has to turn it on again.
  r->setReDraw(false);
  r->ClearRange(-1, -1, -1, -1, true);
  if (nom.isEmpty()) {
    txn_->clear();
    r->setMaxRows(12);
    r->setReDraw(true);
    return;
  }
  txn_->setText(formatnompropre(nom));
  bougc_->setText(QStringLiteral("Réservations effectuées par ") + formatnompropre(nom));
  QStringList entrees;
  for (int i = 0; i < cb_->count(); ++i) entrees.push_back(cb_->itemText(i));
  // Every day read on its own store: the day shown keeps its grid and its edits.
  const QVector<journeesterrain::Reservation> trouvees = journeesterrain::rechercher(nom, dossierjournees_, entrees);
  // Never fewer than 12 rows: 5 bookings leave blank rows below them, 30 give 30 rows.
  r->setMaxRows(std::max(int(trouvees.size()), 12));
  for (int i = 0; i < trouvees.size(); ++i) {
    const journeesterrain::Reservation& t = trouvees[i];
    r->SetText(1, i + 1, t.date);
    r->SetText(2, i + 1, t.jour);
    r->SetText(3, i + 1, t.heure);
    r->SetText(4, i + 1, t.terrain);
  }
  for (int i = 1; i <= r->MaxRows(); ++i) r->setRowHeight(i, 350);
  r->setVisibleRows(11);
  r->setReDraw(true);
}

bool gesterrain::txn_Glisser(QEvent* e) {
  if (e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove) {
    // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both event types.
    auto* d = static_cast<QDragMoveEvent*>(e);
    if (glisser::lire(d->mimeData()).etiquette == etiquettepicker) d->acceptProposedAction();
    else d->ignore();
    return true;
  }
  if (e->type() != QEvent::Drop) return false;
  auto* d = static_cast<QDropEvent*>(e);
  const glisser::Contenu c = glisser::lire(d->mimeData());
  // A refused drop still returns true: it was a drag event, and the box's text stays as it was.
  if (c.etiquette != etiquettepicker) return true;
  d->acceptProposedAction();
  // The text goes in as dropped; rech() then replaces it with the formatted name. A blank text
  // stays without a search.
  txn_->setText(c.texte);
  if (!c.texte.trimmed().isEmpty())
    souspiege(libellegrilleterrain("txn_DragDrop"), [&] { rech(c.texte.trimmed().toUpper()); });
  return true;
}
