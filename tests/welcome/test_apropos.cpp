// The about window: its pages, the description's colours and the revision.
#include <QLabel>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "core/appli.h"
#include "core/parametres.h"
#include "support/repondeur.h"
#include "welcome/apropos.h"

namespace {

// Builds the about window over a fresh application folder and parameter file, then reads its
// widgets directly. The fixture creates both folders before the parameters, and each test puts its
// own data on disk before constructing the window, since the constructor loads the revision and
// the page texts.
class APropos : public Appli {
 protected:
  void SetUp() override {
    Appli::SetUp();
    QDir().mkpath(G().dossierappli);
    G().repertoirecourant = d.chemin("champ");
    QDir().mkpath(G().repertoirecourant);
    creerparametres(0);
  }
};

TEST_F(APropos, RevisionPagesEtCouleurs) {
  ParaRec r4 = enregistrementparametres(4);
  r4[70] = Valeur::texte("Révision 7.0.100");
  ecrireenregistrementparametres(4, r4);
  // Taken after record 4 is written, so the later comparison covers only what the constructor
  // leaves in the buffer.
  const Valeur premier = G().enrpara[1];
  Apropos a;
  EXPECT_EQ(a.lbv->text(), "Révision 7.0.100");
  EXPECT_EQ(G().enrpara[1], premier) << "record 1 back in the buffer";
  EXPECT_EQ(a.windowTitle(), "A Propos...");
  // A child widget reports itself visible only once its window is shown, so the page checks below
  // depend on this.
  a.show();

  // No "rens.cvc" in the application folder: the centred notice.
  EXPECT_EQ(a.auteur->toPlainText(), "\n\n\nFichier sur l'Auteur non trouvé.");
  // Alignment belongs to a text block; the last one holds the notice that follows the three
  // newlines.
  EXPECT_TRUE(a.auteur->document()->lastBlock().blockFormat().alignment() & Qt::AlignHCenter);

  QTest::mouseClick(a.lbo[0], Qt::LeftButton);
  EXPECT_TRUE(a.auteur->isVisible());
  EXPECT_FALSE(a.AniGIF1->isVisible());
  EXPECT_FALSE(a.lbo[1]->isVisible());
  EXPECT_TRUE(a.lbo[3]->isVisible());
  QTest::mouseClick(a.lbo[3], Qt::LeftButton);
  EXPECT_TRUE(a.AniGIF1->isVisible());
  EXPECT_FALSE(a.auteur->isVisible());
  QTest::mouseClick(a.lbo[1], Qt::LeftButton);
  EXPECT_TRUE(a.thank->isVisible());
  EXPECT_TRUE(a.AniGIF1->isVisible()) << "the ball stays";
  QTest::mouseClick(a.lbo[3], Qt::LeftButton);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(a.lbo[size_t(i)]->isVisible());
  EXPECT_FALSE(a.thank->isVisible());

  // With the timer stopped, only the 52 direct calls below advance the colour.
  a.Timer1->stop();
  for (int i = 0; i < 52; ++i) a.tic();
  EXPECT_EQ(a.lbl->palette().color(QPalette::WindowText), QColor(255, 100, 0));
}

TEST_F(APropos, LesTextesDuDossierDeLApplication) {
  // QFile::copy never overwrites, so a text already in the folder would also stop the test here.
  for (const char* f : {"rens.cvc", "merci.cvc"})
    ASSERT_TRUE(QFile::copy(ressourcesdessources() + "/" + f, G().dossierappli + "/" + f));
  Apropos a;
  EXPECT_TRUE(a.auteur->toPlainText().contains("passionné de football")) << a.auteur->toPlainText().toStdString();
  EXPECT_TRUE(a.thank->toPlainText().startsWith("Remerciements"));
}

}  // namespace
