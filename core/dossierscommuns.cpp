#include "core/dossierscommuns.h"

#include <QDir>
#include <QFileInfo>

#include "core/globales.h"
#include "socle/chemins.h"

namespace dossierscommuns {

QString sousdossier(const QString& dossier, const QString& nom, bool creer) {
  const QString parent = chemins::sansSeparateurFinal(dossier.trimmed());
  if (chemins::sansdossier(parent)) return QString();
  const QString chemin = chemins::resoudre(parent, nom);
  if (chemin.isEmpty()) return QString();
  const QFileInfo info(chemin);
  if (info.isDir()) return chemin;
  if (!creer || info.exists() || !QFileInfo(parent).isDir() || !QDir().mkdir(chemin)) return QString();
  return chemin;
}

QString divers(const QString& dossiercommun, bool creer) {
  return sousdossier(dossiercommun, QStringLiteral("Divers"), creer);
}

QString divers(bool creer) { return divers(G().dossiercommun, creer); }

}  // namespace dossierscommuns
