#include "core/images.h"

#include <QAbstractButton>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QWidget>
#include <fcntl.h>
#include <unistd.h>

#include "socle/chemins.h"
#include "socle/erreur.h"
#include "core/fonds.h"
#include "core/octets.h"

namespace {
const char* const proprieteglisser = "bralo_iconeglisser";
}

QImage lireimage(const QString& chemin) {
  // Opened by descriptor: a device, a pipe or a link to one is never read, and
  // the file cannot change type between the check and the read.
  const int fd = chemin.isEmpty() ? -1 : chemins::ouvrirordinaire(chemin, O_RDONLY);
  if (fd < 0) throw ErreurExecution(erreurs::fichierIntrouvable, chemin);
  QFile f;
  if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    throw ErreurExecution(erreurs::fichierIntrouvable, chemin);
  }
  QImageReader r(&f);
  r.setDecideFormatFromContent(true);
  r.setAllocationLimit(limiteimagemo);  // a header that claims a huge picture allocates nothing
  const QImage im = r.read();
  if (im.isNull()) throw ErreurExecution(erreurimageincorrecte, chemin);
  return im;
}

QPixmap chargerimage(const QString& chemin) { return QPixmap::fromImage(lireimage(chemin)); }

QCursor chargercurseur(const QString& chemin) {
  const QPixmap pm = chargerimage(chemin);
  QFile f(chemin);
  if (f.open(QIODevice::ReadOnly)) {
    // A cursor file: type 2 in its header, the hot spot in its first directory entry.
    const QByteArray t = f.read(14);
    if (t.size() == 14 && octets::lireInt16(t.constData() + 2) == 2)
      return QCursor(pm, octets::lireInt16(t.constData() + 10), octets::lireInt16(t.constData() + 12));
  }
  return QCursor(pm);
}

void poserimage(QWidget* controle, const QPixmap& image) {
  if (!controle) return;
  if (auto* l = qobject_cast<QLabel*>(controle)) {
    l->setPixmap(image);
  } else if (auto* b = qobject_cast<QAbstractButton*>(controle)) {
    b->setIcon(image);
    if (!image.isNull()) b->setIconSize(image.size());
  } else {
    fond::image(controle, image);
  }
}

void fixericoneglisser(QWidget* controle, const QPixmap& icone) {
  if (controle) controle->setProperty(proprieteglisser, icone);
}

QPixmap iconeglisser(const QWidget* controle) {
  return controle ? controle->property(proprieteglisser).value<QPixmap>() : QPixmap();
}
