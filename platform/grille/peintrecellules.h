#pragma once
// Draws one cell of the store: background (own colour, alternating rows,
// sheet), text by type, boxes, buttons, list arrows, pictures, grid lines,
// borders and the note mark. Cells, headers and printing all draw through it.
#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <algorithm>
#include <vector>

#include "platform/grille/stockcellules.h"
#include "platform/grille/textescellules.h"

class QPainter;
class DessinImpression;

struct EtatCellule {
  bool selectionnee = false;
  bool active = false;         // the active cell of a focused grid
  bool boutonliste = true;     // draw the drop-down arrow of a list cell
  bool surlignee = false;      // a header beside the selection
  bool ligneadroite = true;    // grid line on the right (not under overflowing text)
  bool ligneenbas = true;      // grid line at the bottom (not inside merged equal data)
  bool textemasque = false;    // the same text as the cell above, in a merged column
  QRect zonetexte;             // wider than the cell when text overflows
};

class PeintreCellules {
 public:
  explicit PeintreCellules(const StockCellules& s) : s_(s) {}

  void setPalette(const QPalette& p) { palette_ = p; }
  const QPalette& palette() const { return palette_; }
  // Black on white whatever the cells' colours (a print without colours).
  void setSansCouleurs(bool b) { sanscouleurs_ = b; }
  const QFont& police(uint32_t format) const;
  // A print draws its fills and texts through d (peintrecellules_impression.cpp); the screen does not.
  void setDessin(DessinImpression* d) { dessin_ = d; }
  void oublierPolices() {
    polices_.clear();
    policesfaites_.clear();
    textes_.oublier();
  }

  QColor couleurFond(int i, int j) const { return couleurResolue(i, j, true); }
  QColor couleurTexte(int i, int j) const { return couleurResolue(i, j, false); }
  QColor couleur(uint32_t c) const { return couleurs::versQColor(c, palette_); }

  void peindreCellule(QPainter& p, const QRect& r, int i, int j, const EtatCellule& e) const;
  void peindreEntete(QPainter& p, const QRect& r, int i, int j, const EtatCellule& e) const;
  // Header text as shown: its own, else letters in row 0 and numbers in column 0.
  QString texteEntete(int i, int j) const;

  // Text extents in pixels, with the cell's margins.
  int largeurTexte(int i, int j) const;
  int hauteurTexte(int i, int j) const;

  static constexpr int marge = 3;
  // Where a list cell of rectangle r draws its drop-down arrow; a click there opens the list.
  static QRect boutonListe(const QRect& r) {
    const int l = std::min(12, r.height() - 2);
    return QRect(r.right() - l - 1, r.center().y() - l / 2, l, l);
  }
  // A text that may run over empty neighbours on the right when the sheet allows it.
  static bool debordable(const FormatCellule& f) {
    return !f.multiligne && f.orientation == 0 && (f.type == typecellule::texte || f.type == typecellule::statique);
  }

 private:
  void peindreContenu(QPainter& p, const QRect& r, int i, int j, const FormatCellule& f, const QColor& texte,
                      const EtatCellule& e, const QString& t) const;
  void peindreBordures(QPainter& p, const QRect& r, const FormatCellule& f) const;
  QColor couleurResolue(int i, int j, bool fond) const;
  // peintrecellules_impression.cpp
  void ecrire(QPainter& p, const QRect& zone, int drapeaux, const QString& t, int i, int j, bool aplat) const;
  void remplir(QPainter& p, const QRect& r, const QColor& c, int i, int j, const EtatCellule& e, bool entete) const;

  const StockCellules& s_;
  QPalette palette_;
  bool sanscouleurs_ = false;
  DessinImpression* dessin_ = nullptr;
  mutable std::vector<QFont> polices_;
  mutable std::vector<bool> policesfaites_;
  mutable TextesCellules textes_;
};

int drapeauxAlignement(const FormatCellule& f);
