#include "core/provisoire.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/codeacces.h"
#include "core/fin.h"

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
  connect(b, &QDialogButtonBox::rejected, this, &QDialog::reject);
  v->addWidget(b);
  setMinimumWidth(420);
}

void FenetreProvisoire::ajouterligne(const QString& texte) {
  auto* v = static_cast<QVBoxLayout*>(layout());
  ligne2_ = new QLabel(texte);
  ligne2_->setWordWrap(true);
  v->insertWidget(1, ligne2_);
}

SesamProvisoire::SesamProvisoire() : FenetreProvisoire(QStringLiteral("sesam"), QStringLiteral("Code d'accès à BRALO-II")) {}

void SesamProvisoire::verrouiller() {
  verrou_ = true;
  ajouterligne((codeaccesillisible() ? QStringLiteral("Le code d'accès enregistré ne peut pas être lu : le fichier "
                                                      "des réglages est endommagé. ")
                                     : QString()) +
               QStringLiteral("Un code d'accès protège les données ; il ne peut pas encore être vérifié. "
                              "BRALO-II va s'arrêter."));
}

void SesamProvisoire::fermeture() {
  // Closed by the user at the gate; unloaded unseen, it ends nothing.
  if (verrou_ && isVisible()) finprogramme();
}
