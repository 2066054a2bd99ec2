// The grid, layout and data, to and from a file of the grid file format
// (platform/grille/fichiergrille.h): the ".st3" export and import.
#include "gridservices/grilles.h"
#include "platform/grille/fichiergrille.h"
#include "platform/grille/grille.h"

bool exportergrillefichier(Grille& grille, const QString& fichier, QString* raison) {
  grille.recalculerSiBesoin();
  return fichiergrille::enregistrer(grille, fichier, raison);
}

bool importergrillefichier(Grille& grille, const QString& fichier) {
  return fichiergrille::charger(grille, fichier) == fichiergrille::Lecture::lue;
}
