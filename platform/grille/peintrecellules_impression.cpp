// How the cell painter hands its fills and texts to a print's drawing (dessinimpression.h).
#include <QPainter>
#include <algorithm>

#include "platform/grille/dessinimpression.h"
#include "platform/grille/peintrecellules.h"

namespace {

// Drawn by the style, which may use the painter's brush.
bool dessineparlestyle(const FormatCellule& f) {
  return f.type == typecellule::caseacocher || f.type == typecellule::bouton || f.type == typecellule::image;
}

bool sansbordures(const FormatCellule& f) {
  return std::all_of(f.bordures.begin(), f.bordures.end(), [](const Bordure& b) { return b.style == bordure::aucune; });
}

}  // namespace

// A text may wait when nothing its cell draws after it (borders, the note mark) covers part of its box.
void PeintreCellules::ecrire(QPainter& p, const QRect& zone, int drapeaux, const QString& t, int i, int j,
                             bool aplat) const {
  if (!dessin_) {
    if (aplat) textes_.dessiner(p, zone, drapeaux, t);
    else p.drawText(zone, drapeaux, t);
    return;
  }
  const uint32_t fid = s_.formatDe(i, j);
  const ExtraCellule* x = s_.extra(i, j);
  const bool differable = aplat && sansbordures(s_.format(fid)) && !(x && !x->note.isEmpty());
  dessin_->texte(p, zone, drapeaux, t, fid, differable);
}

// A print keeps one fill brush while the colour stays and leaves it set; cells the style draws
// in get the brush empty, as a plain fill leaves it. A cell that draws nothing over its box but
// its text lets its fill wait for the next drawing (dessinimpression.h).
void PeintreCellules::remplir(QPainter& p, const QRect& r, const QColor& c, int i, int j, const EtatCellule& e,
                              bool entete) const {
  const FormatCellule& f = s_.formatCellule(i, j);
  if (!dessin_ || !dessin_->groupe()) {
    p.fillRect(r, c);
    return;
  }
  if (dessineparlestyle(f)) {
    dessin_->peindreFonds(p);
    p.setBrush(Qt::NoBrush);
    p.fillRect(r, c);
    return;
  }
  const Feuille& fe = s_.feuille();
  const ExtraCellule* x = s_.extra(i, j);
  const bool lignes = !(fe.superposition == 1 && f.fond != couleurs::aucune) &&
                      ((fe.grilleh && e.ligneenbas) || (fe.grillev && e.ligneadroite));
  const bool seul = !entete && f.orientation == 0 && sansbordures(f) && !(x && !x->note.isEmpty()) && !lignes &&
                    !e.selectionnee && !e.active && !e.zonetexte.isValid() &&
                    !(f.type == typecellule::liste && e.boutonliste);
  dessin_->fond(p, r, c, seul);
}
