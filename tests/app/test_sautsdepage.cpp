// Every printable grid, in its window opened by name: Ctrl+Shift+P marks a
// page break before the active row, Ctrl+Shift+S removes every mark.
#include <QAbstractButton>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

#include "platform/grille/grille.h"
#include "tests/app/saisonouverte.h"

namespace {

// Drives one table of windows through a single test. Each entry opens its window on a fresh
// season, clicks an option if it names one, then sends both shortcuts to each listed grid in turn.
// A grid passes when the mark appears in and leaves the tag of column 0, and when exactly two
// page-break messages were noted, in that order.
struct GrillesImprimables {
  const char* fenetre;
  std::vector<const char*> grilles;
  const char* vue = nullptr;  // the option clicked first, for a grid made when its view is first shown
};

// A window may have several entries: "tt" is opened a second time for "g2", which is looked up
// only after "op2" has been clicked.
const GrillesImprimables imprimables[] = {
    {"datrenc", {"g1"}},
    {"cal", {"g1"}},
    {"agenc", {"g1"}},
    {"rencontre", {""}},  // its one grid
    {"FCLASS", {"g1"}},
    {"remis", {"g1"}},
    {"tridi", {"g1"}},
    {"equi", {"g2"}},
    {"absent", {"g1"}},
    {"abst", {"g1", "g2"}},
    {"fmatch", {"g1"}},
    {"jox", {"g1"}},
    {"carriere", {"g1_0", "g1_1", "g1_2"}},
    {"butj", {"g1", "g2"}},
    {"classbut", {"g1"}},
    {"stabut", {"g1"}},
    {"passclass", {"g1"}},
    {"bcontr", {"g1"}},
    {"Loupes", {"g10", "g11", "g12"}},
    {"sysjeu", {"g1"}},
    {"honneur", {"g10", "g11"}},
    {"eff", {"g1"}},
    {"previ", {"g1"}},
    {"points", {"g1"}},
    {"tt", {"g1", "g3"}},
    {"tt", {"g2"}, "op2"},
    {"vutot", {"g1"}},
    {"journtotal", {"g1"}},
    {"stats", {"g1", "g2"}},
    {"compar", {"g1", "g2"}},
    {"zizi", {"g1"}},
    {"listeq2", {"g1"}},
    {"chapmtotal", {"g1"}},
    {"statequipe", {"g1_0", "g1_1", "g1_2", "g1_3", "g1_4", "g1_5"}},
    {"vracs", {"g1"}},
    {"moyage", {"g10", "g11"}},
    {"cjaune", {"g1"}},
    {"assocj", {"g1"}},
    {"atmo", {"g10", "g11"}},
    {"listdiv", {"g1"}},
    {"amical", {"g1", "g2", "g3"}},
    {"Syntclub", {"g1", "g2"}},
    {"resuclub", {"g1_0", "g1_1"}},
    {"leclub", {"g1_0", "g1_1", "g1_2", "g1_3"}},
    {"cotis", {"g10", "g11", "g12", "g13"}},
    {"gesterrain", {"g1", "g2"}},
    {"Convoca", {"g1"}},
    {"entrain", {"g1", "g2", "g30", "g31", "g32"}},
    {"assid2", {"g1_0", "g1_1", "g1_2"}},
    {"webb", {"g2"}},
};

// The messages of the page-break marks among the boxes shown.
QStringList messagessauts(const RepondeurQuiNote& r) {
  QStringList m;
  // Filtering on both kind and title keeps other boxes out of the count; the order shown is
  // preserved, which the test relies on when it indexes the list.
  for (const RepondeurQuiNote::Vue& v : r.vues)
    if (v.boite.genre == ui::Boite::Message && v.boite.titre == QLatin1String("Saut de page")) m << v.boite.texte;
  return m;
}

}  // namespace

TEST_F(FenetresSurSaison, ChaqueGrilleImprimablePrendLesSautsDePageAuClavier) {
  const QByteArray chemin = qgetenv("PATH");
  // The environment belongs to the whole process, so the saved value is put back at the end for
  // the tests that follow.
  qputenv("PATH", "");
  RepondeurQuiDecline muet;  // what the windows ask as they open and close
  for (const GrillesImprimables& c : imprimables) {
    saisonouverte();
    QPointer<QWidget> w = fenetres::charger(c.fenetre);
    if (!w) {
      // A non-fatal failure lets the remaining windows still be tried.
      ADD_FAILURE() << c.fenetre << " not opened";
      continue;
    }
    w->show();
    QCoreApplication::processEvents();
    if (c.vue) {
      auto* b = w->findChild<QAbstractButton*>(QString::fromLatin1(c.vue));
      if (b) b->click();
      else ADD_FAILURE() << c.fenetre << " has no " << c.vue;
    }
    for (const char* nom : c.grilles) {
      SCOPED_TRACE(std::string(c.fenetre) + " " + nom);
      // The QPointer becomes null if the window is destroyed while an earlier grid is being
      // tested.
      Grille* g = w ? w->findChild<Grille*>(QString::fromLatin1(nom)) : nullptr;
      if (!g) {
        ADD_FAILURE() << "no grid";
        continue;
      }
      // A row 2 to mark in a grid still empty.
      if (g->MaxCols() < 1) g->setMaxCols(1);
      if (g->MaxRows() < 2) g->setMaxRows(2);
      g->SetActiveCell(1, 2);
      g->vue()->setFocus();
      // Created anew for each grid, so the messages of the previous one are not counted.
      RepondeurQuiNote r;
      QTest::keyClick(g->vue(), Qt::Key_P, Qt::ShiftModifier | Qt::ControlModifier);
      // CellTag takes no position: it reads the cell chosen by setCol and setRow, here the header
      // column of the active row 2.
      g->setCol(0);
      g->setRow(2);
      EXPECT_EQ(g->CellTag(), "X");
      QTest::keyClick(g->vue(), Qt::Key_S, Qt::ShiftModifier | Qt::ControlModifier);
      // Chosen again, so the check does not depend on where the command left the position.
      g->setCol(0);
      g->setRow(2);
      EXPECT_EQ(g->CellTag(), "");
      const QStringList m = messagessauts(r);
      // Leaves before m[0] and m[1] are read from a list that may be shorter.
      if (m.size() != 2) {
        ADD_FAILURE() << m.join(" | ").toStdString();
        continue;
      }
      EXPECT_TRUE(m[0].startsWith(QString::fromUtf8("Saut de page ajouté avant la ligne n° 2"))) << m[0].toStdString();
      // The (1) is the single mark just added; a mark left over from elsewhere in the grid would
      // change the number.
      EXPECT_EQ(m[1], QString::fromUtf8("Tous les sauts de page (1) ont été supprimé."));
    }
    dechargertout();
  }
  qputenv("PATH", chemin);
}
