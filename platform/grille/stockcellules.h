#pragma once
// Everything a grid holds, in one compact store: rows of cells (a row that was
// never written has no cells at all), shared formats, the rare per-cell extras
// (tag, note, formula, picture) in a side table, spans and the sheet settings.
// Indices here are internal: rows 0..H-1 are the column-header rows and H.. the
// data rows; columns 0..K-1 the row-header columns and K.. the data columns.
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "platform/grille/formatcellule.h"
#include "platform/grille/presentation.h"

struct Cellule {
  QString texte;        // as shown
  double valeur = 0;    // see Contenu
  uint32_t format = 0;  // 0: the row's, column's or sheet's
  int32_t extra = -1;   // index of its extras, -1 none
};

struct ExtraCellule {
  QString tag;      // hidden text, never shown
  QString note;
  QString formule;
  QPixmap image;
  bool vide() const { return tag.isEmpty() && note.isEmpty() && formule.isEmpty() && image.isNull(); }
};

struct Ligne {
  std::vector<Cellule> cellules;  // may be shorter than the row: missing cells are empty
  double hauteur = -1;            // twips, -1 the sheet's default
  uint32_t format = 0;
  QString formule;                // for every data cell of the row that has none of its own
  bool cachee = false;
  bool sautdepage = false;        // page break before this row (print)
  int8_t redim = 0;               // user resizing: 0 as the sheet, 1 allowed, 2 refused
};

struct Colonne {
  double largeur = -1;
  uint32_t format = 0;
  QString formule;
  QString donnee;     // per-column user value, kept with the layout
  bool cachee = false;
  int8_t fusion = 0;  // 1: equal neighbouring data shown as one
  int8_t redim = 0;
};

struct Fusion {
  int col = 0, lig = 0, nbcol = 1, nblig = 1;  // anchor and size, internal indices
  bool contient(int i, int j) const { return i >= lig && i < lig + nblig && j >= col && j < col + nbcol; }
};

// Sheet-wide settings. Colours are Windows values (couleurs.h).
struct Feuille {
  uint32_t format = 1;        // data cells
  uint32_t formatentete = 0;  // header cells (set by the store)
  double hauteurligne = 270, largeurcolonne = 1200, hauteurentete = 270, largeurentete = 540;
  bool entetescolonnes = true, enteteslignes = true;  // shown
  int lignesfigees = 0, colonnesfigees = 0;
  int lignesvisibles = 0, colonnesvisibles = 0;
  bool grilleh = true, grillev = true, grillepleine = true;
  uint32_t couleurgrille = couleurs::rgb(192, 192, 192);
  int ascenseurs = 3;         // 0 none, 1 horizontal, 2 vertical, 3 both
  bool ascenseurssibesoin = true;
  uint32_t couleurselection = couleurs::systeme(13);
  uint32_t fondentete = couleurs::systeme(15), texteentete = couleurs::systeme(18),
           ligneentete = couleurs::systeme(16);
  std::array<uint32_t, 4> lignesalternees{couleurs::aucune, couleurs::aucune, couleurs::aucune, couleurs::aucune};
  uint32_t fondhorsgrille = couleurs::systeme(12);
  int superposition = 0;      // 0 cell colours under the grid lines, 1 over them
  bool tailleauto = false;
  bool debordement = false;   // text runs over empty neighbours
  bool protection = false;    // locked cells refuse typing
  int actionentree = 2;       // 0 stay, 2 move down, 5 next cell
  bool tabulation = true;     // TAB moves between cells
  bool glisserdeposer = false;
  int redimensionnement = 3;  // 0 none, 1 columns, 2 rows, 3 both
  int triclicentete = 0;      // 1: a click on a column header sorts
  int modeinfobulle = 0;
  int referenceformules = 0;  // 0 default, 1 A1, 2 R1C1
  int modeboutonliste = 0;    // 0 list buttons always drawn, 1 in the active cell only
  bool selectionpermanente = true;
  QStringList textescalendrier;
};

class StockCellules {
 public:
  StockCellules();

