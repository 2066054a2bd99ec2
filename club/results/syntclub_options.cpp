// The display settings of the results sheet: the option boxes, the colour and
// font swatches (parameters record 5), the reset and the display size.
#include <QCheckBox>
#include <QFile>
#include <QSlider>
#include <QWidget>

#include "club/results/syntclub.h"
#include "core/boutonimage.h"
#include "core/parametres.h"
#include "core/textes.h"
#include "gridservices/grilles.h"
#include "platform/grille/couleurs.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"

namespace sc = syntheseclub;

namespace {

// Windows colours hold red in the low byte and blue in the third: 255 is pure red, 16711680
// (0xFF0000) pure blue. verswindows is the inverse, so a colour left untouched in a dialog comes
// back with the same value.
QColor verscouleur(uint32_t c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }
uint32_t verswindows(const QColor& c) { return uint32_t(c.red()) | uint32_t(c.green()) << 8 | uint32_t(c.blue()) << 16; }

}  // namespace

// Reads the styles again from the record and repaints the swatches; style changes held in memory
// but not saved are dropped. The options are not taken over into reglages_.
void Syntclub::initparam() {
  reglages_.styles = sc::lirereglages().styles;
  for (int k = 0; k < sc::nbstyles; ++k) {
    BoutonImage* b = lbco_[size_t(k)];
    if (!b) continue;
    const sc::Style& s = reglages_.styles[size_t(k)];
    const QColor c = verscouleur(s.couleur);
    if (sc::genretexte(k)) {
      QFont f(s.police);
      // A size of 24 is drawn at 14 and one of 2 at 4, while reglages_ keeps the real size for the
      // font dialog and for saving.
      f.setPointSizeF(std::clamp(s.taille, 4.0, 14.0));  // the swatch shows the face, not its full size
      f.setBold(s.gras);
      f.setItalic(s.italique);
      f.setUnderline(s.souligne);
      b->setFont(f);
      b->setStyleSheet(QStringLiteral("color: white; background: %1;").arg(c.name()));
    } else {
      b->setStyleSheet(QStringLiteral("background: %1;").arg(c.name()));
    }
  }
}

bool Syntclub::puterparam() {
  // The record is read again because ecrireoption() stores the boxes directly, without updating
  // reglages_.options: writing reglages_ whole would put old options back.
  sc::Reglages s = sc::lirereglages();
  s.styles = reglages_.styles;
  return sc::ecrirereglages(s);
}

void Syntclub::chk_Click(int i) {
  const bool coche = chk_[size_t(i)]->isChecked();
  // The option is stored before the sheet changes. If that fails the box returns to its former
  // state and the sheet is left alone.
  if (!sc::ecrireoption(i, coche)) {
    chk_[size_t(i)]->setChecked(!coche);
    return;
  }
  Grille& g = *g1_;
  // Options 0 and 1 (ranks, scorers) concern blocks of the sheet built already; the others change
  // the text of the titles, so they go through affich(2).
  if (i <= 1) masquerblocs();
  if (i == 0) {
    bool rangs = false;
    // One rank found in column 8 is enough to know that ranks were computed. They are asked for
    // only when the box is ticked and none is there.
    for (int r = 3; r <= g.MaxRows() - 2 && !rangs; ++r) rangs = !g.GetText(8, r).isEmpty();
    demanderclassement(coche && !rangs);
  } else if (i > 1) {
    affich(2);
  }
  g.setReDraw(true);
}

void Syntclub::lbco_Click(int k) {
  // A reference into reglages_: the choice is made in place, then puterparam() writes it and
  // initparam() reads back what was really stored.
  sc::Style& s = reglages_.styles[size_t(k)];
  if (sc::genretexte(k)) {
    ui::Police p;
    p.police = QFont(s.police);
    // QFont takes only point sizes above 0, so a stored size of 0 or less opens the dialog at 8.
    p.police.setPointSizeF(s.taille > 0 ? s.taille : 8);
    p.police.setBold(s.gras);
    p.police.setItalic(s.italique);
    p.couleur = verscouleur(s.couleur);
    p.souligne = s.souligne;
    const std::optional<ui::Police> choix = ui::choisirPolice(p);
    if (!choix) return;  // cancelled: nothing changes, nothing is written
    if (!veriftexte(choix->police.family())) return;
    s.police = choix->police.family();
    s.taille = choix->police.pointSizeF();
    s.gras = choix->police.bold();
    s.italique = choix->police.italic();
    s.souligne = choix->souligne;
    s.couleur = verswindows(choix->couleur);
  } else {
    const std::optional<QColor> choix = ui::choisirCouleur(verscouleur(s.couleur));
    if (!choix) return;
    s.couleur = verswindows(*choix);
  }
  // Not saved: the swatches take back what the file holds.
  const bool ecrit = puterparam();
  initparam();
  if (ecrit) affich(2);
}

void Syntclub::reinitialiser() {
  if (ui::msgbox(QStringLiteral("Tous vos paramètres (couleurs, polices, taille, etc...) vont être réinitialisés."),
                 ui::style::OKAnnuler | ui::style::Question, QStringLiteral("BRALO-II")) != ui::reponse::OK)
    return;
  creerparametres(5);
  initparam();
  affich(0);
}

// The slider's neutral position is 30: 45 enlarges the sheet by 15 percent and 10 reduces it by
// 20. Signals are blocked while the value is set, so the slider does not call back.
void Syntclub::changertaille(int gauche) {
  {
    const QSignalBlocker bloque(fr_);
    fr_->setValue(gauche);
  }
  // Without the backup of the sheet as built every change would add to the last.
  if (compteurtaille_ == 0 && !exportergrillefichierdire(*g1_, fichiertaille(), QStringLiteral("BRALO-II"))) {
    const QSignalBlocker bloque(fr_);
    fr_->setValue(30);
    return;
  }
  ++compteurtaille_;
  pol(gauche - 30);
}

// Starts from the backup each time, so the percentage applies to the sheet as built: 15 percent
// turns a width of 1000 into 1150, whatever sizes were shown before.
void Syntclub::pol(int pourcent) {
  Grille& g = *g1_;
  g.hide();
  g.setReDraw(false);
  importergrillefichier(g, fichiertaille());
  masquerblocs();  // the boxes may have changed since the backup
  for (int c = 2; c <= g.MaxCols(); ++c) {
    const double l = g.ColWidth(c);
    g.setColWidth(c, l + pourcent * l / 100);
  }
  for (int r = 2; r <= g.MaxRows() - 1; ++r) {
    for (int c = 2; c <= g.MaxCols(); ++c) {
      g.setCol(c);
      g.setRow(r);
      const double t = g.FontSize();
      g.setFontSize(t + pourcent * t / 100);
    }
    // Measured once the fonts of the row have their new size. Rows only grow: after a reduction
    // they keep the height of the backup.
    const double h = g.MaxTextRowHeight(r) + 50;
    if (h > g.RowHeight(r)) g.setRowHeight(r, h);
  }
  g.setReDraw(true);
  g.show();
}

// Puts the backup back and deletes it. The counter returns to 0 so that the next size change saves
// the sheet then shown instead of reusing an old backup.
void Syntclub::affichagedorigine() {
  if (QFile::exists(fichiertaille())) {
    importergrillefichier(*g1_, fichiertaille());
    masquerblocs();
    QFile::remove(fichiertaille());
  }
  compteurtaille_ = 0;
  const QSignalBlocker bloque(fr_);
  fr_->setValue(30);
}
