#pragma once
// The list that a list cell's editor shows, as the user sees it.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QStringList>

// The items of the drop-down list open under the focus, then closed; empty when none is open.
inline QStringList fermerlisteouverte() {
  QWidget* f = QApplication::focusWidget();
  while (f && !qobject_cast<QComboBox*>(f)) f = f->parentWidget();
  auto* c = static_cast<QComboBox*>(f);
  QStringList elements;
  if (!c || !c->view()->isVisible()) return elements;
  for (int k = 0; k < c->count(); ++k) elements << c->itemText(k);
  c->hidePopup();
  return elements;
}
