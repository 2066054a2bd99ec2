/*
 * Builds the texts that a team or player copy puts on the clipboard and, on the paste side, finds
 * and reads the source files. fichiersource turns the kept folder and a team number into a path,
 * or into an empty string, which lire answers with nullopt, so the two can be chained without a
 * check between them.
 */
#include "players/copieequipe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "socle/chemins.h"
#include "core/journees.h"
#include "core/textes.h"

namespace copieequipe {

QString texteequipe(const QString& dossier, int equipe) {
  return chemins::sansSeparateurFinal(dossier) + QLatin1Char('/') + nomFichierNumerote("J", equipe);
}

QString textejoueur(const QString& dossier, int equipe, int fiche) {
  return nomFichierNumerote("J", equipe) + QStringLiteral("%1").arg(fiche, 2, 10, QLatin1Char('0')) + CRLF +
         chemins::sansSeparateurFinal(dossier);
}

QString fichiersource(const QString& dossier, const char* souche, int equipe) {
  const QString d = chemins::sansSeparateurFinal(dossier);
  if (equipe < 1 || equipe > 99 || !QFileInfo(d).fileName().endsWith(QLatin1String(".~6K"), Qt::CaseInsensitive) ||
      !QFileInfo(d).isDir())
    return QString();
  return chemins::resoudre(d, nomFichierNumerote(souche, equipe));
}

std::optional<QByteArray> lire(const QString& chemin, int longueur, int maximum) {
  if (chemin.isEmpty()) return std::nullopt;
  const int fd = chemins::ouvrirordinaire(chemin, O_RDONLY);
  if (fd < 0) return std::nullopt;
  QFile f;
  if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return std::nullopt;
  }
  // The length is checked before anything is allocated.
  const qint64 taille = f.size();
  // With records of 100 bytes and a maximum of 80, 8000 bytes pass while 8050 and 8100 are
  // refused. An empty file passes too and gives an empty array, not nullopt.
  if (taille % longueur != 0 || taille > qint64(longueur) * maximum) return std::nullopt;
  QByteArray octets = f.readAll();
  // A file that changes length between the size check and the read is refused.
  if (octets.size() != taille) return std::nullopt;
  return octets;
}

}  // namespace copieequipe
