// A new championship of six teams with generated fixtures, day 1 typed and
// saved, as the user sees it. With BRALO_CAPTURES set to a folder, the
// picture is written there to be looked at.
#include <QImage>
#include <QAction>
#include <QLabel>
#include <QListWidget>

#include "championships/calendriers.h"
#include "jx_fixture.h"

namespace {

TEST_F(FenetreJx, PremiereJourneeDUnNouveauChampionnat) {
  fixtures::Championnat c({"AS Saint-Pierre", "FC Les Ormes", "US Valmont", "Stade Rennais B", "Olympique Vern",
                           "ES Montreuil"});
  ouvrir(c, [&] {
    ASSERT_TRUE(creercalendrier());
    compterjournees(1);
    param(1, 37, Valeur::entier(1));  // names in proper case
    param(1, 20, Valeur::texte("1"));
  });
  ASSERT_EQ(G().nbjournees, 5);
  RepondeurScripte r;
  jx* w = charger();
  ASSERT_NE(w, nullptr);
  const char* scores[3][2] = {{"2", "1"}, {"0", "0"}, {"3", "2"}};
  for (int k = 1; k <= 3; ++k) {
    taper(w, 2, k, scores[k - 1][0]);
    taper(w, 3, k, scores[k - 1][1]);
  }
  w->valider();
  for (int k = 1; k <= 3; ++k) {
    const JournRec m = match(1, k);
    EXPECT_EQ(m.butsdom.trimmed(), scores[k - 1][0]);
    EXPECT_EQ(m.butsext.trimmed(), scores[k - 1][1]);
    EXPECT_FALSE(m.equipedom.trimmed().isEmpty());
  }
  EXPECT_EQ(G().derjournee, 1);
  EXPECT_EQ(w->nbu(2)->text(), "8");
  EXPECT_EQ(w->mul(0)->text(), " 1ère  Journée ");
  const QImage image = w->grab().toImage();
  ASSERT_FALSE(image.isNull());
  const QByteArray captures = qgetenv("BRALO_CAPTURES");
  if (!captures.isEmpty()) image.save(QString::fromLocal8Bit(captures) + "/jx.png");
}

}  // namespace

