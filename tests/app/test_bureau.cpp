// Under a real window manager with a desktop's top panel (tests/bureau/bureau.sh
// starts them): the windows' frames, title bar included, lie below the panel,
// as the window manager itself reports them. Skipped on the offscreen platform.
#include <QApplication>
#include <QHash>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

#include "core/fenetrage.h"
#include "core/fenetres.h"
#include "platform/ui/ecran.h"
#include "support/ecransimule.h"
#include "support/repondeur.h"
#include "tests/app/saisonouverte.h"

namespace {

// The X tools are found before the windows open with no PATH.
QString sortiex11(const QString& programme, const QStringList& arguments) {
  static QHash<QString, QString> chemins;
  if (!chemins.contains(programme)) chemins.insert(programme, QStandardPaths::findExecutable(programme));
  QProcess p;
  p.start(chemins.value(programme), arguments);
  if (!p.waitForFinished(5000)) return {};
  return QString::fromLocal8Bit(p.readAllStandardOutput());
}

// The frame's top on the screen, from the window manager: the client's top by
// xwininfo less the title bar and border of _NET_FRAME_EXTENTS. Empty until the
// window manager has framed the window.
std::optional<int> hautcadrex11(const QWidget* w) {
  const QString id = QStringLiteral("0x%1").arg(w->winId(), 0, 16);
  static const QRegularExpression extents(QStringLiteral("= *\\d+, *\\d+, *(\\d+), *\\d+"));
  const QString proprietes =
      sortiex11(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("_NET_FRAME_EXTENTS")});
  const QRegularExpressionMatch cadre = extents.match(proprietes);
  if (!cadre.hasMatch()) return std::nullopt;
  static const QRegularExpression haut(QStringLiteral("Absolute upper-left Y: *(-?\\d+)"));
  const QRegularExpressionMatch client = haut.match(sortiex11(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id}));
  if (!client.hasMatch()) return std::nullopt;
  return client.captured(1).toInt() - cadre.captured(1).toInt();
}

using Bureau = FenetresSurSaison;

}  // namespace

TEST_F(Bureau, LesCadresSousLePanneauDuHaut) {
  if (QGuiApplication::platformName() != QLatin1String("xcb"))
    GTEST_SKIP() << "pas de serveur X avec gestionnaire de fenêtres : tests/bureau/bureau.sh le lance";
  const int panneau = qEnvironmentVariableIntValue("BRALO_ESSAI_PANNEAU");
  EcranSimule reel{QSize()};  // the real screen, its panel's strip taken off
  ASSERT_GT(panneau, 0);
  QTRY_COMPARE_WITH_TIMEOUT(ui::zoneecran().top(), panneau, 5000);
  RepondeurQuiDecline muet;
  ASSERT_FALSE(sortiex11(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_WORKAREA")}).isEmpty());
  ASSERT_FALSE(sortiex11(QStringLiteral("xwininfo"), {QStringLiteral("-root")}).isEmpty());
  const QByteArray chemin = qgetenv("PATH");
  qputenv("PATH", "");  // no calculator, browser or mail program starts
  QStringList dessous, vues;
  for (const QString& nom : fenetres::inscrites()) {
    if (fenetres::estprovisoire(nom)) continue;
    saisonouverte();
    QPointer<QWidget> w = fenetres::charger(nom);
    if (!w) continue;
    w->show();
    QCoreApplication::processEvents();
    if (!w || !w->isVisible() || !w->isWindow()) {
      dechargertout();
      continue;
    }
    vues << nom;
    // Settled once the window manager has framed the window and Qt has placed it for that frame.
    std::optional<int> haut;
    const auto place = [&] {
      if (!w) return true;
      haut = hautcadrex11(w);
      return haut && !placementenattente(w) && *haut >= panneau;
    };
    if (!QTest::qWaitFor(place, 5000) && w) {
      const QString titre = w->windowTitle();
      dessous << (haut ? QStringLiteral("%1 « %2 » cadre à %3").arg(nom, titre).arg(*haut)
                       : QStringLiteral("%1 « %2 » jamais encadrée").arg(nom, titre));
    } else if (w && nom == QLatin1String("frmForm")) {
      // Shown again, the chooser keeps its frame's place.
      const QRect avant = w->geometry();
      w->hide();
      w->show();
      const auto remontre = [&] { return !w || (w->windowHandle()->isExposed() && hautcadrex11(w) == haut); };
      EXPECT_TRUE(QTest::qWaitFor(remontre, 5000)) << "remontré avec son cadre à " << hautcadrex11(w).value_or(-1);
      if (w) {
        EXPECT_EQ(w->geometry(), avant);
      }
    }
    dechargertout();
  }
  qputenv("PATH", chemin);
  EXPECT_TRUE(dessous.isEmpty()) << dessous.join("\n").toStdString();
  // Among them the chooser, the plain calendar and the windows whose title bar lay under the panel.
  for (const char* nom : {"frmForm", "cal", "Cale", "Convoca", "honneur", "previ", "leclub", "resuclub", "entrain",
                          "assid2", "gesterrain", "vutot", "jox"})
    EXPECT_TRUE(vues.contains(QLatin1String(nom))) << nom;
}

// Another program (a real X client, activated by the window manager) taking the keys and giving
// them back runs no activation: « 02/0 » typed in the ages window's « Date de référence » stays.
TEST_F(Bureau, UnAutreProgrammeLaisseLaSaisieDeLaFenetreActive) {
  if (QGuiApplication::platformName() != QLatin1String("xcb"))
    GTEST_SKIP() << "pas de serveur X avec gestionnaire de fenêtres : tests/bureau/bureau.sh le lance";
  const QString xev = QStandardPaths::findExecutable(QStringLiteral("xev"));
  const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
  if (xev.isEmpty() || xdotool.isEmpty()) GTEST_SKIP() << "xev ou xdotool absent (script/bootstrap les installe)";
  saisonouverte();
  QPointer<QWidget> w = montrer(QStringLiteral("moyage"));
  ASSERT_TRUE(w);
  auto* date = w->findChild<QLineEdit*>(QStringLiteral("tx0"));
  ASSERT_TRUE(date);
  date->setFocus(Qt::MouseFocusReason);
  date->selectAll();
  QTest::keyClicks(date, QStringLiteral("02/0"));
  QProcess autre;
  autre.start(xev, {QStringLiteral("-geometry"), QStringLiteral("200x150+700+300")});
  ASSERT_TRUE(autre.waitForStarted());
  // xev names its window first: « Outer window is 0x… ».
  static const QRegularExpression fenetre(QStringLiteral("Outer window is (0x[0-9a-fA-F]+)"));
  QString id;
  ASSERT_TRUE(QTest::qWaitFor([&] {
    autre.waitForReadyRead(50);
    const QRegularExpressionMatch m = fenetre.match(QString::fromLocal8Bit(autre.peek(4096)));
    if (m.hasMatch()) id = m.captured(1);
    return !id.isEmpty();
  }, 10000));
  const auto activer = [&](const QString& x) {
    QProcess::execute(xdotool, {QStringLiteral("windowactivate"), QStringLiteral("--sync"), x});
  };
  {
    RepondeurScripte r;  // nothing said
    activer(id);
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() == nullptr; }, 5000));
    activer(QString::number(w->winId()));
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
  }
  EXPECT_EQ(date->text(), QStringLiteral("02/0"));
  autre.kill();
  autre.waitForFinished();
  date->setText(QStringLiteral("26/04/2004"));
  dechargertout();
}
