#pragma once
// The file dialogs in French whatever the session's language: Qt takes the
// type of a folder ("Folder") from its icon provider, which the installed
// French catalogue lacks, and the dates from the system's locale; the program
// gives its own French texts instead. The process's locale is left as it is
// (C-level number parsing would read decimal commas).
#include <QFileIconProvider>
#include <QIdentityProxyModel>

class QFileDialog;

namespace ui {

// The type column: "Dossier", "Lecteur", "Raccourci", "Inconnu"; a file's
// type is the system's description of its kind, as Qt gives it.
class IconesFichiersFr : public QFileIconProvider {
 public:
  QString type(const QFileInfo& info) const override;
};

// The dialog's model with the sizes and the modification dates written in
// the program's locale (French): "1 octets", "17/12/2026 23:52".
class ModeleFichiersFr : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};

// Makes `f` the program's own dialog (not the desktop's) with the two above.
void franciser(QFileDialog& f);

}  // namespace ui
