#pragma once
// The frame that the grid exports and imports share: the current folder is
// given back and painting switched on again whatever happens, and the file
// dialog proposes its name in the common data folder.
#include <QString>

class Grille;

namespace grilles {

class CadreFichier {
 public:
  // sanspeinture: the grid's painting stays off until the frame ends.
  CadreFichier(Grille& grille, bool sanspeinture);
  ~CadreFichier();
  CadreFichier(const CadreFichier&) = delete;
  CadreFichier& operator=(const CadreFichier&) = delete;

 private:
  Grille& grille_;
  bool sanspeinture_;
  QString dossier_;
};

struct DialogueGrille {
  QString titre;
  QString extension;  // also gives the filter "BRALO-II (*.ext)" unless `filtre` is set
  QString nom;        // in the common data folder
  bool ouvrir = false;              // an open dialog, starting in the championships folder
  bool demanderRemplacement = true; // the dialog asks before replacing a file
  QString filtre{};
};

// The chosen file, empty when cancelled; its folder becomes the current one.
QString demanderfichier(const DialogueGrille& d);

}  // namespace grilles
