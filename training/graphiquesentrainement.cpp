/*
 * Hands the generic chart window to a caller and shows it once filled. The caller takes the model
 * from preparer, sets its series, styles it with textes and ends with montrer. preparer and
 * montrer both go through graphi2::fenetre().
 */
#include "training/graphiquesentrainement.h"

#include "core/globales.h"
#include "gridservices/graphi2.h"
#include "gridservices/remisegraphique.h"
#include "platform/graphique/graphique.h"
#include "platform/graphique/modelegraphique.h"

namespace graphiquesentrainement {

ModeleGraphique& preparer(int n) {
  dimensionnergraph(n, 2);
  G().paramgraph = {0, 0, 0, 0, 0, 0};
  ModeleGraphique& m = graphi2::fenetre()->graph1()->modele();
  m.reinitialiser(graphique::Donnees::tout);
  return m;
}

void textes(ModeleGraphique& m, int titre, int couleurtitre, int legende, int bas) {
  m.fixerTaille(graphique::Texte::titre, titre);
  m.fixerGras(graphique::Texte::titre, true);
  // The selection comes first because fixerCouleurSelection names no element of its own.
  m.fixerSelecteur(graphique::element::titrehaut);
  m.fixerCouleurSelection(couleurtitre);
  m.fixerTaille(graphique::Texte::legende, legende);
  m.fixerCouleurLegende(0);
  m.fixerTaille(graphique::Texte::titrebas, bas);
}

void montrer() {
  graphi2* f = graphi2::fenetre();
  f->graph1()->dessiner();
  f->show();
  f->raise();
}

}  // namespace graphiquesentrainement
