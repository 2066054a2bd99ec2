// The line-up window as the championship window opens it: the creation
// question, then the new file of the team, written from the file's table.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>

#include "matchdays/jx_fixture.h"
#include "squad/initial.h"
#include "squad/terrain.h"

namespace {

class MenuTerrain : public FenetreJx {};

TEST_F(MenuTerrain, OuiALaQuestionCreeLeFichierDeLEquipe) {
  fixtures::Championnat c({"NICE", "LENS", "METZ", "BREST", "ALBI", "DIJON", "CAEN"});
  for (int j = 1; j <= 2; ++j)
    c.journee(j, {{"ALBI", "NICE", "1", "0"}, {"LENS", "METZ", "2", "2"}, {"BREST", "DIJON", "0", "1"}});
  c.feuille("ALBI", 1).titulaires[0] = "MARTIN";
  ouvrir(c);
  jx* w = charger();
  ASSERT_NE(w, nullptr);
  G().nomequipe = "ALBI";
  {
    RepondeurScripte r;
    r.message("Le fichier \"Composition de l'équipe sur le terrain\" n'existe pas.", ui::reponse::Oui);
    w->m4(7)->trigger();
  }
  auto* t = qobject_cast<terrain*>(fenetres::trouver("terrain"));
  ASSERT_TRUE(t && t->isVisible());
  const QByteArray b = octets("Compo05.BRL");
  ASSERT_EQ(b.size(), 12800);
  for (int r = 0; r < 16; ++r) EXPECT_EQ(b.mid(r * 800, 800), recordinitial()) << r;
  EXPECT_EQ(t->lbj(0)->text(), "1 - Martin");
  t->close();
  // No: nothing created, nothing opened.
  G().nomequipe = "CAEN";
  {
    RepondeurScripte r;
    r.message("n'existe pas.", ui::reponse::Non);
    w->m4(7)->trigger();
  }
  EXPECT_FALSE(QFileInfo(dossier + "/Compo07.BRL").exists());
}

}  // namespace
