// Under a real window manager (tests/bureau/bureau.sh starts it): the club's parameters,
// shown modally while the match's comment is kept above the other windows, stand above it
// in the window manager's own stacking. Skipped on the offscreen platform.
#include <QDialog>
#include <QGuiApplication>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

#include "core/fenetres.h"
#include "support/ecransimule.h"
#include "support/repondeur.h"
#include "tests/app/saisonouverte.h"

namespace {

using Bureau = FenetresSurSaison;

// The program's windows from the bottom up, as the window manager stacks them.
QList<quint64> empilementx11() {
  QProcess p;
  p.start(QStandardPaths::findExecutable(QStringLiteral("xprop")),
          {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
  if (!p.waitForFinished(5000)) return {};
  QList<quint64> ids;
  static const QRegularExpression id(QStringLiteral("0x[0-9a-fA-F]+"));
  for (const QRegularExpressionMatch& m : id.globalMatch(QString::fromLatin1(p.readAllStandardOutput())))
    ids << m.captured().toULongLong(nullptr, 16);
  return ids;
}

}  // namespace

TEST_F(Bureau, LesParametresAuDessusDuCommentaire) {
  if (QGuiApplication::platformName() != QLatin1String("xcb"))
    GTEST_SKIP() << "pas de serveur X avec gestionnaire de fenêtres : tests/bureau/bureau.sh le lance";
  EcranSimule reel{QSize()};
  saisonouverte();
  QPointer<QWidget> commentaire;
  {
    RepondeurQuiDecline muet;
    commentaire = fenetres::afficher(QStringLiteral("fcom"));
  }
  ASSERT_TRUE(commentaire);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(commentaire));
  ASSERT_TRUE(commentaire->windowFlags() & Qt::WindowStaysOnTopHint);
  const quint64 dessous = commentaire->winId();
  ASSERT_TRUE(QTest::qWaitFor([&] { return empilementx11().contains(dessous); }, 5000));
  QList<quint64> vu;
  quint64 dessus = 0;
  RepondeurScripte r;
  r.modalereelle(QStringLiteral("paraclub"), [&](QDialog& d) {
    dessus = d.winId();
    // Stacked once the window manager has mapped it; read as it is then, if never.
    (void)QTest::qWaitFor(
        [&] {
          vu = empilementx11();
          return vu.contains(dessus) && vu.indexOf(dessus) > vu.indexOf(dessous);
        },
        5000);
    d.reject();
  });
  fenetres::affichermodal(QStringLiteral("paraclub"));
  ASSERT_NE(dessus, 0u);
  EXPECT_GT(vu.indexOf(dessus), vu.indexOf(dessous)) << "paraclub 0x" << std::hex << dessus << ", fcom 0x" << dessous;
}
