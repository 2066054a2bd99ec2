/*
 * Finds the shared sub-folders under the common folder; both forms of divers and the cleaning go
 * through sousdossier, whose empty answer tells them there is no folder to work in.
 */
#include "core/dossierscommuns.h"

#include <QDir>
#include <QFileInfo>

#include "core/globales.h"
#include "socle/chemins.h"
#include "socle/ecrituresure.h"

namespace dossierscommuns {

QString sousdossier(const QString& dossier, const QString& nom, bool creer) {
  const QString parent = chemins::sansSeparateurFinal(dossier.trimmed());
  if (chemins::sansdossier(parent)) return QString();
  const QString chemin = chemins::resoudre(parent, nom);
  if (chemin.isEmpty()) return QString();
  const QFileInfo info(chemin);
  if (info.isDir()) return chemin;
  // The parent must exist already, as mkdir makes one level only. A plain file of that name gets
  // past isDir above and is stopped here by exists.
  if (!creer || info.exists() || !QFileInfo(parent).isDir() || !QDir().mkdir(chemin)) return QString();
  return chemin;
}

QString divers(const QString& dossiercommun, bool creer) {
  return sousdossier(dossiercommun, QStringLiteral("Divers"), creer);
}

QString divers(bool creer) { return divers(G().dossiercommun, creer); }

void enleverbrouillons(const QString& dossiercommun) {
  const struct {
    const char* nom;
    int profondeur;
  } partages[] = {{"Divers", 1}, {"Joueurs", 0}, {"tests", 2}};
  for (const auto& p : partages) {
    const QString d = sousdossier(dossiercommun, QString::fromLatin1(p.nom), false);
    if (!d.isEmpty()) ecrituresure::enleverbrouillons(d, p.profondeur);
  }
}

}  // namespace dossierscommuns
