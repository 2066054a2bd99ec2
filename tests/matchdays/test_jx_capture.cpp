// A new championship of six teams with generated fixtures, day 1 typed and
// saved, as the user sees it. With BRALO_CAPTURES set to a folder, the
// picture is written there to be looked at.
#include <QImage>
#include <QLabel>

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
  EXPECT_EQ(w->nbu[2]->text(), "8");
  EXPECT_EQ(w->mul[0]->text(), " 1ère  Journée ");
  const QImage image = w->grab().toImage();
  ASSERT_FALSE(image.isNull());
  const QByteArray captures = qgetenv("BRALO_CAPTURES");
  if (!captures.isEmpty()) image.save(QString::fromLocal8Bit(captures) + "/jx.png");
}

}  // namespace
