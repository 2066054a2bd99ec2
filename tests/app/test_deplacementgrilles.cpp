// Every grid that the user may move in its window with Ctrl and the mouse,
// in its window opened by name: it follows the mouse and stays inside,
// however far the mouse goes.
#include <QPointer>
#include <algorithm>
#include <gtest/gtest.h>

#include "platform/grille/grille.h"
#include "support/glissement.h"
#include "tests/app/saisonouverte.h"

namespace {

struct GrilleMobile {
  const char* fenetre;
  const char* grille;
};

const GrilleMobile grillesmobiles[] = {
    {"datrenc", "g1"},    {"FCLASS", "g1"},      {"classmult", "g10"},  {"tridi", "g1"},
    {"absent", "g1"},     {"fmatch", "g1"},      {"equi", "g2"},        {"carriere", "g1_0"},
    {"butj", "g1"},       {"butj", "g2"},        {"classbut", "g1"},    {"stabut", "g1"},
    {"passclass", "g1"},  {"bcontr", "g1"},      {"Loupes", "g10"},     {"vutot", "g1"},
    {"journtotal", "g1"}, {"stats", "g1"},       {"zizi", "g1"},        {"listeq2", "g1"},
    {"chapmtotal", "g1"}, {"statequipe", "g1_0"}, {"cjaune", "g1"},     {"amical", "g1"},
    {"resuclub", "g1_0"}, {"leclub", "g1_0"},    {"gesterrain", "g1"},
};

}  // namespace

TEST_F(FenetresSurSaison, ChaqueGrilleMobileSuitLaSourisAvecCtrlEtResteDansSaFenetre) {
  RepondeurQuiDecline muet;
  for (const GrilleMobile& c : grillesmobiles) {
    SCOPED_TRACE(std::string(c.fenetre) + " " + c.grille);
    saisonouverte();
    QPointer<QWidget> w = fenetres::charger(c.fenetre);
    ASSERT_TRUE(w);
    w->show();
    QCoreApplication::processEvents();
    Grille* g = w->findChild<Grille*>(c.grille);
    ASSERT_NE(g, nullptr);
    QWidget* cadre = g->parentWidget();
    cadre->show();
    g->setGeometry(10, 20, std::min(150, cadre->width() / 2), std::min(90, cadre->height() / 2));
    g->show();
    g->raise();
    const QPoint depart = g->pos();
    glissergrille(*g, {25, 15});
    EXPECT_NE(g->pos(), depart);
    // Far to the right, then far to the left: at the edge, never past it.
    for (const QPoint loin : {QPoint(5000, 5000), QPoint(-9000, -9000), QPoint(-9000, 9000)}) {
      glissergrille(*g, loin);
      EXPECT_EQ(g->x(), loin.x() > 0 ? cadre->width() - g->width() : 0) << loin.x() << " " << loin.y();
      EXPECT_TRUE(cadre->rect().contains(g->geometry()))
          << loin.x() << " " << loin.y() << ": " << g->x() << " " << g->y() << " " << g->width() << " x "
          << g->height() << " in " << cadre->width() << " x " << cadre->height();
    }
    dechargertout();
  }
}