  int nbEntetesLignes() const { return h_; }
  int nbEntetesColonnes() const { return k_; }
  int maxLignes() const { return int(lignes_.size()) - h_; }
  int maxColonnes() const { return int(colonnes_.size()) - k_; }
  int nbLignes() const { return int(lignes_.size()); }
  int nbColonnes() const { return int(colonnes_.size()); }
  void setMaxLignes(int n);
  void setMaxColonnes(int n);
  void setNbEntetesLignes(int n);
  void setNbEntetesColonnes(int n);

  const Cellule& cellule(int i, int j) const {
    const auto& c = lignes_[size_t(i)].cellules;
    return size_t(j) < c.size() ? c[size_t(j)] : vide_;
  }
  Cellule& celluleModifiable(int i, int j);
  // The format in force: the cell's, then its row's, its column's, the sheet's.
  uint32_t formatDe(int i, int j) const {
    const Cellule& c = cellule(i, j);
    if (c.format) return c.format;
    const bool el = i < h_, ec = j < k_;
    if (el || ec) {
      if (el && !ec && lignes_[size_t(i)].format) return lignes_[size_t(i)].format;
      if (ec && !el && colonnes_[size_t(j)].format) return colonnes_[size_t(j)].format;
      return feuille_.formatentete;
    }
    if (lignes_[size_t(i)].format) return lignes_[size_t(i)].format;
    if (colonnes_[size_t(j)].format) return colonnes_[size_t(j)].format;
    return feuille_.format;
  }
  const FormatCellule& format(uint32_t f) const { return formats_[f]; }
  const FormatCellule& formatCellule(int i, int j) const { return formats_[formatDe(i, j)]; }
  TableFormats& formats() { return formats_; }
  const TableFormats& formats() const { return formats_; }

  Ligne& ligne(int i) { return lignes_[size_t(i)]; }
  const Ligne& ligne(int i) const { return lignes_[size_t(i)]; }
  Colonne& colonne(int j) { return colonnes_[size_t(j)]; }
  const Colonne& colonne(int j) const { return colonnes_[size_t(j)]; }
  Feuille& feuille() { return feuille_; }
  const Feuille& feuille() const { return feuille_; }

  double hauteur(int i) const;
  double largeur(int j) const;

  // Extras.
  const ExtraCellule* extra(int i, int j) const {
    const int e = cellule(i, j).extra;
    return e >= 0 ? &extras_[size_t(e)] : nullptr;
  }
  ExtraCellule& extraModifiable(int i, int j);
  void liberer(int i, int j);  // frees the extras of a cell when they became empty
  // The formula in force at a data cell (its own, its row's, its column's).
  QString formuleDe(int i, int j) const;
  bool aFormules() const;

  // Content written under the cell's format; returns whether it changed.
  bool ecrire(int i, int j, const Contenu& c);
  void effacer(int i, int j, bool garderformat);

  // Blank rows or columns inserted at i (the count grows), or removed.
  void insererLignes(int i, int n);
  void supprimerLignes(int i, int n);
  void insererColonnes(int j, int n);
  void supprimerColonnes(int j, int n);
  // Data rows i0.. reordered: row i0 + k takes the old row i0 + ordre[k]
  // (cells of columns j0..j1; the row itself too when toutesColonnes).
  void reordonnerLignes(int i0, const std::vector<int>& ordre, int j0, int j1, bool toutesColonnes);

  std::vector<Fusion>& fusions() { return fusions_; }
  const std::vector<Fusion>& fusions() const { return fusions_; }
  const Fusion* fusionA(int i, int j) const;

  // Rows that hold at least one cell with its own format (for cheap walks).
  bool ligneVide(int i) const { return lignes_[size_t(i)].cellules.empty(); }

 private:
  void viderExtras(int i, int j0, int j1);
  void decalerFusionsLignes(int i, int n);
  void decalerFusionsColonnes(int j, int n);
  int32_t nouvelExtra();

  int h_ = 1, k_ = 1;
  std::vector<Ligne> lignes_;
  std::vector<Colonne> colonnes_;
  std::vector<ExtraCellule> extras_;
  std::vector<int32_t> extraslibres_;
  std::vector<Fusion> fusions_;
  TableFormats formats_;
  Feuille feuille_;
  Cellule vide_;
};
