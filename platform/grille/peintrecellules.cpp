/*
 * Draws one cell or header at a time into the rectangle it is given, and measures how much room
 * its content needs. Formats are reached by number in the store; fonts are cached under that
 * number and colours are resolved on each call. A cell is painted in layers, from background and
 * selection tint through content, grid lines and borders to the note mark and the active frame, so
 * each layer may cover those before it. Cells and headers share peindreContenu, which expects the
 * painter's font to be set already.
 */
#include "platform/grille/peintrecellules.h"

#include "platform/grille/pointilles.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

// Alignments without a case of their own fall back to left and to vertical centre. The result
// mixes alignment with the wrap flag, so a caller that wants alignment alone has to mask the
// latter.
int drapeauxAlignement(const FormatCellule& f) {
  int a = 0;
  switch (f.alignh) {
    case alignement::droite: a |= Qt::AlignRight; break;
    case alignement::centre: a |= Qt::AlignHCenter; break;
    default: a |= Qt::AlignLeft; break;
  }
  switch (f.alignv) {
    case alignement::haut: a |= Qt::AlignTop; break;
    case alignement::bas: a |= Qt::AlignBottom; break;
    default: a |= Qt::AlignVCenter; break;
  }
  if (f.multiligne) a |= Qt::TextWordWrap;
  return a;
}

// Fonts are built on first use, and the two vectors must grow together as they share the format
// number as index. A font already built is returned without looking at its format again. A later
// call may enlarge the cache and move its fonts, so the reference should not be kept across calls.
const QFont& PeintreCellules::police(uint32_t format) const {
  if (format >= polices_.size()) {
    polices_.resize(s_.formats().taille());
    policesfaites_.resize(s_.formats().taille(), false);
  }
  if (!policesfaites_[format]) {
    const FormatCellule& f = s_.format(format);
    QFont q(f.police);
    // A size of zero or less is replaced by 9, because QFont accepts positive sizes only.
    q.setPointSizeF(f.taille > 0 ? f.taille : 9);
    q.setBold(f.gras);
    q.setItalic(f.italique);
    q.setUnderline(f.souligne);
    q.setStrikeOut(f.barre);
    polices_[format] = q;
    policesfaites_[format] = true;
  }
  return polices_[format];
}

// Own colours (cell, row, column) above the alternating rows, these above the sheet's.
QColor PeintreCellules::couleurResolue(int i, int j, bool fond) const {
  if (sanscouleurs_) return fond ? QColor(Qt::white) : QColor(Qt::black);
  const Feuille& fe = s_.feuille();
  const uint32_t fid = s_.formatDe(i, j);
  auto champ = [fond](const FormatCellule& f) { return fond ? f.fond : f.texte; };
  // Headers stop here: their own colour, or else the sheet's header colour, and never the
  // alternating row colours.
  if (i < s_.nbEntetesLignes() || j < s_.nbEntetesColonnes()) {
    const uint32_t c = champ(s_.format(fid));
    return couleur(c != couleurs::aucune ? c : (fond ? fe.fondentete : fe.texteentete));
  }
  // A cell that carries the sheet's default format has no colour of its own yet; that format is
  // consulted only after the alternating rows, otherwise it would hide them.
  if (fid != fe.format) {
    const uint32_t c = champ(s_.format(fid));
    if (c != couleurs::aucune) return couleur(c);
  }
  const int r = i - s_.nbEntetesLignes() + 1;
  // Data rows count from 1 here. Row 1 is odd and takes entry 2 for its background and 3 for its
  // text; row 2 takes entries 0 and 1.
  const uint32_t alt = fe.lignesalternees[size_t((r % 2 == 0 ? 0 : 2) + (fond ? 0 : 1))];
  if (alt != couleurs::aucune) return couleur(alt);
  const uint32_t c = champ(s_.format(fe.format));
  if (c != couleurs::aucune) return couleur(c);
  return palette_.color(fond ? QPalette::Base : QPalette::Text);
}

