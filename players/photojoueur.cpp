/*
 * Holds three independent helpers with no shared state: one corrects a photo frame in place, one
 * returns a preset record and one words a picture file's details.
 */
#include "players/photojoueur.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include "core/textes.h"

namespace photojoueur {

bool ramener(PhotoRec& r) {
  const PhotoRec avant = r;
  if (r.hauteur < hauteurmin || r.hauteur > hauteurmax) r.hauteur = 2025;
  if (r.largeur < largeurmin || r.largeur > largeurmax) r.largeur = 2000;
  // The size is settled first because the position's limits depend on it. With height 4500 and top
  // 100, the top becomes 2400, past the limit of 6400 - 4500 = 1900, so the height drops to 2025.
  if (r.haut < hautmin || r.haut > basmax - r.hauteur) {
    r.haut = 2400;
    if (r.haut > basmax - r.hauteur) r.hauteur = 2025;
  }
  if (r.gauche < gauchemin || r.gauche > droitemax - r.largeur) {
    r.gauche = 5500;
    if (r.gauche > droitemax - r.largeur) r.largeur = 2000;
  }
  const bool change = r.hauteur != avant.hauteur || r.largeur != avant.largeur || r.haut != avant.haut ||
                      r.gauche != avant.gauche;
  // A frame already within its limits keeps its own etirer.
  if (change) r.etirer = -1;
  return change;
}

PhotoRec fichecollee() {
  PhotoRec r;
  r.largeur = 2000;
  r.hauteur = 2025;
  r.etirer = -1;
  r.haut = 2500;
  r.gauche = 5500;
  return r;
}

QString infos(const QFileInfo& image) {
  return QStringLiteral("Cette image est intitulée : ") + image.fileName() + CRLF + CRLF +
         QStringLiteral("Elle se trouve dans : ") + CRLF + CRLF + QDir::toNativeSeparators(image.absolutePath()) +
         CRLF + CRLF + QStringLiteral("Elle a été créée ou modifiée le ") +
         image.lastModified().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) + QStringLiteral("   ") + CRLF +
         CRLF + QStringLiteral("Sa taille est de ") + QString::number(image.size()) + QStringLiteral(" octets.") +
         CRLF;
}

}  // namespace photojoueur
