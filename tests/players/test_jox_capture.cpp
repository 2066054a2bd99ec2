// A new user on a team of 12 players: the window opened, a surname typed, a
// card filled (a date typed short, a category from its list), the officials
// and back, a sort from A to Z, a line inserted and deleted. With
// BRALO_CAPTURES set to a folder, each step's picture is written there.
#include <QImage>

#include "core/boutonimage.h"
#include "jox_fixture.h"

namespace {

void capturejox(QWidget* w, const char* nom) {
  const QImage image = w->grab().toImage();
  ASSERT_FALSE(image.isNull());
  const QByteArray captures = qgetenv("BRALO_CAPTURES");
  if (!captures.isEmpty()) image.save(QString::fromLocal8Bit(captures) + "/jox-" + nom + ".png");
}

}  // namespace

TEST_F(FenetreJox, UneEquipeDeDouzeJoueursPasAPas) {
  fixtures::Championnat c = equipes();
  const char* noms[] = {"LEROY", "MOREAU", "GIRARD", "ANDRE", "FOURNIER", "BONNET",
                        "LAMBERT", "FONTAINE", "ROUSSEAU", "VINCENT", "MULLER", "FAURE"};
  for (int k = 1; k <= 12; ++k) {
    c.joueur("NICE", k).nom = noms[k - 1];
    c.joueur("NICE", k).prenom = "Paul";
  }
  c.joueur("NICE", 66).nom = "BLANC";
  c.joueur("NICE", 66).poste = "Président";
  ouvrir(c);
  liste(1, {"Gardien", "Défenseur", "Milieu", "Attaquant"});
  liste(2, {"Seniors", "Vétérans", "U19"}, {45, 30, 25});
  liste(5, {"Président", "Entraîneur"});
  jox* w = charger();
  capturejox(w, "1-ouverture");
  EXPECT_EQ(w->g3()->GetText(1, 0), "Joueurs  (12)");

  taper(w->g3(), 1, 13, "durand");
  touche(Qt::Key_Down);
  EXPECT_EQ(champ(13, 0, 25), texte("Durand", 25));
  w->g3()->SetActiveCell(1, 13);
  w->ouvr();
  taper(w->g2(0), 2, 1, "Marc");
  taper(w->g2(0), 2, 2, "140298");
  taper(w->g2(0), 2, 10, "Nice");
  EXPECT_EQ(w->g2(0)->GetText(2, 2), "14/02/1998");
  capturejox(w, "2-carte");
  QTest::mouseClick(w->lbop(1), Qt::LeftButton);
  EXPECT_EQ(w->volet(), 1);
  w->g2(1)->SetText(2, 1, "Seniors");  // chosen from the list
  Q_EMIT w->g2(1)->Change(2, 1);
  EXPECT_EQ(w->g2(1)->GetText(1, 8), "45");
  EXPECT_EQ(champ(13, 822, 25), texte("Seniors", 25));
  capturejox(w, "3-autres");

  QTest::mouseClick(w->bt(0), Qt::LeftButton);
  EXPECT_EQ(w->g3()->GetText(1, 0), "Dirigeants  (1)");
  capturejox(w, "4-dirigeants");
  QTest::mouseClick(w->bt(0), Qt::LeftButton);
  EXPECT_EQ(w->g3()->GetText(1, 0), "Joueurs  (13)");

  w->bar(7)->trigger();
  EXPECT_EQ(w->g3()->GetText(1, 1), "ANDRE");
  EXPECT_EQ(w->g3()->GetText(1, 3), "Durand");
  capturejox(w, "5-tri");

  w->g3()->SetActiveCell(1, 2);
  w->ouvr();
  {
    RepondeurScripte r;
    r.message("Une fiche va être insérée avant BONNET");
    w->bar(4)->trigger();
  }
  EXPECT_EQ(w->g3()->GetText(1, 2), "");
  EXPECT_EQ(w->g3()->GetText(1, 3), "BONNET");
  capturejox(w, "6-insertion");
  {
    RepondeurScripte r;
    r.message("Vous allez supprimer toutes les données concernant la fiche n° 2");
    w->bar(3)->trigger();
  }
  EXPECT_EQ(w->g3()->GetText(1, 2), "BONNET");
  EXPECT_EQ(w->g3()->GetText(1, 0), "Joueurs  (13)");
  capturejox(w, "7-suppression");
}
