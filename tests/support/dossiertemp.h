#pragma once
// A temporary folder that a test works in, with small file helpers.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

struct DossierTemp {
  QTemporaryDir dir;
  QString chemin(const QString& nom) const { return dir.filePath(nom); }
  QString racine() const { return dir.path(); }
  QByteArray lire(const QString& nom) const;
  void ecrire(const QString& nom, const QByteArray& contenu) const;
};

// Bytes from hex text with blanks ("08 00 10 00").
QByteArray hex(const char* texte);
