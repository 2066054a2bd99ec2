/*
 * Converts between the three forms of a note's name: the player's short name, the file name ending
 * in "~" and the entry shown in the list. A new name passes through nomnote, then chemin places it
 * in the folder; lister and nomentree undo each other for existing files. Refusals come back as
 * empty texts, which callers must test.
 */
#include "players/ftxt_notes.h"

#include <QDir>
#include <QFileInfo>

#include "socle/chemins.h"

namespace notesjoueurs {

QString nomnote(const QString& nomcourt, const QString& dossier) {
  const QString t = nomcourt.trimmed();
  const QString nom = t + (t.endsWith(QLatin1Char('.')) ? QStringLiteral("~") : QStringLiteral(".~"));
  // Returned before the folder check, so a blank name stays distinct from a refused one.
  if (t.isEmpty()) return nom;
  // The note stays in its folder: what would take it out is refused before any file is made.
  if (chemins::dansDossier(dossier, nom).isEmpty()) return QString();
  return nom;
}

QString messagenomrefuse() {
  return QStringLiteral("Le nom de ce joueur contient des caractères interdits dans un nom de fichier.");
}

QStringList lister(const QString& dossier) {
  QStringList r;
  if (dossier.isEmpty()) return r;
  const QFileInfoList fichiers =
      QDir(dossier).entryInfoList({QStringLiteral("*.*~")}, QDir::Files | QDir::NoSymLinks,
                                  QDir::Name | QDir::IgnoreCase);
  for (const QFileInfo& f : fichiers) r << f.fileName().chopped(1);
  return r;
}

QString nomentree(const QString& entree) { return entree.trimmed() + QLatin1Char('~'); }

QString chemin(const QString& dossier, const QString& nom) { return chemins::dansDossier(dossier, nom); }

QString nomenregistrement(const QString& chemin, bool ajouterextension) {
  const QFileInfo f(chemin);
  QString nom = f.fileName();
  if (ajouterextension && !chemin.contains(QLatin1Char('.'))) nom += QStringLiteral(".CVC");
  nom = nom.toLower();
  const QString dossier = f.path();
  // QFileInfo gives "." as the folder of a bare name; it is dropped so that the name stays bare.
  return dossier.isEmpty() || dossier == QLatin1String(".") ? nom : dossier + QLatin1Char('/') + nom;
}

}  // namespace notesjoueurs