QString PeintreCellules::texteEntete(int i, int j) const {
  // A text stored in the header wins over the generated letter or number.
  const QString& t = s_.cellule(i, j).texte;
  if (!t.isEmpty()) return t;
  const int h = s_.nbEntetesLignes(), k = s_.nbEntetesColonnes();
  // Letters in the first header row, numbers in the first header column (rows and columns 0).
  if (i == 0 && j >= k) {
    // Column letters: A ... Z, AA ...
    int n = j - k + 1;
    // These letters have no zero digit, hence the n - 1 at each step. For n = 28, 27 % 26 gives B
    // and leaves 1, which gives A in front: "AB". For n = 26, 25 gives Z and leaves 0, which ends
    // the loop.
    QString l;
    while (n > 0) {
      l.prepend(QChar(u'A' + (n - 1) % 26));
      n = (n - 1) / 26;
    }
    return l;
  }
  if (j == 0 && i >= h) return QString::number(i - h + 1);
  // The corner, and headers beyond the first row or column, stay empty unless a text was stored.
  return QString();
}

void PeintreCellules::peindreBordures(QPainter& p, const QRect& r, const FormatCellule& f) const {
  // Sides are numbered left, right, top, bottom; a later side is drawn over an earlier one where
  // they share a corner.
  for (int cote = 0; cote < 4; ++cote) {
    const Bordure& b = f.bordures[size_t(cote)];
    if (b.style == bordure::aucune) continue;
    QPen stylo(couleur(b.couleur));
    // Styles 1 to 5: thin solid, dashes, dots, dash-dot, dash-dot-dot; 11 to 15 the same, thick.
    stylo.setWidth(b.style > 10 ? 2 : 1);
    // Style 12 gives pattern 2 with a pen of width 2; a pattern that matches no test below keeps
    // QPen's solid line.
    const int motif = b.style > 10 ? b.style - 10 : b.style;
    if (motif == bordure::tirets) stylo.setStyle(Qt::DashLine);
    else if (motif == bordure::points) stylo.setStyle(Qt::DotLine);
    else if (motif == 4) stylo.setStyle(Qt::DashDotLine);
    else if (motif == 5) stylo.setStyle(Qt::DashDotDotLine);
    p.setPen(stylo);
    switch (cote) {
      case 0: p.drawLine(r.topLeft(), r.bottomLeft()); break;
      case 1: p.drawLine(r.topRight(), r.bottomRight()); break;
      case 2: p.drawLine(r.topLeft(), r.topRight()); break;
      default: p.drawLine(r.bottomLeft(), r.bottomRight()); break;
    }
  }
}

