/*
 * Judges picture paths before they are stored and loads the pictures; lire turns away empty and
 * Windows paths before lireimage is called.
 */
#include "core/photos.h"

#include <QRegularExpression>

#include "socle/ansi.h"
#include "socle/erreur.h"
#include "core/images.h"

namespace photos {

QString refuschemin(const QString& chemin, int longueur) {
  // Outer spaces are not counted: 90 characters plus two trailing spaces still pass.
  const QString c = chemin.trimmed();
  if (c.size() > longueur) return QStringLiteral("Le chemin de l'image dépasse %1 caractères.").arg(longueur);
  if (!ansi::representable(c))
    return QStringLiteral("Le chemin de l'image contient des caractères qui ne peuvent pas être enregistrés.");
  return QString();
}

bool cheminwindows(const QString& chemin) {
  // Letter and colon suffice, so "C:photo.gif" counts without a backslash.
  static const QRegularExpression lecteur(QStringLiteral("^[A-Za-z]:"));
  return chemin.contains(QLatin1Char('\\')) || lecteur.match(chemin).hasMatch();
}

QImage lire(const QString& chemin) {
  const QString c = chemin.trimmed();
  if (c.isEmpty() || cheminwindows(c)) throw ErreurExecution(erreurs::fichierIntrouvable, c);
  return lireimage(c);
}

}  // namespace photos
