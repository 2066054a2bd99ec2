#include "core/verifsaisie.h"

#include "core/messages.h"
#include "core/textes.h"

ui::Verification verification(std::function<QString(const QString&)> motif, const QString& titre) {
  return [motif = std::move(motif), titre](const QString& texte) -> std::optional<ui::Refus> {
    const QString m = motif(texte);
    if (m.isEmpty()) return std::nullopt;
    jouerson(1);
    ui::Refus r;
    r.message = m;
    r.titre = titre;
    const QString c = caractereintenable(texte);
    const qsizetype i = c.isEmpty() ? -1 : texte.indexOf(c);
    r.curseur = i < 0 ? -1 : int(i + c.size());
    return r;
  };
}

ui::Verification verificationtexte(const QString& titre) { return verification(motiftexte, titre); }

ui::Verification verificationnom(int largeur, const QString& entree) {
  return verification([largeur, entree](const QString& nom) { return motifnom(nom, largeur, entree); });
}
