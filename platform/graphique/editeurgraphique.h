#pragma once
// The chart control's own settings editor: the title, and the value, label,
// legend and colour of each point of the current set (of each set's legend and
// colour when there are several).
#include <QDialog>

#include "platform/graphique/modelegraphique.h"

class QLineEdit;
class QTableWidget;

class EditeurGraphique : public QDialog {
  Q_OBJECT

 public:
  EditeurGraphique(const ModeleGraphique& m, QWidget* parent = nullptr);
  // Copies the edited values into m.
  void appliquer(ModeleGraphique& m) const;
  QTableWidget* table() const { return table_; }

 private:
  QLineEdit* titre_;
  QTableWidget* table_;
  int ensembles_;
};
