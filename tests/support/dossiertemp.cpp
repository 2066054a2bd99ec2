#include "support/dossiertemp.h"

#include <QFile>

QByteArray DossierTemp::lire(const QString& nom) const {
  QFile f(chemin(nom));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void DossierTemp::ecrire(const QString& nom, const QByteArray& contenu) const {
  QFile f(chemin(nom));
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(contenu);
}

QByteArray hex(const char* texte) { return QByteArray::fromHex(QByteArray(texte).replace(' ', "")); }
