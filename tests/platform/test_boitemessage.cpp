// The message box itself, not the tests' responder: what Esc and the close box
// answer by the buttons the box has, a question that only its buttons answer,
// and a title bar wide enough for its title.
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/ui/dialogues.h"
#include "platform/ui/ecran.h"
#include "support/repondeur.h"

TEST(BoiteMessage, UneQuestionOuiNonNeSeFermeNiParLaCaseNiParEchap) {
  const std::unique_ptr<QDialog> b = ui::boitemessage(
      QStringLiteral("Des modifications ont été effectuées.\r\nVoulez-vous les enregistrer ?"),
      ui::style::OuiNon | ui::style::Question, QStringLiteral("Enregistrer"));
  bool vue = false;
  // Run once the box is up in its own loop, as msgbox shows it.
  QTimer::singleShot(0, b.get(), [&] {
    vue = true;
    EXPECT_FALSE(b->close());
    EXPECT_TRUE(b->isVisible());
    echapboite(*b);
    EXPECT_TRUE(b->isVisible());
    QPushButton* oui = boutonboite(*b, QStringLiteral("Oui"));
    ASSERT_NE(oui, nullptr);
    QTest::mouseClick(oui, Qt::LeftButton);
  });
  EXPECT_EQ(b->exec(), ui::reponse::Oui);
  EXPECT_TRUE(vue);
}

TEST(BoiteMessage, EchapEtLaCaseDeFermetureRepondentSelonLesBoutons) {
  constexpr int ouverte = 0;
  const struct {
    const char* quoi;
    int style;
    int reponse;  // to Esc and to the close box; ouverte: the box stays open
  } cas[] = {
      {"OK seul", ui::style::OK, ui::reponse::OK},
      {"OK seul avec l'aide", ui::style::OK | ui::style::BoutonAide, ui::reponse::OK},
      {"OK, Annuler", ui::style::OKAnnuler, ui::reponse::Annuler},
      {"Oui, Non, Annuler", ui::style::OuiNonAnnuler | ui::style::DefautBouton2, ui::reponse::Annuler},
      {"Réessayer, Annuler", ui::style::ReessayerAnnuler, ui::reponse::Annuler},
      {"Oui, Non", ui::style::OuiNon | ui::style::DefautBouton2, ouverte},
      {"Abandonner, Réessayer, Ignorer", ui::style::AbandonReessayerIgnorer, ouverte},
  };
  for (const auto& c : cas) {
    for (const bool parechap : {false, true}) {
      SCOPED_TRACE(std::string(c.quoi) + (parechap ? ", Echap" : ", case de fermeture"));
      const std::unique_ptr<QDialog> b = ui::boitemessage(QStringLiteral("Question"), c.style, QString());
      b->setResult(-1);
      b->show();
      if (parechap) echapboite(*b);
      else b->close();
      EXPECT_EQ(b->isVisible(), c.reponse == ouverte);
      EXPECT_EQ(b->result(), c.reponse == ouverte ? -1 : c.reponse);
    }
  }
}

TEST(BoiteMessage, AussiLargeQueSonTitreSansDepasserLEcran) {
  // A one-word text would leave the title bar cut: « Gestio... tests ».
  for (const char* titre : {"Gestion des tests", "Occupation des terrains", "Modifier le nom d'une équipe"}) {
    SCOPED_TRACE(titre);
    const std::unique_ptr<QDialog> b = ui::boitemessage(QStringLiteral("Non"), ui::style::OK, QString::fromUtf8(titre));
    b->show();
    EXPECT_GE(b->width(), ui::largeurtitre(b.get()));
    b->close();
  }
  const QSize avant = ui::simulerecran(QSize(640, 480));
  const std::unique_ptr<QDialog> b = ui::boitemessage(QStringLiteral("Non"), ui::style::OK, QString(200, QChar('M')));
  EXPECT_GT(ui::largeurtitre(b.get()), 640);
  EXPECT_LE(b->minimumWidth(), 640) << "a title wider than the screen is cut";
  ui::simulerecran(avant);
}
