/*
 * Finds files whatever the case of their names, also where the file system tells cases apart.
 */
#include "core/chemins.h"

#include <QDir>
#include <QFileInfo>

namespace chemins {

QString resoudre(const QString& dossier, const QString& nom) {
  const QDir d(dossier);
  const QString exact = d.filePath(nom);
  if (QFileInfo::exists(exact) || nom.contains(QLatin1Char('/'))) return exact;
  const QStringList entrees = d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  // Reached only when the exact name is absent; with no match the exact path is returned, usable
  // for creating the file.
  for (const QString& e : entrees)
    if (e.compare(nom, Qt::CaseInsensitive) == 0) return d.filePath(e);
  return exact;
}

bool existe(const QString& dossier, const QString& nom) {
  return QFileInfo::exists(resoudre(dossier, nom));
}

QString sansSeparateurFinal(QString chemin) {
  // A lone "/" keeps its separator.
  if (chemin.size() > 1 && (chemin.endsWith(QLatin1Char('/')) || chemin.endsWith(QLatin1Char('\\'))))
    chemin.chop(1);
  return chemin;
}

}  // namespace chemins
