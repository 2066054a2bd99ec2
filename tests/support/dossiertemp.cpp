/*
 * Reads and writes whole files for tests, by name in the temporary folder or for a whole folder at
 * once.
 */
#include "support/dossiertemp.h"

#include <QFile>

// A file that cannot be opened reads as empty, just like an empty one.
QByteArray DossierTemp::lire(const QString& nom) const {
  QFile f(chemin(nom));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void DossierTemp::ecrire(const QString& nom, const QByteArray& contenu) const {
  QFile f(chemin(nom));
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(contenu);
}

std::map<QString, QByteArray> contenusdossier(const QString& dossier, QDir::Filters filtres) {
  std::map<QString, QByteArray> t;
  // Files is added to whatever filter the caller passes, such as QDir::Hidden.
  for (const QString& n : QDir(dossier).entryList(filtres | QDir::Files)) {
    QFile f(QDir(dossier).filePath(n));
    t[n] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  return t;
}

QByteArray hex(const char* texte) { return QByteArray::fromHex(QByteArray(texte).replace(' ', "")); }
