/*
 * Answers Qt's views from the store and the painter, and passes their edits and drops on to the
 * grid. Three numberings meet here: model indices start at 0 on the first data cell, store indices
 * also count the header rows and columns, and the grid's own calls take the column first, from 1.
 * Reads go straight to the store, while saisir and deposer do the writing. Changes come back
 * through signaler, which merges them into one pending rectangle that publier sends to the views.
 */
#include "platform/grille/modelegrille.h"

#include <QMetaObject>
#include <QMimeData>

#include "platform/grille/grille.h"

const char* ModeleGrille::typeMime = "application/x-bralo-cellules";

ModeleGrille::ModeleGrille(Grille& grille, StockCellules& stock, PeintreCellules& peintre)
    : QAbstractTableModel(&grille), grille_(grille), stock_(stock), peintre_(peintre) {}

int ModeleGrille::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : stock_.maxLignes(); }

int ModeleGrille::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : stock_.maxColonnes(); }

QVariant ModeleGrille::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return QVariant();
  // With one header row and one header column, model cell (0, 0) is store cell (1, 1); the bounds
  // test above uses model numbering, so it has to come before this shift.
  const int i = ligneInterne(index.row()), j = colonneInterne(index.column());
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
      const int type = stock_.formatCellule(i, j).type;
      // These two types answer through the check state and decoration roles; giving their stored
      // text here would show a "1" beside the box.
      if (type == typecellule::caseacocher || type == typecellule::image) return QVariant();
      return stock_.cellule(i, j).texte;
    }
    case Qt::CheckStateRole:
      if (stock_.formatCellule(i, j).type != typecellule::caseacocher) return QVariant();
      // Only the exact text "1" counts as checked; an empty cell or any other text is unchecked.
      return stock_.cellule(i, j).texte == QLatin1String("1") ? Qt::Checked : Qt::Unchecked;
    case Qt::DecorationRole:
      if (stock_.formatCellule(i, j).type == typecellule::image)
        if (const ExtraCellule* x = stock_.extra(i, j); x && !x->image.isNull()) return x->image;
      return QVariant();
    case Qt::ToolTipRole:
      if (const ExtraCellule* x = stock_.extra(i, j); x && !x->note.isEmpty()) return x->note;
      return QVariant();
    case Qt::FontRole: return peintre_.police(stock_.formatDe(i, j));
    case Qt::BackgroundRole: return peintre_.couleurFond(i, j);
    case Qt::ForegroundRole: return peintre_.couleurTexte(i, j);
    // Word wrap is a text drawing flag, not an alignment, so it is taken out of the value given to
    // the view.
    case Qt::TextAlignmentRole: return drapeauxAlignement(stock_.formatCellule(i, j)) & ~int(Qt::TextWordWrap);
    default: return QVariant();
  }
}

bool ModeleGrille::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || (role != Qt::EditRole && role != Qt::CheckStateRole)) return false;
  QString t = value.toString();
  // A partially checked state is stored as "0", since only Qt::Checked gives "1".
  if (role == Qt::CheckStateRole) t = value.toInt() == Qt::Checked ? QStringLiteral("1") : QStringLiteral("0");
  // Model row 2, column 0 becomes saisir(1, 3, t). The view gets the grid's own answer, and no
  // dataChanged is emitted here.
  return grille_.saisir(index.column() + 1, index.row() + 1, t);
}

Qt::ItemFlags ModeleGrille::flags(const QModelIndex& index) const {
  if (!index.isValid()) return grille_.AllowDragDrop() ? Qt::ItemIsDropEnabled : Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  const int i = ligneInterne(index.row()), j = colonneInterne(index.column());
  const FormatCellule& fc = stock_.formatCellule(i, j);
  // A cell's lock has effect only while the sheet is protected.
  const bool verrouillee = fc.verrou && stock_.feuille().protection;
  if (!verrouillee) {
    switch (fc.type) {
      case typecellule::caseacocher: f |= Qt::ItemIsUserCheckable; break;
      case typecellule::statique:
      case typecellule::bouton:
      case typecellule::image: break;
      default:
        // A cell holding a formula cannot be edited in place through the view, though it stays
        // selectable.
        if (stock_.formuleDe(i, j).isEmpty()) f |= Qt::ItemIsEditable;
        break;
    }
  }
  if (grille_.AllowDragDrop()) f |= Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
  return f;
}

