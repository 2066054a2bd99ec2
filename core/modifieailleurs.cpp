#include "core/modifieailleurs.h"

#include <QFileInfo>

#include "core/fichieraleatoire.h"
#include "platform/ui/dialogues.h"
#include "socle/ecrituresure.h"

namespace modifieailleurs {

QString question(const QString& chemin) {
  return QStringLiteral("Le fichier « ") + QFileInfo(chemin).fileName() +
         QStringLiteral(" » a été modifié sur le disque depuis son ouverture dans cette fenêtre (une autre copie de "
                        "BRALO-II ?). L'enregistrer quand même ?");
}

Lu lire(const QString& chemin) { return {chemin, empreintefichier(chemin)}; }

Lu lire(const FichierAleatoire& f, const QString& chemin) {
  return f.estOuvert() && f.surFichier() && f.chemin() == chemin ? Lu{chemin, f.empreinte()} : lire(chemin);
}

bool enregistrer(const QString& chemin, Lu& lu, const std::function<void(const std::optional<Empreinte>*)>& ecrire) {
  if (chemin != lu.chemin) lu = lire(chemin);
  try {
    ecrire(&lu.empreinte);
  } catch (const ecrituresure::ModifieAilleurs&) {
    if (ui::msgbox(question(chemin), ui::style::OuiNon | ui::style::Question | ui::style::DefautBouton2,
                   QStringLiteral("BRALO-II")) != ui::reponse::Oui)
      return false;
    ecrire(nullptr);
  }
  lu = lire(chemin);
  return true;
}

bool remplacer(const QString& chemin, Lu& lu, const QByteArray& octets) {
  return enregistrer(chemin, lu, [&](const std::optional<Empreinte>* e) { ecrituresure::remplacer(chemin, octets, e); });
}

}  // namespace modifieailleurs
