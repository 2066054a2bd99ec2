#pragma once
// Every file under a folder, by its path relative to the folder (hidden files
// and sub-folders included), with its bytes: two snapshots compare equal only
// when nothing was written, renamed, created or deleted.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QString>

using Instantane = QMap<QString, QByteArray>;

inline Instantane instantane(const QString& dossier) {
  Instantane fichiers;
  const QDir racine(dossier);
  QDirIterator it(dossier, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString chemin = it.next();
    QFile f(chemin);
    fichiers.insert(racine.relativeFilePath(chemin), f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<illisible>"));
  }
  return fichiers;
}

// The paths whose bytes differ between two snapshots (added, removed or changed), for a failure message.
inline QStringList differences(const Instantane& avant, const Instantane& apres) {
  QStringList d;
  for (auto it = avant.cbegin(); it != avant.cend(); ++it)
    if (!apres.contains(it.key()) || apres.value(it.key()) != it.value()) d << it.key();
  for (auto it = apres.cbegin(); it != apres.cend(); ++it)
    if (!avant.contains(it.key())) d << it.key();
  return d;
}
