/*
 * Fills a combo box with the mounted volumes, each entry keeping its cleaned root folder as data;
 * entries are compared by that data, not by the text shown. precedent_ holds the last drive known
 * to listeners, and the index slot emits lecteurchange when the new root differs from it.
 * Rebuilding and inserting run with signals blocked and then set precedent_ again, so passing
 * index changes are not announced.
 */
#include "platform/fichiers/listelecteurs.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <QStyle>

namespace fichiers {

QString lecteurde(const QString& chemin) {
  const QStorageInfo v(chemin);
  return v.isValid() ? QDir::cleanPath(v.rootPath()) : QStringLiteral("/");
}

ListeLecteurs::ListeLecteurs(QWidget* parent) : QComboBox(parent) {
  rafraichir();
  connect(this, &QComboBox::currentIndexChanged, this, [this](int i) {
    const QString r = itemData(i).toString();
    // An index of -1 comes from an emptied list and names no drive.
    if (i < 0 || r == precedent_) return;
    precedent_ = r;
    Q_EMIT lecteurchange(r);
  });
}

QString ListeLecteurs::lecteur() const { return currentData().toString(); }

int ListeLecteurs::indice(const QString& racine) const {
  for (int i = 0; i < count(); ++i)
    if (itemData(i).toString() == racine) return i;
  return -1;
}

void ListeLecteurs::rafraichir() {
  const QString garde = lecteur();
  // clear and addItem both move the current index; blocked, those moves stay inside this method.
  const QSignalBlocker b(this);
  clear();
  const QIcon icone = style()->standardIcon(QStyle::SP_DriveHDIcon);
  QList<QStorageInfo> volumes = QStorageInfo::mountedVolumes();
  std::sort(volumes.begin(), volumes.end(),
            [](const QStorageInfo& a, const QStorageInfo& c) { return a.rootPath() < c.rootPath(); });
  for (const QStorageInfo& v : volumes) {
    const QString racine = QDir::cleanPath(v.rootPath());
    // indice looks among the entries already added, so two volumes mounted on the same folder give
    // one entry.
    if (!v.isValid() || !v.isReady() || !QFileInfo(racine).isDir() || indice(racine) >= 0) continue;
    const QString nom = v.name().isEmpty() || v.name() == racine ? QString() : QStringLiteral(" [%1]").arg(v.name());
    addItem(icone, QDir::toNativeSeparators(racine) + nom, racine);
  }
  const int i = indice(garde);
  if (i >= 0) setCurrentIndex(i);
  precedent_ = lecteur();
}

void ListeLecteurs::fixerlecteur(const QString& chemin) {
  const QString racine = lecteurde(chemin);
  int i = indice(racine);
  if (i < 0) {
    const QSignalBlocker b(this);
    // Inserting at 0 keeps the current drive chosen but pushes it down, from index 2 to 3 for
    // example. The blocker ends with this block, so the setCurrentIndex(0) that follows announces
    // the new drive.
    insertItem(0, style()->standardIcon(QStyle::SP_DriveHDIcon), QDir::toNativeSeparators(racine), racine);
    i = 0;
    precedent_ = lecteur();
  }
  setCurrentIndex(i);
}

}  // namespace fichiers
