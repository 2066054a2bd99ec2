/*
 * Puts a text on the status line of the match sheet when that window is the active one, otherwise
 * on the championship window's.
 */
#include "core/statut.h"

#include <QAction>
#include <QLabel>
#include <QWidget>

#include "core/fenetres.h"
#include "core/globales.h"
#include "core/textes.h"

void afficherchampionnat(QString& texte) {
  bool pardefaut = false;
  if (enleverblancsdroite(texte).isEmpty()) {
    texte = QStringLiteral(" BRALO-II,  Gestion des championnats de Football.  ");
    pardefaut = true;
  }
  QWidget* jx = fenetres::trouver(QStringLiteral("jx"));
  if (jx && G().feuilleactive == jx) {
    if (auto* l = dynamic_cast<AvecLigneEtat*>(jx); l && l->ligneetat()) l->ligneetat()->setText(texte + QLatin1Char(' '));
    // Leaves even when jx gave no label: the championship window's line stays untouched while jx
    // is active.
    return;
  }
  auto* equi = dynamic_cast<AvecLigneEtat*>(fenetres::trouver(QStringLiteral("equi")));
  if (!equi || !equi->ligneetat()) return;
  QLabel* barre = equi->ligneetat();
  const QAction* aide = equi->aideetat();
  if (aide && aide->isChecked()) {
    // Only a caller's own text gets the filled background, not the default line.
    barre->setAutoFillBackground(!pardefaut);
    barre->setText(texte + QLatin1Char(' '));
  } else {
    // With the help item off, the text already shown stays.
    barre->setAutoFillBackground(false);
  }
}
