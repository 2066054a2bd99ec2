/*
 * Keeps a grid's rows, columns, spans and cell extras in step while its size, header counts and
 * row order change. Cells are reached through lignes_; a row shorter than the sheet reads as empty
 * past its end and gets its cells at the first write. Extras sit in extras_, where cells point to
 * them by index, and emptied slots are reused through extraslibres_. Code that inserts or removes
 * rows or columns therefore has to move the span anchors too, and extras are emptied before their
 * cells go.
 */
#include "platform/grille/stockcellules.h"

#include <algorithm>

StockCellules::StockCellules() {
  FormatCellule entete;
  entete.alignh = alignement::centre;
  feuille_.formatentete = formats_.interner(entete);
  lignes_.resize(size_t(h_));
  colonnes_.resize(size_t(k_));
}

// Counts data rows only: with h_ = 1 and 15 data rows, n = 10 removes 5 rows from index 11.
void StockCellules::setMaxLignes(int n) {
  n = std::max(0, n);
  if (n < maxLignes()) supprimerLignes(h_ + n, maxLignes() - n);
  else if (n > maxLignes()) insererLignes(nbLignes(), n - maxLignes());
}

void StockCellules::setMaxColonnes(int n) {
  n = std::max(0, n);
  if (n < maxColonnes()) supprimerColonnes(k_ + n, maxColonnes() - n);
  else if (n > maxColonnes()) insererColonnes(nbColonnes(), n - maxColonnes());
}

// At least one header row stays. New ones go in just before the first data row, surplus ones leave
// from the bottom of the header. h_ changes last because the insertion, the erasures and the span
// shift all count from its old value.
void StockCellules::setNbEntetesLignes(int n) {
  n = std::max(1, n);
  if (n > h_) {
    lignes_.insert(lignes_.begin() + h_, size_t(n - h_), Ligne());
    decalerFusionsLignes(h_, n - h_);
  } else if (n < h_) {
    for (int i = n; i < h_; ++i)
      for (int j = 0; j < int(lignes_[size_t(i)].cellules.size()); ++j) liberer(i, j);
    std::erase_if(fusions_, [&](const Fusion& f) { return f.lig >= n && f.lig < h_; });
    lignes_.erase(lignes_.begin() + n, lignes_.begin() + h_);
    decalerFusionsLignes(h_, n - h_);
  }
  h_ = n;
}

void StockCellules::setNbEntetesColonnes(int n) {
  n = std::max(1, n);
  if (n == k_) return;
  for (int i = 0; i < nbLignes(); ++i) {
    auto& c = lignes_[size_t(i)].cellules;
    if (n > k_) {
      // A row of k_ cells or fewer needs no shift: what it lacks already reads as empty.
      if (int(c.size()) > k_) c.insert(c.begin() + k_, size_t(n - k_), Cellule());
    } else {
      for (int j = n; j < std::min(k_, int(c.size())); ++j) liberer(i, j);
      if (int(c.size()) > n) c.erase(c.begin() + n, c.begin() + std::min(k_, int(c.size())));
    }
  }
  if (n > k_) {
    colonnes_.insert(colonnes_.begin() + k_, size_t(n - k_), Colonne());
  } else {
    std::erase_if(fusions_, [&](const Fusion& f) { return f.col >= n && f.col < k_; });
    colonnes_.erase(colonnes_.begin() + n, colonnes_.begin() + k_);
  }
  decalerFusionsColonnes(k_, n - k_);
  k_ = n;
}

// May reallocate the row, so a reference to one of its cells taken earlier can dangle.
Cellule& StockCellules::celluleModifiable(int i, int j) {
  auto& c = lignes_[size_t(i)].cellules;
  if (size_t(j) >= c.size()) {
    // A written row takes the whole width at once: later cells need no reallocation.
    c.reserve(colonnes_.size());
    c.resize(std::max(size_t(j) + 1, colonnes_.size()));
  }
  return c[size_t(j)];
}

// A height of 0 is kept as set; only a negative one falls back to the sheet's default.
double StockCellules::hauteur(int i) const {
  const double h = lignes_[size_t(i)].hauteur;
  if (h >= 0) return h;
  return i < h_ ? feuille_.hauteurentete : feuille_.hauteurligne;
}

double StockCellules::largeur(int j) const {
  const double l = colonnes_[size_t(j)].largeur;
  if (l >= 0) return l;
  return j < k_ ? feuille_.largeurentete : feuille_.largeurcolonne;
}

