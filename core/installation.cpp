#include "core/installation.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "socle/ecrituresure.h"
#include "socle/erreur.h"

QString dossierapplication() {
  const QString d = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/bralo");
  QDir().mkpath(d);
  return d;
}

namespace {

// A help page brought up to date whole; one that cannot be written stays as it was.
void remplacerpage(const QString& source, const QString& cible) {
  QFile f(source);
  if (!f.open(QIODevice::ReadOnly)) return;
  try {
    ecrituresure::remplacer(cible, f.readAll());
  } catch (const ErreurExecution&) {
  }
}

}  // namespace

void installerressources(const QString& dossierappli, const QString& source) {
  const QDir src(source);
  if (!src.exists()) return;
  QDirIterator it(source, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString f = it.next();
    const QString relatif = src.relativeFilePath(f);
    const QString cible = QDir(dossierappli).filePath(relatif);
    if (QFileInfo::exists(cible)) {
      const bool aide = relatif.startsWith(QLatin1String("help/"), Qt::CaseInsensitive);
      if (aide && QFileInfo(f).lastModified() > QFileInfo(cible).lastModified()) remplacerpage(f, cible);
      continue;
    }
    QDir().mkpath(QFileInfo(cible).absolutePath());
    if (QFile::copy(f, cible))
      QFile::setPermissions(cible, QFile::permissions(cible) | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
  }
}
