/*
 * Ties a standings computation to a window's progress bar for the time it runs, then restores the
 * shared state it borrowed.
 */
#include "standings/outilsfenetres.h"

#include <QAction>
#include <QProgressBar>
#include <QToolBar>

#include "core/globales.h"
#include "core/journees.h"
#include "standings/calculclassement.h"

std::function<void(const EtapeCalcul&)> suivisurbarre(QProgressBar* barre) {
  return [barre](const EtapeCalcul& e) {
    // Steps of a computation in another mode leave the bar alone.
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
}

void calculsurbarre(QProgressBar* barre, int16_t premier, int16_t dernier) {
  Globales& g = G();
  const int16_t jour = g.journee;
  // The listener holds a plain pointer to the bar, so the previous one returns even after an
  // exception.
  auto precedente = g.progressionclassement;
  g.progressionclassement = suivisurbarre(barre);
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