// A reused slot is already blank, since liberer takes in only empty ones. Otherwise extras_ grows,
// which can invalidate what extra and extraModifiable returned earlier.
int32_t StockCellules::nouvelExtra() {
  if (!extraslibres_.empty()) {
    const int32_t e = extraslibres_.back();
    extraslibres_.pop_back();
    return e;
  }
  extras_.emplace_back();
  return int32_t(extras_.size() - 1);
}

ExtraCellule& StockCellules::extraModifiable(int i, int j) {
  Cellule& c = celluleModifiable(i, j);
  if (c.extra < 0) c.extra = nouvelExtra();
  return extras_[size_t(c.extra)];
}

// Does nothing while a tag, note, formula or picture is left, so a caller that discards extras
// resets the slot first, as effacer does.
void StockCellules::liberer(int i, int j) {
  auto& cs = lignes_[size_t(i)].cellules;
  if (size_t(j) >= cs.size()) return;
  Cellule& c = cs[size_t(j)];
  if (c.extra < 0 || !extras_[size_t(c.extra)].vide()) return;
  extraslibres_.push_back(c.extra);
  c.extra = -1;
}

QString StockCellules::formuleDe(int i, int j) const {
  if (i < h_ || j < k_) return QString();
  if (const ExtraCellule* e = extra(i, j); e && !e->formule.isEmpty()) return e->formule;
  if (!lignes_[size_t(i)].formule.isEmpty()) return lignes_[size_t(i)].formule;
  return colonnes_[size_t(j)].formule;
}

// Reads extras_ directly instead of walking the cells; freed slots are blank and do not count.
bool StockCellules::aFormules() const {
  for (const Colonne& c : colonnes_)
    if (!c.formule.isEmpty()) return true;
  for (const Ligne& l : lignes_)
    if (!l.formule.isEmpty()) return true;
  for (const ExtraCellule& e : extras_)
    if (!e.formule.isEmpty()) return true;
  return false;
}

bool StockCellules::ecrire(int i, int j, const Contenu& contenu) {
  // Compared before celluleModifiable is called, so that writing an empty content to a row without
  // cells leaves it without any.
  const Cellule& avant = cellule(i, j);
  if (avant.texte == contenu.texte && avant.valeur == contenu.valeur) return false;
  Cellule& c = celluleModifiable(i, j);
  c.texte = contenu.texte;
  c.valeur = contenu.valeur;
  return true;
}

// With garderformat the extras stay as well as the format; without it the cell falls back to the
// format of its row, column or sheet.
void StockCellules::effacer(int i, int j, bool garderformat) {
  auto& cs = lignes_[size_t(i)].cellules;
  if (size_t(j) >= cs.size()) return;
  Cellule& c = cs[size_t(j)];
  c.texte = QString();
  c.valeur = 0;
  if (!garderformat) {
    c.format = 0;
    if (c.extra >= 0) {
      extras_[size_t(c.extra)] = ExtraCellule();
      liberer(i, j);
    }
  }
}

// Column j1 is excluded. Has to run before the cells are erased: their indices would be lost, the
// slots never reused, and a formula left in one would still make aFormules return true.
void StockCellules::viderExtras(int i, int j0, int j1) {
  auto& c = lignes_[size_t(i)].cellules;
  for (int j = j0; j < std::min(j1, int(c.size())); ++j)
    if (c[size_t(j)].extra >= 0) {
      extras_[size_t(c[size_t(j)].extra)] = ExtraCellule();
      liberer(i, j);
    }
}

void StockCellules::insererLignes(int i, int n) {
  if (n <= 0 || i < h_ || i > nbLignes()) return;
  lignes_.insert(lignes_.begin() + i, size_t(n), Ligne());
  decalerFusionsLignes(i, n);
}

void StockCellules::supprimerLignes(int i, int n) {
  if (n <= 0 || i < h_ || i >= nbLignes()) return;
  n = std::min(n, nbLignes() - i);
  for (int r = i; r < i + n; ++r) viderExtras(r, 0, nbColonnes());
  lignes_.erase(lignes_.begin() + i, lignes_.begin() + i + n);
  // Must precede the shift: when rows 5 to 7 go, a span anchored at 8 moves to 5 and would then be
  // taken for a removed one.
  std::erase_if(fusions_, [&](const Fusion& f) { return f.lig >= i && f.lig < i + n; });
  decalerFusionsLignes(i + n, -n);
}

