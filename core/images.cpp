#include "core/images.h"

#include <QAbstractButton>
#include <QCache>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <fcntl.h>
#include <limits>
#include <unistd.h>

#include "socle/chemins.h"
#include "socle/empreinte.h"
#include "socle/erreur.h"
#include "core/fonds.h"
#include "core/octets.h"

namespace {

const char* const proprieteglisser = "bralo_iconeglisser";

QImage lireaveclecteur(QFile& f, const QByteArray& format) {
  QImageReader r(&f, format);
  if (format.isEmpty())
    r.setDecideFormatFromContent(true);
  else
    r.setAutoDetectImageFormat(false);
  r.setAllocationLimit(limiteimagemo);  // a header that claims a huge picture allocates nothing
  return r.read();
}

}  // namespace

QByteArray formatsignature(const QByteArray& debut) {
  if (debut.startsWith("\x89PNG\r\n\x1a\n")) return QByteArrayLiteral("png");
  if (debut.startsWith("\xff\xd8\xff")) return QByteArrayLiteral("jpeg");
  if (debut.startsWith("GIF87a") || debut.startsWith("GIF89a")) return QByteArrayLiteral("gif");
  if (debut.startsWith("BM")) return QByteArrayLiteral("bmp");
  // An icon or a cursor: a zero word, then type 1 or 2.
  if (debut.size() >= 4 && debut[0] == 0 && debut[1] == 0 && (debut[2] == 1 || debut[2] == 2) && debut[3] == 0)
    return debut[2] == 1 ? QByteArrayLiteral("ico") : QByteArrayLiteral("cur");
  return QByteArray();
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
  QImage im;
  // Told its format by its first bytes, Qt reads with that one reader; left to
  // guess, it loads every reader's plugin first to ask each.
  const QByteArray format = formatsignature(f.peek(8));
  if (!format.isEmpty()) im = lireaveclecteur(f, format);
  if (im.isNull() && f.seek(0)) im = lireaveclecteur(f, QByteArray());
  if (im.isNull()) throw ErreurExecution(erreurimageincorrecte, chemin);
  return im;
}

namespace {

// A picture file is decoded once while it stays as it was: its key names the
// path and the file as it is now; one that has none is read each time.
QString empreinteimage(const QString& chemin) {
  const std::optional<Empreinte> e = empreintestable(chemin, false);
  if (!e) return QString();
  return QStringLiteral("%1|%2|%3|%4.%5|%6.%7")
             .arg(chemin)
             .arg(e->appareil)
             .arg(e->inode)
             .arg(e->modifie)
             .arg(e->modifiens)
             .arg(e->change)
             .arg(e->changens) +
         QStringLiteral("|%1").arg(e->taille);
}

// Bounded by the bytes of the decoded pictures.
QCache<QString, QPixmap>& imagesdecodees() {
  static QCache<QString, QPixmap> c(16 * 1024 * 1024);
  return c;
}

QHash<QString, QCursor>& curseurslus() {
  static QHash<QString, QCursor> h;
  return h;
}

QCursor lirecurseur(const QString& chemin) {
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

}  // namespace

QPixmap chargerimage(const QString& chemin) {
  const QString cle = empreinteimage(chemin);
  if (cle.isEmpty()) return QPixmap::fromImage(lireimage(chemin));
  if (const QPixmap* connue = imagesdecodees().object(cle)) return *connue;
  const QPixmap p = QPixmap::fromImage(lireimage(chemin));
  const qint64 octets = qint64(p.width()) * p.height() * std::max(1, p.depth() / 8);
  imagesdecodees().insert(cle, new QPixmap(p), int(std::min<qint64>(octets, std::numeric_limits<int>::max())));
  return p;
}

QCursor chargercurseur(const QString& chemin) {
  const QString cle = empreinteimage(chemin);
  if (cle.isEmpty()) return lirecurseur(chemin);
  const auto connu = curseurslus().constFind(cle);
  if (connu != curseurslus().cend()) return *connu;
  const QCursor c = lirecurseur(chemin);
  if (curseurslus().size() >= 64) curseurslus().clear();
  curseurslus().insert(cle, c);
  return c;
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
