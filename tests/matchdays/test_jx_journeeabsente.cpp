// A day whose file is missing shows an empty day; one out of reach says so,
// with its number, once each time the day is opened.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <gtest/gtest.h>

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
