/*
 * Builds and serves the points grid of the standings rules: nine scoring lines, with away and home
 * values for the official and the personal scale. construireg2 must run first, since it creates
 * the grid the other two methods use. chargerg2 copies a parameter record into the cells and
 * enregistrerg2 copies them back as text, both through the same slot mapping, so the two must stay
 * in step.
 */
#include <QLabel>
#include <QRadioButton>

#include "core/globales.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"
#include "standings/reglestriclassg.h"
#include "standings/triclassg.h"

namespace {

// Entry i labels grid row i + 3, so the order is tied to the rows: the draw is row 4 and the two
// shoot-out lines are rows 10 and 11, the rows the click handler tests.
const std::array<const char*, 9> lignesbaremetriclassg{
    "Points octroyés pour une victoire",
    "Points octroyés pour un match nul",
    "Points octroyés pour une défaite",
    "Points octroyés au vainqueur par forfait",
    "Buts octroyés au vainqueur par forfait",
    "Points octroyés au perdant par forfait",
    "Buts octroyés au perdant par forfait",
    "Points octroyés pour une victoire suite à l'épreuve des tirs au but consécutivement à un match nul",
    "Points octroyés pour une défaite suite à l'épreuve des tirs au but consécutivement à un match nul"};

}  // namespace

void triclassg::construireg2() {
  g2_ = new Grille(mh3_[1]);
  g2_->setObjectName(QStringLiteral("g2"));
  g2_->setMaxCols(6);
  g2_->setMaxRows(11);
  g2_->setColHeadersShow(false);
  g2_->setRowHeadersShow(false);
  g2_->setGeometry(40, 10, 740, 390);
  const std::array<double, 6> largeurs{300, 6000, 1100, 1100, 1100, 1100};
  for (int c = 1; c <= 6; ++c) g2_->setColWidth(c, largeurs[size_t(c - 1)]);
  for (int r = 3; r <= 11; ++r) g2_->setRowHeight(r, r >= 10 ? 600 : 300);
  g2_->SetText(1, 1, QStringLiteral("Barème"));
  g2_->SetText(3, 1, QStringLiteral("Officiel"));
  g2_->SetText(5, 1, QStringLiteral("Personnel"));
  g2_->AddCellSpan(1, 1, 2, 1);
  g2_->AddCellSpan(3, 1, 2, 1);
  g2_->AddCellSpan(5, 1, 2, 1);
  const std::array<const char*, 4> tetes{"Extérieur", "Domicile", "Extérieur", "Domicile"};
  for (int c = 3; c <= 6; ++c) g2_->SetText(c, 2, QString::fromUtf8(tetes[size_t(c - 3)]));
  for (int r = 1; r <= 11; ++r) {
    g2_->setRow(r);
    for (int c = 1; c <= 6; ++c) {
      g2_->setCol(c);
      if (r <= 2) {
        g2_->setFontBold(true);
        g2_->setTypeHAlign(alignement::centre);
      }
      // Titles, first column and labels are locked, which leaves columns 3 to 6 of rows 3 to 11
      // for typing.
      if (r <= 2 || c <= 2) g2_->setLock(true);
      if (r >= 3 && c >= 3) g2_->setTypeHAlign(alignement::centre);
    }
    if (r >= 3) {
      g2_->setCol(2);
      g2_->setTypeEditMultiLine(true);
      g2_->SetText(2, r, QString::fromUtf8(lignesbaremetriclassg[size_t(r - 3)]));
    }
  }
  // The draw tick follows the draws rule, never a click.
  connect(g2_, &Grille::Click, this, [](int c, int r) {
    if (c == 1 && (r == 4 || r == 10 || r == 11))
      ui::msgbox(QStringLiteral("Pour modifier, cliquez sur la case à cocher \"Interdire les matchs nuls\"."));
  });
}

void triclassg::chargerg2(const ParaRec& p) {
  for (int k = 3; k <= 11; ++k)
    for (int c = 3; c <= 6; ++c) g2_->SetText(c, k, p[reglestriclassg::slotbareme(c, k)].verstexte());
}

void triclassg::enregistrerg2(ParaRec& p) const {
  for (int k = 3; k <= 11; ++k)
    for (int c = 3; c <= 6; ++c) p[reglestriclassg::slotbareme(c, k)] = Valeur::texte(g2_->GetText(c, k));
  // This slot comes from opc_[1], not from the grid, and chargerg2 does not read it back.
  p[38] = Valeur::entier(opc_[1]->isChecked() ? 1 : 0);
}
