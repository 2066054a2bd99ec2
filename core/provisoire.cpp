/*
 * Builds a dialog that only says the window known to the user as intitule is not available, with
 * one button to close it.
 */
#include "core/provisoire.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>


FenetreProvisoire::FenetreProvisoire(const QString& nom, const QString& intitule, QWidget* parent)
    : FenetreDialogue(nom, parent) {
  garderafermeture();
  setWindowTitle(QStringLiteral("BRALO-II - ") + intitule);
  auto* v = new QVBoxLayout(this);
  auto* t = new QLabel(QStringLiteral("La fenêtre « ") + intitule +
                       QStringLiteral(" » n'est pas encore disponible dans cette version de BRALO-II."));
  t->setWordWrap(true);
  v->addWidget(t);
  auto* b = new QDialogButtonBox(QDialogButtonBox::Close);
  b->button(QDialogButtonBox::Close)->setText(QStringLiteral("Fermer"));
  // Qt gives the Close button the reject role, so its click arrives as rejected and not as
  // accepted.
  connect(b, &QDialogButtonBox::rejected, this, &QDialog::reject);
  v->addWidget(b);
  setMinimumWidth(420);
}
