// The help window stays usable in front of the modal window it was asked from.
#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <memory>

#include "platform/shell/aide.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/ecran.h"
#include "support/dossiertemp.h"
#include "support/ecransimule.h"

TEST(Aide, DevantLaFenetreModaleQuiLaDemandeEtGardeeApres) {
  DossierTemp d;
  QDialog modale;
  modale.setModal(true);
  QWidget* parent = reinterpret_cast<QWidget*>(1);
  QTimer::singleShot(0, &modale, [&] {
    shell::afficherRubrique(d.chemin("aide"), 12);
    parent = shell::fenetreAide()->parentWidget();
    modale.reject();
  });
  modale.exec();
  EXPECT_EQ(parent, &modale);  // its child window: above it and not blocked by it
  ASSERT_NE(shell::fenetreAide(), nullptr);
  EXPECT_EQ(shell::fenetreAide()->parentWidget(), nullptr);
  EXPECT_TRUE(shell::fenetreAide()->isVisible());
  EXPECT_TRUE(shell::fenetreAide()->isWindow());
  shell::fenetreAide()->close();
}

// Opened from a question, the help window takes a place of its own beside the
// box, wholly on the screen with room for its title bar, and the box's text and
// buttons stay in view and answer.
TEST(Aide, OuverteDUneQuestionAcoteDeLaBoiteSurLEcran) {
  const EcranSimule ecran(QSize(1280, 800));
  const QRect zone = ui::zoneecran();
  const std::unique_ptr<QDialog> b = ui::boitemessage(QStringLiteral("Enregistrer les modifications ?"),
                                                      ui::style::OuiNon | ui::style::Question | ui::style::BoutonAide,
                                                      QStringLiteral("Question"));
  QRect aide, boite;
  QTimer::singleShot(0, b.get(), [&] {
    b->move(zone.center() - b->rect().center());
    boite = b->frameGeometry();
    for (QPushButton* p : b->findChildren<QPushButton*>())
      if (p->text() == QStringLiteral("Aide")) p->click();
    ASSERT_NE(shell::fenetreAide(), nullptr);
    aide = shell::fenetreAide()->frameGeometry();
    for (QPushButton* p : b->findChildren<QPushButton*>())
      if (p->text() == QStringLiteral("&Non")) p->click();
  });
  EXPECT_EQ(b->exec(), ui::reponse::Non);
  EXPECT_NE(aide.topLeft(), QPoint(0, 0));
  EXPECT_TRUE(zone.contains(aide)) << aide.x() << "," << aide.y() << " " << aide.width() << "x" << aide.height();
  EXPECT_GE(aide.top(), zone.top() + 30);
  EXPECT_FALSE(aide.intersects(boite));
  EXPECT_GE(aide.width(), 320);
  EXPECT_GE(aide.height(), 200);
  shell::fenetreAide()->close();
}

// Opened from no box, the help window's first place is in the middle of the screen, wholly on
// it with room for its title bar and frame, however small the screen.
TEST(Aide, PremiereOuvertureDansLEcran) {
  DossierTemp d;
  for (const QSize taille : {QSize(1024, 600), QSize(800, 600), QSize(640, 480)}) {
    SCOPED_TRACE(testing::Message() << taille.width() << " x " << taille.height());
    const EcranSimule ecran(taille, QMargins(0, 24, 0, 0));
    const QRect zone = ui::zoneecran();
    shell::afficherRubrique(d.chemin("aide"), 12);
    QTextBrowser* aide = shell::fenetreAide();
    ASSERT_NE(aide, nullptr);
    const QRect r = aide->geometry();
    EXPECT_TRUE(zone.adjusted(4, 30, -4, -4).contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    aide->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}
