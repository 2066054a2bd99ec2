// What is kept of a file between two reads (a folder's names, a decoded
// picture) never hides a change made to it since.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>
#include <functional>
#include <sys/time.h>

#include "core/images.h"
#include "socle/chemins.h"
#include "support/dossiertemp.h"

namespace {

// Times an hour back and more: old enough to be kept.
void vieillir(const QString& chemin, int minutes) {
  // A larger minutes value puts the time further back, so calls with different values leave times
  // that differ. The ASSERT below needs a function returning void.
  const qint64 t = QDateTime::currentSecsSinceEpoch() - 3600 - 60 * minutes;
  const struct timeval tv[2] = {{t, 0}, {t, 0}};
  ASSERT_EQ(::utimes(QFile::encodeName(chemin).constData(), tv), 0);
}

void ecrireimage(const QString& chemin, QColor couleur) {
  QImage im(4, 4, QImage::Format_RGB32);
  im.fill(couleur);
  ASSERT_TRUE(im.save(chemin, "PNG"));
}

}  // namespace

TEST(FichiersVus, UnNomDAutreCasseSuitLesChangementsDuDossier) {
  DossierTemp d;
  d.ecrire("Photo.BMP", "a");
  vieillir(d.racine(), 0);
  ASSERT_EQ(chemins::resoudre(d.racine(), "photo.bmp").toStdString(), d.chemin("Photo.BMP").toStdString());
  ASSERT_EQ(chemins::resoudre(d.racine(), "photo.bmp").toStdString(), d.chemin("Photo.BMP").toStdString()) << "read again from what is kept";

  // Each change, then the folder made old again: the next lookup sees it.
  struct Cas {
    const char* quoi;
    std::function<void()> changer;
    const char* nom;
    const char* attendu;
  };
  // The cases run in order on one folder, each starting from the names the previous one left:
  // Photo.BMP becomes Autre.bmp, PHOTO.bmp joins it, then Autre.bmp goes. Where nothing matches,
  // the expected path carries the requested name unchanged.
  const Cas cas[] = {
      {"renamed", [&] { QFile::rename(d.chemin("Photo.BMP"), d.chemin("Autre.bmp")); }, "photo.bmp", "photo.bmp"},
      {"the new name", [] {}, "AUTRE.BMP", "Autre.bmp"},
      {"created", [&] { d.ecrire("PHOTO.bmp", "b"); }, "photo.bmp", "PHOTO.bmp"},
      {"removed", [&] { QFile::remove(d.chemin("Autre.bmp")); }, "autre.BMP", "autre.BMP"},
  };
  int age = 1;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    c.changer();
    // The time set is older than the one before, by a minute per case, so a lookup that waited for
    // a newer folder time would miss the change; a different time has to be enough.
    vieillir(d.racine(), age++);
    EXPECT_EQ(chemins::resoudre(d.racine(), c.nom).toStdString(), d.chemin(c.attendu).toStdString());
  }
}

TEST(FichiersVus, UneImageRemplaceeEstRelue) {
  DossierTemp d;
  const QString chemin = d.chemin("fond.png");
  ecrireimage(chemin, Qt::red);
  vieillir(chemin, 0);
  ASSERT_EQ(chargerimage(chemin).toImage().pixelColor(1, 1), QColor(Qt::red));
  ASSERT_EQ(chargerimage(chemin).toImage().pixelColor(1, 1), QColor(Qt::red));

  struct Cas {
    const char* quoi;
    std::function<void(QColor)> remplacer;
  };
  const Cas cas[] = {
      {"rewritten in place", [&](QColor c) { ecrireimage(chemin, c); }},
      {"replaced by another file", [&](QColor c) {
         ecrireimage(d.chemin("nouveau.png"), c);
         // The system rename replaces an existing target, which QFile::rename refuses to do; the
         // path then leads to a different file.
         ASSERT_EQ(::rename(QFile::encodeName(d.chemin("nouveau.png")).constData(), QFile::encodeName(chemin).constData()), 0);
       }},
  };
  const QColor couleurs[] = {Qt::blue, Qt::green};
  int i = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    c.remplacer(couleurs[i]);
    // Ten and eleven minutes further back, against 0 at the first load, so the time differs from
    // the kept one in both cases.
    vieillir(chemin, 10 + i);
    EXPECT_EQ(chargerimage(chemin).toImage().pixelColor(1, 1), couleurs[i]);
    ++i;
  }
  ASSERT_TRUE(QFile::remove(chemin));
  EXPECT_THROW(chargerimage(chemin), std::exception) << "a picture gone is missing, not served from memory";
}
