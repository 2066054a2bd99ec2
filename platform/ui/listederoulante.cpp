/*
 * Tells its listeners that the list opens, before Qt shows the popup.
 */
#include "platform/ui/listederoulante.h"

void ListeDeroulante::showPopup() {
  Q_EMIT ouverte();
  QComboBox::showPopup();
}
