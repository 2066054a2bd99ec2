#include "core/installation.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

QString dossierapplication() {
  const QString d = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/bralo");
  QDir().mkpath(d);
  return d;
}

void installerressources(const QString& dossierappli, const QString& source) {
  const QDir src(source);
  if (!src.exists()) return;
  QDirIterator it(source, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString f = it.next();
    const QString cible = QDir(dossierappli).filePath(src.relativeFilePath(f));
    if (QFileInfo::exists(cible)) continue;
    QDir().mkpath(QFileInfo(cible).absolutePath());
    if (QFile::copy(f, cible))
      QFile::setPermissions(cible, QFile::permissions(cible) | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
  }
}
