#pragma once
// The grid's store seen by Qt's views: data rows and columns only (the
// headers are drawn by the grid's own header views). data() hands out what
// the store holds, without building anything per call; changes are announced
// once per event-loop turn, however many cells were written.
#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <vector>

#include "platform/grille/peintrecellules.h"
#include "platform/grille/stockcellules.h"

class Grille;

class ModeleGrille : public QAbstractTableModel {
  Q_OBJECT
 public:
  ModeleGrille(Grille& grille, StockCellules& stock, PeintreCellules& peintre);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;
  QStringList mimeTypes() const override;
  QMimeData* mimeData(const QModelIndexList& indexes) const override;
  bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                       const QModelIndex& parent) const override;
  bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                    const QModelIndex& parent) override;
  Qt::DropActions supportedDropActions() const override { return Qt::MoveAction | Qt::CopyAction; }
  Qt::DropActions supportedDragActions() const override { return Qt::MoveAction | Qt::CopyAction; }

  // Internal indices of the store for a model index, and back.
  int ligneInterne(int row) const { return row + stock_.nbEntetesLignes(); }
  int colonneInterne(int col) const { return col + stock_.nbEntetesColonnes(); }

  // Cells written: one dataChanged for all of them, at the next turn of the loop.
  void signaler(int r0, int c0, int r1, int c1);
  void signalerTout();
  void publier();  // the pending dataChanged, now

  using QAbstractItemModel::beginInsertColumns;
  using QAbstractItemModel::beginInsertRows;
  using QAbstractItemModel::beginRemoveColumns;
  using QAbstractItemModel::beginRemoveRows;
  using QAbstractItemModel::beginResetModel;
  using QAbstractItemModel::changePersistentIndex;
  using QAbstractItemModel::endInsertColumns;
  using QAbstractItemModel::endInsertRows;
  using QAbstractItemModel::endRemoveColumns;
  using QAbstractItemModel::endRemoveRows;
  using QAbstractItemModel::endResetModel;
  using QAbstractItemModel::persistentIndexList;

  static const char* typeMime;  // cells dragged inside a grid

 private:
  Grille& grille_;
  StockCellules& stock_;
  PeintreCellules& peintre_;
  int r0_ = -1, c0_ = 0, r1_ = 0, c1_ = 0;
  bool prevu_ = false;
};
