// On a 1280 x 800 screen: every window of the catalogue, opened on a season,
// lies inside the part a desktop's panel leaves free, and every kind of
// message box inside the screen, with their buttons; the layouts made for
// the small screen serve the 640 x 480 one alone; a window
// closes at the first close the window system sends, and from the keyboard
// by the key its kind gives.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTextBrowser>
#include <QWindow>
#include <gtest/gtest.h>

#include "core/demarrage.h"
#include "core/fenetres.h"
#include "core/globales.h"
#include "core/sources.h"
#include "platform/shell/aide.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/ecran.h"
#include "support/ecransimule.h"
#include "support/repondeur.h"
#include "tests/app/saisonouverte.h"

namespace {

const QRect ecranpetit(0, 0, 1280, 800);

// What lies outside the screen's free part: the window (a maximised one is the
// window system's to fit), or a button shown outside the window.
QStringList horsecran(QWidget* w) {
  QStringList hors;
  if (!w->isMaximized() && !ui::zoneecran(w).contains(w->frameGeometry()))
    hors << QStringLiteral("%1 x %2 at %3, %4").arg(w->width()).arg(w->height()).arg(w->x()).arg(w->y());
  const QRect dedans = w->rect();
  for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
    if (!b->isVisibleTo(w) || b->width() == 0) continue;
    const QRect r(b->mapTo(w, QPoint(0, 0)), b->size());
    if (!dedans.contains(r.center()))
      hors << QStringLiteral("button %1 \"%2\" at %3, %4").arg(b->objectName(), b->text()).arg(r.x()).arg(r.y());
  }
  return hors;
}

using Ecran1280 = FenetresSurSaison;

// The key goes where the user's would: to the control that has the focus.
void presser(QWidget* w, QKeyCombination touche) {
  w->activateWindow();
  QApplication::setActiveWindow(w);
  QWidget* cible = QApplication::focusWidget() && QApplication::focusWidget()->window() == w
                       ? QApplication::focusWidget()
                       : w;
  QTest::keyClick(cible, touche.key(), touche.keyboardModifiers());
  QCoreApplication::processEvents();
}

}  // namespace

TEST_F(Ecran1280, ChaqueFenetreTientDansLEcranAvecSesBoutonsEtSeFermeALaPremiereDemande) {
  EcranSimule ecran(ecranpetit.size(), QMargins(0, 24, 0, 0));  // a desktop's panel along the top
  RepondeurQuiDecline muet;
  const QByteArray chemin = qgetenv("PATH");
  qputenv("PATH", "");  // no calculator, browser or mail program starts
  int vues = 0;
  for (const QString& nom : fenetres::inscrites()) {
    if (fenetres::estprovisoire(nom)) continue;
    SCOPED_TRACE(nom.toStdString());
    saisonouverte();
    QPointer<QWidget> w = fenetres::charger(nom);
    if (!w) continue;
    w->show();
    QCoreApplication::processEvents();
    if (w && w->isVisible()) {
      ++vues;
      const QStringList hors = horsecran(w);
      EXPECT_TRUE(hors.isEmpty()) << hors.join("; ").toStdString();
      if (w->windowHandle()) {
        // As the window manager's close box: through the window system.
        w->windowHandle()->close();
        QCoreApplication::processEvents();
        EXPECT_TRUE(!w || !w->isVisible()) << "still open after the first close";
      }
    }
    dechargertout();
  }
  qputenv("PATH", chemin);
  EXPECT_GT(vues, 30);
}

// On a 1280 x 800 screen, which takes the large layouts, a window that holds
// its panel at the panel's own size centres it, and the simultaneous
// standings take the screen.
TEST_F(Ecran1280, LesPanneauxCentresQuandLaFenetreLesTient) {
  EcranSimule ecran(ecranpetit.size());
  G().petitecran = 0;
  verifierecran();
  ASSERT_EQ(G().petitecran, 0);
  RepondeurQuiDecline muet;
  struct Cas {
    const char* fenetre;
    const char* panneau;
  } const cas[] = {{"listejo", "cad"}, {"entrain", "cadg"}, {"honneur", "centr"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.fenetre);
    saisonouverte();
    QPointer<QWidget> w = fenetres::afficher(c.fenetre);
    ASSERT_TRUE(w);
    QCoreApplication::processEvents();
    auto* p = w->findChild<QWidget*>(c.panneau);
    ASSERT_NE(p, nullptr);
    ASSERT_LT(p->width(), w->width());
    EXPECT_LE(std::abs(p->geometry().center().x() - w->rect().center().x()), 1);
    dechargertout();
  }
  saisonouverte();
  QPointer<QWidget> m = fenetres::afficher("classmult");
  ASSERT_TRUE(m);
  EXPECT_GT(m->width(), 1200);
  dechargertout();
  G().petitecran = 0;
}

