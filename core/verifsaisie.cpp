/*
 * Checks typed text and refuses it with a sound, a message and a caret position. A motif function
 * returns the reason for refusal, empty when the text is accepted; veriftexte applies one to a
 * control at once, while the verification functions return a check to run later.
 */
#include "core/verifsaisie.h"

#include <QComboBox>
#include <QLineEdit>

#include "core/messages.h"
#include "core/textes.h"

int apresintenable(const QString& texte) {
  const QString c = caractereintenable(texte);
  const qsizetype i = c.isEmpty() ? -1 : texte.indexOf(c);
  // The caret goes just after the first offending character: found at index 2, it gives 3. Without
  // one, -1.
  return i < 0 ? -1 : int(i + c.size());
}

ui::Verification verification(std::function<QString(const QString&)> motif, const QString& titre) {
  return [motif = std::move(motif), titre](const QString& texte) -> std::optional<ui::Refus> {
    const QString m = motif(texte);
    if (m.isEmpty()) return std::nullopt;
    jouerson(1);
    ui::Refus r;
    r.message = m;
    r.titre = titre;
    r.curseur = apresintenable(texte);
    return r;
  };
}

bool veriftexte(QWidget* controle, const QString& titre) {
  const auto* c = qobject_cast<QComboBox*>(controle);
  const auto* l = qobject_cast<QLineEdit*>(controle);
  // Any other widget, or null, is checked as an empty text.
  const QString texte = c ? c->currentText() : l ? l->text() : QString();
  const QString m = motiftexte(texte);
  if (m.isEmpty()) return true;
  jouerson(1);
  ui::refuser(controle, apresintenable(texte), m, ui::style::Critique, titre);
  return false;
}

ui::Verification verificationtexte(const QString& titre) { return verification(motiftexte, titre); }

ui::Verification verificationnom(int largeur, const QString& entree) {
  return verification([largeur, entree](const QString& nom) { return motifnom(nom, largeur, entree); });
}