QVariant ModeleGrille::headerData(int section, Qt::Orientation o, int role) const {
  if (role != Qt::DisplayRole) return QVariant();
  if (o == Qt::Horizontal) {
    if (section < 0 || section >= columnCount()) return QVariant();
    return peintre_.texteEntete(0, colonneInterne(section));
  }
  if (section < 0 || section >= rowCount()) return QVariant();
  return peintre_.texteEntete(ligneInterne(section), 0);
}

QStringList ModeleGrille::mimeTypes() const { return {QString::fromLatin1(typeMime), QStringLiteral("text/plain")}; }

QMimeData* ModeleGrille::mimeData(const QModelIndexList& indexes) const {
  if (indexes.isEmpty()) return nullptr;
  // The drag carries the bounding rectangle of the selection: cells (0, 0) and (2, 3) alone give
  // all 12 cells between them.
  int r0 = indexes[0].row(), r1 = r0, c0 = indexes[0].column(), c1 = c0;
  for (const QModelIndex& x : indexes) {
    r0 = std::min(r0, x.row());
    r1 = std::max(r1, x.row());
    c0 = std::min(c0, x.column());
    c1 = std::max(c1, x.column());
  }
  auto* m = new QMimeData;
  m->setText(grille_.texteBloc(c0 + 1, r0 + 1, c1 + 1, r1 + 1));
  // The payload is the source grid's address, then first column, first row, last column and last
  // row, from 1. The address has a meaning only inside this process.
  m->setData(QString::fromLatin1(typeMime),
             QStringLiteral("%1 %2 %3 %4 %5").arg(quintptr(&grille_)).arg(c0 + 1).arg(r0 + 1).arg(c1 + 1).arg(r1 + 1).toLatin1());
  return m;
}

bool ModeleGrille::canDropMimeData(const QMimeData* data, Qt::DropAction, int, int, const QModelIndex&) const {
  return grille_.AllowDragDrop() && data && (data->hasFormat(QString::fromLatin1(typeMime)) || data->hasText());
}

bool ModeleGrille::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                const QModelIndex& parent) {
  if (!canDropMimeData(data, action, row, column, parent)) return false;
  // Qt gives a drop onto a cell as the parent with row and column at -1, and a drop between cells
  // as row and column; a drop on the empty area leaves -1 and is refused below.
  const int r = parent.isValid() ? parent.row() : row, c = parent.isValid() ? parent.column() : column;
  if (r < 0 || c < 0) return false;
  return grille_.deposer(data, action == Qt::CopyAction, c + 1, r + 1);
}

void ModeleGrille::signaler(int r0, int c0, int r1, int c1) {
  if (r1 < 0 || c1 < 0) return;
  // A negative r0_ means nothing is pending. Otherwise the rectangle grows to hold both: (0, 0)
  // then (5, 5) announces 36 cells, more than were written but never fewer.
  if (r0_ < 0) {
    r0_ = r0;
    c0_ = c0;
    r1_ = r1;
    c1_ = c1;
  } else {
    r0_ = std::min(r0_, r0);
    c0_ = std::min(c0_, c0);
    r1_ = std::max(r1_, r1);
    c1_ = std::max(c1_, c1);
  }
  if (!prevu_) {
    prevu_ = true;
    QMetaObject::invokeMethod(this, [this] { publier(); }, Qt::QueuedConnection);
  }
}

void ModeleGrille::signalerTout() { signaler(0, 0, rowCount() - 1, columnCount() - 1); }

void ModeleGrille::publier() {
  // Cleared before the signal goes out, so that a slot which writes cells can queue another call.
  prevu_ = false;
  if (r0_ < 0) return;
  // Rows or columns may have gone since the change was noted; the rectangle is cut to the present
  // size, and dropped if nothing of it remains.
  const int r1 = std::min(r1_, rowCount() - 1), c1 = std::min(c1_, columnCount() - 1);
  const int r0 = r0_, c0 = c0_;
  // The corners were copied first, so a signaler called during dataChanged starts a fresh
  // rectangle.
  r0_ = -1;
  if (r0 > r1 || c0 > c1) return;
  Q_EMIT dataChanged(index(r0, c0), index(r1, c1));
}