// The text comes as a parameter because a header may show a generated one that the store does not
// hold. Check boxes, buttons and pictures are finished inside the switch; lists and the other
// types go on to the common text drawing.
void PeintreCellules::peindreContenu(QPainter& p, const QRect& r, int i, int j, const FormatCellule& f,
                                     const QColor& texte, const EtatCellule& e, const QString& t) const {
  QStyle* st = QApplication::style();
  QRect zone = r.adjusted(marge, 1, -marge, -1);
  switch (f.type) {
    case typecellule::caseacocher: {
      QStyleOptionButton o;
      // The box follows the row's height within 8 to 13 pixels: a height of 20 gives 13, a height
      // of 14 gives 10, a height of 10 gives 8.
      const int cote = std::min(13, std::max(8, r.height() - 4));
      const bool avecTexte = !f.textecase.isEmpty();
      int x = zone.left();
      // Without a label the cell's alignment places the box. With one, textecaseadroite decides: 0
      // puts the box at the right end with the label aligned towards it, any other value puts the
      // box at the left.
      if (!avecTexte) {
        if (f.alignh == alignement::centre) x = r.center().x() - cote / 2;
        else if (f.alignh == alignement::droite) x = zone.right() - cote;
      } else if (f.textecaseadroite == 0) {
        x = zone.right() - cote;
      }
      o.rect = QRect(x, r.center().y() - cote / 2, cote, cote);
      o.state = QStyle::State_Enabled | (t == QLatin1String("1") ? QStyle::State_On : QStyle::State_Off);
      o.palette = palette_;
      st->drawPrimitive(QStyle::PE_IndicatorCheckBox, &o, &p);
      if (avecTexte) {
        p.setPen(texte);
        QRect zt = f.textecaseadroite == 0 ? QRect(zone.left(), zone.top(), x - zone.left() - 3, zone.height())
                                           : QRect(x + cote + 4, zone.top(), zone.right() - x - cote - 4, zone.height());
        p.drawText(zt, Qt::AlignVCenter | (f.textecaseadroite == 0 ? Qt::AlignRight : Qt::AlignLeft), f.textecase);
      }
      return;
    }
    case typecellule::bouton: {
      QStyleOptionButton o;
      o.rect = r.adjusted(1, 1, -1, -1);
      o.state = QStyle::State_Enabled | QStyle::State_Raised;
      o.palette = palette_;
      // The format's caption takes precedence; the cell's text serves only when there is none.
      o.text = f.textebouton.isEmpty() ? t : f.textebouton;
      o.fontMetrics = QFontMetrics(p.font());
      st->drawControl(QStyle::CE_PushButton, &o, &p);
      return;
    }
    case typecellule::image: {
      const ExtraCellule* x = s_.extra(i, j);
      if (!x || x->image.isNull()) return;
      const QPixmap& img = x->image;
      QRect cible = r.adjusted(1, 1, -1, -1);
      // Stretching without proportions fills the whole cell. With them, a 200 × 100 picture in a
      // 50 × 50 target becomes 50 × 25, centred.
      if (f.imageetiree) {
        if (f.imageproportions) {
          QSize sz = img.size().scaled(cible.size(), Qt::KeepAspectRatio);
          cible = QRect(QPoint(cible.center().x() - sz.width() / 2, cible.center().y() - sz.height() / 2), sz);
        }
      } else {
        QSize sz = img.size();
        // An unstretched picture is only ever reduced: 100 × 40 in a 50 × 50 target becomes 50 ×
        // 20, while 20 × 20 keeps its size.
        if (sz.width() > cible.width() || sz.height() > cible.height()) sz.scale(cible.size(), Qt::KeepAspectRatio);
        const QRect place = f.imagecentree
                                ? QRect(QPoint(cible.center().x() - sz.width() / 2, cible.center().y() - sz.height() / 2), sz)
                                : QRect(cible.topLeft(), sz);
        cible = place;
      }
      p.setRenderHint(QPainter::SmoothPixmapTransform);
      p.drawPixmap(cible, img);
      return;
    }
    case typecellule::liste:
      if (e.boutonliste) {
        QStyleOption o;
        o.rect = boutonListe(r);
        o.palette = palette_;
        o.state = QStyle::State_Enabled;
        st->drawPrimitive(QStyle::PE_IndicatorArrowDown, &o, &p);
        // The text stops short of the arrow, so a long entry does not run under it.
        zone.setRight(o.rect.left() - 2);
      }
      break;
    default: break;
  }
  if (t.isEmpty()) return;
  QColor couleurTexte = texte;
  // The sign is read from the displayed text, so a negative number shown without a leading minus
  // keeps its colour.
  if (f.negatifsrouge && typecellule::numerique(f.type) && t.startsWith(QLatin1Char('-'))) couleurTexte = Qt::red;
  p.setPen(couleurTexte);
  // A text zone given by the caller replaces the cell's own, including the room set aside for a
  // list's arrow.
  if (e.zonetexte.isValid()) zone = e.zonetexte.adjusted(marge, 1, -marge, -1);
  if (f.orientation == 1) {
    // Vertical text reads from bottom to top.
    p.save();
    // With the origin at the bottom left and a turn of -90 degrees, x runs up the cell and y runs
    // to the right. Width and height are therefore swapped: a zone 20 wide and 60 high is written
    // as 60 by 20.
    p.translate(zone.left(), zone.bottom());
    p.rotate(-90);
    const QRect tourne(0, 0, zone.height(), zone.width());
    ecrire(p, tourne, drapeauxAlignement(f), t, i, j, false);
    p.restore();
    return;
  }
  ecrire(p, zone, drapeauxAlignement(f), t, i, j, true);
}

