// A day whose file is missing shows an empty day; one out of reach says so,
// with its number, once each time the day is opened.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <gtest/gtest.h>

#include "core/boutonimage.h"
#include "jx_fixture.h"
#include "matchdays/jx_journee.h"

namespace {

using fixtures::Championnat;

void journeevide(jx* w) {
  for (int row = 1; row <= 3; ++row)
    for (int col = 1; col <= 4; ++col) EXPECT_EQ(w->g1()->GetText(col, row), QString()) << col << "," << row;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(w->nbu(i)->text(), QString()) << i;
  EXPECT_EQ(w->lbd()->text(), jxjournee::invitationdate) << "a day without a date invites to date it";
}

}  // namespace

TEST_F(FenetreJx, UneJourneeSansFichierSAfficheVide) {
  Championnat c = sixequipes();
  c.journee(2, {{"NICE", "LENS", "1", "2"}, {"METZ", "BREST", "0", "0"}, {"SAINT ETIENNE", "LYON", "3", "1"}});
  ouvrir(c);
  ASSERT_TRUE(QFile::remove(dossier + "/JOURN02.BRL"));
  RepondeurScripte r;  // nothing is said: a missing day is a day without matches
  jx* w = charger();
  ASSERT_NE(w, nullptr);
  w->lcb()->setValue(2);
  ASSERT_EQ(w->journeeaffichee(), 2);
  journeevide(w);
  EXPECT_TRUE(r.vues.empty());
  EXPECT_FALSE(QFile::exists(dossier + "/JOURN02.BRL")) << "reading creates no file";
}

TEST_F(FenetreJx, UneJourneeHorsDAtteinteLeDitUneFoisParOuverture) {
  ouvrir(sixequipes());
  jx* w = charger();
  ASSERT_NE(w, nullptr);
  // The championship folder swapped for a plain file: every path through it leads nowhere.
  ASSERT_TRUE(QDir().rename(dossier, dossier + ".vrai"));
  {
    QFile plat(dossier);
    ASSERT_TRUE(plat.open(QIODevice::WriteOnly));
  }
  for (int jour : {2, 3, 2}) {
    SCOPED_TRACE(jour);
    RepondeurScripte r;
    r.message("N° de l'erreur : 76");
    w->lcb()->setValue(jour);
    EXPECT_FALSE(r.reste());
    EXPECT_EQ(r.vues.size(), 1u);
    journeevide(w);
  }
  QFile::remove(dossier);
  QDir().rename(dossier + ".vrai", dossier);
}

// A day shown empty because its file was out of reach is not that day: once the folder is
// back, a score typed there and saved must not write blank teams over the real file. A day
// whose file is simply missing is created by the save.
TEST_F(FenetreJx, UneJourneeIlliseeNEstPasEcriteSurSonFichier) {
  Championnat c = sixequipes();
  c.journee(2, {{"NICE", "LENS", "1", "2"}, {"METZ", "BREST", "0", "0"}, {"SAINT ETIENNE", "LYON", "3", "1"}});
  ouvrir(c);
  jx* w = charger();
  ASSERT_NE(w, nullptr);
  const QByteArray avant = octets("JOURN02.BRL");
  ASSERT_TRUE(QDir().rename(dossier, dossier + ".vrai"));
  {
    QFile plat(dossier);
    ASSERT_TRUE(plat.open(QIODevice::WriteOnly));
  }
  {
    RepondeurScripte r;
    r.message("N° de l'erreur : 76");
    w->lcb()->setValue(2);
    ASSERT_FALSE(r.reste());
    ASSERT_EQ(w->g1()->GetText(1, 1), QString());
  }
  ASSERT_TRUE(QFile::remove(dossier));
  ASSERT_TRUE(QDir().rename(dossier + ".vrai", dossier));
  RepondeurScripte r;
  taper(w, 2, 1, "4");
  ASSERT_EQ(w->journeemodifiee(), -1);
  r.message("n'a pas pu être lue");
  QTest::mouseClick(w->valid(), Qt::LeftButton);
  EXPECT_FALSE(r.reste());
  EXPECT_EQ(octets("JOURN02.BRL"), avant);
  EXPECT_EQ(w->journeemodifiee(), -1) << "the typing is still unsaved";
  // The closing's save says the same and keeps the window; « Ann » reads the day again.
  r.message("Des modifications ont été effectuées.", ui::reponse::Oui);
  r.message("n'a pas pu être lue");
  EXPECT_FALSE(w->close());
  EXPECT_EQ(octets("JOURN02.BRL"), avant);
  Q_EMIT w->findChild<BoutonImage*>("bt11")->relache(Qt::LeftButton, {});
  EXPECT_EQ(w->g1()->GetText(1, 1), "NICE");
  EXPECT_EQ(w->g1()->GetText(2, 1), "1");
  EXPECT_EQ(w->journeemodifiee(), 0);
  EXPECT_FALSE(r.reste());
}

TEST_F(FenetreJx, UneJourneeSansFichierSeCreeALEnregistrement) {
  ouvrir(sixequipes());
  ASSERT_TRUE(QFile::remove(dossier + "/JOURN02.BRL"));
  RepondeurScripte r;
  jx* w = charger();
  ASSERT_NE(w, nullptr);
  w->lcb()->setValue(2);
  taper(w, 2, 1, "4");
  QTest::mouseClick(w->valid(), Qt::LeftButton);
  EXPECT_TRUE(r.vues.empty());
  const QByteArray o = octets("JOURN02.BRL");
  ASSERT_EQ(o.size(), 3 * JournRec::longueur);
  EXPECT_EQ(match(2, 1).butsdom.trimmed(), "4");
  EXPECT_EQ(match(2, 1).equipedom.trimmed(), "");
  EXPECT_EQ(w->journeemodifiee(), 0);
}