TEST(EcranBoites, ChaqueBoiteDeMessageTientDansLEcranAvecSesBoutons) {
  EcranSimule ecran(ecranpetit.size());
  const QString longue = QString::fromUtf8(
      "Avant de fermer BRALO-II pour entériner les changements, vérifiez que le dossier commun "
      "/home/secretaire/Documents/Club/Saison 2026-2027/Dossier commun des championnats/ est bien celui "
      "que vous voulez utiliser (Bouton \"Tester\" ci-dessous), puis fermez le programme et relancez-le.");
  const QString haute = QString("Ligne de message\r\n").repeated(80);
  const int styles[] = {ui::style::OK, ui::style::OKAnnuler, ui::style::AbandonReessayerIgnorer,
                        ui::style::OuiNonAnnuler, ui::style::OuiNon, ui::style::ReessayerAnnuler,
                        ui::style::OuiNonAnnuler | ui::style::BoutonAide | ui::style::Exclamation};
  for (const QString& texte : {longue, haute})
    for (int st : styles) {
      SCOPED_TRACE(testing::Message() << st << " " << texte.left(20).toStdString());
      std::unique_ptr<QDialog> b = ui::boitemessage(texte, st, "BRALO-II");
      b->show();
      QCoreApplication::processEvents();
      const QStringList hors = horsecran(b.get());
      EXPECT_TRUE(hors.isEmpty()) << hors.join("; ").toStdString();
      EXPECT_FALSE(b->findChildren<QAbstractButton*>().isEmpty());
    }
}

TEST(EcranBoites, LesDispositionsDuPetitEcranPourLe640Sur480Seul) {
  struct Cas {
    QSize taille;
    int16_t attendu;
  } const cas[] = {{{640, 480}, 1}, {{800, 600}, 0}, {{640, 800}, 0}, {{1280, 800}, 0}, {{1366, 768}, 0},
                   {{1024, 768}, 0}, {{1920, 1080}, 0}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.taille.width() << "x" << c.taille.height());
    EcranSimule ecran(c.taille);
    G().petitecran = 0;
    verifierecran();
    EXPECT_EQ(G().petitecran, c.attendu);
  }
  G().petitecran = 0;
}

// From the keyboard alone, as under a desktop with no close box: a modal
// window closes by Esc as by its close box; a modeless window closes by the
// command its own menus give, and Esc does there only what the window says.
TEST_F(Ecran1280, ChaqueFenetreSeFermeParSaToucheEtEchapNeFermeQueLesModales) {
  struct Cas {
    const char* fenetre;
    QKeyCombination touche;
    bool ferme;
  } const cas[] = {
      {"paraclub", Qt::Key_Escape, true},
      {"tridi", Qt::Key_Escape, true},
      {"Apropos", Qt::Key_Escape, true},
      {"listejo", Qt::Key_Escape, false},
      {"eff", Qt::Key_Escape, false},
      {"honneur", Qt::Key_Escape, false},
      {"entrain", Qt::Key_Escape, false},
      {"entrain", Qt::CTRL | Qt::Key_Q, true},
  };
  RepondeurQuiDecline muet;
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.fenetre << " " << QKeySequence(c.touche).toString().toStdString());
    saisonouverte();
    QPointer<QWidget> w = fenetres::charger(QString::fromLatin1(c.fenetre));
    ASSERT_TRUE(w);
    w->show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(w->isVisible());
    presser(w, c.touche);
    EXPECT_EQ(!w || !w->isVisible(), c.ferme);
    for (const QString& n : fenetres::chargees()) fenetres::decharger(n);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(Ecran1280, LAideSeFermeParEchap) {
  RepondeurQuiDecline muet;
  shell::afficherRubrique(ressourcesdessources() + "/BRALO.hlp", 115);
  QPointer<QTextBrowser> aide = shell::fenetreAide();
  ASSERT_TRUE(aide && aide->isVisible());
  presser(aide, Qt::Key_Escape);
  EXPECT_TRUE(!aide || !aide->isVisible());
  if (aide) aide->close();
}
