#pragma once
// A temporary folder that a test works in, with small file helpers.
#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <map>

struct DossierTemp {
  QTemporaryDir dir;
  QString chemin(const QString& nom) const { return dir.filePath(nom); }
  QString racine() const { return dir.path(); }
  QByteArray lire(const QString& nom) const;
  void ecrire(const QString& nom, const QByteArray& contenu) const;
};

// The files of a folder (not its sub-folders) by name, each with its bytes:
// what a test compares before and after to see which files changed.
std::map<QString, QByteArray> contenusdossier(const QString& dossier, QDir::Filters filtres = QDir::Files);

// Bytes from hex text with blanks ("08 00 10 00").
QByteArray hex(const char* texte);
