#include "standings/outilsfenetres.h"

#include <QAction>
#include <QPrinter>
#include <QPrinterInfo>
#include <QToolBar>

#include "platform/ui/dialogues.h"

std::unique_ptr<QPrinter> imprimantepardefaut() {
  const QPrinterInfo defaut = QPrinterInfo::defaultPrinter();
  if (defaut.isNull()) {
    ui::msgbox(QStringLiteral("Aucune imprimante n'est installée."), ui::style::Information,
               QStringLiteral("Imprimer"));
    return nullptr;
  }
  return std::make_unique<QPrinter>(defaut, QPrinter::HighResolution);
}
