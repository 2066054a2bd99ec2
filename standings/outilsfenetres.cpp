#include "standings/outilsfenetres.h"

#include <QAction>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressBar>
#include <QToolBar>

#include "core/globales.h"
#include "core/journees.h"
#include "standings/calculclassement.h"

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

void calculsurbarre(QProgressBar* barre, int16_t premier, int16_t dernier) {
  Globales& g = G();
  const int16_t jour = g.journee;
  auto precedente = g.progressionclassement;
  g.progressionclassement = [barre](const EtapeCalcul& e) {
    if (e.mode != -10) return;
    if (e.phase == EtapeCalcul::debut) {
      barre->setRange(e.premier, e.dernier);
      barre->show();
      barre->raise();
    } else if (e.phase == EtapeCalcul::jour) {
      barre->setValue(e.journee);
    } else {
      barre->hide();
    }
  };
  try {
    calculclassement(premier, dernier, -10);
  } catch (...) {
    g.progressionclassement = precedente;
    g.journee = jour;
    throw;
  }
  g.progressionclassement = precedente;
  g.journee = jour;
  consulterjournee();
}