void PeintreCellules::peindreCellule(QPainter& p, const QRect& r, int i, int j, const EtatCellule& e) const {
  const Feuille& fe = s_.feuille();
  const uint32_t fid = s_.formatDe(i, j);
  const FormatCellule& f = s_.format(fid);
  const QColor fond = couleurFond(i, j);
  remplir(p, r, fond, i, j, e, false);
  // The active cell keeps its plain background and is marked by its frame instead. The tint is
  // translucent, so the cell's own colour still shows through.
  if (e.selectionnee && !e.active) {
    QColor sel = couleur(fe.couleurselection);
    sel.setAlpha(70);
    p.fillRect(r, sel);
  }
  const Cellule& c = s_.cellule(i, j);
  p.setFont(police(fid));
  // The text zone may reach outside the cell; clipping to r keeps this call from painting over its
  // neighbours. A valid zone also takes precedence over textemasque, which leaves out the whole
  // content, pictures and boxes included.
  if (e.zonetexte.isValid()) {
    p.save();
    p.setClipRect(r);
    peindreContenu(p, r, i, j, f, couleurTexte(i, j), e, c.texte);
    p.restore();
  } else if (!e.textemasque) {
    peindreContenu(p, r, i, j, f, couleurTexte(i, j), e, c.texte);
  }
  // Grid lines on the right and bottom edges; coloured cells may hide them.
  const bool masquer = fe.superposition == 1 && f.fond != couleurs::aucune;
  // Only a background in the cell's format hides the lines; a colour that comes from the
  // alternating rows leaves them visible.
  if (!masquer && (fe.grilleh || fe.grillev)) {
    const QColor c = couleur(fe.couleurgrille);
    const auto ligne = fe.grillepleine ? &lignepleine : &lignepointillee;
    if (fe.grilleh && e.ligneenbas) ligne(p, r.bottomLeft(), r.bottomRight(), c);
    if (fe.grillev && e.ligneadroite) ligne(p, r.topRight(), r.bottomRight(), c);
  }
  // Drawn after the grid lines, so a border covers the line it shares an edge with.
  peindreBordures(p, r, f);
  if (const ExtraCellule* x = s_.extra(i, j); x && !x->note.isEmpty()) {
    const QPoint a = r.topRight();
    const QPolygon triangle({a, a + QPoint(-5, 0), a + QPoint(0, 5)});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 0, 0));
    p.drawPolygon(triangle);
    // Without this reset, the active frame's drawRect below would fill the cell with red.
    p.setBrush(Qt::NoBrush);
  }
  if (e.active) {
    QPen stylo(palette_.color(QPalette::Highlight).darker(130));
    stylo.setWidth(2);
    stylo.setJoinStyle(Qt::MiterJoin);
    p.setPen(stylo);
    // The pen is 2 pixels wide, so the rectangle is drawn one pixel inside to keep the whole frame
    // within the cell.
    p.drawRect(r.adjusted(1, 1, -1, -1));
  }
}