namespace {

// A new user on nine teams: the team panel with F3, the teams right-clicked
// into an empty day, scores typed and saved, a day added with F2 and deleted
// again, a team renamed by typing over its cell.
TEST_F(FenetreJx, PremiereSaisonPasAPas) {
  fixtures::Championnat c({"AS Saint-Pierre", "FC Les Ormes", "US Valmont", "Stade Rennais B", "Olympique Vern",
                           "ES Montreuil", "AC Brecey", "JS Cherbourg", "US Granville"});
  c.journee(1, {{"", "", "", ""}, {"", "", "", ""}, {"", "", "", ""}, {"", "", "", ""}});
  ouvrir(c, [&] { param(1, 20, Valeur::texte("1")); });
  RepondeurScripte r;
  jx* w = charger();
  ASSERT_NE(w, nullptr);
  w->resize(1280, 900);  // a desktop screen, as the window fills it
  QTest::keyClick(w, Qt::Key_F3);
  ASSERT_TRUE(w->cad1()->isVisible());
  EXPECT_EQ(G().panneauequipes, -1);
  EXPECT_GT(w->g1()->x(), w->cad1()->x() + w->cad1()->width()) << "the grid moves right of the panel";
  ASSERT_EQ(w->lc()->count(), 9);
  EXPECT_EQ(w->lc()->item(0)->text(), "As Saint-pierre");
  w->g1()->SetActiveCell(1, 1);
  for (int i = 0; i < 9; ++i) {
    const QRect zone = w->lc()->visualItemRect(w->lc()->item(i));
    QTest::mouseClick(w->lc()->viewport(), Qt::RightButton, {}, zone.center());
  }
  // Home, away, the next row's home ...; the ninth team wraps to row 1's home cell, already
  // filled: its text changes to the ninth team (no duplicate there).
  // The list and the cells show the names in proper case (the championship's option).
  EXPECT_EQ(w->g1()->GetText(4, 1), "Fc Les Ormes");
  EXPECT_EQ(w->g1()->GetText(1, 4), "Ac Brecey");
  EXPECT_EQ(w->g1()->GetText(4, 4), "Js Cherbourg");
  EXPECT_EQ(w->g1()->GetText(1, 1), "Us Granville");
  EXPECT_EQ(w->journeemodifiee(), -1);
  // Entering a team already in the day asks first; No leaves the cell.
  w->lc()->setCurrentRow(1);
  w->g1()->SetActiveCell(1, 2);
  r.message("FC LES ORMES est déjà inscrit à la ligne n° 1 (à l'extérieur)", ui::reponse::Non);
  QTest::mouseClick(w->lc()->viewport(), Qt::RightButton, {}, w->lc()->visualItemRect(w->lc()->item(1)).center());
  EXPECT_EQ(w->g1()->GetText(1, 2), "Us Valmont");
  const QByteArray captures = qgetenv("BRALO_CAPTURES");
  if (!captures.isEmpty()) {
    w->grab().save(QString::fromLocal8Bit(captures) + "/jx_panneau.png");
    w->cad1()->grab().save(QString::fromLocal8Bit(captures) + "/cad1.png");
  }
  QTest::keyClick(w, Qt::Key_Escape);
  EXPECT_FALSE(w->cad1()->isVisible());
  const char* scores[4][2] = {{"2", "1"}, {"0", "3"}, {"1", "1"}, {"4", "0"}};
  for (int k = 1; k <= 4; ++k) {
    taper(w, 2, k, scores[k - 1][0]);
    taper(w, 3, k, scores[k - 1][1]);
  }
  QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(w->journeemodifiee(), 0);
  EXPECT_EQ(match(1, 1).equipedom.trimmed(), "Us Granville");
  EXPECT_EQ(match(1, 4).butsdom.trimmed(), "4");
  // A day added with F2, then deleted again.
  r.message("Vous allez créer la 2 ème journée.", ui::reponse::OK);
  QTest::keyClick(w, Qt::Key_F2);
  EXPECT_EQ(G().nbjournees, 2);
  EXPECT_EQ(w->journeeaffichee(), 2);
  EXPECT_TRUE(w->cad1()->isVisible());
  fenetres::decharger("Cale");
  r.message("Voulez-vous vraiment détruire la journée N° 2 ? ", ui::reponse::Oui);
  w->m11(0)->trigger();
  EXPECT_EQ(G().nbjournees, 1);
  EXPECT_FALSE(QFile::exists(dossier + "/JOURN02.BRL"));
  EXPECT_EQ(w->journeeaffichee(), 1);
  EXPECT_EQ(w->g1()->GetText(2, 4), "4");
  // A team renamed by typing over its cell.
  w->g1()->SetActiveCell(4, 2);
  G().nomequipe = "STADE RENNAIS B";
  r.message("Veuillez lire l'aide sur l'action de renommer une équipe svp.", ui::reponse::OK);
  r.message("Modifier STADE RENNAIS B en \r\nStade Rennais Est partout ?", ui::reponse::Oui);
  r.message("Des modifications ont été effectuées.", ui::reponse::Oui);
  taper(w, 4, 2, "Stade Rennais Est");
  ASSERT_FALSE(r.reste());
  EXPECT_EQ(match(1, 2).equipeext.trimmed(), "Stade Rennais Est");
  EXPECT_EQ(fixtures::equipeLue("Stade Rennais Est").nomequipe.trimmed(), "Stade Rennais Est");
  EXPECT_EQ(w->lc()->item(3)->text(), "Stade Rennais Est");
  if (!captures.isEmpty()) w->grab().save(QString::fromLocal8Bit(captures) + "/jx_saison.png");
}

}  // namespace
