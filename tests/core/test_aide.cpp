// Every help context number that the program passes has its page of ours.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <map>

#include "core/sources.h"

namespace {

// Context numbers in the program's sources, each with the first file that passes it.
std::map<int, QString> contextesdusource() {
  const QDir racine(ressourcesdessources() + QStringLiteral("/.."));
  // afficheraide(21); a message's help file and context, ", G().fichieraide, 150)";
  // demandercreation(..., 39); a named context, "constexpr int rubriqueRetours = 9".
  static const QRegularExpression appels(QStringLiteral(
      R"(afficheraide\(\s*(\d+)\s*\)|fichieraide\s*,\s*(\d+)|demandercreation\([^;]*,\s*(\d+)\s*\)|constexpr int rubrique\w*\s*=\s*(\d+))"));
  std::map<int, QString> trouves;
  for (const QString& dossier : racine.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    if (dossier == QLatin1String("tests") || dossier == QLatin1String("bench") || dossier.startsWith(QLatin1String("build")))
      continue;
    QDirIterator it(racine.filePath(dossier), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      QFile f(it.next());
      if (!f.open(QIODevice::ReadOnly)) continue;
      const QString texte = QString::fromUtf8(f.readAll());
      for (auto m = appels.globalMatch(texte); m.hasNext();) {
        const auto t = m.next();
        for (int k = 1; k <= 4; ++k)
          if (t.hasCaptured(k)) trouves.emplace(t.captured(k).toInt(), racine.relativeFilePath(f.fileName()));
      }
    }
  }
  return trouves;
}

TEST(Aide, ChaqueContexteDuProgrammeASaPage) {
  const std::map<int, QString> contextes = contextesdusource();
  // The scan finds the calls it is meant to find.
  ASSERT_TRUE(contextes.count(128) && contextes.count(21) && contextes.count(150) && contextes.count(39) &&
              contextes.count(9));
  const QString aide = ressourcesdessources() + QStringLiteral("/help/");
  for (const auto& [n, fichier] : contextes) {
    const QString page = aide + QString::number(n) + QStringLiteral(".html");
    EXPECT_TRUE(QFileInfo(page).isFile()) << "context " << n << " of " << fichier.toStdString() << " has no page";
    QFile f(page);
    if (f.open(QIODevice::ReadOnly)) {
      EXPECT_TRUE(QString::fromUtf8(f.readAll()).contains(QStringLiteral("lang=\"fr\""))) << n;
    }
  }
}

}  // namespace