void PeintreCellules::peindreEntete(QPainter& p, const QRect& r, int i, int j, const EtatCellule& e) const {
  const Feuille& fe = s_.feuille();
  const uint32_t fid = s_.formatDe(i, j);
  const FormatCellule& f = s_.format(fid);
  QColor fond = couleurFond(i, j);
  // Darkened before the light edge is derived from it, so a highlighted header keeps its relief.
  if (e.surlignee) fond = fond.darker(112);
  remplir(p, r, fond, i, j, e, true);
  // A light edge top-left and the header line colour bottom-right: a raised look.
  const QColor clair = fond.lighter(125), trait = couleur(fe.ligneentete);
  lignepleine(p, r.topLeft(), r.topRight(), clair);
  lignepleine(p, r.topLeft(), r.bottomLeft(), clair);
  // The dark lines come second and win the two corners they share with the light ones.
  lignepleine(p, r.bottomLeft(), r.bottomRight(), trait);
  lignepleine(p, r.topRight(), r.bottomRight(), trait);
  const Cellule& c = s_.cellule(i, j);
  p.setFont(police(fid));
  // A blank state: a header shows no list arrow and uses no text zone from the caller.
  EtatCellule sans;
  sans.boutonliste = false;
  // A check box or picture must get the stored text: the generated number "1" of the first row
  // would otherwise tick its box.
  const QString t = (f.type == typecellule::image || f.type == typecellule::caseacocher) ? c.texte : texteEntete(i, j);
  // One pixel less at the right and bottom keeps the content off the header's dark edge.
  peindreContenu(p, r.adjusted(0, 0, -1, -1), i, j, f, couleurTexte(i, j), sans, t);
  peindreBordures(p, r, f);
}

// Width the content would need without wrapping, or 0 when there is nothing to show. Headers are
// measured with their generated text, as they are painted.
int PeintreCellules::largeurTexte(int i, int j) const {
  const uint32_t fid = s_.formatDe(i, j);
  const FormatCellule& f = s_.format(fid);
  const bool entete = i < s_.nbEntetesLignes() || j < s_.nbEntetesColonnes();
  const QString t = entete ? texteEntete(i, j) : s_.cellule(i, j).texte;
  int l = 0;
  if (f.type == typecellule::caseacocher) l = 16 + (f.textecase.isEmpty() ? 0 : QFontMetrics(police(fid)).horizontalAdvance(f.textecase) + 4);
  else if (f.type == typecellule::bouton) l = QFontMetrics(police(fid)).horizontalAdvance(f.textebouton.isEmpty() ? t : f.textebouton) + 16;
  else if (f.type == typecellule::image) {
    const ExtraCellule* x = s_.extra(i, j);
    l = x ? x->image.width() : 0;
  } else if (!t.isEmpty()) {
    const QFontMetrics m(police(fid));
    // The widest line counts: "ab\nabcd" needs the width of "abcd".
    for (const QString& ligne : t.split(QLatin1Char('\n'))) l = std::max(l, m.horizontalAdvance(ligne));
    // Room for the arrow is counted whether or not it is being shown, so the width does not depend
    // on the cell's state.
    if (f.type == typecellule::liste) l += 14;
  }
  // Zero is kept as it is, without margins, so an empty cell asks for no width.
  return l == 0 ? 0 : l + 2 * marge + 1;
}

// Height the content needs at the column's present width. An empty text cell still answers one
// line, whereas an image cell with no extra data answers 0.
int PeintreCellules::hauteurTexte(int i, int j) const {
  const uint32_t fid = s_.formatDe(i, j);
  const FormatCellule& f = s_.format(fid);
  const QString& t = s_.cellule(i, j).texte;
  if (f.type == typecellule::image) {
    const ExtraCellule* x = s_.extra(i, j);
    return x ? x->image.height() + 2 : 0;
  }
  const QFontMetrics m(police(fid));
  if (f.multiligne && !t.isEmpty()) {
    // The wrapping width is the column's stored width over 15, less both margins: 1500 gives 100
    // minus the margins. It is held to at least 1 so that a very narrow column still gives a
    // usable rectangle.
    const int l = std::max(1, int(s_.largeur(j) / 15) - 2 * marge);
    return m.boundingRect(QRect(0, 0, l, 100000), Qt::TextWordWrap, t).height() + 2;
  }
  // Without wrapping only the explicit line breaks count: "a\nb\nc" gives 3 lines.
  const int lignes = t.isEmpty() ? 1 : int(t.count(QLatin1Char('\n'))) + 1;
  return m.height() * lignes + 2;
}