void StockCellules::insererColonnes(int j, int n) {
  if (n <= 0 || j < k_ || j > nbColonnes()) return;
  for (Ligne& l : lignes_)
    if (int(l.cellules.size()) > j) l.cellules.insert(l.cellules.begin() + j, size_t(n), Cellule());
  colonnes_.insert(colonnes_.begin() + j, size_t(n), Colonne());
  decalerFusionsColonnes(j, n);
}

void StockCellules::supprimerColonnes(int j, int n) {
  if (n <= 0 || j < k_ || j >= nbColonnes()) return;
  n = std::min(n, nbColonnes() - j);
  for (int i = 0; i < nbLignes(); ++i) {
    viderExtras(i, j, j + n);
    auto& c = lignes_[size_t(i)].cellules;
    if (int(c.size()) > j) c.erase(c.begin() + j, c.begin() + std::min(int(c.size()), j + n));
  }
  colonnes_.erase(colonnes_.begin() + j, colonnes_.begin() + j + n);
  std::erase_if(fusions_, [&](const Fusion& f) { return f.col >= j && f.col < j + n; });
  decalerFusionsColonnes(j + n, -n);
}

// ordre must hold each of 0..n-1 once, because the old contents are moved out, not copied. With
// {2, 0, 1}, row i0 takes old row i0 + 2 and row i0 + 1 takes old row i0. Extras follow by
// themselves, as each cell carries its index. Column j1 is included here.
void StockCellules::reordonnerLignes(int i0, const std::vector<int>& ordre, int j0, int j1, bool toutesColonnes) {
  const int n = int(ordre.size());
  if (toutesColonnes) {
    // Whole rows move (height, hidden flag, row format); the row-header cells stay in place.
    std::vector<std::vector<Cellule>> entetes(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) {
      auto& c = lignes_[size_t(i0 + k)].cellules;
      for (int j = 0; j < k_ && size_t(j) < c.size(); ++j) {
        entetes[size_t(k)].push_back(c[size_t(j)]);
        // Blanked so that the moving row does not take its header along: a target row that had no
        // cells has nothing to write back over it.
        c[size_t(j)] = Cellule();
      }
    }
    std::vector<Ligne> anciennes(std::make_move_iterator(lignes_.begin() + i0),
                                 std::make_move_iterator(lignes_.begin() + i0 + n));
    for (int k = 0; k < n; ++k) lignes_[size_t(i0 + k)] = std::move(anciennes[size_t(ordre[size_t(k)])]);
    for (int k = 0; k < n; ++k)
      for (int j = 0; j < int(entetes[size_t(k)].size()); ++j)
        celluleModifiable(i0 + k, j) = std::move(entetes[size_t(k)][size_t(j)]);
    (void)j0;
    (void)j1;
    return;
  }
  std::vector<std::vector<Cellule>> blocs(static_cast<size_t>(n));
  for (int k = 0; k < n; ++k) {
    auto& c = lignes_[size_t(i0 + k)].cellules;
    for (int j = j0; j <= j1; ++j) blocs[size_t(k)].push_back(size_t(j) < c.size() ? std::move(c[size_t(j)]) : Cellule());
  }
  for (int k = 0; k < n; ++k) {
    auto& src = blocs[size_t(ordre[size_t(k)])];
    // A blank block must not widen a short row to the full sheet, yet it still has to overwrite
    // the cells that row does have.
    bool tousvides = true;
    for (const Cellule& c : src)
      if (!c.texte.isEmpty() || c.format || c.extra >= 0) tousvides = false;
    auto& dst = lignes_[size_t(i0 + k)].cellules;
    if (tousvides && dst.size() <= size_t(j0)) continue;
    for (int j = j0; j <= j1; ++j) {
      if (tousvides && size_t(j) >= dst.size()) break;
      celluleModifiable(i0 + k, j) = std::move(src[size_t(j - j0)]);
    }
  }
}

const Fusion* StockCellules::fusionA(int i, int j) const {
  for (const Fusion& f : fusions_)
    if (f.contient(i, j)) return &f;
  return nullptr;
}

// i is an index from before the change: the insertion point, or the first row after a removed
// block, with n negative.
void StockCellules::decalerFusionsLignes(int i, int n) {
  for (Fusion& f : fusions_)
    if (f.lig >= i) f.lig += n;
}

void StockCellules::decalerFusionsColonnes(int j, int n) {
  for (Fusion& f : fusions_)
    if (f.col >= j) f.col += n;
}
