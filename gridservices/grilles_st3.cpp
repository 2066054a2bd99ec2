// The grid written to and read from a file of the grid's own format (".st3").
#include "core/globales.h"
#include "gridservices/grilles.h"
#include "platform/grille/fichiergrille.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"

namespace {

// Saves a grid to a ".st3" file and loads one back, each through a file dialog that opens on the
// common folder with this filter. A cancelled dialog gives an empty name and leaves the grid as it
// is.
const QString filtrest3 = QStringLiteral("BRALO-II (*.st3)");

}  // namespace

void exporterst3(Grille& g) {
  const QString f = ui::fichierEnregistrer(QStringLiteral("Exporter au format BRALO-II"), filtrest3,
                                           G().dossiercommun + QStringLiteral("/Export_Texte_Bralo-II.st3"));
  if (f.isEmpty()) return;
  // The extension is added when the returned path holds no dot, so a name typed with another
  // extension is kept.
  const QString chemin = f.contains(QLatin1Char('.')) ? f : f + QStringLiteral(".st3");
  if (!fichiergrille::enregistrer(g, chemin))
    ui::msgbox(QStringLiteral("Le tableau n'a pas pu être exporté au format BRALO-II."),
               ui::style::Critique | ui::style::OK, QStringLiteral("Exporter"));
}

void importerst3(Grille& g) {
  // Redraw is off during the dialog too; cancel, failure and success all reach the line that turns
  // it on again.
  g.setReDraw(false);
  const QString f = ui::fichierOuvrir(QStringLiteral("Importer au format BRALO-II"), filtrest3,
                                      G().dossiercommun + QStringLiteral("/Import_Bralo-II.st3"));
  if (!f.isEmpty() && fichiergrille::charger(g, f) != fichiergrille::Lecture::lue)
    ui::msgbox(QStringLiteral("Ce fichier n'est pas un tableau au format BRALO-II, ou il est endommagé : rien n'a été "
                              "importé."),
               ui::style::Critique | ui::style::OK, QStringLiteral("Importer"));
  g.setReDraw(true);
}
