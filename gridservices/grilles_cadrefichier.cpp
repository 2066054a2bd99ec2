/*
 * Asks for a file name and remembers the current folder while a CadreFichier lives.
 * demanderfichier moves G().repertoirecourant to the chosen file's folder, so the frame must be
 * built before the dialog is shown: its destructor puts back the folder that its constructor saw.
 */
#include "gridservices/grilles_cadrefichier.h"

#include <QDir>
#include <QFileInfo>

#include "core/globales.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"

namespace grilles {

CadreFichier::CadreFichier(Grille& grille, bool sanspeinture)
    : grille_(grille), sanspeinture_(sanspeinture), dossier_(G().repertoirecourant.trimmed()) {
  if (sanspeinture_) grille_.setReDraw(false);
}

CadreFichier::~CadreFichier() {
  if (sanspeinture_) grille_.setReDraw(true);
  G().repertoirecourant = dossier_;
}

QString demanderfichier(const DialogueGrille& d) {
  ui::DialogueFichier f;
  f.titre = d.titre;
  f.extension = d.extension;
  f.filtre = d.filtre.isEmpty() ? QStringLiteral("BRALO-II (*.%1)").arg(d.extension) : d.filtre;
  const QString commun = G().dossiercommun.trimmed();
  f.nom = commun.isEmpty() ? d.nom : QDir(commun).filePath(d.nom);
  f.demanderRemplacement = d.demanderRemplacement;
  if (d.ouvrir) f.dossier = G().dossiercourant;
  const QString fichier = d.ouvrir ? ui::fichierOuvrir(f) : ui::fichierEnregistrer(f);
  // Cancelling gives an empty name and leaves the current folder alone.
  if (!fichier.isEmpty()) G().repertoirecourant = QFileInfo(fichier).absolutePath();
  return fichier;
}

}  // namespace grilles
